// The market's const tables: season modifiers, product tiles, drift and crash rows, news texts
// and the bookkeeper's sale lines.
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// The four season names as `Vuodenaika` holds them, compared exactly.
namespace Vuodenaika {
enum Arvo : int { Talvi, Kevät, Kesä, Syksy, Lukumäärä };
}
extern const std::array<std::string_view, Vuodenaika::Lukumäärä> vuodenajanNimi;

// Season modifier of each product by season; 0 for the products without one.
extern const std::array<std::array<int16_t, Vuodenaika::Lukumäärä>, TuoteLaji::Lukumäärä> vuodenaikaLisät;

// One product tile of the products window: picture box number (Picture1..Picture20), its place
// (column 0 left, 1 right; row 0..9), the product, the hover name after "Tuotteet : ", the stock
// label and the picture file under the program folder.
struct TuoteTiili {
    int numero;
    int sarake;
    int rivi;
    TuoteLaji::Arvo tuote;
    std::string_view nimi;
    std::string_view varastoLabel;
    std::string_view kuva;
};
// In tile-number order: entry i is Picture(i + 1).
extern const std::array<TuoteTiili, TuoteLaji::Lukumäärä> tuoteTiilet;
// The tile that shows product k.
const TuoteTiili& tiiliTuotteelle(TuoteLaji::Arvo k);

// The monthly drift of one product or land kind: a step u * leveys - siirto, a crash above
// `romahdusRaja`, the genitive name of the crash news.
struct KurssiRivi {
    int32_t leveys;
    int32_t siirto;
    int32_t romahdusRaja;
    std::string_view genetiivi;
};

// How a product's market change is kept from pushing its price down.
enum class Lattia {
    Perus, // base price + change below 0: change to 0
    Raja,  // change below `lattiaRaja`: change to 0
    Rehu,  // base price + change below 1: change to 1
};
struct TuoteKurssi {
    KurssiRivi kurssi;
    Lattia lattia;
    int16_t lattiaRaja;
};
extern const std::array<TuoteKurssi, TuoteLaji::Lukumäärä> tuoteKurssit;

// Land: the price floor is the lowest base price + change a hectare may have.
struct MaaKurssi {
    KurssiRivi kurssi;
    int32_t lattia;
};
extern const std::array<MaaKurssi, MaaLaji::Lukumäärä> maaKurssit;

// Orders of the drift's draws, crash checks and floors.
extern const std::array<TuoteLaji::Arvo, TuoteLaji::Lukumäärä> kurssiArvontaJärjestys;
extern const std::array<TuoteLaji::Arvo, TuoteLaji::Lukumäärä> romahdusJärjestys;
extern const std::array<TuoteLaji::Arvo, TuoteLaji::Lukumäärä> lattiaJärjestys;
extern const std::array<MaaLaji::Arvo, MaaLaji::Lukumäärä> maaJärjestys;

// Feed's change is cut to this before 1983, and the feed price cannot crash before then.
inline constexpr int16_t rehuKurssiKatto = 3;
inline constexpr int16_t rehuKattoVuoteen = 1983;

// The five newspaper texts of a crash; "{N}" stands for the genitive name.
extern const std::array<std::string_view, 5> romahdusUutiset;
inline constexpr std::string_view romahdusKuva = "\\Kuvat\\sattumat\\lehti.jpg";

// The bookkeeper's sale lines in the order they run (the panel's order without feed): whether the
// line uses the season modifier and whether its amount is floored instead of rounded.
struct AutomaattiRivi {
    TuoteLaji::Arvo tuote;
    bool vuodenaikaLisä;
    bool lattiaan;
};
extern const std::array<AutomaattiRivi, TuoteLaji::Lukumäärä - 1> automaattiRivit;

} // namespace vorna
