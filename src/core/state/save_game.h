// Saving and loading a game: the scrambled `.sav`, its `.fxf` signature and `Savetus.dat`.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <string_view>

namespace vorna {

// A save name the game accepts as a file name.
bool kelvollinenTallennusNimi(std::string_view nimi);

// Saves the running game under the name in m.Tilanne.Kohde. False when refused or stopped.
bool TallennaTilanne(Peli& p, const Kansiot& kansiot);

// Loads the save named in m.Tilanne.Kohde. False when refused or stopped; the running game is
// then exactly as it was.
bool AvaaTilanne(Peli& p, const Kansiot& kansiot);

} // namespace vorna
