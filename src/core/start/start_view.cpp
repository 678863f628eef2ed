// The steps both game starts share.
#include "core/start/start_view.h"

#include "core/mainwindow/music.h"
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

int palkinTauko(int16_t odotusaika) { return std::clamp(15 - odotusaika / 10, 0, 15); }

int ensimmäinenBiisi(Random& rnd, int biisejä)
{
    // The start draws once even when there is no song to play.
    if (biisejä <= 0) {
        rnd.rnd();
        return -1;
    }
    return arvoBiisinPaikka(rnd, biisejä);
}

} // namespace vorna
