// The equipment window's const tables: each item's price and description, and the texts of the
// window's four views.
#pragma once

#include "core/state/indexes.h"
#include "core/state/tables.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

struct TarvikeRivi {
    int32_t hinta;
    std::string_view kuvaus;
};
// In item order (Tarvike).
extern const std::array<TarvikeRivi, Tarvike::Lukumäärä> tarvikeRivit;

// The price paid back for an owned item: the whole part of three quarters of its price.
int32_t jälleenmyyntihinta(int tarvike);

// The window's views: the three groups of items not owned, and the owned items.
enum class TarvikeNäkymä { Työkoneet, Lisälaitteet, Tarvikkeita, Tavarat };
struct NäkymänTekstit {
    std::string_view otsikko;  // the title `otsikko`
    std::string_view info;     // the text in `info`
    std::string_view tyhjä;    // the text in `info` when the list is empty
};
extern const std::array<NäkymänTekstit, 4> näkymänTekstit; // by TarvikeNäkymä

} // namespace vorna
