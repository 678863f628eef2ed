// `SoitaWav`: the sound effects.
#include "core/mainwindow/sound.h"

#include "core/state/numerics.h"

#include <cmath>

namespace vorna {

namespace {
const char* const EiÄänikorttia =
    "Vorna on suorittanut virhetilan. Ongelman syynä on että vorna ei löytänyt koneesta "
    "äänikorttia tai sitä ei ole oikein asennettu. Tarkasta äänikortin toimivuus sekä sen "
    "ajurit. Jos ongelma jatkuu yhä, valitse asetuksista äänitehosteet pois käytöstä.";
const char* const WavVirhe =
    "Vorna on suorittanut virhetilan. Ongelman syynä on virhetila wav äänien käsittelyssä. "
    "Tarkasta äänien toimivuus. Jos ongelma jatkuu yhä, valitse asetuksista äänitehosteet pois "
    "käytöstä.";

// Notes where the error came from in VirhePaikka before the message box; SoitaWav then carries on.
void wavVirhe(Peli& p)
{
    p.m.VirhePaikka = "Moduulissa. Soitettaessa Wav ääntä.";
    p.ui.ilmoitusLaatikko(WavVirhe);
}
} // namespace

void SoitaWav(Peli& p, std::string nimi)
{
    if (!p.m.Äänitehosteet)
        return;
    int laitteita = 0;
    try {
        // When counting throws, laitteita stays 0, so after the sound error the missing-card
        // branch runs as well.
        laitteita = p.ui.äänilaitteita();
    } catch (const AjoVirhe&) {
        wavVirhe(p);
    }
    if (laitteita < 1) {
        // Told once a run; after that the game just stays silent.
        if (!p.ui.äänikorttiPuuttuuKerrottu) {
            p.ui.äänikorttiPuuttuuKerrottu = true;
            p.ui.ilmoitusLaatikko(EiÄänikorttia);
        }
        return;
    }
    if (nimi == "klik") {
        // One draw picks the number: a draw of 0.7 gives floor(2.1) + 1 = 3, so klik3 plays.
        float k = std::floor(3.0f * p.rnd.rnd()) + 1.0f;
        nimi += toText(static_cast<long long>(k));
    }
    try {
        // A playback error is shown every time it happens, unlike the once-a-run missing-card
        // message.
        p.ui.soitaÄäni(nimi);
    } catch (const AjoVirhe&) {
        wavVirhe(p);
    }
}

} // namespace vorna
