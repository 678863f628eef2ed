// The horse stable: how crowded the pasture is, the riding-lesson price bar and the read-outs of
// the stable window.
#pragma once

#include "core/state/report.h"
#include "core/state/ui.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vorna {

// The main window's stable button shows with a horse stable and a mare.
bool talliAuki(const Muuttujat& m);

// The pasture's crowding in percent, 0 to 100: the horses against room for four a hectare (with
// no pasture, 100 for each horse), taken wide. The day's lesson demand falls with it; the stable
// window holds it as a single float.
double laitumenKäyttö(const Muuttujat& m);

// The crowding label's colour for the whole percent it shows: green below 75, yellow to 99, red at 100.
Väri käytönVäri(int prosentti);

// What the stable window shows of the pasture.
struct LaitumenLukemat {
    std::string Laidunz;       // the pasture area
    std::string Hevonenz;      // mares and stallions
    std::string KapasiteettiZ; // the whole percent of the crowding
    Väri väri;
};
LaitumenLukemat laitumenLukemat(const Muuttujat& m);

// The price bar moved to `asento` (0 to 4): "siirto", the bar's setting kept and the lesson price
// taken from the price table (another position leaves the price). The price as the label shows it.
std::string AsetaTuntihinta(Peli& p, int asento);

// The race cost panel the race button shows under the mouse, by print columns (column 1 the left
// edge): display text only, nothing is charged.
inline const std::vector<RaportinRivi> ravinKustannukset = {
    {"Trailerin vuokraus        : 100", Musta, 4}, {"Bensakulut raviradalle   : 20", Musta, 4},
    {"Osallistumis kustannus  : 50", Musta, 4},    {"______________________________________", Musta, 0},
    {"Yhteensä : 170", Musta, 19},
};

// The race button's notice before the race window opens.
inline constexpr const char* raviIlmoitus =
    "HUOM! Tämä vornan versio on ainoastaan väliversio, koska sitä haluttiin jakoon. Ravi ei ole toiminnassa ja "
    "saattaa olla, ettei edes tule olemaan lopullisessa pelissä, koska veikkaus tuottaa yllättävän paljon ongelmia.";

} // namespace vorna
