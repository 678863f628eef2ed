// The waits `Odotusaika` paces: the windows' grow and shrink (step, half step and pause, and how
// many steps a window of a given height takes; the setting is bounded to 0..100 so every
// animation ends) and the event popup's closing wait.
#pragma once

#include <cstdint>

namespace vorna {

struct Zoomaus {
    int16_t odotusaika = 0; // bounded to 0..100

    static Zoomaus asetuksesta(int16_t odotusaika);

    // The height step s and the top step t, in twips. `tarkka`: t without dropping the remainder.
    int askel() const { return odotusaika + 50; }
    double puoliaskel(bool tarkka = false) const
    {
        return tarkka ? odotusaika / 2.0 + 25 : odotusaika / 2 + 25;
    }
    // The pause while saving the processor: a sleep of this many milliseconds, then one yield.
    int uni() const { return 11 - odotusaika / 10; }
    // The pause otherwise: this many yields in a row (the main window's shrink yields more the
    // smaller the setting).
    int väistöt() const { return odotusaika + 1; }
    int pääikkunanKutistusVäistöt() const { return 100 - odotusaika + 1; }
};

// Steps of a shrink from height `korkeus` (until the height is below one step) and of a grow
// from 0 (until the height passes `korkeus`), heights in twips: every window's zoom runs these.
int kutistusAskeleet(int korkeus, int16_t odotusaika);
int kasvatusAskeleet(int korkeus, int16_t odotusaika);

// The event popup's closing wait: 2 x `Odotusaika` milliseconds of sleep (or passes of the event
// queue), held within 0..32767 so no setting overflows it or makes it endless.
int ponnahduksenOdotus(int16_t odotusaika);

} // namespace vorna
