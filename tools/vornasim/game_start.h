// How vornasim starts a game and saves it: through the game's own settings reading, new-game
// set-up, load and save.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"
#include "core/status/save_panel.h"

#include <string>

namespace vorna::sim {

// The start window's start-up without a screen: the program version, the main window created
// (its load creates the windows it blackens, with their draws), and `Asetukset.dat` of the data
// folder read. False when stopped.
bool käynnistä(Peli& p, const Kansiot& kansiot);

// A new game exactly as the start window starts it. False when refused or stopped.
bool uusiPeli(Peli& p, const Kansiot& kansiot, const std::string& nimi, int vaikeustaso, int tavoite,
              bool tähdet = true);

// Loads the save `nimi` of the data folder; saves the game under `nimi`.
bool avaa(Peli& p, const Kansiot& kansiot, const std::string& nimi);
bool tallenna(Peli& p, const Kansiot& kansiot, const std::string& nimi);

// The main window's operations after an open, as rules alone (nothing on screen).
AvauksenNäkymä pääikkunaIlmanNäyttöä();

} // namespace vorna::sim
