// The bank's const tables: the loan periods and the market price list's lines and outlooks.
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// A loan period as the panel names it, the months before repayments start, and what it adds to
// the difficulty to make the rate.
struct Lainajakso {
    std::string_view aika;
    uint8_t kuukaudet;
    uint8_t lisä;
};
extern const std::array<Lainajakso, 3> lainajaksot;

// The insurance kinds by name, in the order of `VakuutusLaji`.
extern const std::array<std::string_view, VakuutusLaji::Lukumäärä> vakuutuksenNimi;

// The price list's product lines: label (nine blanks, the name in ten columns, ": ") and product.
struct HinnastonRivi {
    std::string_view otsikko;
    TuoteLaji::Arvo tuote;
};
extern const std::array<HinnastonRivi, 18> hinnastonRivit;

// The general outlook by the average market change: the first row whose limit the average is
// above; below them all the last row.
struct Talousnäkymä {
    int raja;
    std::string_view rivi;
};
extern const std::array<Talousnäkymä, 5> talousnäkymät;

} // namespace vorna
