// The twelve animal kinds of the animals window: names, pictures, prices, meat and slaughter,
// the automatic-slaughter setting of each, and the descriptions of the info panel.
#pragma once

#include "core/state/game_state.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// What slaughtering a kind gives: meat into the store, furs, or nothing (horses are refused).
enum class Teurastus { Liha, Turkki, Ei };

// One kind. Kind i is species i / 2, the female for even i and the male for odd i, and for the
// four meat species it is also the index of its yield in `Lihamäärät`.
struct EläinTyyppi {
    std::string_view nimi;      // the title of the info panel; the trades find the kind by it
    std::string_view kuvaOhjain; // the kind's picture on the window (its file: the game-start dressing)
    EläinLaji::Arvo laji;
    EläinRyhmä::Arvo ryhmä;
    int32_t ostohinta;
    int32_t myyntihinta;
    std::string_view lihaa;     // the meat figure shown for a kind without a yield ("" = the yield)
    Teurastus teurastus;
    int raja;                   // its limit box (TeurasRaja), -1 for the horses
    int laatikko;               // its species' check box (TeurasLaatikko), -1 for the horses
    std::string_view kuvaus;    // the description; a kind with a yield has the kilograms after `kuvaus`
    std::string_view kuvausLoppu;
};

inline constexpr int eläinTyyppejä = 12;
extern const std::array<EläinTyyppi, eläinTyyppejä> eläinTyypit;

// The kind with this name exactly (case and blank included); -1 for any other text.
int eläinTyyppiNimellä(std::string_view nimi);

// The kind's head count.
int32_t& eläinMäärä(Muuttujat& m, int tyyppi);
int32_t eläinMäärä(const Muuttujat& m, int tyyppi);

// The sums the window and the rules show and test: the twelve adult groups, the young and
// newborn, and every head.
long long aikuisiaYhteensä(const Muuttujat& m);
long long nuoriaYhteensä(const Muuttujat& m);
long long eläimiäYhteensä(const Muuttujat& m);

} // namespace vorna
