// The game's sound effects by recipe name (click, swoosh, error, knock, clatter, fire, fly, sick).
#pragma once

#include "dsp.h"

#include <string>
#include <vector>

namespace snd {

// Throws std::runtime_error for an unknown recipe.
Samples effect(const std::vector<std::string>& recipe);

} // namespace snd
