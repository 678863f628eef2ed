// Weekend work, overtime pay and the riding lessons.
#include "core/daycycle/overtime.h"

#include "core/animals/stable.h"
#include "core/daycycle/day_values.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
constexpr int Tallimestari = TyöntekijäLaji::Tallimestari;

void lisääKorvaus(Muuttujat& m, double määrä)
{
    m.Ylityökorvaukset = csng(m.Ylityökorvaukset + määrä);
}

// The day's lesson demand before the masters' draws.
float kysyntä(const Muuttujat& m)
{
    float l = 0;
    if (m.Vuodenaika == "Kesä")
        l = 2;
    else if (m.Vuodenaika == "Kevät" || m.Vuodenaika == "Syksy")
        l = 1;
    constexpr float sää[7] = {0, 2, 1, 0, 0, -1, -2};
    if (m.SääTyyppi >= 1 && m.SääTyyppi <= 6)
        l += sää[m.SääTyyppi];
    l -= m.Hevostalli.rulla;
    return csng(l - 0.02 * laitumenKäyttö(m));
}

// Each call makes one draw: (motivation + 4) × rnd() + demand, rounded, then clamped to 0..4, or
// to 0..6 with overtime; motivation 2, a draw of 0.5 and demand 3 give 6, cut to 4 without
// overtime.
int16_t tunnit(Peli& p, float kysyntä)
{
    const Muuttujat& m = p.m;
    int16_t n = cint((m.Motivaatio[Tallimestari] + 4) * static_cast<double>(p.rnd.rnd()) + kysyntä);
    if (n < 0)
        n = 0;
    if (n > 4) {
        if (!m.Ylityö[Tallimestari])
            n = 4;
        else if (n > 6)
            n = 6;
    }
    return n;
}

std::string päiväys(const Muuttujat& m) { return toText(m.Päivä) + "." + toText(m.Kuukausi); }

} // namespace

bool TöissäTänään(const Muuttujat& m, int k) { return !m.Viikonloppu || m.Ylityö[k]; }

int32_t YlityöTunnit(Peli& p, int k, int tuntiJakaja)
{
    if (!p.m.Ylityö[k])
        return 0;
    const int32_t h = static_cast<int32_t>(nosto(p.rnd, 2));
    // The hourly pay is the wage divided and then floored, so 1500 over 150 gives 10 per hour.
    lisääKorvaus(p.m, std::floor(static_cast<double>(p.m.Palkka[k]) / tuntiJakaja) * h);
    return h;
}

void ViikonloppuKorvaus(Muuttujat& m, int k, int päiväJakaja)
{
    if (m.Viikonloppu)
        lisääKorvaus(m, std::floor(static_cast<double>(m.Palkka[k]) / päiväJakaja));
}

void Ratsastustunnit(Peli& p)
{
    Muuttujat& m = p.m;
    if (m.Rakennus[RakennusLaji::Hevostalli] == 0 || m.Eläinmäärät[E::Hevonen][G::Naaraat] <= 0
        || m.Työntekijät[Tallimestari] <= 0)
        return;
    if (!TöissäTänään(m, Tallimestari)) {
        m.Hevostalli.Ratsastus.push_back(päiväys(m) + " - Viikonloppu. Ei tuottoa");
        return;
    }
    const float l = kysyntä(m);
    // Counted wide: a full herd and a full staff sell past what 16 bits hold.
    int32_t tammoja = m.Eläinmäärät[E::Hevonen][G::Naaraat];
    int32_t yhteensä = 0;
    // Each master makes both draws whatever the mares, so the draw count depends only on the
    // staff; each master uses up one mare, and a draw counts only while at least one remains, so
    // one mare with one master counts the first draw but not the second.
    for (int32_t i = 0; i < m.Työntekijät[Tallimestari]; ++i) {
        const int16_t ensimmäinen = tunnit(p, l);
        if (tammoja >= 1)
            yhteensä += ensimmäinen;
        const int16_t toinen = tunnit(p, l);
        tammoja -= 1;
        if (tammoja >= 1)
            yhteensä += toinen;
    }
    const int32_t summa = clng(static_cast<double>(yhteensä) * m.RatsastustunninHinta);
    m.Hevostalli.Ratsastus.push_back(päiväys(m) + " - " + toText(yhteensä)
                                     + (m.Viikonloppu ? " tuntia (ylityö).Summa:" : " tuntia. Summa:") + toText(summa));
    // The income enters the turnover now and reaches cash only at the month's Tilitys.
    m.RatsastusTulot = add32(m.RatsastusTulot, summa);
    m.Myynnit = csng(m.Myynnit + summa);
    ViikonloppuKorvaus(m, Tallimestari, 15);
}

} // namespace vorna
