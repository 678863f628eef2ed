// The largest counts and sizes the game keeps. A save past one is refused on loading, and play
// stops at them, so every save the game writes loads back. The day goes through heads, workers
// and hectares one by one: at these limits a day still takes only some tens of milliseconds. The
// sizes and the deposit stay where the day's sums keep within their widths.
#pragma once

#include <cstdint>
#include <type_traits>

namespace vorna {

inline constexpr int32_t enintäänPäitä = 50000;                 // each group of a species
inline constexpr int32_t enintäänTyöntekijöitä = 1000;          // each kind of worker
inline constexpr int32_t enintäänHehtaareja = 100000;           // each kind of land
inline constexpr int32_t enintäänKokoa = 10000000;              // barn places, silo and store size
inline constexpr long long enintäänTalletusta = 1000000000000LL; // the deposit
inline constexpr int enintäänTasoja = 5;                        // a processing building's level

// The room left under a limit, in the value's own type: none at it or past it.
template <class T>
T tilaaRajaan(T arvo, std::type_identity_t<T> raja)
{
    return arvo < raja ? static_cast<T>(raja - arvo) : T{};
}

} // namespace vorna
