// The wage negotiations.
#include "core/workforce/wage_talks.h"

#include "core/daycycle/day_values.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "core/workforce/worker_tables.h"

#include <string>

namespace vorna {

namespace {

// The lawyer's picture is shared by every popup of the talks.
constexpr const char* lakimies = "\\Kuvat\\sattumat\\lakimies.jpg";

// Builds the question text, naming the kind and the demanded monthly wage.
std::string vaatimus(const NeuvotteluRivi& r, long long palkka)
{
    const std::string sana(r.sana);
    return "\nPalkkaneuvottelu :\n\n" + sana + " on tyytymätön maksamaasi palkkaan ja haluaa uusia sopimuksensa.\n"
        + sana + " ilmoitti palkkavaatimukseksi " + toText(palkka) + " / kk.\n\nSuostutko uuteen sopimukseen?";
}

// The talks of one kind once they have started; false when the worker quit.
bool neuvottele(Peli& p, const NeuvotteluRivi& r, long long D)
{
    Muuttujat& m = p.m;
    const int k = r.laji;
    const std::string sana(r.sana);
    p.ui.ponnahdus(lakimies, std::string(r.alku));
    for (;;) {
        // The demand is recomputed each round as the current wage + D, because D shrinks after
        // each refusal.
        if (Kysy(p, vaatimus(r, static_cast<long long>(m.Palkka[k]) + D)) == "Kyllä") {
            m.Palkka[k] = checked16(m.Palkka[k] + D);
            p.ui.ponnahdus(lakimies, std::string(r.sopimus) + toText(m.Palkka[k]) + " / kk");
            p.ui.tapahtuma(sana + " sai palkankorotuksen");
            // This flag disables the kind's wage bar in `ValitseLista`.
            m.Korotettu[k] = true;
            return true;
        }
        if (nosto(p.rnd, 2) + 1 == 2) { // a smaller demand
            Ilmoita(p, sana + " miettii uutta palkkavaatimusta.");
            // This is integer halving, for example 350, 175, 87, 43 and down to 0, at which point
            // the demand equals the current wage.
            D /= 2;
            p.ui.ponnahdus(lakimies, "Neuvottelussa ei päästy vielä yhteisymmärrykseen");
            continue;
        }
        // The lawyer's bill is a draw scaled by twice the kind's wage, plus 1000.
        const long long lasku = static_cast<long long>(nosto(p.rnd, 2.0 * m.Palkka[k])) + 1000;
        m.Työntekijät[k] = sub32(m.Työntekijät[k], 1);
        Ilmoita(p, "Sopimuksesi ei miellyttänyt. " + sana + " otti lopputilin ja hänen lakimiehensä jätti "
                       + toText(lasku) + " laskun sinulle!");
        // The bill is taken whole, so cash can go negative.
        m.Raha = m.Raha - static_cast<float>(lasku);
        p.ui.ponnahdus(lakimies, sana + " otti lopputilin ja " + toText(lasku) + " korvausvaatimuksen");
        p.ui.tapahtuma(sana + " otti lopputilin");
        return false;
    }
}

} // namespace

void Palkkaneuvottelut(Peli& p)
{
    Muuttujat& m = p.m;
    // The first chance's range shrinks by 2 per difficulty level; for example, level 3 gives 36 -
    // 6 = 30.
    const double x = 36 - 2 * m.Vaikeustaso;
    for (const NeuvotteluRivi& r : neuvottelijat) {
        const int k = r.laji;
        const long long palkka = m.Palkka[k];
        const long long normaali = m.NormaaliPalkka[normaaliPalkkaLajiksi[k]];
        // All three draws are made before the condition, so every kind consumes the same random
        // numbers whether or not it talks.
        const double r1 = nosto(p.rnd, x) + 1;
        // r2 is below 3 only when the draw exceeds the wage + 97; a wage at or above twice the
        // normal wage minus 97 can never trigger.
        const double r2 = static_cast<double>(palkka) - nosto(p.rnd, 2.0 * static_cast<double>(normaali)) + 100;
        const long long D = static_cast<long long>(nosto(p.rnd, 500)) + 100;
        // D serves both as the margin over the normal wage and as the raise demanded.
        if (palkka < normaali + D && r2 < 3 && r1 == 1 && m.Työntekijät[k] >= 1)
            if (!neuvottele(p, r, D))
                return; // a worker quit: the others wait for another day
    }
}

} // namespace vorna
