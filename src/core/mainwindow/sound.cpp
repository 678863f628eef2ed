// `SoitaWav`: the sound effects.
#include "core/mainwindow/sound.h"

#include "core/state/numerics.h"

#include <cmath>

namespace vorna {

void SoitaWav(Peli& p, std::string nimi)
{
    if (!p.m.Äänitehosteet)
        return;
    if (p.ui.äänilaitteita() < 1) {
        p.ui.ilmoitusLaatikko(
            "Vorna on suorittanut virhetilan. Ongelman syynä on että vorna ei löytänyt koneesta "
            "äänikorttia tai sitä ei ole oikein asennettu. Tarkasta äänikortin toimivuus sekä sen "
            "ajurit. Jos ongelma jatkuu yhä, valitse asetuksista äänitehosteet pois käytöstä.");
        return;
    }
    if (nimi == "klik") {
        float k = std::floor(3.0f * p.rnd.rnd()) + 1.0f;
        nimi += toText(static_cast<long long>(k));
    }
    p.ui.soitaÄäni(nimi);
}

} // namespace vorna
