// The windows' grow and shrink arithmetic and the popup's wait.
#include "core/mainwindow/animation.h"

#include <algorithm>

namespace vorna {

// The clamp makes the step `askel` range from 50 to 150 twips.
Zoomaus Zoomaus::asetuksesta(int16_t odotusaika)
{
    return Zoomaus{std::clamp<int16_t>(odotusaika, 0, 100)};
}

// Counts a step while the height is at least one step, with at least 1 in all. For example, 300
// twips at step 50 gives 6 steps.
int kutistusAskeleet(int korkeus, int16_t odotusaika)
{
    const int s = Zoomaus::asetuksesta(odotusaika).askel();
    int askeleet = 0;
    for (int h = korkeus; h >= s; h -= s)
        ++askeleet;
    return std::max(askeleet, 1);
}

// Counts from 0 to the height inclusive, so a height of 0 gives 1 step and 300 at step 50 gives 7.
int kasvatusAskeleet(int korkeus, int16_t odotusaika)
{
    const int s = Zoomaus::asetuksesta(odotusaika).askel();
    int askeleet = 0;
    for (int h = 0; h <= korkeus; h += s)
        ++askeleet;
    return askeleet;
}

int ponnahduksenOdotus(int16_t odotusaika) { return std::clamp(2 * static_cast<int>(odotusaika), 0, 32767); }

} // namespace vorna
