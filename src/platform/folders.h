// The game's folders on this machine: the program folder beside the executable and the
// player's data folder (~/.local/share/vorna/Data).
#pragma once

#include "core/state/paths.h"

namespace vorna::platform {

// Needs a QCoreApplication. Creates the data folder and seeds it with the shipped data files.
Kansiot pelinKansiot();

} // namespace vorna::platform
