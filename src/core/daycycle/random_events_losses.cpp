// Random events that cost the farm: theft, fire, animal activists, lawsuits and accounting errors.
#include "core/daycycle/random_events_run.h"
#include "core/daycycle/random_events_tables.h"
#include "core/state/numerics.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

using T = TyöntekijäLaji::Arvo;

// The guard roll of thieves and activists: they come when floor((a + dogs + 3) × u) + 1 ≤ 2.
bool vartijatPettävät(Sattumapäivä& d, int32_t hälyttimet)
{
    // With no alarms and no dog, the roll has 3 values and 2 of them let the intruders in. With 2
    // alarms and 1 dog, only 2 of 6 values do.
    const int32_t n = add32(add32(hälyttimet, d.m().Työntekijät[T::Vahtikoira]), 3);
    return clng(d.arpa(n) + 1) <= 2;
}

// Half of a stock, rounded first and the remainder dropped.
float puolikas(float määrä) { return static_cast<float>(clng(määrä) / 2); }

// Stolen pieces of clothes or wine, and their worth for the insurance.
void viedytTuotteet(Sattumapäivä& d, TuoteLaji::Arvo tuote, float& korvaus)
{
    Muuttujat& m = d.m();
    if (!(m.Varasto[tuote] > 0))
        return;
    // A random part of the stock is taken, and each stolen piece adds 1.3 × its base price to the
    // compensation.
    const int32_t c = clng(d.arpa(m.Varasto[tuote]));
    m.Varasto[tuote] = csng(static_cast<double>(m.Varasto[tuote]) - c);
    korvaus = csng(korvaus + c * 1.3 * m.PerusHinta[tuote]);
}

} // namespace

void Varkaus(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    if (!vartijatPettävät(d, m.OmatTarvikkeet[Tarvike::Varashälyttimet] ? 2 : 0))
        return;
    // The cash taken is u × round(cash / 5) + 1. For example, 10000 in cash and u = 0.5 give 2000
    // × 0.5 + 1 = 1001.
    const double R5 = roundHalfEven(m.Raha / 5.0f);
    const int32_t L = add32(clng(d.u() * R5), 1);
    m.Raha = csng(static_cast<double>(m.Raha) - L);
    // The insurance worth starts as a roll up to 1.5 × the cash taken, and then the stolen goods
    // add to it.
    float w = csng(d.arpa(L * 1.5));
    viedytTuotteet(d, TuoteLaji::Vaate, w);
    viedytTuotteet(d, TuoteLaji::Viini, w);
    const std::string lauseke = d.vakuutus(VakuutusLaji::Varkaus, w, "vakuutus korvasi sinulle ");
    d.rivi("Sinulla oli käynyt yöllä varkaita!!");
    d.ikkuna.näytä();
    d.ikkuna.asetaTeksti("Sinulla oli käynyt yönaikana varkaita." + lauseke);
    d.ikkuna.asetaKuva(d.arpa(2) + 1 == 1 ? "varkaita.jpg" : "varkaita2.jpg");
    d.ääni("Kolina");
}

namespace {

bool navettapalo(Sattumapäivä& d, int e)
{
    Muuttujat& m = d.m();
    // A barn too small for the threshold takes no loss, and the alarms raise that threshold from 9
    // to 14.
    if (!(m.NavetanKoko > 9 + 5 * e))
        return false;
    // For example, a barn of 40, no alarms and u = 0.5 give floor(5) + 1 = 6 places lost. The loss
    // is capped at 100.
    const int32_t menetys = std::min(clng(std::floor(d.u() * m.NavetanKoko / (4 + e)) + 1), 100);
    const float w = csng(d.arpa(3000) * menetys + 1000);
    const std::string lauseke = d.vakuutus(VakuutusLaji::Palo, w, "vakuutus korvasi sinulle ");
    d.rivi("Sinulla oli syttynyt tulipalo navetassasi!");
    m.NavetanKoko = csng(static_cast<double>(m.NavetanKoko) - menetys);
    d.ikkuna.näytä();
    d.ikkuna.asetaTeksti("Navetassasi oli ollut tulipalo, jonka palomiehet kuitenkin saivat sammutettua." + lauseke);
    return true;
}

// The silo's or the store's loss, a multiple of 50 up to 1000, and its compensation.
struct Palovahinko {
    int32_t menetys;
    float korvaus;
};
// The free room is the size minus 100 minus 50 per alarm. For example, a size of 400, no alarms
// and u = 0.5 give (floor(3) + 1) × 50 = 200 lost, and the compensation is 4 rolls of up to 2000
// plus 500.
Palovahinko palovahinko(Sattumapäivä& d, float koko, int e)
{
    const double vara = static_cast<double>(koko) - 100 - 50 * e;
    const int32_t menetys = std::min(clng((std::floor(d.u() * vara / 50) + 1) * 50), 1000);
    return {menetys, csng(d.arpa(2000) * menetys / 50 + 500)};
}

bool siilopalo(Sattumapäivä& d, int e)
{
    Muuttujat& m = d.m();
    if (!(m.SiilonKoko > 150 + 50 * e))
        return false;
    const Palovahinko v = palovahinko(d, m.SiilonKoko, e);
    const std::string lauseke = d.vakuutus(VakuutusLaji::Palo, v.korvaus, "vakuutus korvasi sinulle ");
    d.rivi("Siilossasi oli tulipalo!");
    m.SiilonKoko = csng(static_cast<double>(m.SiilonKoko) - v.menetys);
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("tulipalo.jpg");
    d.ikkuna.asetaTeksti("Siilosi syttyi tuleen, mutta ei vaurioitunut kokonaan." + lauseke);
    float& rehu = m.Varasto[TuoteLaji::Rehu];
    // Feed is halved first. If it is still above the reduced silo size, it is set to half the silo
    // size.
    rehu = puolikas(rehu);
    if (rehu > m.SiilonKoko)
        rehu = puolikas(m.SiilonKoko);
    return true;
}

bool varastopalo(Sattumapäivä& d, int e)
{
    Muuttujat& m = d.m();
    if (!(m.VarastonKoko > 150 + 50 * e))
        return false;
    const Palovahinko v = palovahinko(d, m.VarastonKoko, e);
    // Feed is kept out of this loop because feed belongs to the silo.
    for (int i = 0; i < TuoteLaji::Lukumäärä; ++i)
        if (i != TuoteLaji::Rehu)
            m.Varasto[i] = puolikas(m.Varasto[i]);
    const std::string lauseke = d.vakuutus(VakuutusLaji::Palo, v.korvaus, "vakuutus korvasi sinulle ");
    d.rivi("Varastosi oli syttynyt tuleen!");
    m.VarastonKoko = csng(static_cast<double>(m.VarastonKoko) - v.menetys);
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("tulipalo.jpg");
    d.ikkuna.asetaTeksti("Varastossasi oli tulipalo. Osa varastosta vaurioitui pahasti." + lauseke);
    return true;
}

} // namespace

void Tulipalo(Sattumapäivä& d)
{
    const bool hälyttimet = d.m().OmatTarvikkeet[Tarvike::Palohälyttimet];
    if (hälyttimet && d.arpa(3) != 0) // the alarms stop two fires in three
        return;
    // The event number is replaced by 0..2, so no later row of the chain matches.
    d.N = cint(d.arpa(3)); // 0 the barn, 1 the silo, 2 the store
    d.ikkuna.asetaKuva(d.arpa(2) == 0 ? "tulipalo.jpg" : "tulipalo2.jpg");
    const int e = hälyttimet ? 1 : 0;
    bool paloi = false;
    switch (d.N) {
    case 0: paloi = navettapalo(d, e); break;
    case 1: paloi = siilopalo(d, e); break;
    default: paloi = varastopalo(d, e); break;
    }
    // The sound plays only when the chosen building was large enough to burn.
    if (paloi)
        d.ääni("Tuli");
}

void Aktivistit(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    if (!vartijatPettävät(d, m.OmatTarvikkeet[Tarvike::Varashälyttimet] ? 1 : 0))
        return;
    float w = 0;
    for (const Vapautettavat& v : aktivistienLajit) {
        int32_t& naaraat = m.Eläinmäärät[v.laji][EläinRyhmä::Naaraat];
        // Only kinds with more than two females lose animals. Each such kind loses at least one,
        // and the compensation grows by a roll times the freed count plus a fixed amount per kind.
        if (!(naaraat > 2))
            continue;
        const int32_t k = clng(d.arpa(naaraat / 3) + 1);
        w = csng(w + d.arpa(v.v) * k + v.b);
        naaraat = sub32(naaraat, k);
    }
    const std::string lauseke = d.vakuutus(VakuutusLaji::Varkaus, w, "vakuutus korvasi eläimistä ");
    d.rivi("Aktivistit iskivät tilallesi!");
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("aktivisti.jpg");
    d.ikkuna.asetaTeksti("Eläinaktivistit iskivät tilallesi ja vapauttivat osan eläimistäsi luontoon! " + lauseke);
    d.ääni("Kolina");
}

namespace {

// The damages of a lawsuit; R is a tenth of the cash, rounded.
float vahingonkorvaus(Sattumapäivä& d, Korvaus k)
{
    const float raha = d.m().Raha;
    // For example, 20000 in cash gives R = 2000, and with u = 0.5 the floor-1000 damages are
    // floor(2000) + 100 = 2100.
    const double R = roundHalfEven(raha / 10.0f);
    switch (k) {
    case Korvaus::Lattia1000: return csng(std::floor(d.u() * R + 1000) + 100);
    case Korvaus::Pyöristys2000: return csng(roundHalfEven(d.u() * R + 2000) + 500);
    case Korvaus::Lattia2000: return csng(std::floor(d.u() * R + 2000) + 500);
    case Korvaus::Vero: break;
    }
    // The tax case uses the unrounded tenth of the cash plus u × 1000, rounded half to even, plus
    // one.
    const float summa = raha / 10.0f + static_cast<float>(d.u()) * 1000.0f;
    return csng(roundHalfEven(summa) + 1);
}

} // namespace

void Oikeusjuttu(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    // The row is chosen by the event number counted from the first lawsuit number.
    const OikeusjuttuRivi& o = oikeusjutut[static_cast<size_t>(d.N - SattumaLaji::Oikeusjuttu)];
    d.rivi(o.rivi);
    if (o.numero == 25) { // the foxes run off first: at least one, maybe all
        int32_t& ketut = m.Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat];
        // The gate guarantees more than two foxes, so at least one and at most all of them leave.
        ketut = sub32(ketut, clng(d.arpa(ketut) + 1));
    }
    const float c = vahingonkorvaus(d, o.korvaus);
    // The damages are taken with no floor, so the cash can drop below zero.
    m.Raha = csng(m.Raha - c);
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("tuomari.jpg");
    d.ikkuna.asetaTeksti(std::string(o.teksti) + toText(c));
    d.ääni("Koputus");
}

void Laskuvirhe(Sattumapäivä& d)
{
    Muuttujat& m = d.m();
    // The row is chosen by the event number counted from the first accounting-error number.
    const LaskuvirheRivi& l = laskuvirheet[static_cast<size_t>(d.N - SattumaLaji::LaskuvirheHyvitys)];
    d.rivi(l.rivi);
    const float c = csng(d.arpa(2000) + 1);
    // A positive direction adds 1..2000 to the cash, and any other direction takes it away.
    m.Raha = l.suunta > 0 ? m.Raha + c : m.Raha - c;
    d.ikkuna.näytä();
    d.ikkuna.asetaKuva("lakimies.jpg");
    d.ikkuna.asetaTeksti(std::string(l.alku) + toText(c) + std::string(l.loppu));
}

} // namespace vorna
