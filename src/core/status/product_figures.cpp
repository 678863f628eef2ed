// Last month's product figures of the charts window.
#include "core/status/product_figures.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "core/status/chart_tables.h"

namespace vorna {

namespace {

// A worker kind's monthly wage cost; wide, so that no head count can overflow it.
long long palkkakulu(const Muuttujat& m, int laji)
{
    // Wage times head count, multiplied as long long: a wage of 1200 with 3 workers gives 3600.
    return static_cast<long long>(m.Palkka[laji]) * m.Työntekijät[laji];
}

// Wages come off only when the row names a worker kind, any building it names stands at a level
// above zero, and a growing-season row falls in months 4 to 11 inclusive.
bool palkatLähtevät(const Muuttujat& m, const TuoteRivi& r)
{
    if (r.työ == eiKulua)
        return false;
    if (r.rakennus != eiKulua && m.Rakennus[r.rakennus] == 0)
        return false;
    return !r.kasvukaudella || (m.Kuukausi >= 4 && m.Kuukausi <= 11);
}

constexpr int sarake = 4; // print column 5

// A precise row prints the double as it is; any other row is narrowed to float first, so its
// digits follow float rounding.
RaportinRivi luku(const TuoteRivi& r, double arvo, bool tarkka)
{
    const std::string t = tarkka ? toText(arvo) : toText(static_cast<float>(arvo));
    return {std::string(r.nimiö) + t, arvo < 0 ? Punainen : Musta, sarake};
}

RaportinRivi nettoLuku(const Muuttujat& m, const TuoteRivi& r, int k)
{
    const float myynti = m.EdellisetMyynnit[k];
    long long palkat = palkatLähtevät(m, r) ? palkkakulu(m, r.työ) : 0;
    // Integer halving rounds toward zero: 3601 becomes 1800.
    if (r.puolet)
        palkat /= 2;
    if (r.tarkka) {
        double arvo = myynti;
        if (r.syönti != eiKulua)
            arvo -= m.SyöntiKulut[r.syönti];
        return luku(r, arvo - static_cast<double>(palkat), true);
    }
    // The sale less the feed stays in float; the wages come off in double, and the result goes
    // back to float.
    float arvo = myynti;
    if (r.syönti != eiKulua)
        arvo = myynti - m.SyöntiKulut[r.syönti];
    if (palkat != 0)
        arvo = static_cast<float>(static_cast<double>(arvo) - static_cast<double>(palkat));
    return luku(r, arvo, false);
}

} // namespace

TuoteTaulu tuotteidenLuvut(const Muuttujat& m, bool netto)
{
    TuoteTaulu t;
    t.otsikko = std::string(netto ? nettoOtsikko : bruttoOtsikko);
    // The empty first line comes before any product row.
    t.rivit.push_back({}); // a line of one line feed
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k) {
        const TuoteRivi& r = tuoteRivit[k];
        t.rivit.push_back(netto ? nettoLuku(m, r, k) : luku(r, m.EdellisetMyynnit[k], false));
    }
    return t;
}

TuoteTaulu TulostaTuotteet(Peli& p, bool netto)
{
    SoitaWav(p, "siirto");
    return tuotteidenLuvut(p.m, netto);
}

} // namespace vorna
