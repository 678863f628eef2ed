// vornashot: draws a window of the game offscreen into an 800 x 600 PNG, for developers.
//   vornashot [vornasim's game options and --act] --window NAME --out FILE.png
//             [--click CONTROL | --hover CONTROL]...
// The game starts through the start window and runs its days through the main window's next-day
// button; the actions are vornasim's verbs. Exits 1 when an error report was raised, 2 on a usage
// error, 3 when the game could not be started or the picture not written.
#include "player.h"
#include "windows.h"

#include "game_start.h"
#include "options.h"
#include "run.h"

#include "core/state/tables.h"
#include "platform/fonts.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/report.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/game_style.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/start/alku.h"
#include "ui/status/tilanne.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <iostream>

using namespace vorna;

namespace {

const char* const omatValinnat =
    "vornashot: draws a window of the game offscreen into an 800 x 600 PNG.\n"
    "  --window NAME               the window, opened as the game opens it: Alku (the start window,\n"
    "                              filled in with the new game's options but not started), Vorna,\n"
    "                              a feature window through its menu button, Message (the run's\n"
    "                              last notice or question, as it was shown), or any window by name\n"
    "  --out FILE.png              the picture\n"
    "  --click CONTROL             a click on the control of that name (Picture12, VTaso(0), ...;\n"
    "                              on a list: its first row)\n"
    "  --hover CONTROL             the pointer over it; both repeatable, in order, before the picture\n";

struct Kuva {
    QString ikkuna, ulos;
    std::vector<std::pair<bool, QString>> askeleet; // (a click, the control)
};

int käyttövirhe(const std::string& virhe)
{
    std::cerr << "vornashot: " << virhe << "\n(vornashot --help lists the options and verbs)\n";
    return 2;
}

QWidget* alkuOhjain(Sovellus& s, const char* nimi) { return s.ikkunat().olemassa("Alku")->findChild<QWidget*>(nimi); }

// The start window filled in as the player fills it for the new game of vornasim's options.
void täytäAlku(Sovellus& s, const sim::Valinnat& v)
{
    static_cast<QLineEdit*>(alkuOhjain(s, "Nimesi"))->setText(QString::fromStdString(v.nimi));
    auto* lista = static_cast<QListWidget*>(alkuOhjain(s, "Lista"));
    lista->setCurrentRow(v.tavoite);
    const auto* VTaso = static_cast<QLabel*>(alkuOhjain(s, "VTaso(0)"));
    const auto taso = [&] {
        const auto& nimet = vaikeusasteenNimi;
        return std::find(nimet.begin(), nimet.end(), VTaso->text().toStdString()) - nimet.begin();
    };
    for (int i = 0; i < 2 && taso() != v.vaikeus; ++i) // the arrows raise and lower it a step
        shot::klikkaa(alkuOhjain(s, taso() < v.vaikeus ? "Command3" : "Command4"));
    for (const auto& [nimi, päällä] : {std::pair{"Ohjeita", false}, {"TP_Valinta", v.tähdet}}) // as vornasim
        if (auto* ruksi = static_cast<QAbstractButton*>(alkuOhjain(s, nimi)); ruksi->isChecked() != päällä)
            ruksi->click();
}

// The start window's new game or continue; true when the main window came up.
bool aloita(Sovellus& s, const sim::Valinnat& v)
{
    if (!v.uusiPeli())
        static_cast<QLabel*>(alkuOhjain(s, "Viime"))->setText(QString::fromStdString(v.lataa));
    shot::klikkaa(alkuOhjain(s, v.uusiPeli() ? "Command1" : "Command2"));
    const bool alkoi = shot::odota(
        [&] {
            Lomake* alku = s.ikkunat().olemassa("Alku");
            return !alku || alku->findChild<QWidget*>("Lataus")->isHidden(); // gone, or back after a failure
        },
        120000);
    return alkoi && s.pohja().nykyinen() == s.ikkunat().olemassa(Vorna::Nimi);
}

// One day with the next-day button; the month's report is closed before the next day.
void päivä(Sovellus& s)
{
    shot::klikkaa(s.ikkunat().hae<Vorna>().Command[4]);
    if (Lomake* raportti = s.ikkunat().olemassa(RaporttiIkkuna::Nimi); raportti && raportti->isVisible())
        static_cast<RaporttiIkkuna*>(raportti)->Command1->click();
}

int piirrä(Sovellus& s, const Kuva& k)
{
    Lomake* ikkuna = shot::avaaIkkuna(s, k.ikkuna);
    if (!ikkuna) {
        std::cerr << "vornashot: the window " << k.ikkuna.toStdString() << " could not be opened\n";
        return 3;
    }
    for (const auto& [klikki, nimi] : k.askeleet) {
        QWidget* ohjain = shot::etsiOhjain(s, *ikkuna, nimi);
        if (!ohjain)
            return käyttövirhe("the window " + k.ikkuna.toStdString() + " has no control " + nimi.toStdString());
        klikki ? shot::klikkaa(ohjain) : shot::liiku(ohjain);
        shot::odota([] { return false; }, 50);
    }
    shot::odota([] { return false; }, 100);
    const QImage kuva = s.pohja().pinta()->grab().toImage().scaled(Pohja::Leveys, Pohja::Korkeus);
    if (!kuva.save(k.ulos, "PNG")) {
        std::cerr << "vornashot: could not write " << k.ulos.toStdString() << '\n';
        return 3;
    }
    return 0;
}

// What --window asks of the game's options; empty when they fit.
std::string tarkista(const sim::Valinnat& v, const Kuva& k)
{
    if (k.ikkuna.isEmpty() || k.ulos.isEmpty())
        return "--window NAME and --out FILE.png are needed";
    if (k.ikkuna != "Alku")
        return v.peli() ? "" : "--window " + k.ikkuna.toStdString() + " needs a game";
    if (!v.lataa.empty() || v.päivät > 0 || !v.toimet.empty() || !v.tallenna.empty())
        return "--window Alku shows the start window before a game: no --load, --days, --act or --save";
    return {};
}

// The game of the options started, its days and actions run and saved; 0, or the exit status.
int aja(Sovellus& s, const sim::Valinnat& v)
{
    if (!aloita(s, v)) {
        std::cerr << "vornashot: the game could not be started\n";
        return 3;
    }
    sim::Toimija toimija{s.peli(), s.kansiot(), std::cout, pääikkunanAvaus(s)};
    sim::pelaa(v, toimija, [&] { päivä(s); });
    if (toimija.pysäytetty)
        return 3;
    if (!v.tallenna.empty() && !sim::tallenna(s.peli(), s.kansiot(), v.tallenna)) {
        std::cerr << "vornashot: the save failed\n";
        return 3;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Kuva k;
    const sim::OmaValinta oma = [&k](std::string_view a, std::string_view arvo, std::string&) {
        const QString teksti = QString::fromUtf8(arvo.data(), static_cast<qsizetype>(arvo.size()));
        if (a == "--window") k.ikkuna = teksti;
        else if (a == "--out") k.ulos = teksti;
        else if (a == "--click" || a == "--hover") k.askeleet.emplace_back(a == "--click", teksti);
        else return false;
        return true;
    };
    const sim::Luettu luettu = sim::lueValinnat(argc, argv, oma, false);
    const sim::Valinnat& v = luettu.valinnat;
    if (v.apua) {
        sim::tulostaKäyttö(std::cout, omatValinnat);
        return 0;
    }
    if (const std::string virhe = luettu.virhe.empty() ? tarkista(v, k) : luettu.virhe; !virhe.empty())
        return käyttövirhe(virhe);

    std::cout << std::unitbuf; // the actions' lines in their place among the notices of stderr
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::asennaFontit();
    asennaPeliTyyli();
    Sovellus s(Kansiot{VORNA_PROGRAM_DIR, v.data}, [](Sovellus& s) { return std::make_unique<shot::ÄänetönUi>(s); });
    if (!s.ikkunat().tunnettu(k.ikkuna))
        return käyttövirhe("the game has no window " + k.ikkuna.toStdString());
    s.pikaIntro = true;
    s.pohja().asetaLopettaja([] { std::cerr << "vornashot: the game ended the program\n"; });
    shot::Vastaaja vastaaja(s, v.vastaus);

    näytäAlku(s);
    if (v.uusiPeli())
        täytäAlku(s, v);
    if (k.ikkuna != "Alku")
        if (const int virhe = aja(s, v))
            return virhe;
    if (k.ikkuna == Message::Nimi)
        vastaaja.jätäViestiAuki();
    if (const int virhe = piirrä(s, k))
        return virhe;
    return vastaaja.virheraportteja() > 0 ? 1 : 0;
}
