// The buildings window's rules: the selection of its info panel, the amount steps with their
// prices and days, the build and expand orders, the status labels with their star locks and the
// production-rate slider.
#pragma once

#include "core/state/ui.h"

#include <array>
#include <string>

namespace vorna {

// What the info panel `akkuna` shows of the selected building. The order works on these values
// exactly as shown.
struct RakennusValinta {
    std::string Kohde = "Rakennus"; // the building's name; the operations find its row by it
    int32_t määrä = 1;              // places, units or one level
    float YksikköHinta = 0;         // price of one amount unit
    float hinta = 0;                // `hintanäky`: the price of the order
    double Kesto = 0;               // the build days
    std::string info;               // description, the month's panel or the order note
    std::string Command2 = "Rakenna";
    bool tilausKäytössä = true;     // Command2 enabled
    bool määräNapit = true;         // "+" and "-" enabled
    bool laajennusNäkyy = false;    // LaajennusTeksti and Laajennus
    std::string Laajennus;          // "2 / 5"
    bool tuotantoNäkyy = false;     // the rate slider with Prosentti and Tuotanto_txt
    int Rakennus_Tuotanto = 0;      // the slider's value 0..10
    std::string Prosentti;          // the rate in percent as text
    std::string Tuote1, Tuote2;     // raw-material and product pictures (empty: none)
};

// The window's unit prices of electricity and water, fixed when it becomes active.
struct Yksikköhinnat {
    float sähkö = 1;
    float vesi = 1;
};
Yksikköhinnat yksikköhinnat(int16_t lämpötila);

// The building of slot row `kohde` is locked by the stars: the star system is in use and the
// farm has fewer stars than the building needs. Barn, silo and store are never locked.
bool lukittu(const Muuttujat& m, int kohde);

// A tile's status label: the days of a running order ("45päivää") or the lock ("Lukittu" in red).
struct RakennuksenTila {
    bool näkyy = false;
    std::string teksti;
    bool lukittu = false;
};
// The sixteen status labels in slot order.
std::array<RakennuksenTila, RakennusTyöKohde::Lukumäärä> rakennustenTilat(const Muuttujat& m);

// The rate slider moved to `arvo` (0..10): `Prosentti` shows the rate, and the rate of the
// building in `Kohde` is stored when it has one.
void Rakennus_Tuotanto_Change(Muuttujat& m, RakennusValinta& v, int arvo);

// The amount buttons (`suunta` 1 "+", -1 "-") or a refresh of the days only (0): steps the amount
// with its price, then works out the build days; a further order of a running barn, silo or
// store slot takes half the days.
void LaskeLaajennus(Peli& p, RakennusValinta& v, int suunta);

// Whether the order fits the slot's 16-bit days and amount.
bool mahtuuTyömaalle(const Muuttujat& m, const RakennusValinta& v);

// "Rakenna" / "Laajenna": checks cash, room in the slot, pasture, star lock, a running order and
// the size limit of barn, silo and store (the orders under way counted), then pays the price,
// books a tenth of it as a tax deduction and fills the building's slot for the day step to count
// down. True when the order was placed; false when it was refused (told to the player) and
// nothing changed.
bool Rakenna(Peli& p, RakennusValinta& v);

} // namespace vorna
