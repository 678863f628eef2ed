// `SoitaWav`: the sound effects of "\Äänet\".
#pragma once

#include "core/state/ui.h"

#include <string>

namespace vorna {

// Plays a sound by name when sound effects are on; "klik" picks klik1..klik3 with one draw.
// Without a sound device nothing plays, and the player is told so once a run.
void SoitaWav(Peli& p, std::string nimi);

} // namespace vorna
