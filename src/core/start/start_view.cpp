// The steps both game starts share.
#include "core/start/start_view.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"

#include <algorithm>
#include <cmath>

namespace vorna {

void vuodenaikaVaihe(Muuttujat& m, AloitusNäkymä& n)
{
    std::string_view nimi = vuodenaikaKuukaudelle(m.Kuukausi);
    if (nimi.empty())
        return;
    m.Vuodenaika = nimi;
    n.vuodenajanKuva(vuodenajanKuva(nimi));
}

int palkinTauko(int16_t odotusaika) { return std::max(0, 15 - odotusaika / 10); }

int ensimmäinenBiisi(Random& rnd, int biisejä)
{
    int x = 0;
    do {
        x = cint(std::floor(rnd.rnd() * static_cast<float>(biisejä)));
    } while (x == 0 && biisejä >= 2);
    return biisejä > 0 ? x : -1;
}

} // namespace vorna
