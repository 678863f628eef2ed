// The neighbours' TEMPORARY stand-ins: each does the least the day and month steps rely on.
#include "core/daycycle/neighbours.h"

#include "core/bank/insurance.h"
#include "core/daycycle/random_events.h"
#include "core/mainwindow/readouts.h"
#include "core/products/automatic_selling.h"
#include "core/products/price_drift.h"
#include "core/state/numerics.h"
#include "core/state/save_game.h"
#include "core/state/shared_rules.h"
#include "core/status/end_of_game.h"
#include "core/workforce/wage_talks.h"

namespace vorna {

namespace {

void eiMitään(Peli&) {}

void sattumat(Peli& p, const Naapurit& n) { Sattumat(p, n); }

// TEMPORARY until aging lands: no aging, only the month's adult total for the animal chart.
void vanhentuminenSijainen(Peli& p)
{
    long long aikuiset = 0;
    for (const auto& laji : p.m.Eläinmäärät)
        aikuiset += static_cast<long long>(laji[EläinRyhmä::Naaraat]) + laji[EläinRyhmä::Urokset];
    p.m.Käyrät.Eläimiä.push_back(toText(aikuiset));
}

// The story into the status window's story box; the game's windows show it (the main window
// sets its own).
void loppuJuttu(Peli& p) { LoppuJuttu(p.m); }

void laskeVaku(Peli& p) { LaskeVaku(p.m); }
void päivitäVakuutus(Peli& p) { PäivitäVakuutus(p.m); }

// The readouts' rules without a screen: the capacity defaults and the feed stock.
void päivitälukemat(Peli& p) { PäivitäLukemat(p.m); }

} // namespace

Naapurit::Naapurit()
    : KurssiMuutokset(vorna::KurssiMuutokset)
    , AutomaattiMyynti(vorna::AutomaattiMyynti)
    , AutomaattiTeurastus(eiMitään)  // TEMPORARY: automatic slaughter (animals)
    , Vanhentuminen(vanhentuminenSijainen) // TEMPORARY
    , Lisääntyminen(eiMitään)        // TEMPORARY: breeding (animals)
    , Sattumat(sattumat)
    , Palkkaneuvottelut(vorna::Palkkaneuvottelut)
    , SopimusTarjoukset(eiMitään)    // TEMPORARY: contract offers (contracts)
    , SopimustenTilitys(eiMitään)    // TEMPORARY: contract settlement (contracts)
    , TyhjennäTarjoukset(eiMitään)   // TEMPORARY: the offer list (contracts)
    , LaskeVaku(laskeVaku)
    , PäivitäVakuutus(päivitäVakuutus)
    , LoppuJuttu(loppuJuttu)
    , Päivitälukemat(päivitälukemat)
    , TallennaTilanne(eiMitään)
{
}

Naapurit naapuritPelille(const Kansiot& kansiot)
{
    Naapurit n;
    n.TallennaTilanne = [kansiot](Peli& p) { TallennaTilanne(p, kansiot); };
    return n;
}

} // namespace vorna
