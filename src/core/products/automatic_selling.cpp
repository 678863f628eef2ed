// The bookkeeper's automatic trade.
#include "core/products/automatic_selling.h"

#include "core/products/bookkeeper.h"
#include "core/products/booking.h"
#include "core/products/prices.h"
#include "core/products/product_tables.h"
#include "core/state/numerics.h"

#include <cmath>

namespace vorna {

namespace {

void myyRivi(Muuttujat& m, const AutomaattiRivi& rivi)
{
    const TuoteLaji::Arvo k = rivi.tuote;
    const int jako = m.Tuotteet.Tyyli[k] == tyyliKaikki ? 1 : 2;
    const int16_t lisä = rivi.vuodenaikaLisä ? vuodenaikaLisä(k, m.Vuodenaika) : int16_t{0};
    const int16_t hinta = checked16(cint(markkinaHinta(m, k)) + lisä);
    const double varasto = m.Varasto[k];
    // Half the value of the whole stock, not the value of the amount taken.
    const int32_t tulo = clng(hinta * varasto) / jako;

    kirjaa(m.Myynnit, tulo);
    kirjaa(m.Raha, tulo);
    if (m.PakattuKk < m.PakkaamoMaxTuotanto && m.Työntekijät[TyöntekijäLaji::Varastotyöntekijä] > 0) {
        kirjaa(m.PakkaamonTuotto, tulo * static_cast<double>(m.PakkaamoLaatu));
        kirjaa(m.PakattuKk, roundHalfEven(varasto / jako));
    }
    kirjaa(m.KuukausiMyynnit[k], tulo);
    kirjaa(m.Varasto[k], -(rivi.lattiaan ? std::floor(varasto / jako) : roundHalfEven(varasto / jako)));
    // The half unit left over by halving or by rounding half to even is dropped.
    if (m.Varasto[k] / static_cast<float>(jako) == 0.5f)
        m.Varasto[k] = 0;
}

void ostaRehua(Muuttujat& m)
{
    constexpr auto Rehu = TuoteLaji::Rehu;
    const int16_t hinta = cint(markkinaHinta(m, Rehu));
    const float tila = m.SiilonKoko - m.Varasto[Rehu];
    const float kulu = static_cast<float>(hinta) * tila;
    if (m.Raha >= kulu) {
        kirjaa(m.Raha, -kulu);
        kirjaa(m.KuukausiMyynnit[Rehu], -kulu);
        kirjaa(m.Myynnit, -kulu);
        m.Varasto[Rehu] = m.SiilonKoko;
    } else if (m.Raha >= 1) {
        // Whole kilograms; the remainder below one kilogram's price is spent as well.
        const double kiloa = std::floor(static_cast<double>(m.Raha) / hinta);
        kirjaa(m.Myynnit, -kiloa * hinta);
        kirjaa(m.KuukausiMyynnit[Rehu], -kiloa * hinta);
        kirjaa(m.Varasto[Rehu], kiloa);
        m.Raha = 0;
    }
}

} // namespace

void AutomaattiMyynti(Peli& p, const std::function<void(Peli&)>& Päivitälukemat)
{
    Muuttujat& m = p.m;
    if (m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä] <= 0)
        return;
    for (const AutomaattiRivi& rivi : automaattiRivit)
        if (m.Tuotteet.Myy[rivi.tuote])
            myyRivi(m, rivi);
    if (Päivitälukemat)
        Päivitälukemat(p);
    if (m.Tuotteet.Myy[TuoteLaji::Rehu])
        ostaRehua(m);
}

} // namespace vorna
