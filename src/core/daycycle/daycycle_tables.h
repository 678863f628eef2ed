// The day cycle's const tables: calendar, construction, weather, stars, feeding, production,
// bills and the month's taxes.
#pragma once

#include "core/state/indexes.h"
#include "core/state/report.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// Calendar.
extern const std::array<uint8_t, 8> viikonloppuPäivät;
extern const std::array<uint8_t, 4> viikkoMyyntiPäivät; // selling days of the weekly interval

// Completion lines of the construction slots, by RakennusTyöKohde.
extern const std::array<std::string_view, RakennusTyöKohde::Lukumäärä> rakennusValmisRivi;

// Weather: temperature bounds of months 1..12 and the description of each SääKuva.
struct LämpötilaRajat {
    int16_t ala, ylä;
};
extern const std::array<LämpötilaRajat, 12> lämpötilaRajat;
extern const std::array<std::string_view, SääKuva::Lukumäärä> sääKuvanKuvaus;

// Star minimums: from star i to i + 1.
struct TähtiVaatimus {
    float aikuisia;          // adults ≥
    float siiloJaVarasto;    // silo and store each ≥
    int32_t työntekijöitä;   // workers ≥
    int32_t tarvikkeita;     // owned equipment items ≥
    float maataYli;          // land > (negative: no minimum)
    int32_t rakennustasoja;  // building levels ≥
    int16_t sopimuksia;      // contracts completed ≥
    float bonus;
    std::string_view teksti; // the popup text
};
extern const std::array<TähtiVaatimus, 5> tähtiVaatimukset;

// Daily rations of the adult groups, in feeding order: r = pohja + k × (lisä + floor(hajonta × u)),
// k the grazing share for grazing animals and 1 for others; no draw when hajonta is 0.
struct Annos {
    EläinLaji::Arvo laji;
    EläinRyhmä::Arvo ryhmä;
    double pohja;
    bool laiduntaa;
    double lisä;
    double hajonta;
};
extern const std::array<Annos, 12> päivänAnnokset;

// The worker units of the day's production. A worker's amount before scaling is
// floor(u × (a + b × Satopohja) + c × Satopohja + d) + e, + motivation + overtime hours,
// + 1 for each listed item owned.
struct TyöYksikkö {
    RakennusLaji::Arvo rakennus;
    TyöntekijäLaji::Arvo työntekijä;
    int8_t tuotantoTaso;             // TuotantoTasoLaji, -1 for none
    double a, b, c, d, e;
    std::array<int8_t, 2> tarvikkeet; // Tarvike, -1 for none
    int8_t raakaAine;                // TuoteLaji taken, -1 for none
    TuoteLaji::Arvo tuote;
    double kerroin;                  // output per unit of amount
    bool pyöristä;                   // the output stock is rounded to whole units
    int16_t tuntiJakaja, päiväJakaja; // wage divisors of an overtime hour and a weekend day
};
namespace Yksikkö {
enum Arvo : int {
    Saha, Mehiläistarha, Kasvihuone, Marjatarha, Meijeri, Mylly, Ompelimo, Leipomo, Teurastamo,
    Viinitehdas, Lukumäärä
};
}
extern const std::array<TyöYksikkö, Yksikkö::Lukumäärä> työYksiköt;

// Daily electricity and water.
struct Kulutus {
    double sähkö, vesi;
};
extern const std::array<Kulutus, RakennusLaji::Lukumäärä> rakennustenKulutus; // per level
extern const std::array<double, EläinLaji::Lukumäärä> eläintenVesi;          // per adult
struct TarvikkeenKulutus {
    Tarvike::Arvo tarvike;
    Kulutus kulutus;
};
extern const std::array<TarvikkeenKulutus, 19> tarvikkeidenKulutus;

// The month's property tax coefficients and the subsidised worker kinds.
extern const std::array<int16_t, RakennusLaji::Lukumäärä> rakennusVero;          // × level²
extern const std::array<std::array<double, 2>, EläinLaji::Lukumäärä> eläinVero; // females, males × count²
extern const std::array<TyöntekijäLaji::Arvo, 12> tuetutTyöntekijät;            // every season
extern const std::array<TyöntekijäLaji::Arvo, 2> tuetutKesällä;                 // not in "Talvi"

} // namespace vorna
