// TEMPORARY: stand-ins for the day cycle's weather and the animals' condition.
#include "core/start/stand_ins.h"

#include <algorithm>

namespace vorna {

void keliTilapäinen(Muuttujat& m)
{
    m.Aurinkoa *= 0.92f;
    m.Vettä *= 0.92f;
    m.SääTyyppi = std::clamp<int16_t>(m.SääTyyppi, 1, 6);
}

void eläintenKuntoTilapäinen(Muuttujat& m)
{
    long long eläimiä = 0;
    for (const auto& laji : m.Eläinmäärät)
        for (int32_t määrä : laji)
            eläimiä += määrä;
    m.Kunto = eläimiä == 0 ? int16_t{100} : std::clamp<int16_t>(m.Kunto, 0, 100);
}

} // namespace vorna
