// What the game attaches to each worker kind, the machine names of the workers window, and the
// kinds that negotiate their wages with their texts.
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

inline constexpr int8_t eiRakennusta = -1;

// One worker kind (the row of `TyöntekijäLaji` k; its name and normal-wage trade are the shared
// tables' `työntekijänNimi` and `normaaliPalkkaLajiksi`).
struct TyöntekijäRivi {
    uint8_t tähtiä;                 // stars the main menu's list asks while the star system is on
    std::array<int8_t, 2> rakennus; // the buildings whose level limits hiring; eiRakennusta for none
    std::string_view kuva;          // the portrait, under "\Kuvat\ihmiset\"
    bool ylityöKiinteä;             // overtime shows "Ei voida määrittää"; its buttons are off
    bool kiinteä;                   // the tanner and the dog: no wage bar and no overtime switch
    std::string_view kuvaus;        // the description in the info box
};
extern const std::array<TyöntekijäRivi, TyöntekijäLaji::Lukumäärä> työntekijäRivit;

inline constexpr std::string_view muotokuvat = "\\Kuvat\\ihmiset\\";

// The list button "Työvoima": fifteen kinds, without the stars and without Siementäjä and
// Viinimestari. The machinery button "Koneistus": names with nothing behind them.
extern const std::array<TyöntekijäLaji::Arvo, 15> työläisNapinLajit;
extern const std::array<std::string_view, 5> koneet;

// The thirteen kinds that negotiate, in the order they are examined.
struct NeuvotteluRivi {
    TyöntekijäLaji::Arvo laji;
    std::string_view sana;    // the kind's word in the texts
    std::string_view alku;    // the popup text when the talks start
    std::string_view sopimus; // the agreement's text before the new wage
};
extern const std::array<NeuvotteluRivi, 13> neuvottelijat;

} // namespace vorna
