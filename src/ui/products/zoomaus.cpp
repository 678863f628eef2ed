// The grow and shrink of a feature window.
#include "ui/products/zoomaus.h"


#include <QCoreApplication>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace vorna {

namespace {

// Pixels to twips: the steps work in twips, and the geometry in pixels.
constexpr int twippiä = 15;

// A step grows the height by o + 50 twips and moves the top by half of that, so the window opens
// about its middle. With o = 20, the height grows by 70 and the top moves by 35.
int askel(int odotusaika) { return odotusaika + 50; }
int puoliAskel(int odotusaika) { return odotusaika / 2 + 25; }

// With SäästäProsessoria on, the pause sleeps 11 − o/10 ms (11 ms at 0, 1 ms at 100) and then runs
// one event pass. Otherwise the pause is o + 1 event passes.
void tauko(const Muuttujat& m, int odotusaika)
{
    if (m.SäästäProsessoria) {
        QThread::msleep(static_cast<unsigned long>(std::max(0, 11 - odotusaika / 10)));
        QCoreApplication::processEvents();
        return;
    }
    for (int i = 0; i <= odotusaika; ++i)
        QCoreApplication::processEvents();
}

// Only the top and height change. The height is held at 0 or above, because a shrink of a window
// lower than one step goes below zero.
void aseta(QWidget& w, const ZoomAskel& a)
{
    w.setGeometry(w.x(), a.ylä / twippiä, w.width(), std::max(0, a.korkeus / twippiä));
}

} // namespace

int zoomOdotusaika(int16_t odotusaika) { return std::clamp<int>(odotusaika, 0, 100); }

// The window starts at height 0 with its top at half its height. For 3000 twips at o = 0, this
// gives 61 steps ending at height 3050 and top −25.
std::vector<ZoomAskel> kasvunAskeleet(int korkeus, int odotusaika)
{
    std::vector<ZoomAskel> askeleet;
    ZoomAskel a{0, korkeus / 2};
    do {
        a.korkeus += askel(odotusaika);
        a.ylä -= puoliAskel(odotusaika);
        askeleet.push_back(a);
    } while (a.korkeus <= korkeus);
    return askeleet;
}

// For 3000 twips at o = 0, the height falls by 50 a step. The step reaching 50 still continues, so
// the last of 60 steps has height 0.
std::vector<ZoomAskel> kutistumisenAskeleet(int korkeus, int ylä, int odotusaika)
{
    std::vector<ZoomAskel> askeleet;
    ZoomAskel a{korkeus, ylä};
    do {
        a.korkeus -= askel(odotusaika);
        a.ylä += puoliAskel(odotusaika);
        askeleet.push_back(a);
    } while (a.korkeus >= askel(odotusaika));
    return askeleet;
}

void kasvataIkkuna(QWidget& ikkuna, const Muuttujat& m)
{
    if (!m.Animaatiot)
        return;
    const int o = zoomOdotusaika(m.Odotusaika);
    const QRect alku = ikkuna.geometry();
    const int korkeus = alku.height() * twippiä;
    // The window is set to height 0 before it is shown, so it does not appear at full size first.
    aseta(ikkuna, {0, korkeus / 2});
    ikkuna.show();
    ikkuna.raise();
    // Disabled, so no input is taken while the pauses run the event loop.
    ikkuna.setEnabled(false);
    for (const ZoomAskel& a : kasvunAskeleet(korkeus, o)) {
        aseta(ikkuna, a);
        tauko(m, o);
    }
    // The exact starting geometry is restored, since the last step ends above the height and at a
    // top derived from half the height.
    ikkuna.setGeometry(alku);
    ikkuna.setEnabled(true);
}

void kutistaIkkuna(QWidget& ikkuna, const Muuttujat& m)
{
    if (!m.Animaatiot)
        return;
    const int o = zoomOdotusaika(m.Odotusaika);
    const QRect alku = ikkuna.geometry();
    ikkuna.setEnabled(false);
    for (const ZoomAskel& a : kutistumisenAskeleet(alku.height() * twippiä, alku.y() * twippiä, o)) {
        aseta(ikkuna, a);
        tauko(m, o);
    }
    ikkuna.setGeometry(alku);
    ikkuna.setEnabled(true);
}

} // namespace vorna
