// A quiet farm for the day-cycle tests: a summer day in June 1980, nothing that draws by itself
// but the day's own steps.
#pragma once

#include "core/daycycle/day_step.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"
#include "support/busy_farm.h"
#include "support/scripted_ui.h"

#include <string>
#include <vector>

namespace vorna::test {

// Only these fields are set and the rest are left as they are, so pass a freshly made Muuttujat.
// Day 10 means one step reaches the 11th, a weekday.
inline void hiljainenTila(Muuttujat& m)
{
    m.Pelaaja = "Testi";
    m.Päivä = 10;
    m.Kuukausi = 6;
    m.Vuosi = 1980;
    m.Vuodenaika = "Kesä";
    m.Lämpötila = 20;
    m.SääTyyppi = 3;
    m.Raha = 5000;
    m.VarastonKoko = 100;
    m.SiilonKoko = 100;
    m.NavetanKoko = 10;
    // This feed keeps the animals fed. Tests that set it to 0 bring in the starvation rule's
    // rolls.
    m.Varasto[TuoteLaji::Rehu] = 1000;
    m.Tavoite = "Vapaa";
}

// Neighbours that record every call by name, otherwise the stand-ins.
struct KirjaavatNaapurit {
    std::vector<std::string> kutsut;
    Naapurit naapurit;

    KirjaavatNaapurit()
    {
        // Each wrapper copies the current target into alkuperäinen before replacing it, so the old
        // behaviour still runs after the name is recorded. The lambdas keep `this` and `nimi`, so
        // the object must stay where it was built, and each name must be a string literal.
        auto kirjaa = [this](const char* nimi, auto& t) {
            t = [this, nimi, alkuperäinen = t](auto&... a) {
                kutsut.emplace_back(nimi);
                alkuperäinen(a...);
            };
        };
        kirjaa("KurssiMuutokset", naapurit.KurssiMuutokset);
        // Records the call under its name, then passes both arguments to the previous handler.
        naapurit.AutomaattiMyynti = [this, alkuperäinen = naapurit.AutomaattiMyynti](Peli& p, const auto& lukemat) {
            kutsut.emplace_back("AutomaattiMyynti");
            alkuperäinen(p, lukemat);
        };
        kirjaa("AutomaattiTeurastus", naapurit.AutomaattiTeurastus);
        kirjaa("Sattumat", naapurit.Sattumat);
        kirjaa("SopimusTarjoukset", naapurit.SopimusTarjoukset);
        kirjaa("Vanhentuminen", naapurit.Vanhentuminen);
        kirjaa("Lisääntyminen", naapurit.Lisääntyminen);
        kirjaa("SopimustenTilitys", naapurit.SopimustenTilitys);
        kirjaa("TyhjennäTarjoukset", naapurit.TyhjennäTarjoukset);
        kirjaa("PäivitäVakuutus", naapurit.PäivitäVakuutus);
        kirjaa("Päivitälukemat", naapurit.Päivitälukemat);
        kirjaa("TallennaTilanne", naapurit.TallennaTilanne);
    }

    // Returns 0 for a name never called. Tests clear kutsut between steps to count one day at a
    // time.
    int montako(const std::string& nimi) const
    {
        int n = 0;
        for (const auto& k : kutsut)
            n += k == nimi;
        return n;
    }
};

} // namespace vorna::test
