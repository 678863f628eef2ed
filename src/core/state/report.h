// A printed report: the lines a report window prints, each with its colour and indent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vorna {

struct Väri {
    uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Väri&, const Väri&) = default;
};

inline constexpr Väri Musta{0, 0, 0};
inline constexpr Väri Tummanpunainen{180, 0, 0};
inline constexpr Väri Punainen{255, 0, 0};

struct RaportinRivi {
    std::string teksti; // empty for an empty line
    Väri väri = Musta;
    int sisennys = 0;   // character columns before the text
    friend bool operator==(const RaportinRivi&, const RaportinRivi&) = default;
};

struct Raportti {
    std::string otsikko; // the report window's title
    std::vector<RaportinRivi> rivit;
};

} // namespace vorna
