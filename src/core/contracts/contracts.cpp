// The contracts' slots and call requests, the daily requests and the month end's settlement.
#include "core/contracts/contracts.h"

#include "core/contracts/contract_tables.h"
#include "core/daycycle/day_values.h"
#include "core/state/numerics.h"

#include <cmath>
#include <limits>

namespace vorna {

// Scans slots 1 to 3 only, upward, so the lowest slot whose `Tuote` is empty wins; slot 0 is never
// looked at.
int vapaaPaikka(const Muuttujat& m)
{
    for (int n = 1; n <= 3; ++n)
        if (m.Sopimus[n].Tuote.empty())
            return n;
    return 0;
}

void poistaPyyntö(Muuttujat& m, int rivi)
{
    SopimuksetIkkuna& s = m.Sopimukset;
    // An out-of-range row leaves both the list and the selection untouched.
    if (rivi < 0 || rivi >= static_cast<int>(s.Sopimuksia.size()))
        return;
    s.Sopimuksia.erase(s.Sopimuksia.begin() + rivi);
    // Keeps `Valittu` on the same entry: removing row 2 while row 4 is selected moves the
    // selection to 3, and removing the selected row clears it to -1.
    if (s.Valittu == rivi)
        s.Valittu = -1;
    else if (s.Valittu > rivi)
        --s.Valittu;
}

void lisääLaskuriin(int16_t& laskuri)
{
    // Saturates at 32767 instead of wrapping to a negative count.
    if (laskuri < std::numeric_limits<int16_t>::max())
        ++laskuri;
}

long long bonus(long long sakko) { return static_cast<long long>(std::floor(0.7 * static_cast<double>(sakko))); }

namespace {

constexpr const char* soittopyyntö = "Olet saanut soittopyynnön koskien sopimusta.";

// One request kind drawn; added to the list when the farm can make it. Its name, or empty.
std::string arvoPyyntö(Peli& p)
{
    // The kind is drawn first and tested after, so a kind the farm cannot make still uses up a
    // draw but adds nothing.
    const SopimusTuote& t = sopimusTuotteet[static_cast<size_t>(nosto(p.rnd, sopimusTuotteita))];
    if (!tuottaa(p.m, t))
        return {};
    p.m.Sopimukset.Sopimuksia.emplace_back(t.nimi);
    return std::string(t.nimi);
}

} // namespace

void SopimusTarjoukset(Peli& p)
{
    std::vector<std::string>& lista = p.m.Sopimukset.Sopimuksia;
    if (nosto(p.rnd, 9) == 0 && p.m.Päivä < 10) {
        if (const std::string nimi = arvoPyyntö(p); !nimi.empty()) {
            p.ui.tapahtuma(soittopyyntö);
            p.ui.soittopyyntö(nimi, true, true);
        }
    }
    const bool vedä = nosto(p.rnd, 25) == 0;
    if ((p.m.Päivä > 16 || vedä) && !lista.empty()) {
        // Copied before removal, since `poistaPyyntö` erases the element `front` refers to.
        const std::string nimi = lista.front();
        poistaPyyntö(p.m, 0);
        // The third argument tells whether any requests remain after this withdrawal.
        p.ui.soittopyyntö(nimi, false, !lista.empty());
    }
}

void LisääSopimus(Peli& p) { arvoPyyntö(p); }

void TyhjennäTarjoukset(Peli& p)
{
    p.m.Sopimukset.Sopimuksia.clear();
    // Reset together with the list so no selection index is left pointing into an empty list.
    p.m.Sopimukset.Valittu = -1;
}

} // namespace vorna
