// The forester: the portrait's rule, the replanting box and the month end's planting.
#include "core/land/forester.h"

#include "core/mainwindow/sound.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

// Price of replanting one hectare, checked against the cash before each pass.
constexpr int32_t istutusHinta = 1000;

} // namespace

bool metsuriTarjolla(const Muuttujat& m)
{
    return m.Rakennus[RakennusLaji::Saha] > 0 && m.Työntekijät[TyöntekijäLaji::Metsuri] > 0;
}

void MetsitäKlikki(Peli& p, bool metsitä)
{
    p.m.Pellot.Metsitä = metsitä;
    if (!p.m.Ladataan)
        SoitaWav(p, "siirto");
}

int32_t IstutaMetsää(Peli& p)
{
    Muuttujat& m = p.m;
    const int32_t metsureita = m.Työntekijät[TyöntekijäLaji::Metsuri];
    // The negated test also stops on waste land that is zero, negative or no number at all.
    if (!m.Pellot.Metsitä || !(m.Joutomaa > 0) || metsureita <= 0)
        return 0;
    int32_t kulut = 0;
    // The loop runs metsureita + 1 times: with 2 foresters up to 3 hectares can be planted in one
    // month.
    for (long long i = 0; i <= metsureita; ++i) {
        if (m.Raha < istutusHinta) {
            p.ui.tapahtuma("Metsän istuttamiseen ei ole varaa.");
            break;
        }
        // Stops quietly when the waste land runs out or the forest has no room left under
        // enintäänHehtaareja.
        if (m.Joutomaa < 1 || tilaaRajaan(m.Metsä, enintäänHehtaareja) < 1)
            break;
        m.Joutomaa -= 1;
        m.Metsä += 1;
        lisää(m.Raha, -istutusHinta);
        // The returned sum repeats what has already been taken from the cash.
        kulut = add32(kulut, istutusHinta);
    }
    return kulut;
}

} // namespace vorna
