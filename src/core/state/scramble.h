// The scrambled text files of the game (saves and high-score lists): every character's code in the
// file's 8-bit code page raised by `MerkkiSiirto`; the line ends stay as they are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorna {

inline constexpr int MerkkiSiirto = 3;

// One line of 8-bit text. Codes wrap around: 253, 254 and 255 become 0, 1 and 2, which no other
// code becomes, so every line comes back the same. A line holding a code that would turn into a
// line end (7 or 10) is error 380.
std::string sekoitaRivi(std::string_view rivi);
std::string puraRivi(std::string_view rivi);

// The whole file: UTF-8 lines to the scrambled bytes with CR LF ends, and back.
std::string SekoitaTiedosto(const std::vector<std::string>& rivit);
std::vector<std::string> PuraTiedosto(std::string_view tavut);

} // namespace vorna
