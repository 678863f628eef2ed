// The grow and shrink of a feature window: it opens out from a line through its middle and
// collapses back to one, in steps of `Odotusaika` + 50 twips with a pause after each.
#pragma once

#include "core/state/game_state.h"

#include <vector>

class QWidget;

namespace vorna {

// One step of the animation: the window's height and top edge in twips.
struct ZoomAskel {
    int korkeus;
    int ylä;
};

// The setting as the animations use it: bounded to 0..100, so every step moves and every pause
// has a length of 0 or more.
int zoomOdotusaika(int16_t odotusaika);

// The steps of a grow to height `korkeus` (from 0 at half the height, until above `korkeus`)
// and of a shrink from `korkeus` at `ylä` (until below one step).
std::vector<ZoomAskel> kasvunAskeleet(int korkeus, int odotusaika);
std::vector<ZoomAskel> kutistumisenAskeleet(int korkeus, int ylä, int odotusaika);

// `KuvanSuurennus`: with `Animaatiot` on, shows the window small and disabled, grows it to its
// height and top and enables it; with it off, does nothing (the caller shows the window).
void kasvataIkkuna(QWidget& ikkuna, const Muuttujat& m);
// `KuvanPienennys`: with `Animaatiot` on, shrinks the disabled window, then puts it back to its
// height and top, enabled and still shown (the caller hides it); with it off, does nothing.
void kutistaIkkuna(QWidget& ikkuna, const Muuttujat& m);

} // namespace vorna
