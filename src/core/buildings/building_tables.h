// The buildings window's const tables: the sixteen buildings with their tiles, slots, prices,
// amount steps, build days, star locks, panels, descriptions and help texts.
#pragma once

#include "core/state/indexes.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vorna {

// What a tile shows in the info panel once its building stands.
enum class Paneeli {
    Kapasiteetti, // barn, silo, store: always the description
    Tavallinen,   // the month's gross, bills and net
    Kausi,        // as ordinary, but no net line in "Talvi"
    Rehutehdas,   // the feed plant's limit, grain and feed, and its bills
    Pakkaamo,     // the packing plant's income, capacity, quality and electricity
};

// Where a panel's gross income of the month comes from.
enum class Tuotto { Ei, Myynnit, Ratsastus, Pakkaus };

struct RakennusRivi {
    std::string_view nimi;       // the text of `Kohde`; every operation finds its row by it
    int tiili;                   // PictureN
    std::string_view tilaNimiö;  // the status label inside the tile
    std::string_view kuva;       // file in the folder Kuvat\Rakennukset
    int8_t rakennus;             // RakennusLaji, -1 for barn, silo and store
    int8_t tuotanto;             // TuotantoTasoLaji, -1 for none
    float hinta;                 // price of one amount unit, or the base price of a level
    std::array<int16_t, 3> määrät; // the amount steps (a building: one level)
    std::array<double, 3> kertoimet; // days per amount unit of each step
    uint8_t tähdet;              // stars needed while the star system is in use
    Paneeli paneeli;
    std::string_view otsikko;    // the panel's heading
    Tuotto tuotto;
    std::array<int8_t, 2> tuotteet; // TuoteLaji of the month's sales counted as gross, -1 none
    int8_t työntekijä;           // TyöntekijäLaji whose wages the net takes, -1 none
    std::string_view raaka, jaloste; // Tuote1 and Tuote2 pictures under /Kuvat/Tuotteet/
    std::string_view kuvaus;     // the description in `info`
    std::string_view aihe;       // the topic after "Rakennus : "
    std::string_view ohje;       // the help text
};

// In slot order (RakennusTyöKohde): barn, silo, store, then building b at row 3 + b.
extern const std::array<RakennusRivi, RakennusTyöKohde::Lukumäärä> rakennusRivit;

// The row whose name is `nimi` exactly; -1 for any other text.
int rakennusNimellä(std::string_view nimi);

// The text a running or refused order leaves in `info`.
inline constexpr std::string_view tilausAnnettu =
    "Rakennusmääräys kyseisestä rakennuksesta annettu. Voit nopeuttaa rakennuksen valmistumista "
    "hankkimalla lautatavaraa rakennukselle.";

} // namespace vorna
