// Continuing the last save from the start window ("Jatka tilannetta").
#pragma once

#include "core/start/start_view.h"
#include "core/state/paths.h"
#include "core/state/ui.h"

#include <array>
#include <string>

namespace vorna {

// The wages set before the load; the load replaces them with the saved ones.
extern const std::array<int16_t, TyöntekijäLaji::Lukumäärä> jatkonPalkat;

// Opens the save `viime` and hands the game to the main window; the display switch has been made.
// When the save cannot be opened (the load tells the player why) the start window's controls come
// back and false is returned.
bool JatkaPeliä(Peli& p, const Kansiot& kansiot, const std::string& viime, AloitusNäkymä& n);

} // namespace vorna
