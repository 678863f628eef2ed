// The player interface of the windows.
#include "ui/shell/qt_ui.h"

#include "platform/message_box.h"
#include "platform/midi_synth.h"
#include "platform/quit.h"
#include "platform/wav_player.h"
#include "ui/mainwindow/cash_sign.h"
#include "ui/mainwindow/message.h"
#include "ui/mainwindow/popup.h"
#include "ui/mainwindow/report.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/display_mode.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QLabel>
#include <QListWidget>

namespace vorna {

namespace {
// Shorthand that turns the rules' std::string into Qt text, read as UTF-8.
QString q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

QtUi::QtUi(Sovellus& sovellus) : sovellus_(sovellus)
{
    // Without any WAV device the player is not made here; it is made only on the first sound call.
    if (platform::WavSoitin::laitteita() > 0)
        äänet(); // the sounds are ready before the first click
}

QtUi::~QtUi() = default;

// The record argument is not used; the message window is shown for the whole game and the call
// returns only when it is done.
void QtUi::näytäViesti(Muuttujat&) { näytäViestiJaOdota(sovellus_); }

void QtUi::ilmoitusLaatikko(const std::string& teksti)
{
    platform::ilmoitusLaatikko(&sovellus_.pohja(), q(teksti));
}

std::string QtUi::syöttöLaatikko(const std::string& kehote, const std::string& otsikko, const std::string& oletus)
{
    return platform::syöttöLaatikko(&sovellus_.pohja(), q(kehote), q(otsikko), q(oletus)).toStdString();
}

void QtUi::puraIkkuna(std::string_view ikkuna)
{
    // Converted by pointer and length, because a string_view need not end with a null.
    sovellus_.ikkunat().pura(QString::fromUtf8(ikkuna.data(), static_cast<qsizetype>(ikkuna.size())));
}

bool QtUi::kysymysLaatikko(const std::string& teksti, const std::string& otsikko)
{
    return platform::kysymysLaatikko(&sovellus_.pohja(), q(teksti), q(otsikko));
}

void QtUi::ponnahdus(const std::string& kuva, const std::string& teksti)
{
    sovellus_.ikkunat().hae<Ikkuna>().näytäTapahtuma(kuva, teksti);
}

void QtUi::ponnahdusJaOdota(const std::string& kuva, const std::string& teksti)
{
    Ikkuna& ikkuna = sovellus_.ikkunat().hae<Ikkuna>();
    ikkuna.näytäTapahtuma(kuva, teksti);
    // While this flag is set, suljePonnahdus leaves the popup alone, so only the popup itself can
    // end the wait by hiding; the flag is cleared once it is hidden.
    ikkuna.odotetaan = true;
    sovellus_.pohja().odotaKunnes([&ikkuna] { return !ikkuna.isVisible(); });
    ikkuna.odotetaan = false;
}

// The product name is not used. An incoming call shows the phone; it is hidden only when no call
// came and nothing waits, so a waiting call keeps it on screen.
void QtUi::soittopyyntö(const std::string&, bool tuli, bool odottaa)
{
    QLabel* puhelin = sovellus_.ikkunat().hae<Vorna>().Puhelin;
    if (tuli)
        puhelin->show();
    else if (!odottaa)
        puhelin->hide();
}

void QtUi::tapahtuma(const std::string& rivi) { sovellus_.ikkunat().hae<Vorna>().lisääTapahtuma(rivi); }

void QtUi::piilotaTapahtumat()
{
    sovellus_.ikkunat().hae<Vorna>().Lista->hide();
    // olemassa only finds a window already made, so this never creates the popup just to hide it.
    if (Lomake* ponnahdus = sovellus_.ikkunat().olemassa(Ikkuna::Nimi))
        ponnahdus->piilota();
}

void QtUi::suljePonnahdus()
{
    // Not created here either; dynamic_cast gives null when the window of that name is not an
    // Ikkuna.
    if (auto* ponnahdus = dynamic_cast<Ikkuna*>(sovellus_.ikkunat().olemassa(Ikkuna::Nimi)))
        if (!ponnahdus->odotetaan)
            ponnahdus->piilota();
}

void QtUi::tyhjennäPonnahdusKuva() { sovellus_.ikkunat().hae<Ikkuna>().kuva->setPixmap(QPixmap()); }

void QtUi::tyhjennäTapahtumat()
{
    Vorna& v = sovellus_.ikkunat().hae<Vorna>();
    v.Lista->clear();
    v.Lista->hide();
}

void QtUi::valitseViimeinenTapahtuma()
{
    QListWidget* lista = sovellus_.ikkunat().hae<Vorna>().Lista;
    // An empty list has no last row to select.
    if (lista->count() > 0)
        lista->setCurrentRow(lista->count() - 1);
}

void QtUi::näytäKuukausiRaportti(const Raportti& raportti)
{
    // The main window takes no input while the report is up.
    sovellus_.ikkunat().hae<Vorna>().setEnabled(false);
    auto& ikkuna = sovellus_.ikkunat().hae<RaporttiIkkuna>();
    ikkuna.näytäKuukausiRaportti(raportti);
    // The charts window keeps a picture of the printed report to look at later.
    if (Lomake* käyrät = sovellus_.ikkunat().hae("Käyrät"))
        if (auto* kuva = käyrät->findChild<QLabel*>("KuukaudenvaihdeKuva"))
            kuva->setPixmap(ikkuna.kuvaSivusta());
}

void QtUi::vuodenajanKuva(const std::string& tiedosto)
{
    asetaKuvatiedosto(sovellus_.kuvat(), &sovellus_.ikkunat().hae<Vorna>(), tiedosto);
}

void QtUi::näytäRaha(const std::string& teksti) { sovellus_.ikkunat().hae<RahaKyltti>().näytäRaha(teksti); }

platform::WavSoitin& QtUi::äänet()
{
    // The first call builds the player from the game's folders; later calls reuse it.
    if (!äänet_)
        äänet_ = std::make_unique<platform::WavSoitin>(sovellus_.kansiot());
    return *äänet_;
}

int QtUi::äänilaitteita() { return platform::WavSoitin::laitteita(); }

void QtUi::soitaÄäni(const std::string& nimi) { äänet().soita(nimi); }

void QtUi::lopetaPeli()
{
    // The quitter gets the game and three hooks, so it can shut the MIDI synth, restore the
    // display mode and end the program without knowing the windows.
    platform::Lopettaja l;
    l.suljeMidit = [this] { return sovellus_.musiikki().SuljeMidit(); };
    l.palautaResoluutio = [this] { PalautaResoluutio(sovellus_); };
    l.lopetaOhjelma = [this] { sovellus_.pohja().lopetaOhjelma(); };
    l.LopetaPeli(sovellus_.peli());
}

} // namespace vorna
