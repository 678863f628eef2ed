// The game's one random generator.
#include "core/state/random.h"

namespace vorna {

float Random::rnd()
{
    ++nostoja_;
    if (!käsikirjoitus_.empty()) {
        float v = käsikirjoitus_.front();
        käsikirjoitus_.pop_front();
        return v;
    }
    tila_ = (tila_ * 0x43FD43FDu + 0xC39EC3u) & 0xFFFFFFu;
    return static_cast<float>(tila_) / 16777216.0f;
}

} // namespace vorna
