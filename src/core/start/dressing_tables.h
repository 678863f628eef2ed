// The pictures, button faces and cursors a game start puts on the windows, as tables: each row
// names a window, a control of it (empty: the window's own background) and a file.
#pragma once

#include <array>
#include <string_view>

namespace vorna {

struct Pukurivi {
    std::string_view ikkuna;
    std::string_view kohde;
    std::string_view tiedosto;
};

// The 27 window pictures, loaded in this order at a new game and at continue.
extern const std::array<Pukurivi, 27> ikkunaKuvat;

// The button faces (121 buttons) and the cash sign's background, in this order.
extern const std::array<Pukurivi, 122> nappiKuvat;

// The own mouse cursor: the windows and controls that get it, in this order.
struct Kursorikohde {
    std::string_view ikkuna;
    std::string_view kohde;
};
extern const std::array<Kursorikohde, 17> kursoriKohteet;
inline constexpr std::string_view kursorinTiedosto = "\\kuvat\\talikko.ico";

// Star pictures of the main window: an earned star and one not yet earned.
inline constexpr std::string_view tähtiKeltainen = "\\Kuvat\\Tähti.gif";
inline constexpr std::string_view tähtiMusta = "\\Kuvat\\Tähti2.gif";

// The start window's pictures.
inline constexpr std::string_view latausTausta = "\\Kuvat\\mökki.jpg";

// The main window's background for a season ("Talvi", "Kevät", "Kesä", "Syksy"); empty for
// anything else.
std::string_view vuodenajanKuva(std::string_view vuodenaika);

} // namespace vorna
