// The day's animal economy.
#include "core/daycycle/animal_day.h"

#include "core/animals/starvation.h"
#include "core/daycycle/daycycle_tables.h"
#include "core/mainwindow/readouts.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;
using L = TuoteLaji::Arvo;

// 1 or 0, so owned equipment adds one whole unit to each animal's yield.
double omistaa(const Muuttujat& m, Tarvike::Arvo t) { return m.OmatTarvikkeet[t] ? 1 : 0; }

// The manure of a group: floor(osuus × floor(K × n × u)).
void lanta(Peli& p, double osuus, double k, int32_t n)
{
    // The whole group takes a single draw: with osuus 0.5, k 1.0 and 20 cows, a draw of 13 gives
    // floor(6.5) = 6 manure.
    lisää(p.m.Varasto[L::Lannoite], std::floor(osuus * nosto(p.rnd, k * n)));
}

// Each animal of the group adds pohja + floor(kerroin × u) + lisä to the product.
void jokaiselta(Peli& p, int32_t n, L tuote, double pohja, double kerroin, double lisä)
{
    float& varasto = p.m.Varasto[tuote];
    // One draw per animal, so a group of n advances the random stream n times; the fixed order of
    // the groups below fixes the order of the draws.
    for (int32_t i = 0; i < n; ++i)
        lisää(varasto, pohja + nosto(p.rnd, kerroin) + lisä);
}

void tuotteet(Peli& p)
{
    const Muuttujat& m = p.m;
    // Kunto 100 gives k = 1.5 and Kunto 0 gives 0.5; k widens or narrows every draw range below.
    const double k = m.Kunto / 100.0 + 0.5;
    const auto& n = m.Eläinmäärät;
    if (int32_t c = n[E::Nauta][G::Naaraat]; c > 0) {
        // Each cow gives 3 + floor(4k·u) milk, plus 1 with a milking machine.
        jokaiselta(p, c, L::Maito, 3, 4 * k, omistaa(m, Tarvike::Lypsykone));
        lanta(p, 0.5, k, c);
    }
    if (int32_t c = n[E::Nauta][G::Urokset]; c > 0)
        lanta(p, 0.5, k, c);
    if (int32_t c = n[E::Lammas][G::Naaraat]; c > 0) {
        jokaiselta(p, c, L::Villa, 2, 3 * k, omistaa(m, Tarvike::Kerimäkone));
        lanta(p, 0.2, k, c);
    }
    if (int32_t c = n[E::Lammas][G::Urokset]; c > 0) {
        jokaiselta(p, c, L::Villa, 1, k, 0);
        lanta(p, 0.2, k, c);
    }
    if (int32_t c = n[E::Kana][G::Naaraat]; c > 0) {
        jokaiselta(p, c, L::Kananmuna, 0, 2 * k, omistaa(m, Tarvike::UVValot));
        lanta(p, 0.3, k, c);
    }
    if (int32_t c = n[E::Kana][G::Urokset]; c > 0)
        lanta(p, 0.3, k, c);
    // Pigs of both sexes make manure through per-animal draws rather than `lanta`, over a range of
    // Kunto/50 + 0.5, so Kunto 50 gives 1.5.
    if (int32_t c = add32(n[E::Sika][G::Naaraat], n[E::Sika][G::Urokset]); c > 0)
        jokaiselta(p, c, L::Lannoite, 0, m.Kunto / 50.0 + 0.5, omistaa(m, Tarvike::Lantasäiliö));
}

int32_t kaikki(const Muuttujat& m, E laji)
{
    int32_t s = 0;
    for (int32_t n : m.Eläinmäärät[laji])
        s = add32(s, n);
    return s;
}

int32_t rehuntarve(const Muuttujat& m)
{
    const auto& n = m.Eläinmäärät[E::Kettu];
    // Weights per head: 5 for cattle and horses, 3 for pigs and sheep, 2 for a male fox, 1 for the
    // other three fox groups, and half for a chicken.
    const int32_t isot = mul32(5, add32(kaikki(m, E::Nauta), kaikki(m, E::Hevonen)));
    const int32_t keskikokoiset = mul32(3, add32(kaikki(m, E::Sika), kaikki(m, E::Lammas)));
    const int32_t ketut = add32(add32(add32(n[G::Naaraat], n[G::Nuoret]), n[G::Vastasyntyneet]),
                                mul32(2, n[G::Urokset]));
    const int32_t kokonaiset = add32(add32(isot, keskikokoiset), ketut);
    // The half-weighted chickens are added in double after the checked integer sums, and the total
    // is then rounded by `clng`.
    return clng(kokonaiset + 0.5 * kaikki(m, E::Kana));
}

float laidunosuus(const Muuttujat& m)
{
    // A zero, negative or NaN pasture area feeds the whole ration from the silo.
    if (!(m.Laidunmaa > 0))
        return 1;
    const auto& n = m.Eläinmäärät;
    const int32_t laiduntajat = add32(add32(add32(n[E::Nauta][G::Naaraat], n[E::Nauta][G::Urokset]),
                                            add32(n[E::Lammas][G::Naaraat], n[E::Lammas][G::Urokset])),
                                      add32(n[E::Hevonen][G::Naaraat], n[E::Hevonen][G::Urokset]));
    // Grazers per 10 area units as a percentage: 30 grazers on 5 units give 60, which is 0.6 in
    // summer, 0.7 in spring and 0.5 in autumn. With no grazers the 0 is lifted to 40 by the clamp.
    double q = laiduntajat == 0 ? 0 : laiduntajat / (10.0 * m.Laidunmaa) * 100;
    if (q > 90)
        q = 90;
    else if (q < 40)
        q = 40;
    if (m.Vuodenaika == "Kevät")
        q += 10;
    else if (m.Vuodenaika == "Syksy")
        q -= 10;
    else if (m.Vuodenaika != "Kesä")
        q = 100;
    return csng(q * 0.01);
}

void syötä(Peli& p, float laidun)
{
    Muuttujat& m = p.m;
    for (const Annos& a : päivänAnnokset) {
        const int32_t n = m.Eläinmäärät[a.laji][a.ryhmä];
        if (n <= 0)
            continue;
        // The grazing share scales only the extra part and the spread, never the base.
        const double k = a.laiduntaa ? laidun : 1.0;
        double yhteensä = 0;
        // Zero spread: a single product for the whole group, with no draws.
        if (a.hajonta == 0)
            yhteensä = n * (a.pohja + k * a.lisä);
        else
            for (int32_t i = 0; i < n; ++i)
                yhteensä += a.pohja + k * (a.lisä + nosto(p.rnd, a.hajonta));
        // Rations can drive the feed stock below zero; `Ruokinta` deals with that right after.
        m.Varasto[L::Rehu] = csng(m.Varasto[L::Rehu] - yhteensä);
        m.Syönnit[a.laji] = clng(m.Syönnit[a.laji] + yhteensä);
    }
}

void rehuVaroitus(Peli& p, int32_t tarve)
{
    const Muuttujat& m = p.m;
    const float rehu = m.Varasto[L::Rehu];
    // Warns only when the stock is below four days of the estimate.
    if (!(static_cast<double>(rehu) < mul32(4, tarve)))
        return;
    const std::string f = toText(roundTo(rehu, 1));
    const bool ostaa = m.Tuotteet.Myy[L::Rehu];
    // A positive balance always gives the plain warning; otherwise the text depends on the feed's
    // `Myy` flag and on whether a bookkeeper is hired.
    if (m.Raha > 0)
        p.ui.tapahtuma("Rehua jäljellä " + f + " Kg!!");
    else if (ostaa && m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] > 0)
        p.ui.tapahtuma("Rehua jäljellä " + f + " Kg ja rahat loppu!");
    else if (ostaa)
        p.ui.tapahtuma("Rehua " + f + " Kg, Rehun automaattiostoon ei varaa!");
    else
        p.ui.tapahtuma("Rehua jäljellä " + f + " Kg eikä ole varaa ostaa lisää.");
}

} // namespace

void Pakkaamo(Muuttujat& m)
{
    namespace T = TyöntekijäLaji;
    const int32_t n = m.Työntekijät[T::Varastotyöntekijä];
    if (m.Rakennus[RakennusLaji::Pakkaamo] == 0 || n <= 0)
        return;
    const int32_t c = m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] ? 1 : 0;
    // A wage above the normal one raises both results and a lower wage cuts them: +100 adds 50
    // capacity and 0.01 quality.
    const int16_t d = checked16(static_cast<long long>(m.Palkka[T::Varastotyöntekijä])
                                - m.NormaaliPalkka[NormaaliPalkkaLaji::Varastotyöntekijä]);
    // 2000 per worker, plus 300 per worker with the conveyor, so 2 workers with it give 4600
    // before the wage term.
    m.PakkaamoMaxTuotanto = csng(add32(mul32(2000, n), mul32(300 * c, n)) + 0.5 * d);
    m.PakkaamoLaatu = csng(
        0.5 + 0.05 * c + 0.0001 * d + roundTo(m.Kunto / 100.0 * 0.08 + m.Rakennus[RakennusLaji::Pakkaamo] * 0.01, 2));
}

void EläintenTuotteet(Peli& p, PäivänArvot& arvot)
{
    arvot.VarastonTäyttö = csng(varastonSumma(p.m));
    // The fill is measured before production, so one day's products can take the store past its
    // size.
    if (arvot.VarastonTäyttö >= p.m.VarastonKoko)
        p.ui.tapahtuma("Varastosi on täynnä! Myy tuotteitasi.");
    else
        tuotteet(p);
}

void Ruokinta(Peli& p, PäivänArvot& arvot)
{
    arvot.Rehuntarve = rehuntarve(p.m);
    arvot.Laidunosuus = laidunosuus(p.m);
    syötä(p, arvot.Laidunosuus);
    // Anything under 1 kg counts as empty; starvation runs before the stock is zeroed.
    if (p.m.Varasto[L::Rehu] < 1) {
        NälkäKuolemat(p);
        p.m.Varasto[L::Rehu] = 0;
    }
    // The warning sees the stock as it is after feeding and any zeroing.
    rehuVaroitus(p, arvot.Rehuntarve);
}

} // namespace vorna
