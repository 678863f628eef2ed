// The windows' grow and shrink in steps.
#include "ui/shell/zoom.h"

#include "core/mainwindow/animation.h"
#include "ui/shell/lomake.h"
#include "ui/shell/pohja.h"
#include "ui/shell/sovellus.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>

namespace vorna {

namespace {

// Positions are kept in twips, 15 to a pixel, so the fractional steps add up without being rounded
// to pixels on each step.
constexpr int twip = 15;

// The window's height and top in twips, and putting them on the window.
struct Paikka {
    double korkeus;
    double ylä;
};

// Rounds to whole pixels only when placing; the height never goes below 0, and the left edge and
// width stay.
void aseta(Lomake& w, const Paikka& p)
{
    const int h = std::max(0, static_cast<int>(std::lround(p.korkeus / twip)));
    w.setGeometry(w.x(), static_cast<int>(std::lround(p.ylä / twip)), w.width(), h);
}

} // namespace

void zoomTauko(Lomake& w, int väistöt)
{
    const Muuttujat& m = w.m();
    if (m.SäästäProsessoria) {
        QThread::msleep(static_cast<unsigned long>(Zoomaus::asetuksesta(m.Odotusaika).uni()));
        QCoreApplication::processEvents();
        return;
    }
    for (int i = 0; i < väistöt; ++i)
        QCoreApplication::processEvents();
}

void zoomKutista(Lomake& w, int väistöt, bool palauta)
{
    // The game window counts as busy until this returns, early return included; while busy, the
    // close hook in Sovellus skips the quit question.
    Pohja::Kiire kiire(w.sovellus().pohja());
    const Zoomaus z = Zoomaus::asetuksesta(w.m().Odotusaika);
    const QRect alku = w.geometry();
    const int täysi = alku.height() * twip;
    // Example: a 300 px window at y = 100 starts at 4500 twips high with its top at 1500; the top
    // moves down half a step for each full step of height, keeping the middle line.
    Paikka p{static_cast<double>(täysi), static_cast<double>(alku.y() * twip)};
    w.setEnabled(false);
    for (int i = kutistusAskeleet(täysi, w.m().Odotusaika); i > 0; --i) {
        p.korkeus -= z.askel();
        p.ylä += z.puoliaskel();
        aseta(w, p);
        zoomTauko(w, väistöt);
    }
    // Without palauta the window stays collapsed and disabled for the caller to deal with.
    if (!palauta)
        return;
    w.setGeometry(alku);
    w.setEnabled(true);
}

void zoomKasvata(Lomake& w, int väistöt, bool tarkka)
{
    Pohja::Kiire kiire(w.sovellus().pohja());
    const Zoomaus z = Zoomaus::asetuksesta(w.m().Odotusaika);
    const QRect alku = w.geometry();
    const int täysi = alku.height() * twip;
    Paikka p{0, static_cast<double>(täysi / 2)};
    aseta(w, p);
    w.show();
    // Brought to the front before it grows, so each step is seen over the other windows.
    w.sovellus().pohja().nosta(&w);
    w.setEnabled(false);
    for (int i = kasvatusAskeleet(täysi, w.m().Odotusaika); i > 0; --i) {
        p.korkeus += z.askel();
        p.ylä -= z.puoliaskel(tarkka);
        aseta(w, p);
        zoomTauko(w, väistöt);
    }
    // The exact starting geometry is set at the end, so rounding in the steps leaves no drift.
    w.setGeometry(alku);
    w.setEnabled(true);
}

void Lomake::KuvanSuurennus()
{
    // With animations off neither zoom runs, and the window's size and visibility stay as they
    // are.
    if (!m().Animaatiot)
        return;
    // tarkkaKasvu_ chooses the puoliaskel variant used to move the top up.
    zoomKasvata(*this, Zoomaus::asetuksesta(m().Odotusaika).väistöt(), tarkkaKasvu_);
}

void Lomake::KuvanPienennys()
{
    if (!m().Animaatiot)
        return;
    zoomKutista(*this, Zoomaus::asetuksesta(m().Odotusaika).väistöt(), true);
}

} // namespace vorna
