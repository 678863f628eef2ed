// The harvest window's rules: the estimate table per crop, the itemised harvest cost report and
// the harvest that settles the crop and ends the sowing.
#pragma once

#include "core/land/land_tables.h"
#include "core/state/report.h"
#include "core/state/ui.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vorna {

// One crop's row of the estimate table.
struct NostoRivi {
    int32_t ha = 0;   // hectares sown
    int32_t kg = 0;   // kilograms harvested
    float hinta = 0;  // sale price per kilogram
    double arvo = 0;  // row value
};

// What the harvest window shows. Its labels keep their values between openings.
struct NostoTila {
    std::array<NostoRivi, kasvejaKylvössä> rivit{};
    double yhteensä = 0;                     // the production value of all rows
    std::vector<RaportinRivi> kustannukset;  // the cost report's lines
    double NostonTulos = 0;                  // what the harvest adds to the cash (negative: takes)
};

// "laske": the table from the sowing and the crop prices.
void LaskeNostoTaulu(const Muuttujat& m, NostoTila& t);
// "Kustannukset": the cost report from the table and the sowing; keeps the harvest's cash change,
// the crop's value less the harvest cost (the sowing was paid when sown).
void NostoKustannukset(const Muuttujat& m, NostoTila& t);
// The opening's computation: the table, then the report.
void LaskeNosto(const Muuttujat& m, NostoTila& t);

// "Korjaa sato": the table and the report are made afresh, the cash changes by the crop's value
// less the harvest cost, and the sowing ends: the land window offers the sowing again.
void KorjaaSato(Peli& p, NostoTila& t);

} // namespace vorna
