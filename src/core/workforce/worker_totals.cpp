// The worker total, the stress rating and the motivation rating.
#include "core/workforce/worker_totals.h"

#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <array>
#include <cmath>

namespace vorna {

namespace {

template <class Luku>
struct Raja {
    Luku yläraja; // the band's highest value
    std::string_view arvio;
};

// Kinds without overtime: few of them is a burnout.
constexpr std::array<Raja<int>, 4> stressit = {{
    {5, "Burnout!"}, {8, "Lievä stressi"}, {12, "Ei stressiä"}, {TyöntekijäLaji::Lukumäärä, "Rento meininki"},
}};
constexpr std::array<Raja<long long>, 4> motivaatiot = {{
    {-6, "Surkea!"}, {-3, "Huono"}, {1, "Normaali"}, {4, "Hyvä"},
}};

} // namespace

long long työläisiäYhteensä(const Muuttujat& m)
{
    long long summa = 0;
    for (int32_t n : m.Työntekijät)
        summa += n;
    return summa;
}

std::string_view stressiArvio(int ilmanYlitöitä)
{
    for (const auto& r : stressit)
        if (ilmanYlitöitä <= r.yläraja)
            return r.arvio;
    return stressit.back().arvio;
}

std::string_view motivaatioArvio(long long keskiarvo)
{
    for (const auto& r : motivaatiot)
        if (keskiarvo <= r.yläraja)
            return r.arvio;
    return "Todella hyvä";
}

void Lasketyöläiset(const Muuttujat& m, TyövoimaNäkymä& n) { n.Työläisiä = työläisiäYhteensä(m); }

void Stressilasku(const Muuttujat& m, TyövoimaNäkymä& n)
{
    if (n.Työläisiä < 1) {
        n.Stres.clear();
        return;
    }
    int ilman = 0;
    for (bool ylityö : m.Ylityö)
        ilman += ylityö ? 0 : 1;
    n.Stres = stressiArvio(ilman);
}

void Motilasku(Muuttujat& m, TyövoimaNäkymä& n)
{
    if (n.Työläisiä < 1) {
        n.Moti.clear();
        return;
    }
    LaskeTyytyväisyys(m);
    long long summa = 0;
    for (int16_t v : m.Motivaatio)
        summa += v;
    // Fifteen, not seventeen: the average the game has always shown.
    n.Moti = motivaatioArvio(static_cast<long long>(roundHalfEven(static_cast<double>(summa) / 15.0)));
}

} // namespace vorna
