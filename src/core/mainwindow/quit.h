// Quitting the game: the quit question and `LopetaPeli`.
#pragma once

#include "core/state/ui.h"

namespace vorna {

// The quit button `Vorna.Lopetus` and Esc on the main window: a click, the question through the
// message window, and `LopetaPeli` when the answer is "Kyllä". "Ei" leaves the game as it was.
void LopetusKysymys(Peli& p);

// Shuts the music down, restores the display and ends the program without saving.
inline void LopetaPeli(Peli& p) { p.ui.lopetaPeli(); }

// The quit button's help text on the main window.
extern const char* const LopetusOhje;

} // namespace vorna
