// What the day step and the month end need of the other subsystems, as one replaceable set.
#pragma once

#include "core/state/ui.h"

#include <functional>

namespace vorna {

// Each member is one operation of another subsystem. The defaults are TEMPORARY stand-ins
// (see neighbours.cpp) that do the least the game needs until the real rule lands; they make
// no random draws, so the day's draw sequence changes when the real rules replace them.
struct Naapurit {
    using Toiminto = std::function<void(Peli&)>;

    // Products and market.
    Toiminto KurssiMuutokset;     // the monthly price drift, day 2
    Toiminto AutomaattiMyynti;    // the bookkeeper's automatic selling and feed purchase
    // Animals.
    Toiminto AutomaattiTeurastus; // the butchers' and tanners' daily slaughter
    Toiminto Vanhentuminen;       // the month's aging; appends the adult total to Käyrät.Eläimiä
    Toiminto Lisääntyminen;       // the month's births
    // Random events and wage talks. The events (days 3..29) are the day cycle's own; they take
    // the set they belong to, so that they reach its wage talks.
    std::function<void(Peli&, const Naapurit&)> Sattumat;
    Toiminto Palkkaneuvottelut;   // called by the random events
    // Contracts and bank.
    Toiminto SopimusTarjoukset;   // the daily contract offers
    Toiminto SopimustenTilitys;   // the month's contract settlement
    Toiminto TyhjennäTarjoukset;  // empties the waiting offers (Sopimukset.Sopimuksia)
    Toiminto LaskeVaku;           // totals the ticked insurance premiums into Vakuutusmaksut
    Toiminto PäivitäVakuutus;     // recomputes the premiums for the next month
    // Status window and main window.
    Toiminto LoppuJuttu;          // shows the status window and its end-of-game story
    Toiminto Päivitälukemat;      // the main window's readouts
    // The autosave: saves the game under m.Tilanne.Kohde (set by the owner, who knows the folders).
    Toiminto TallennaTilanne;

    Naapurit();
};

} // namespace vorna
