// The bank's const tables.
#include "core/bank/bank_tables.h"

#include <limits>

namespace vorna {

// The third field is added to the difficulty for the rate. The second is the months before
// repayments, which lainajaksoKuukausille searches.
const std::array<Lainajakso, 3> lainajaksot = {{
    {"6 kk", 6, 3},
    {"1 vuosi", 12, 4},
    {"2 vuotta", 24, 5},
}};

// Indexed by VakuutusLaji, so the order must follow that enumeration.
const std::array<std::string_view, VakuutusLaji::Lukumäärä> vakuutuksenNimi = {"Eläin", "Palo", "Työ", "Varkaus",
                                                                                "Tarvike"};

// Eighteen product lines, each shown with its product's Kurssi value. The label widths line the
// values up in one column.
const std::array<HinnastonRivi, 18> hinnastonRivit = {{
    {"         Maito     : ", TuoteLaji::Maito},
    {"         Liha      : ", TuoteLaji::Liha},
    {"         Villa     : ", TuoteLaji::Villa},
    {"         Kananmuna : ", TuoteLaji::Kananmuna},
    {"         Turkikset : ", TuoteLaji::Turkki},
    {"         Rehu      : ", TuoteLaji::Rehu},
    {"         Raakapuu  : ", TuoteLaji::Puu},
    {"         Lauta     : ", TuoteLaji::Lauta},
    {"         Vihannes  : ", TuoteLaji::Vihannes},
    {"         Juusto    : ", TuoteLaji::Juusto},
    {"         Jauho     : ", TuoteLaji::Jauho},
    {"         Vilja     : ", TuoteLaji::Vilja},
    {"         Lannoite  : ", TuoteLaji::Lannoite},
    {"         Vaate     : ", TuoteLaji::Vaate},
    {"         Makkara   : ", TuoteLaji::Makkara},
    {"         Leivos    : ", TuoteLaji::Leivos},
    {"         Marja     : ", TuoteLaji::Marja},
    {"         Viini     : ", TuoteLaji::Viini},
}};

// Limits descend, so the first limit the average is strictly above picks the row. The int minimum
// row catches every other average, since no int is above itself.
const std::array<Talousnäkymä, 5> talousnäkymät = {{
    {16, "         Yleinen talousnäkymä : Huippukausi!"},
    {8, "         Yleinen talousnäkymä : Nousukausi"},
    {5, "         Yleinen talousnäkymä : Neutraali"},
    {0, "         Yleinen talousnäkymä : Laskusuhdanne"},
    {std::numeric_limits<int>::min(), "         Yleinen talousnäkymä : Lama!"},
}};

} // namespace vorna
