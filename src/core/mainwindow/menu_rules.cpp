// The menu's rules for the feature windows.
#include "core/mainwindow/menu_rules.h"

#include "core/state/numerics.h"

#include <cmath>

namespace vorna {

std::string satunnainenTausta(Random& rnd)
{
    // The number is floor(5 × draw) + 1, so draws in [0, 1) give 1 to 5.
    const int n = static_cast<int>(std::floor(rnd.rnd() * 5.0f)) + 1;
    return "\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg";
}

int16_t käyrienKeskivuosi(int16_t vuosi)
{
    // For example, 1985 gives 60 months, halved to 30. 30/12 = 2.5, which rounds half to even to
    // 2, giving 1982. Each conversion is checked for 16 bits.
    const int16_t kuukaudet = checked16((static_cast<long long>(vuosi) - 1980) * 12);
    const int16_t puolet = cint(kuukaudet / 2.0);
    const int16_t keski = cint(puolet / 12.0);
    return checked16(keski + 1980LL);
}

std::string päivämääräTeksti(const Muuttujat& m)
{
    return toText(m.Päivä) + "." + toText(m.Kuukausi) + "." + toText(m.Vuosi);
}

} // namespace vorna
