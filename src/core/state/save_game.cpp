// Saving and loading a game. TEMPORARY: refuses every save and load until the save file lands.
#include "core/state/save_game.h"

namespace vorna {

bool kelvollinenTallennusNimi(std::string_view nimi) { return !nimi.empty() && nimi.size() < 12; }

bool TallennaTilanne(Peli&, const Kansiot&) { return false; }

bool AvaaTilanne(Peli&, const Kansiot&) { return false; }

} // namespace vorna
