// The month end's contract settlement.
#include "core/contracts/contract_tables.h"
#include "core/contracts/contracts.h"
#include "core/daycycle/day_values.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

// A popup text with the product word at {P} and the sum at {S}.
std::string täytä(std::string_view malli, const std::string& tuote, long long summa)
{
    // Only the first occurrence of each mark is replaced, and {P} is filled before {S}.
    std::string t(malli);
    if (auto i = t.find("{P}"); i != std::string::npos)
        t.replace(i, 3, tuote);
    if (auto i = t.find("{S}"); i != std::string::npos)
        t.replace(i, 3, toText(summa));
    return t;
}

void lisääRahaa(Peli& p, long long summa)
{
    // The sum is taken in double and narrowed to the float balance, while `SopimusTulot` gets the
    // exact sum, so penalties lower it too.
    p.m.Raha = static_cast<float>(static_cast<double>(p.m.Raha) + static_cast<double>(summa));
    p.m.SopimusTulot += summa;
}

void epäonnistui(Peli& p, SopimusTiedot& s)
{
    // Egg contracts name the product "Kananmuna" in failure texts; completion texts use `Tuote`
    // unchanged.
    const std::string tuote = s.Tuote == "Muna" ? "Kananmuna" : s.Tuote;
    const auto t = static_cast<size_t>(nosto(p.rnd, 5));
    p.ui.ponnahdusJaOdota(std::string(lakimiesKuva), täytä(epäonnistumisTekstit[t], tuote, s.Sakko));
    lisääRahaa(p, -static_cast<long long>(s.Sakko));
    lisääLaskuriin(p.m.EpäonnistuneetSopimukset);
    // Emptying the slot frees it for `vapaaPaikka` and makes later settlements skip it.
    s = {};
}

void valmistui(Peli& p, SopimusTiedot& s)
{
    const long long b = bonus(s.Sakko);
    const auto t = static_cast<size_t>(nosto(p.rnd, 5));
    p.ui.ponnahdusJaOdota(std::string(lakimiesKuva), täytä(onnistumisTekstit[t], s.Tuote, b));
    lisääRahaa(p, b);
    lisääLaskuriin(p.m.OnnistuneetSopimukset);
    s = {};
}

} // namespace

void SopimustenTilitys(Peli& p)
{
    for (int n = 1; n <= 3; ++n) {
        SopimusTiedot& s = p.m.Sopimus[n];
        // An empty or unknown `Tuote` gives -1.
        const int k = sopimusTuoteNimellä(s.Tuote);
        if (k < 0)
            continue; // a free slot
        float& varasto = p.m.Varasto[sopimusTuotteet[k].tuote];
        // A stock exactly equal to the amount still delivers and is left at 0.
        if (static_cast<double>(varasto) < s.Määrä) {
            epäonnistui(p, s);
            continue;
        }
        varasto = static_cast<float>(static_cast<double>(varasto) - s.Määrä);
        lisääRahaa(p, s.Hinta);
        // With `Kesto` 2 a contract is paid on three month ends: 2 becomes 1, 1 becomes 0, and the
        // third payment is followed by completion and the bonus.
        if (s.Kesto > 0)
            --s.Kesto;
        else
            valmistui(p, s);
    }
}

} // namespace vorna
