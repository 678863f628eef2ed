// The window exchange between the menu and the feature windows.
#include "ui/mainwindow/menu.h"

#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "ui/mainwindow/vorna.h"
#include "ui/shell/dressing.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QLabel>

namespace vorna {

// Runs a step only while no earlier step has failed. Once a guarded run returns false, the stop
// flag is set and every later call returns at once.
void Käsittely::operator()(const std::function<void()>& vaihe)
{
    if (keskeytetty_)
        return;
    if (!vartioitu(ikkuna_.peli(), paikka_, vaihe))
        keskeytetty_ = true;
}

// Each step has its own guard, so a failing step is reported with the place text and the next step
// still runs.
void avaaValikosta(Vorna& vorna, Lomake& ikkuna)
{
    Peli& p = vorna.peli();
    const std::string paikka = "Vorna pää formi. " + ikkuna.nimi().toStdString() + " avataan.";
    // Every step runs whatever the one before did, so the exchange always completes.
    vartioitu(p, paikka, [&] { vorna.PienennäPääikkuna(); });
    vartioitu(p, paikka, [&] { ikkuna.KuvanSuurennus(); });
    vartioitu(p, paikka, [&] { vorna.PalautaSijainti(); });
    vartioitu(p, paikka, [&] { ikkuna.näytä(); });
}

// The busy check comes before the click sound, so a refused return plays nothing. The exchange
// itself checks busy again.
bool palaaValikkoon(Lomake& ikkuna)
{
    Sovellus& s = ikkuna.sovellus();
    if (s.pohja().kiireinen())
        return false;
    Peli& p = ikkuna.peli();
    const std::string paikka = ikkuna.nimi().toStdString() + " formi. Takaisin pää valikkoon.";
    vartioitu(p, paikka, [&] { SoitaWav(p, "klik"); });
    return vaihdaIkkunaan(ikkuna, s.ikkunat().hae<Vorna>(), paikka);
}

bool vaihdaIkkunaan(Lomake& pois, Lomake& tilalle, const std::string& paikka)
{
    Pohja& pohja = pois.sovellus().pohja();
    if (pohja.kiireinen())
        return false;
    // The guard object lives for the whole exchange. The new window is shown before the old one
    // hides, so the screen is never left with neither window.
    Pohja::Kiire kiire(pohja);
    Peli& p = pois.peli();
    vartioitu(p, paikka, [&] { pois.KuvanPienennys(); });
    vartioitu(p, paikka, [&] { tilalle.näytä(); });
    vartioitu(p, paikka, [&] { pois.piilota(); });
    vartioitu(p, paikka, [&] { tilalle.KuvanSuurennus(); });
    return true;
}

void asetaKuvaan(Lomake& ikkuna, const char* nimi, const std::string& tiedosto, bool kerran)
{
    QWidget* kohde = ohjain(ikkuna, nimi);
    if (!kohde)
        return;
    // With `kerran`, a label that already shows a picture, or has a file waiting, keeps it. A
    // control that is not a label is always set.
    if (kerran)
        if (auto* kuva = qobject_cast<QLabel*>(kohde))
            if (!Vorna::onTyhjä(kuva) || !kuvatiedosto(kuva).empty()) // shown, or waiting to be shown
                return;
    asetaKuvatiedosto(ikkuna.sovellus().kuvat(), kohde, tiedosto);
}

} // namespace vorna
