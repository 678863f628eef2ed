// The charts window's tables: the six line charts and the lines of last month's product figures.
#pragma once

#include "core/state/game_state.h"
#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// One chart button: the history it draws, its title, its scale steps with the top above the last
// step, and its value captions: money ("2 milj" from a million up) or a plain unit after the number.
struct Kuvaajalaji {
    std::string_view nappi;                         // "Command4"
    std::string_view lista;                         // the history's name, "LV"
    std::vector<std::string> KäyrätListat::*historia;
    std::string_view otsikko;
    std::span<const float> askeleet;
    float katto;                                    // the top when the largest value is above every step
    bool rahana;                                    // money captions
    std::string_view yksikkö;                       // the unit after the number
    std::string_view virhePaikka;
};
extern const std::array<Kuvaajalaji, 6> kuvaajat;

// The chart drawn by a button, or by a history's name; null when there is none.
const Kuvaajalaji* kuvaajaNapille(std::string_view nappi);
const Kuvaajalaji* kuvaajaListalle(std::string_view lista);

inline constexpr int8_t eiKulua = -1;

// One product's line: its label, and what its net figure takes off the month's sales income.
struct TuoteRivi {
    std::string_view nimiö;          // "Maito : "
    int8_t syönti = eiKulua;         // the species whose feed cost goes
    int8_t työ = eiKulua;            // the worker kind whose wage cost goes
    int8_t rakennus = eiKulua;       // the wages go only while this building stands ...
    bool kasvukaudella = false;      // ... and only in months 4 to 11
    bool puolet = false;             // half the wage cost, the remainder dropped
    bool tarkka = false;             // worked out and written with fifteen digits, not seven
};
extern const std::array<TuoteRivi, TuoteLaji::Lukumäärä> tuoteRivit;

inline constexpr std::string_view bruttoOtsikko = "Viime kk:n tuotteiden brutto myynti";
inline constexpr std::string_view nettoOtsikko = "Viime kk:n tuotteiden netto tulot";

} // namespace vorna
