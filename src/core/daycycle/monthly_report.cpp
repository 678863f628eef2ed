// The monthly report.
#include "core/daycycle/monthly_report.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/land/land.h"
#include "core/state/numerics.h"

#include <cmath>

namespace vorna {

namespace {

using R = RakennusLaji::Arvo;

// The report's lines, with the colour in force and the indent of the normal lines.
class Tuloste {
public:
    // Holds a reference to the report, so the Raportti must outlive it; each line takes the colour
    // in force when it is added, and a colour stays set until it is changed.
    explicit Tuloste(Raportti& r) : r_(r) {}
    void väri(Väri v) { väri_ = v; }
    void rivi(std::string teksti, int sisennys = 5) { r_.rivit.push_back({std::move(teksti), väri_, sisennys}); }
    void tyhjä() { r_.rivit.push_back({{}, väri_, 0}); }

private:
    Raportti& r_;
    Väri väri_ = Musta;
};

std::string pyöreä(double v) { return toText(static_cast<float>(roundHalfEven(v))); }
std::string alas(float v) { return toText(std::floor(v)); }

// x is the turnover less 1000 per bookkeeper, read before the report books its extras: 12000 with
// one bookkeeper gives 11000 and a level of 1000, halved to 500 above difficulty 1. The 0 level
// needs a positive wage total; without one, x of 30000 or more falls through to 500.
int32_t tuenTaso(const Muuttujat& m, long long palkat)
{
    const double x = roundHalfEven(static_cast<double>(m.Myynnit) - 1000.0 * m.Työntekijät[TyöntekijäLaji::Kirjanpitäjä]);
    int32_t taso = 3500;
    if (palkat > 0 && x >= 30000)
        taso = 0;
    else if (x >= 20000)
        taso = 500;
    else if (x >= 10000)
        taso = 1000;
    else if (x >= 7500)
        taso = 2000;
    else if (x >= 5000)
        taso = 2500;
    else if (x >= 2500)
        taso = 3000;
    return m.Vaikeustaso > 1 ? taso / 2 : taso;
}

// Every building level is summed with the greenhouse counted twice: total levels 5 with greenhouse
// 1, a barn of 20, silo 100 and store 50 give 600 + 200 + 150 = 950.
float rakennusIndeksi(const Muuttujat& m)
{
    int16_t tasot = m.Rakennus[R::Kasvihuone];
    for (uint8_t t : m.Rakennus)
        tasot = checked16(tasot + static_cast<long long>(t));
    return static_cast<float>(static_cast<double>(m.NavetanKoko) * 10 + m.SiilonKoko + m.VarastonKoko
                              + checked16(100LL * tasot));
}

// Lines 2 to 6: the month's incomes, each booked into the turnover as it is printed.
void tulot(Tuloste& t, Muuttujat& m, const KuukaudenSummat& s)
{
    if (m.Myynnit > 0)
        t.rivi("Myynnit : +" + pyöreä(m.Myynnit));
    if (m.Verovähennykset > 0) {
        t.tyhjä();
        t.rivi("Verovähennykset : +" + toText(m.Verovähennykset));
        // Each extra income is added to Myynnit as it is printed, so the gross line and the net
        // result both include it.
        m.Myynnit += static_cast<float>(m.Verovähennykset);
    }
    if (s.tuki > 0) {
        t.rivi("Työllistämistuki : +" + toText(s.tuki));
        m.Myynnit += static_cast<float>(s.tuki);
    }
    if (m.Rakennus[R::Pakkaamo] > 0) {
        namespace T = TyöntekijäLaji;
        // The packing line is shown net of the storage workers' wages; its gross output is already
        // in Myynnit, so it is not booked again here.
        const double v = m.PakkaamonTuotto
            - static_cast<double>(m.Palkka[T::Varastotyöntekijä]) * m.Työntekijät[T::Varastotyöntekijä];
        if (!(v > 0))
            t.väri(Tummanpunainen);
        t.rivi("Pakkaamon tuotto : " + std::string(v > 0 ? "+" : "") + toText(roundTo(v, 2)));
    }
    if (m.SopimusTulot < 0) {
        t.väri(Tummanpunainen);
        t.tyhjä();
        t.rivi("Sopimukset : " + toText(m.SopimusTulot));
    } else if (m.SopimusTulot > 0) {
        t.rivi("Sopimukset : +" + toText(m.SopimusTulot));
        t.tyhjä();
    }
    // Contract income is booked whatever its sign, so a loss lowers the turnover.
    m.Myynnit += static_cast<float>(m.SopimusTulot);
}

// Lines 7 to 16: the month's costs.
void menot(Peli& p, const Naapurit& n, Tuloste& t, const KuukaudenSummat& s)
{
    Muuttujat& m = p.m;
    t.väri(Tummanpunainen);
    t.rivi("Sähkölasku : -" + alas(m.Sähkölasku));
    t.rivi("Vesilasku : -" + alas(m.Vesilasku));
    if (s.vero >= 50)
        t.rivi("Omaisuus, kiinteistö- ja maavero : -" + toText(s.vero));
    t.rivi("Rehu : " + pyöreä(m.KuukausiMyynnit[TuoteLaji::Rehu]));
    const double netto = std::floor(std::floor(static_cast<double>(m.Ylityökorvaukset) + s.palkat) - s.tuki);
    if (s.palkat > 0 && s.tuki > 0)
        t.rivi("Palkat : -" + toText(s.palkat));
    if (s.palkat > 0 && m.Ylityökorvaukset > 0)
        t.rivi("Ylityö korvaukset : -" + toText(m.Ylityökorvaukset));
    if (s.palkat > 0 && netto > 0)
        t.rivi("Nettopalkat : -" + toText(netto));
    if (s.lyhennys > 0)
        t.rivi("Lainan lyhennys : -" + toText(s.lyhennys));
    if (s.istutus > 0)
        t.rivi("Metsän istutus kustannukset : -" + toText(s.istutus));
    // The premiums are recomputed from zero, so Tilitys charges this month's ticked total and the
    // line is printed only when it is positive.
    m.Vakuutusmaksut = 0;
    n.LaskeVaku(p);
    if (m.Vakuutusmaksut > 0)
        t.rivi("Vakuutusmaksut : -" + toText(m.Vakuutusmaksut));
}

} // namespace

long long työllistämistuki(const Muuttujat& m, long long palkat)
{
    long long tuettuja = 0;
    for (auto k : tuetutTyöntekijät)
        tuettuja += m.Työntekijät[k];
    if (m.Vuodenaika != "Talvi")
        for (auto k : tuetutKesällä)
            tuettuja += m.Työntekijät[k];
    const long long tuki = tuettuja * tuenTaso(m, palkat);
    // The subsidy never exceeds the wages: 3 workers at 1000 against W 2500 give 2500.
    return std::min(tuki, palkat);
}

long long omaisuusvero(const Muuttujat& m)
{
    auto neliö = [](double x) { return x * x; };
    double vero = maanVero(m, MaaLaji::Pelto) + maanVero(m, MaaLaji::Metsä) + maanVero(m, MaaLaji::Joutomaa)
        + maanVero(m, MaaLaji::Laidunmaa);
    // The land taxes are rounded first, then each storage size adds 0.00001 × size², so a barn of
    // 100 adds 0.1.
    vero = roundHalfEven(vero);
    vero = roundHalfEven(vero + neliö(m.NavetanKoko) * 0.00001 + neliö(m.SiilonKoko) * 0.00001
                         + neliö(m.VarastonKoko) * 0.00001);
    // Buildings add coefficient × level² (20 at level 3 adds 180), each animal sex adds its
    // coefficient × count², and the item count squared comes last, so 4 items add 16.
    for (int b = 0; b < RakennusLaji::Lukumäärä; ++b)
        vero += rakennusVero[b] * neliö(m.Rakennus[b]);
    double eläimet = 0;
    for (int s = 0; s < EläinLaji::Lukumäärä; ++s) {
        eläimet += eläinVero[s][0] * neliö(m.Eläinmäärät[s][EläinRyhmä::Naaraat]);
        eläimet += eläinVero[s][1] * neliö(m.Eläinmäärät[s][EläinRyhmä::Urokset]);
    }
    vero = roundHalfEven(vero + eläimet);
    vero += neliö(static_cast<double>(m.Tarvikkeet.Tavarat.size()));
    return vero < 9.2e18 ? static_cast<long long>(vero) : static_cast<long long>(9.2e18);
}

Raportti KuukausiRaportti(Peli& p, const Naapurit& naapurit, KuukaudenSummat& summat)
{
    Muuttujat& m = p.m;
    // The subsidy is computed before tulot books the extra incomes, so it reads the turnover
    // without them.
    summat.tuki = työllistämistuki(m, summat.palkat);
    summat.vero = omaisuusvero(m);
    // A tax under 50 is dropped entirely, so neither the report nor Tilitys charges it.
    if (summat.vero < 50)
        summat.vero = 0;

    Raportti r;
    r.otsikko = m.Pelaaja + " - Kuukausiraportti : " + toText(m.Päivä) + "." + toText(m.Kuukausi) + "."
        + toText(m.Vuosi);
    Tuloste t(r);
    t.rivi("Kuukauden tapahtumat :");
    tulot(t, m, summat);
    menot(p, naapurit, t, summat);

    // The booked turnover, subsidy included, less gross wages with overtime, bills, premiums,
    // planting and tax; the loan repayment is not subtracted.
    const float netto = static_cast<float>(
        static_cast<double>(m.Myynnit) - std::floor(static_cast<double>(m.Ylityökorvaukset) + summat.palkat)
        - std::floor(m.Sähkölasku) - std::floor(m.Vesilasku) - std::floor(m.Vakuutusmaksut) - summat.istutus
        - static_cast<double>(summat.vero));
    t.tyhjä();
    t.tyhjä();
    t.väri(Musta);
    t.rivi("Brutto Tulot :" + pyöreä(m.Myynnit), 10);
    t.rivi(std::string(50, '_'), 0);
    t.väri(netto > 0 ? Musta : Tummanpunainen);
    t.rivi("Netto Liikevaihto :" + pyöreä(netto), 10);

    // Each call appends one point to each chart, so running this step twice in a month would
    // double the month's points.
    m.Käyrät.Rakennuksia.push_back(toText(rakennusIndeksi(m)));
    m.Käyrät.Netto.push_back(toText(netto));
    m.Käyrät.YHTPalkat.push_back(toText(summat.palkat - summat.tuki));
    return r;
}

} // namespace vorna
