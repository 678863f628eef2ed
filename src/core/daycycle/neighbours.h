// What the day step and the month end need of the other subsystems, as one replaceable set.
#pragma once

#include "core/state/paths.h"
#include "core/state/ui.h"

#include <functional>

namespace vorna {

// Each member is one operation of another subsystem: the real rule where it has landed, otherwise
// a TEMPORARY stand-in (see neighbours.cpp) that does the least the game needs until it lands.
// The stand-ins make no random draws, so the day's draw sequence changes when the real rules
// replace them. Tests replace members to watch or break a neighbour.
struct Naapurit {
    using Toiminto = std::function<void(Peli&)>;

    // Products and market.
    Toiminto KurssiMuutokset;     // the monthly price drift, day 2
    // The bookkeeper's automatic selling and feed purchase; it runs the readouts it is given.
    std::function<void(Peli&, const Toiminto& päivitälukemat)> AutomaattiMyynti;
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
    Toiminto LoppuJuttu;          // the end-of-game story, shown in the status window
    Toiminto Päivitälukemat;      // the main window's readouts
    // The autosave: saves the game under m.Tilanne.Kohde. Nothing by default; naapuritPelille
    // gives the game's own save.
    Toiminto TallennaTilanne;

    Naapurit();
};

// The neighbours of a running game: the defaults, and the autosave into the player's data folder
// through the game's own save.
Naapurit naapuritPelille(const Kansiot& kansiot);

} // namespace vorna
