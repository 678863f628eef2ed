// The market's const tables, built with std::to_array: a row too few or too many fails to compile.
#include "core/products/product_tables.h"

#include <array>

namespace vorna {

using T = TuoteLaji::Arvo;

// Index s is the season's column in vuodenaikaLisät, so this order must follow the Vuodenaika
// enum; the names are compared exactly, so "talvi" or a trailing space finds no column and gives
// 0.
const std::array<std::string_view, Vuodenaika::Lukumäärä> vuodenajanNimi = std::to_array<std::string_view>({
    "Talvi", "Kevät", "Kesä", "Syksy",
});

//                                      Talvi Kevät Kesä Syksy
const std::array<std::array<int16_t, Vuodenaika::Lukumäärä>, TuoteLaji::Lukumäärä> vuodenaikaLisät =
    std::to_array<std::array<int16_t, Vuodenaika::Lukumäärä>>({
    {0, 0, 0, 0},   // Maito
    {0, 0, 0, 0},   // Liha
    {2, 0, -2, 0},  // Villa
    {0, 0, 0, 0},   // Kananmuna
    {2, 0, -5, 4},  // Turkki
    {0, 0, 0, 0},   // Rehu
    {2, 0, -2, 0},  // Puu
    {-2, 0, 5, 0},  // Lauta
    {2, 0, -2, 0},  // Vihannes
    {0, 0, 0, 0},   // Juusto
    {0, 0, 0, 0},   // Jauho
    {2, 0, -2, 0},  // Vilja
    {-1, 2, 1, 0},  // Lannoite
    {0, 0, 0, 0},   // Leipä
    {2, 0, -5, 4},  // Vaate
    {-2, 0, 5, 0},  // Makkara
    {0, 0, 0, 0},   // Leivos
    {2, 0, -2, 0},  // Marja
    {-1, 2, 1, 1},  // Viini
    {2, 0, -2, 0},  // Hunaja
});

// Rows go by picture number, not by product: each of the 20 products appears once, and the place
// is separate from the number, e.g. tile 5 (Marja) sits in the right column on row 8. Fertilizer's
// hover name is "Lanta" although its product is Lannoite.
const std::array<TuoteTiili, TuoteLaji::Lukumäärä> tuoteTiilet = std::to_array<TuoteTiili>({
    {1, 0, 0, T::Kananmuna, "Kananmuna", "munaz", "\\kuvat\\tuotteet\\muna.jpg"},
    {2, 0, 1, T::Maito, "Maito", "maitoz", "\\kuvat\\tuotteet\\maito.jpg"},
    {3, 0, 2, T::Liha, "Liha", "lihaz", "\\kuvat\\tuotteet\\liha.jpg"},
    {4, 0, 3, T::Villa, "Villa", "villaz", "\\kuvat\\tuotteet\\villa.jpg"},
    {5, 1, 8, T::Marja, "Marja", "marjaz", "\\kuvat\\tuotteet\\marja.jpg"},
    {6, 0, 5, T::Rehu, "Rehu", "rehuz", "\\kuvat\\tuotteet\\rehu.jpg"},
    {7, 0, 4, T::Turkki, "Turkikset", "turkkiz", "\\kuvat\\tuotteet\\turkki.jpg"},
    {8, 0, 6, T::Puu, "Puu", "puuz", "\\kuvat\\tuotteet\\puu.jpg"},
    {9, 0, 7, T::Vihannes, "Vihannes", "vihannesz", "\\kuvat\\tuotteet\\vihannes.jpg"},
    {10, 1, 0, T::Juusto, "Juusto", "juustoz", "\\kuvat\\tuotteet\\juusto.jpg"},
    {11, 1, 1, T::Makkara, "Makkara", "makkaraz", "\\kuvat\\tuotteet\\makkara.jpg"},
    {12, 1, 2, T::Vaate, "Vaate", "vaatez", "\\kuvat\\tuotteet\\vaate.jpg"},
    {13, 0, 8, T::Vilja, "Vilja", "viljaz", "\\kuvat\\tuotteet\\vilja.jpg"},
    {14, 1, 5, T::Lauta, "Lauta", "lautaz", "\\kuvat\\tuotteet\\lauta.jpg"},
    {15, 1, 7, T::Jauho, "Jauho", "jauhoz", "\\kuvat\\tuotteet\\jauho.jpg"},
    {16, 0, 9, T::Lannoite, "Lanta", "lantaz", "\\kuvat\\tuotteet\\lanta.jpg"},
    {17, 1, 6, T::Leipä, "Leipä", "leipäz", "\\kuvat\\tuotteet\\leipä.jpg"},
    {18, 1, 3, T::Leivos, "Leivos", "leivosz", "\\kuvat\\tuotteet\\leivos.jpg"},
    {19, 1, 4, T::Viini, "Viini", "Viiniz", "\\kuvat\\tuotteet\\viini.jpg"},
    {20, 1, 9, T::Hunaja, "Hunaja", "hunajaz", "\\kuvat\\tuotteet\\hunaja.jpg"},
});

// A linear search over the 20 tiles; the first tile whose product is k is returned, and a value
// matching no tile falls through to the first tile.
const TuoteTiili& tiiliTuotteelle(TuoteLaji::Arvo k)
{
    for (const TuoteTiili& t : tuoteTiilet)
        if (t.tuote == k)
            return t;
    return tuoteTiilet.front(); // every product has a tile (tested)
}

// Indexed by product, so the rows follow the order the season table's comments name. Each row is
// {leveys, siirto, romahdusRaja, genitive}, the floor kind and its limit: milk's step with a draw
// u is 3u - 1 and crashes above 5; fur moves by 40u - 19, crashes above 150 and is reset to 0
// below -100.
const std::array<TuoteKurssi, TuoteLaji::Lukumäärä> tuoteKurssit = std::to_array<TuoteKurssi>({
    {{3, 1, 5, "Maidon"}, Lattia::Perus, 0},
    {{5, 2, 8, "Lihan"}, Lattia::Perus, 0},
    {{5, 2, 9, "Villan"}, Lattia::Perus, 0},
    {{3, 1, 5, "Kananmunien"}, Lattia::Perus, 0},
    {{40, 19, 150, "Turkkien"}, Lattia::Raja, -100},
    {{5, 2, 5, "Rehun"}, Lattia::Rehu, 1},
    {{5, 2, 15, "Raakapuun"}, Lattia::Perus, 0},
    {{5, 2, 25, "Laudan"}, Lattia::Perus, 0},
    {{3, 1, 12, "Vihannesten"}, Lattia::Perus, 0},
    {{3, 1, 13, "Juuston"}, Lattia::Perus, 0},
    {{6, 2, 12, "Jauhojen"}, Lattia::Perus, 0},
    {{3, 1, 8, "Viljan"}, Lattia::Perus, 0},
    {{3, 1, 5, "Lannoitteen"}, Lattia::Perus, 0},
    {{11, 5, 13, "Leivän"}, Lattia::Raja, -10},
    {{13, 6, 20, "Vaatteiden"}, Lattia::Raja, -20},
    {{10, 4, 15, "Makkaratuotteiden"}, Lattia::Raja, -6},
    {{13, 6, 18, "Leivosten"}, Lattia::Raja, -7},
    {{3, 1, 8, "Viinimarjojen"}, Lattia::Perus, 0},
    {{6, 2, 13, "Viinin"}, Lattia::Perus, 0},
    {{5, 2, 10, "Hunajan"}, Lattia::Perus, 0},
});

// In `MaaLaji` order: Metsä, Pelto, Joutomaa, Laidunmaa.
const std::array<MaaKurssi, MaaLaji::Lukumäärä> maaKurssit = std::to_array<MaaKurssi>({
    {{1000, 500, 5000, "Metsien"}, 8000},
    {{1000, 500, 5000, "Peltojen"}, 8000},
    {{500, 250, 2500, "Joutomaan"}, 4000},
    {{500, 250, 4000, "Laidunmaan"}, 7000},
});

// Each product takes its monthly draw in this order, so changing it gives products different draws
// from the same random sequence; Vilja comes before Jauho and Vaate before Leipä here.
const std::array<T, TuoteLaji::Lukumäärä> kurssiArvontaJärjestys = std::to_array<T>({
    T::Maito, T::Liha, T::Villa, T::Kananmuna, T::Turkki, T::Rehu, T::Puu, T::Lauta, T::Vihannes,
    T::Juusto, T::Vilja, T::Jauho, T::Lannoite, T::Vaate, T::Leipä, T::Makkara, T::Leivos, T::Marja,
    T::Viini, T::Hunaja,
});
// Crash checks run in this order and the last crashed product names the news; Juusto is checked
// after Lannoite, so when both crash Juusto is named.
const std::array<T, TuoteLaji::Lukumäärä> romahdusJärjestys = std::to_array<T>({
    T::Maito, T::Liha, T::Villa, T::Kananmuna, T::Turkki, T::Rehu, T::Puu, T::Lauta, T::Vihannes,
    T::Vilja, T::Jauho, T::Lannoite, T::Juusto, T::Vaate, T::Leipä, T::Makkara, T::Leivos, T::Marja,
    T::Viini, T::Hunaja,
});
// The floors' order; Juusto sits between Jauho and Lannoite here, unlike both orders above.
const std::array<T, TuoteLaji::Lukumäärä> lattiaJärjestys = std::to_array<T>({
    T::Maito, T::Liha, T::Villa, T::Kananmuna, T::Turkki, T::Rehu, T::Puu, T::Lauta, T::Vihannes,
    T::Vilja, T::Jauho, T::Juusto, T::Lannoite, T::Vaate, T::Leipä, T::Makkara, T::Leivos, T::Marja,
    T::Viini, T::Hunaja,
});
// Field before forest, unlike maaKurssit; this one order serves the land draws, crash checks and
// floors, and as land is checked after every product, a land crash names the news over any product
// crash.
const std::array<MaaLaji::Arvo, MaaLaji::Lukumäärä> maaJärjestys = std::to_array<MaaLaji::Arvo>({
    MaaLaji::Pelto, MaaLaji::Metsä, MaaLaji::Joutomaa, MaaLaji::Laidunmaa,
});

// romahdusUutinen picks text numero - 1 and puts the genitive name at every "{N}"; the third text
// names the good twice.
const std::array<std::string_view, 5> romahdusUutiset = std::to_array<std::string_view>({
    "Pörssiromahdus! {N} hinta romahti kerralla alas. Onko maaseudun tulevaisuus vaakalaudalla "
    "tuotannon suhteen?",
    "{N} hinta romahti alas. Tämä oli jo ennalta odotettua liian korkean hinnan suhteen arvioivat "
    "asiantuntijat.",
    "{N} kurssi romahti kerralla alas. Suuren hinnan jälkeen inflaatio nakersi {N} hinnan suureen "
    "alamäkeen.",
    "Kurssit laskivat roimasti. {N} hinta teki tänään roiman laskun pörssissä. Maatalous saattaa "
    "kärsiä tästä, mutta ostajat ovat tyytyväisiä.",
    "Suuri kurssiromahdus tänään. {N} kurssi tipahti alas tänään iltapäivällä. Maatilanyrittäjät "
    "ovat huolissaan tulevaisuudestaan.",
});

const std::array<AutomaattiRivi, TuoteLaji::Lukumäärä - 1> automaattiRivit = std::to_array<AutomaattiRivi>({
    {T::Kananmuna, false, false},
    {T::Maito, false, false},
    {T::Liha, false, false},
    {T::Villa, true, false},
    {T::Turkki, true, true},
    {T::Puu, true, false},
    {T::Vihannes, true, false},
    {T::Vilja, true, false},
    {T::Lannoite, false, false}, // sold without the season modifier the tile shows
    {T::Juusto, false, false},
    {T::Makkara, true, false},
    {T::Vaate, true, false},
    {T::Leivos, false, false},
    {T::Lauta, true, false},
    {T::Leipä, false, false},
    {T::Jauho, false, false},
    {T::Marja, true, false},
    {T::Viini, true, false},
    {T::Hunaja, true, false},
});

} // namespace vorna
