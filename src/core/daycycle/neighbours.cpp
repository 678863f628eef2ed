// The neighbours' real rules, as the day and month steps call them.
#include "core/daycycle/neighbours.h"

#include "core/animals/aging_breeding.h"
#include "core/animals/automatic_slaughter.h"
#include "core/bank/insurance.h"
#include "core/contracts/contracts.h"
#include "core/daycycle/random_events.h"
#include "core/mainwindow/readouts.h"
#include "core/products/automatic_selling.h"
#include "core/products/price_drift.h"
#include "core/state/save_game.h"
#include "core/state/shared_rules.h"
#include "core/status/end_of_game.h"
#include "core/workforce/wage_talks.h"

namespace vorna {

namespace {

void eiMitään(Peli&) {}

void sattumat(Peli& p, const Naapurit& n) { Sattumat(p, n); }

// The story into the status window's story box; the game's windows show it (the main window
// sets its own).
void loppuJuttu(Peli& p) { LoppuJuttu(p); }

void laskeVaku(Peli& p) { LaskeVaku(p.m); }
void päivitäVakuutus(Peli& p) { PäivitäVakuutus(p.m); }

// The readouts' rules without a screen: the capacity defaults and the feed stock.
void päivitälukemat(Peli& p) { PäivitäLukemat(p.m); }

} // namespace

Naapurit::Naapurit()
    : KurssiMuutokset(vorna::KurssiMuutokset)
    , AutomaattiMyynti(vorna::AutomaattiMyynti)
    , AutomaattiTeurastus(vorna::AutomaattiTeurastus)
    , Vanhentuminen(vorna::Vanhentuminen)
    , Lisääntyminen(vorna::Lisääntyminen)
    , Sattumat(sattumat)
    , Palkkaneuvottelut(vorna::Palkkaneuvottelut)
    , SopimusTarjoukset(vorna::SopimusTarjoukset)
    , SopimustenTilitys(vorna::SopimustenTilitys)
    , TyhjennäTarjoukset(vorna::TyhjennäTarjoukset)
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
