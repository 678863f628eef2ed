// The land window's four land kinds and the sowing window's three crops, as const tables.
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// One land kind of the land window, in `MaaLaji` order.
struct MaanTiedot {
    std::string_view nimi;    // panel title and the name the trades find the kind by
    std::string_view tiili;   // the tile picture's control
    std::string_view kuva;    // the tile's picture under the program folder
    double veroKerroin;       // the month end's land tax: area x area x this
    std::string_view kuvaus;  // the panel's description
};
extern const std::array<MaanTiedot, MaaLaji::Lukumäärä> maaLajit;

// One crop of the sowing and harvest windows, in `KasviLaji` order (the first three slots).
inline constexpr int kasvejaKylvössä = 3;
struct KasvinTiedot {
    std::string_view nimi;       // seed panel title: "Mansikka"
    std::string_view riviNimi;   // plan and harvest row caption: "Mansikkaa"
    std::string_view ala;        // the plan's and the harvest table's hectare label
    std::string_view kilot;      // harvest table: kilograms
    std::string_view hinta;      // harvest table: price per kilogram
    std::string_view arvo;       // harvest table: row value
    std::string_view kuva;       // the crop's picture control
    std::string_view kuvaTiedosto;
    std::string_view tyyppi;     // unit name: "Taimia"
    std::string_view pääte;      // unit: "kpl"
    int32_t kulu;                // units per hectare
    std::string_view kuvaus;
};
extern const std::array<KasvinTiedot, kasvejaKylvössä> kasvit;

} // namespace vorna
