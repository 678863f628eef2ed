// The herd's condition.
#include "core/animals/herd_condition.h"

#include "core/animals/animal_tables.h"
#include "core/state/numerics.h"

#include <algorithm>

namespace vorna {

namespace {
constexpr int Siivooja = TyöntekijäLaji::Siivooja;
} // namespace

void EläintenKunto(Peli& p)
{
    Muuttujat& m = p.m;
    const long long eläimiä = eläimiäYhteensä(m);
    // An empty herd is set to full condition and returns early, which also keeps the division
    // below from being by zero.
    if (eläimiä <= 0) {
        m.Kunto = 100;
        return;
    }
    // The bonus is positive only under 10 animals. For example, 3 animals give 70, and a feed line
    // adds 1 before the value is clamped at 0.
    long long bonus = (10 - eläimiä) * 10;
    if (m.OmatTarvikkeet[Tarvike::AutomaattinenSyöttölinjasto])
        bonus += 1;
    bonus = std::max(bonus, 0LL);
    long long hoito = 21LL - m.Vaikeustaso + 10LL * m.Motivaatio[Siivooja];
    if (m.Ylityö[Siivooja])
        hoito += 10;
    // For example, with difficulty 1, motivation 0, no overtime, one cleaner and 40 animals: hoito
    // is 20, and 20 / 40 × 100 = 50.
    const double kunto = roundHalfEven(static_cast<double>(hoito * m.Työntekijät[Siivooja]) / eläimiä * 100 + bonus);
    m.Kunto = static_cast<int16_t>(std::clamp(kunto, 0.0, 100.0));
}

void SiivoojienYlityö(Muuttujat& m)
{
    if (!m.Ylityö[Siivooja] || m.Työntekijät[Siivooja] <= 0 || eläimiäYhteensä(m) <= 0)
        return;
    const int16_t palkka = m.Palkka[Siivooja];
    // Integer division happens before the float conversion: a wage of 100 books 3 on a weekend day
    // and 0 otherwise.
    m.Ylityökorvaukset += static_cast<float>(m.Viikonloppu ? palkka / 30 : palkka / 200);
}

} // namespace vorna
