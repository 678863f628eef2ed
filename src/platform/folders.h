// The game's folders on this machine: the program folder beside the executable and the
// player's data folder (~/.local/share/vorna/Data).
#pragma once

#include "core/state/paths.h"

namespace vorna::platform {

// Needs a QCoreApplication. The paths only: valmisteleDatakansio makes the data folder ready.
Kansiot pelinKansiot();

} // namespace vorna::platform
