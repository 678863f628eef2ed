// The main window's menu: each button opens its feature window and sets it up; the next-day
// button runs the day; the main window's own zoom.
#include "ui/mainwindow/vorna.h"

#include "core/daycycle/day_step.h"
#include "core/mainwindow/animation.h"
#include "core/mainwindow/menu_rules.h"
#include "core/mainwindow/quit.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "core/status/charts.h"
#include "ui/animals/elaimet.h"
#include "ui/land/pellot.h"
#include "ui/mainwindow/menu.h"
#include "ui/mainwindow/popup.h"
#include "ui/products/tuotteet.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"
#include "ui/shell/zoom.h"
#include "ui/status/tilanne.h"
#include "ui/workforce/tyovoima.h"

#include <QLabel>
#include <QPushButton>

namespace vorna {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// Looks up the named control on the window and shows or hides it; a name with no control is passed
// over without any error.
void näkyviin(Lomake& w, const char* nimi, bool näkyy)
{
    if (QWidget* o = ohjain(w, nimi))
        o->setVisible(näkyy);
}

// The text is written only when the named control exists and is a QLabel; any other widget under
// that name keeps its text.
void tekstiksi(Lomake& w, const char* nimi, const std::string& teksti)
{
    if (auto* l = ohjain<QLabel>(w, nimi))
        l->setText(q(teksti));
}

// Runs one menu button: nothing while the game is busy; otherwise the click sound, the set-up
// before the exchange, the exchange with `ikkuna` and the set-up after it.
void valikosta(Vorna& v, const char* ikkuna, const std::function<void(Lomake&, Käsittely&)>& ennen,
               const std::function<void(Lomake&, Käsittely&)>& jälkeen)
{
    Sovellus& s = v.sovellus();
    // A click that comes while the game is busy is dropped entirely, with no click sound and no
    // window.
    if (s.pohja().kiireinen())
        return;
    // The guard lives until the function returns, so it spans the sound, both set-ups and the
    // exchange with the window.
    Pohja::Kiire kiire(s.pohja());
    // The label names this window and the menu target; every later step is handed to `k` as its
    // own call.
    Käsittely k(v, std::string("Vorna pää formi. ") + ikkuna + " valikko.");
    k([&] { SoitaWav(v.peli(), "klik"); });
    Lomake* w = s.ikkunat().hae(ikkuna); // a window not loaded yet is created (and draws) after the click
    // When no window comes back under the name, only the click sound has happened.
    if (!w)
        return;
    // `ennen` runs before `avaaValikosta` and `jälkeen` after it; a menu that passes `{}` for
    // either one skips that side.
    if (ennen)
        ennen(*w, k);
    avaaValikosta(v, *w);
    if (jälkeen)
        jälkeen(*w, k);
}

// A random background on a picture box: the draw is made whether or not the box exists.
void tausta(Lomake& w, const char* nimi)
{
    asetaKuvaan(w, nimi, satunnainenTausta(w.sovellus().rnd));
}

} // namespace

void Vorna::Command1_Click()
{
    // Before the exchange, each of the three picture boxes gets a fresh random background, one `k`
    // step per box; after it, the animals window prepares itself only if the window really is an
    // `Eläimet`.
    valikosta(*this, "Eläimet",
        [](Lomake& w, Käsittely& k) {
            for (const char* nimi : {"akkuna", "Teuras", "Nylky"})
                k([&] { tausta(w, nimi); });
        },
        [](Lomake& w, Käsittely& k) {
            if (auto* eläimet = dynamic_cast<Eläimet*>(&w))
                k([&] { eläimet->valmisteleAvaus(); });
        });
}

void Vorna::Command2_Click()
{
    const Muuttujat& t = m();
    // `t` is a reference to the game variables, so the sizes written are the values current when
    // the step runs, after the exchange, not when the button was clicked.
    valikosta(*this, "Rakennukset", {}, [&t](Lomake& w, Käsittely& k) {
        k([&] { tyhjennä(ohjain<QLabel>(w, "kuva")); });
        k([&] { näkyviin(w, "akkuna", false); });
        k([&] { tausta(w, "akkuna"); });
        k([&] {
            tekstiksi(w, "navettaz", toText(t.NavetanKoko));
            tekstiksi(w, "siiloz", toText(t.SiilonKoko));
            tekstiksi(w, "varastoz", toText(t.VarastonKoko));
        });
    });
}

void Vorna::Command3_Click()
{
    valikosta(*this, "Tuotteet", {}, [](Lomake& w, Käsittely& k) {
        if (auto* tuotteet = dynamic_cast<Tuotteet*>(&w))
            k([&] { tuotteet->valmisteleAvaus(); });
    });
}

void Vorna::Command5_Click()
{
    const Muuttujat& t = m();
    valikosta(*this, "Pellot", {}, [&t](Lomake& w, Käsittely& k) {
        k([&] { tekstiksi(w, "otsikko", "Maa-alueet"); });
        k([&] {
            // With no fields, `Image4` and `Image5` are hidden; with fields they are left as they
            // are, not shown again.
            if (t.Pelto <= 0) {
                näkyviin(w, "Image4", false);
                näkyviin(w, "Image5", false);
            }
        });
        k([&] { tausta(w, "akkuna"); });
        k([&] { tausta(w, "MetsuriValikko"); });
        // The field readouts are refreshed last, after the backgrounds are drawn.
        if (auto* pellot = dynamic_cast<Pellot*>(&w))
            k([&] { pellot->Päivitälukemat(); });
    });
}

// The bank does not go through `valikosta`: it runs its own order of shrinking the main window,
// zooming the bank, restoring the main window, then showing the bank and filling its labels.
void Vorna::Command6_Click()
{
    Sovellus& s = sovellus();
    if (s.pohja().kiireinen())
        return;
    Pohja::Kiire kiire(s.pohja());
    Käsittely k(*this, "Vorna pää formi. Pankki valikko.");
    k([&] { SoitaWav(peli(), "klik"); });
    Lomake* pankki = s.ikkunat().hae("Pankki");
    if (!pankki)
        return;
    // The zoom and restore steps go through `vartioitu` with the game, while the label steps go
    // through `k`.
    vartioitu(peli(), "Vorna pää formi. Pankki avataan.", [&] { PienennäPääikkuna(); });
    vartioitu(peli(), "Vorna pää formi. Pankki avataan.", [&] { pankki->KuvanSuurennus(); });
    k([&] { näkyviin(*pankki, "VakuLappu", false); });
    // The main window is hidden and reset to its load-time place before the bank is shown.
    vartioitu(peli(), "Vorna pää formi. Pankki avataan.", [&] { PalautaSijainti(); });
    vartioitu(peli(), "Vorna pää formi. Pankki avataan.", [&] { pankki->näytä(); });
    k([&] { näkyviin(*pankki, "Lappu", false); });
    k([&] { tausta(*pankki, "Lappu"); });
    k([&] {
        tekstiksi(*pankki, "lainaz", toText(m().Laina));
        tekstiksi(*pankki, "tiliz", toText(m().Talletus));
        tekstiksi(*pankki, "Maksuaikaz", toText(m().LyhennysVapaa));
    });
}

void Vorna::Command7_Click()
{
    valikosta(*this, "Tilanne", {}, [](Lomake& w, Käsittely& k) {
        k([&] { tausta(w, "akkuna"); });
        if (auto* tilanne = dynamic_cast<Tilanne*>(&w))
            k([&] { tilanne->LaskePisteet(); });
    });
}

void Vorna::Command8_Click()
{
    valikosta(*this, "Työvoima", {}, [](Lomake& w, Käsittely& k) {
        k([&] { näkyviin(w, "akkuna", false); });
        k([&] { asetaKuvaan(w, "akkuna", "\\Kuvat\\Ohrapelto2.jpg", true); });
        if (auto* työvoima = dynamic_cast<Työvoima*>(&w))
            k([&] { työvoima->valmisteleAvaus(); });
    });
}

void Vorna::Command9_Click()
{
    valikosta(*this, "Tarvikkeet",
              [](Lomake& w, Käsittely& k) { k([&] { asetaKuvaan(w, "akkuna", "\\Kuvat\\Ohrapelto2.jpg", true); }); },
              {});
}

void Vorna::Command10_Click()
{
    valikosta(*this, "Sopimukset",
              [this](Lomake& w, Käsittely& k) {
                  k([&] { asetaKuvaan(w, "Picture2", "\\Kuvat\\Ohrapelto2.jpg", true); });
                  k([&] { asetaKuvaan(w, "Picture1", "\\Kuvat\\Tuotteet.jpg", true); });
                  // This hides the main window's own phone label, not a control of the contracts
                  // window.
                  k([&] { Puhelin->hide(); });
              },
              {});
}

void Vorna::Hepotalli_Click()
{
    const Muuttujat& t = m();
    valikosta(*this, "Hevostalli", {}, [&t](Lomake& w, Käsittely& k) {
        k([&] { näkyviin(w, "Hinnasto", false); });
        k([&] { tausta(w, "Hinnasto"); });
        k([&] { tekstiksi(w, "tunnitz", toText(t.RatsastusTulot)); });
    });
}

void Vorna::Stat_Click()
{
    const Muuttujat& t = m();
    valikosta(*this, "Käyrät", {}, [&t](Lomake& w, Käsittely& k) {
        // `aika1` gets the chart start, `aika3` the current date and `aika2` the middle year
        // worked out from `t.Vuosi`.
        k([&] { tekstiksi(w, "aika1", käyrienAlku); });
        k([&] { tekstiksi(w, "aika3", päivämääräTeksti(t)); });
        k([&] { tekstiksi(w, "aika2", toText(käyrienKeskivuosi(t.Vuosi))); });
        k([&] {
            // The net chart button is enabled or disabled by `nettoKäyräAuki`; if the window has
            // no `Command5` button, nothing changes.
            if (auto* netto = ohjain<QPushButton>(w, "Command5"))
                netto->setEnabled(nettoKäyräAuki(t));
        });
    });
}

void Vorna::Puhelin_Click() { Command10_Click(); }

void Vorna::Command4_Click() { SeuraavaPäivä(); }

void Vorna::SeuraavaPäivä()
{
    Sovellus& s = sovellus();
    // A second request while the day cycle is still running is ignored, as is any request while
    // the game is busy.
    if (s.pohja().kiireinen() || päivänkulku_->käynnissä())
        return;
    Pohja::Kiire kiire(s.pohja());
    // Focus is read before the button is disabled, because Qt moves the focus off a widget when it
    // is disabled.
    const bool fokus = Command[4]->window()->focusWidget() == Command[4]; // the window of the surface
    // While disabled, the button cannot emit another click for the rest of the day's run.
    Command[4]->setEnabled(false);
    päivänkulku_->SeuraavaPäivä(peli()); // reports its own errors
    näytäPäivänTulos();
    Command[4]->setEnabled(true);
    // The keyboard goes back to the button unless the day's popup or another window (the goal's
    // status window) has taken it.
    Lomake* ponnahdus = s.ikkunat().olemassa(Ikkuna::Nimi);
    // Focus returns only to a button that had it before, and only if the main window is still
    // visible and enabled and no visible day popup has taken over.
    if (fokus && isVisible() && isEnabled() && !(ponnahdus && ponnahdus->isVisible()))
        annaFokus();
}

void Vorna::näytäPäivänTulos()
{
    const PääikkunanNäkymä& n = päivänkulku_->näkymä();
    Hepotalli->setVisible(n.Hepotalli);
    liikevaihtoz->setVisible(n.liikevaihto);
    liikevaihtozz->setVisible(n.liikevaihto);
    // A hidden turnover label keeps its old text, since text is written only when the label is
    // shown.
    if (n.liikevaihto)
        liikevaihtoz->setText(q(n.liikevaihtoz));
    näytäSää();
    näytäTähdet();
}

void Vorna::Lopetus_Click()
{
    if (!sovellus().pohja().kiireinen())
        LopetusKysymys(peli());
}

void Vorna::PienennäPääikkuna()
{
    // With animations off, the main window does not shrink at all and stays enabled.
    if (!m().Animaatiot)
        return;
    zoomKutista(*this, Zoomaus::asetuksesta(m().Odotusaika).pääikkunanKutistusVäistöt(), false);
}

void Vorna::PalautaSijainti()
{
    piilota();
    // The stored values are twips, and at 15 per pixel the division gives pixels: 7200 twips gives
    // 480 px, with any remainder truncated.
    setGeometry(x(), static_cast<int>(AlkuYläreuna / 15), width(), static_cast<int>(AlkuKorkeus / 15));
    // This undoes the disabled state that the shrink left behind.
    setEnabled(true);
}

void Vorna::KuvanSuurennus()
{
    if (m().Animaatiot)
        zoomKasvata(*this, Zoomaus::asetuksesta(m().Odotusaika).väistöt(), false);
    // Focus goes to the next-day button whether or not the grow animation ran.
    annaFokus();
}

} // namespace vorna
