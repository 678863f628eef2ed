// The day's electricity and water.
#include "core/daycycle/daily_bills.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/state/numerics.h"

#include <algorithm>

namespace vorna {

namespace {

// Each addition is summed in double and narrowed to float once.
void lisää(float& lasku, double määrä) { lasku = static_cast<float>(lasku + määrä); }

} // namespace

// At -10 degrees electricity costs 50 × 0.06 = 3 per unit; from 24 degrees up the floor of 1
// applies.
double sähkönYksikköhinta(int16_t lämpötila) { return std::max(checked16(40LL - lämpötila) * 0.06, 1.0); }
// At 8 degrees water costs 40 × 0.05 = 2 per unit; at -13 or colder the floor of 1 applies.
double vedenYksikköhinta(int16_t lämpötila) { return std::max(checked16(lämpötila + 32LL) * 0.05, 1.0); }

void LaskeKulutus(Muuttujat& m)
{
    const double lämmitys = sähkönYksikköhinta(m.Lämpötila);
    const double lämminVesi = vedenYksikköhinta(m.Lämpötila);
    // Difficulty level 0 gives a factor of 2.
    const double vaikeus = checked16(m.Vaikeustaso + 2LL);

    double sähkö = m.VarastonKoko * 0.001 + m.NavetanKoko * 0.005;
    double vesi = m.NavetanKoko * 0.0045;
    for (int b = 0; b < RakennusLaji::Lukumäärä; ++b) {
        sähkö += m.Rakennus[b] * rakennustenKulutus[b].sähkö;
        vesi += m.Rakennus[b] * rakennustenKulutus[b].vesi;
    }
    lisää(m.Sähkölasku, sähkö * vaikeus * lämmitys);
    lisää(m.Vesilasku, vesi * vaikeus * lämminVesi);

    double eläimet = 0;
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
        eläimet += (static_cast<double>(m.Eläinmäärät[s][EläinRyhmä::Naaraat]) + m.Eläinmäärät[s][EläinRyhmä::Urokset])
            * eläintenVesi[s];
    lisää(m.Vesilasku, eläimet * vaikeus * lämminVesi);

    // Equipment use is a flat amount, scaled by neither difficulty nor temperature.
    for (const TarvikkeenKulutus& t : tarvikkeidenKulutus) {
        if (!m.OmatTarvikkeet[t.tarvike])
            continue;
        lisää(m.Sähkölasku, t.kulutus.sähkö);
        lisää(m.Vesilasku, t.kulutus.vesi);
    }
    // Applied every day to the bill built up so far, so the cut compounds over the month.
    if (m.OmatTarvikkeet[Tarvike::Energiansäästövalot])
        m.Sähkölasku = static_cast<float>(m.Sähkölasku * 0.95);
    // Each of the two adds 0.02 electricity and cuts water by 10%; owning both leaves 81% of the
    // water bill.
    for (Tarvike::Arvo säästäjä : {Tarvike::Kaivo, Tarvike::SuuriLämminvesivaraaja}) {
        if (!m.OmatTarvikkeet[säästäjä])
            continue;
        lisää(m.Sähkölasku, 0.02);
        m.Vesilasku = static_cast<float>(m.Vesilasku * 0.9);
    }
}

} // namespace vorna
