// The day cycle's const tables.
#include "core/daycycle/daycycle_tables.h"

namespace vorna {

using R = RakennusLaji::Arvo;
using T = TyöntekijäLaji::Arvo;
using L = TuoteLaji::Arvo;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using V = Tarvike::Arvo;

// The same eight weekend days are used for every month.
const std::array<uint8_t, 8> viikonloppuPäivät = {6, 7, 13, 14, 20, 21, 28, 29};
// Weekly selling days, each falling the day before a listed weekend day.
const std::array<uint8_t, 4> viikkoMyyntiPäivät = {5, 12, 19, 27};

// Indexed by construction slot, in the same order `kapasiteetinKoko` uses: barn, silo and store
// sizes first, then the buildings from `EnsimmäinenRakennus` on. `valmista` shows the row of the
// finished slot.
const std::array<std::string_view, RakennusTyöKohde::Lukumäärä> rakennusValmisRivi = {
    "Navettasi laajennustyö on nyt valmis!",
    "Siilosi laajennustyö on nyt valmis!",
    "Varastosi laajennustyö on nyt valmis!",
    "Rakennuksesi saha on nyt valmis!",
    "Rakennuksesi kasvihuone on nyt valmis!",
    "Rakennuksesi meijeri on nyt valmis!",
    "Rakennuksesi mylly on nyt valmis!",
    "Rakennuksesi ompelimo on nyt valmis!",
    "Rakennuksesi leipomo on nyt valmis!",
    "Rakennuksesi teurastamo on nyt valmis!",
    "Rakennuksesi rehuntuotantolaitos on nyt valmis!",
    "Rakennuksesi hevostalli on nyt valmis!",
    "Rakennuksesi marjatarha on nyt valmis!",
    "Rakennuksesi viinitehdas on nyt valmis!",
    "Rakennuksesi mehiläistarha on nyt valmis!",
    "Rakennuksesi pakkaamo on nyt valmis!",
};

// Twelve pairs, and in every pair the first value is below the second.
const std::array<LämpötilaRajat, 12> lämpötilaRajat = {{
    {-30, 0}, {-35, -5}, {-20, 10}, {-10, 15}, {5, 20}, {10, 32},
    {15, 35}, {10, 27}, {0, 20}, {-8, 10}, {-15, 5}, {-20, 0},
}};

// One description for each `SääKuva` value, in that enum's order.
const std::array<std::string_view, SääKuva::Lukumäärä> sääKuvanKuvaus = {
    "Aurinko paistaa, taivas on kirkas",
    "Aurinko paistaa, mutta pilviä taivaalla",
    "Puolipilvistä",
    "Pilvistä",
    "Pilvistä ja paikoittain sateita",
    "Sateista",
    "Pilvistä ja paikoittain lumisadetta",
    "Lumisadetta",
    "Ukkosmyrsky",
    "Raekuuro",
};

// Five rows, one per star. The eighth value of each row equals the bonus its text announces, and
// none of the first seven values ever falls from one row to the next.
const std::array<TähtiVaatimus, 5> tähtiVaatimukset = {{
    {10, 200, 0, 0, -1, 0, 0, 1000,
     "Tilasi on valittu tämän kylän parhaaksi tilaksi. Paikallislehti luokitteli tilasi yhden tähden "
     "maatilaksi. Sait tapauksesta vähän mainosta, 1000 arvoisen bonuksen, sekä avattua käyttöösi "
     "maa-alueet ja tarvikkeet."},
    {20, 400, 1, 1, -1, 0, 0, 2000,
     "Tilasi on valittu tämän kaupungin parhaaksi tilaksi. Paikallislehti luokitteli tilasi kahden "
     "tähden maatilaksi. Sait tapauksesta mainosta, 2000 arvoisen bonuksen, sekä avattua käyttöösi "
     "kaikki jalostusrakennukset."},
    {30, 600, 3, 4, 5, 1, 1, 3000,
     "Tilasi on valittu tämän maakunnan parhaaksi tilaksi. Kunnan sanomat luokitteli tilasi kolmen "
     "tähden maatilaksi. Sait tapauksesta hyvää mainosta, 3000 arvoisen bonuksen, sekä avattua "
     "käyttöösi kaikki lisärakennusominaisuudet."},
    {50, 1000, 5, 6, 50, 3, 5, 5000,
     "Tilasi on valittu tämän läänin parhaaksi tilaksi. Maaseudun lehti luokitteli tilasi neljän "
     "tähden maatilaksi. Sait tapauksesta paljon mainosta ja 5000 arvoisen bonuksen."},
    {100, 5000, 10, 10, 100, 6, 10, 10000,
     "Tilasi on valittu koko maan parhaaksi tilaksi. Valtakunnan lehdet luokittelivat tilasi viiden "
     "tähden maatilaksi. Sait tapauksesta valtavasti mainosta ja 10000 arvoisen bonuksen."},
}};

// `syötä` walks these rows in order and skips groups with no animals, so this order fixes the
// order of the feed draws. The male and female rows of each species carry the same numbers.
const std::array<Annos, 12> päivänAnnokset = {{
    {E::Nauta, G::Naaraat, 3, true, 2, 3},
    {E::Nauta, G::Urokset, 3, true, 2, 3},
    {E::Hevonen, G::Naaraat, 2, true, 2, 3},
    {E::Hevonen, G::Urokset, 2, true, 2, 3},
    {E::Sika, G::Naaraat, 4, false, 0, 2},
    {E::Sika, G::Urokset, 4, false, 0, 2},
    {E::Lammas, G::Naaraat, 1, true, 2, 2},
    {E::Lammas, G::Urokset, 1, true, 2, 2},
    {E::Kettu, G::Naaraat, 1, false, 0, 2},
    {E::Kettu, G::Urokset, 1, false, 0, 2},
    {E::Kana, G::Naaraat, 1, false, 0, 0},
    {E::Kana, G::Urokset, 1, false, 0, 0},
}};

namespace TT = TuotantoTasoLaji;
// Indexed by `Yksikkö`; -1 fills the rate, items or input of a unit that has none.
const std::array<TyöYksikkö, Yksikkö::Lukumäärä> työYksiköt = {{
    // building, worker, rate, a, b, c, d, e, items, input, output, factor, rounded, D1, D2
    {R::Saha, T::Kirvesmies, TT::Saha, 3, 0, 0, 0, 4, {-1, -1}, L::Puu, L::Lauta, 1.3, true, 50, 15},
    {R::Mehiläistarha, T::Mehiläishoitaja, -1, 6, 1, 0, 0, 1, {-1, -1}, -1, L::Hunaja, 1, false, 50, 15},
    {R::Kasvihuone, T::Puutarhuri, -1, 0, 1, 0, 1, 1, {-1, -1}, -1, L::Vihannes, 1, false, 50, 20},
    {R::Marjatarha, T::Puutarhuri, -1, 7, 0, 2, 0, 0, {-1, -1}, -1, L::Marja, 1, false, 50, 15},
    {R::Meijeri, T::Meijerityöntekijä, TT::Meijeri, 3, 0, 0, 0, 6, {-1, -1}, L::Maito, L::Juusto, 0.65,
     true, 55, 20},
    {R::Mylly, T::Mylläri, TT::Mylly, 3, 0, 0, 0, 4, {V::SuuriLämminvesivaraaja, -1}, L::Vilja, L::Jauho, 2,
     false, 50, 15},
    {R::Ompelimo, T::Ompelija, TT::Ompelimo, 2, 0, 0, 0, 4, {V::Kutomakone, V::Teollisuusrukki}, L::Villa,
     L::Vaate, 0.75, true, 50, 15},
    {R::Leipomo, T::Leipuri, TT::Leipomo, 5, 0, 0, 0, 5, {V::Teollisuusuuni, V::SuuriLämminvesivaraaja},
     L::Jauho, L::Leipä, 1.2, true, 50, 15},
    {R::Teurastamo, T::Teurastaja, TT::Teurastamo, 6, 0, 0, 0, 3, {-1, -1}, L::Liha, L::Makkara, 1, false,
     50, 15},
    {R::Viinitehdas, T::Viinimestari, TT::Viinitehdas, 6, 0, 0, 0, 4,
     {V::Käymissäiliö, V::SuuriLämminvesivaraaja}, L::Marja, L::Viini, 0.8, true, 50, 15},
}};

// Per building level, in `RakennusLaji` order. `LaskeKulutus` multiplies each pair by the level,
// then the summed total by the difficulty factor and the day's unit price.
const std::array<Kulutus, RakennusLaji::Lukumäärä> rakennustenKulutus = {{
    {0.42, 0.015}, {0.2, 0.15}, {0.3, 0.14}, {0.025, 0}, {0.35, 0.01}, {0.5, 0.15}, {0.44, 0.13},
    {0.3, 0.12}, {0.033, 0.12}, {0, 0.18}, {0.45, 0.13}, {0, 0}, {0.6, 0},
}};

// Water per adult animal of each species; only females and males are counted.
const std::array<double, EläinLaji::Lukumäärä> eläintenVesi = {0.002, 0.0015, 0.001, 0.0005, 0.001, 0.002};

// Flat daily use of each owned piece of equipment. Kaivo and SuuriLämminvesivaraaja have no rows
// here because `LaskeKulutus` handles them separately as savers.
const std::array<TarvikkeenKulutus, 19> tarvikkeidenKulutus = {{
    {V::UVValot, {0.2, 0}},
    {V::Hautomo, {0.1, 0}},
    {V::Kerimäkone, {0.2, 0}},
    {V::Kutomakone, {0.2, 0}},
    {V::Teollisuusrukki, {0.1, 0}},
    {V::Lypsykone, {0.3, 0.02}},
    {V::Separointikone, {0.3, 0.02}},
    {V::Pastörointikammio, {0.3, 0.02}},
    {V::Kirnu, {0.4, 0.02}},
    {V::Teollisuusuuni, {0.5, 0}},
    {V::Kastelujärjestelmä, {0.2, 0.9}},
    {V::AutomaattinenSyöttölinjasto, {0.2, 0.5}},
    {V::Kylmiö, {0.4, 0}},
    {V::Käymissäiliö, {0.1, 0.01}},
    {V::Turkiskuivaamo, {0.4, 0}},
    {V::PakkaamonLiukuhihna, {0.4, 0}},
    {V::Palohälyttimet, {0.04, 0}},
    {V::SähköPaimenpoika, {0.06, 0}},
    {V::Varashälyttimet, {0.05, 0}},
}};

// One value per building kind, in `RakennusLaji` order.
const std::array<int16_t, RakennusLaji::Lukumäärä> rakennusVero = {50, 18, 50, 32, 50, 50, 50,
                                                                   32, 50, 9,  50, 32, 98};

// Two values per species, in `EläinLaji` order; in every row the first is at least the second.
const std::array<std::array<double, 2>, EläinLaji::Lukumäärä> eläinVero = {{
    {0.055, 0.052}, {0.046, 0.045}, {0.047, 0.045}, {0.038, 0.036}, {0.044, 0.043}, {0.053, 0.05},
}};

// Twelve worker kinds, not in enum order. Puutarhuri and Mehiläishoitaja are listed apart in
// `tuetutKesällä`.
const std::array<TyöntekijäLaji::Arvo, 12> tuetutTyöntekijät = {
    T::Leipuri, T::Metsuri,  T::Meijerityöntekijä, T::Ompelija,     T::Teurastaja, T::Mylläri,
    T::Siivooja, T::Kirvesmies, T::Kirjanpitäjä,   T::Tallimestari, T::Siementäjä, T::Varastotyöntekijä,
};
const std::array<TyöntekijäLaji::Arvo, 2> tuetutKesällä = {T::Puutarhuri, T::Mehiläishoitaja};

} // namespace vorna
