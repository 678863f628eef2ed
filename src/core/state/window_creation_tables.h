// Which windows draw when they are created, and which windows the main window's load and an open
// message touch, in the game's order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

enum class Latausarvonta : uint8_t {
    Otsikko,      // the header picture "\kuvat\otsikko" n ".jpg", n = Int(Rnd * 3) + 1
    Viestitausta, // the message window's background, Int(2 * Rnd): peltosumu or peltosumu2
};

// A window whose load draws, and what. Windows not listed draw nothing when they are created.
struct IkkunanArvonta {
    std::string_view ikkuna;
    Latausarvonta arvonta;
};
extern const std::array<IkkunanArvonta, 11> latausArvonnat;

// The message window's two backgrounds, by the drawn value.
extern const std::array<std::string_view, 2> viestinTaustat;

// The windows the main window's load gives their black background (creating them), in its order;
// the cash sign is created just before them.
extern const std::array<std::string_view, 12> pääikkunanMustat;

// The game windows an open message disables (creating a missing one), in this order.
extern const std::array<std::string_view, 14> viestinEstämät;

} // namespace vorna
