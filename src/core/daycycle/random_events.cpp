// The random events' frame: the wage-talk roll, the daily roll, the event number and the chain of
// events, each behind its gate.
#include "core/daycycle/random_events.h"

#include "core/daycycle/random_events_run.h"
#include "core/daycycle/random_events_tables.h"
#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <algorithm>
#include <array>

namespace vorna {

void Tapahtumaikkuna::asetaKuva(std::string_view tiedosto)
{
    // The picture path is the event picture prefix followed by the file name. Marking the window
    // as changed makes the next update show the picture.
    kuva = std::string(sattumaKuvat) + std::string(tiedosto);
    muuttunut = true;
}

void Tapahtumaikkuna::asetaTeksti(std::string t)
{
    teksti = std::move(t);
    muuttunut = true;
}

void Tapahtumaikkuna::päivitä(Ui& ui)
{
    // The changed flag is cleared even when the window is hidden, so changes made while it is
    // hidden are never shown later.
    if (näkyy && muuttunut)
        ui.ponnahdus(kuva, teksti);
    muuttunut = false;
}

std::string Sattumapäivä::vakuutus(VakuutusLaji::Arvo laji, float korvaus, std::string_view lauseke)
{
    // Without insurance of this kind, no money is paid and the returned clause is empty.
    if (!m().Pankki.Vakuutus[laji])
        return {};
    // The compensation is added to the cash, and the returned clause ends with the amount.
    m().Raha = m().Raha + korvaus;
    return std::string(lauseke) + toText(korvaus);
}

void Sattumapäivä::ääni(const char* nimi)
{
    // The window is updated first, so the popup appears together with its sound.
    ikkuna.päivitä(p.ui);
    SoitaWav(p, nimi);
}

namespace {

using T = TyöntekijäLaji::Arvo;
using Ehto = bool (*)(const Sattumapäivä&);

bool aina(const Sattumapäivä&) { return true; }
bool lahjaraja(const Sattumapäivä& d)
{
    // Cash and deposit are added as doubles and compared with 100000.
    return static_cast<double>(d.m().Raha) + static_cast<double>(d.m().Talletus) < 100000.0;
}
bool rahaaVarkaille(const Sattumapäivä& d) { return d.m().Raha > 8000; }
bool eläimiä(const Sattumapäivä& d) { return d.eläimiä > 0; }
bool koira(const Sattumapäivä& d) { return d.m().Työntekijät[T::Vahtikoira] > 0; }
bool ketutIlmanNahkuria(const Sattumapäivä& d)
{
    return d.m().Eläinmäärät[EläinLaji::Kettu][EläinRyhmä::Naaraat] > 2 && d.m().Työntekijät[T::Nahkuri] < 1;
}
bool metsuri(const Sattumapäivä& d) { return d.m().Metsä > 0 && d.m().Työntekijät[T::Metsuri] > 0; }
bool haisevaSikala(const Sattumapäivä& d)
{
    const Muuttujat& m = d.m();
    return m.Varasto[TuoteLaji::Lannoite] > 0 && m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] > 0
        && m.Kunto < 60;
}
bool rikas(const Sattumapäivä& d) { return d.m().Raha > 100000; }
bool kirjanpitäjäJaVähänRahaa(const Sattumapäivä& d)
{
    return d.m().Työntekijät[T::Kirjanpitäjä] > 0 && d.m().Raha < 20000;
}
bool eiKirjanpitäjää(const Sattumapäivä& d) { return !(d.m().Työntekijät[T::Kirjanpitäjä] > 0); }
bool lähtijä(const Sattumapäivä& d)
{
    // The row index is valid only for numbers 29..33. This gate is reached only after the chain's
    // range test has passed, which keeps the index in range.
    const auto& r = irtisanoutumiset[static_cast<size_t>(d.N - SattumaLaji::Irtisanoutuminen)];
    return eiKirjanpitäjää(d) && d.m().Työntekijät[r.laji] > 0;
}
bool huonoKunto(const Sattumapäivä& d) { return d.m().Kunto < 50; }
bool puhdasTila(const Sattumapäivä& d)
{
    const Muuttujat& m = d.m();
    return m.Raha < 50000 && m.Työntekijät[T::Siivooja] > 0 && m.Kunto > 90;
}
bool isoTila(const Sattumapäivä& d)
{
    const Muuttujat& m = d.m();
    return m.Raha > 10000 && m.NavetanKoko > 15 && m.SiilonKoko > 200 && m.VarastonKoko > 200;
}
bool myrskysää(const Sattumapäivä& d)
{
    return d.m().SäänKuva == SääKuva::Ukkonen || d.m().SäänKuva == SääKuva::Raekuuro;
}
bool tavaroita(const Sattumapäivä& d) { return !d.m().Tarvikkeet.Tavarat.empty(); }
bool laidun(const Sattumapäivä& d) { return d.m().Laidunmaa > 0 && d.m().Vuodenaika != "Talvi"; }

// One test of the chain: the numbers it takes, its gate and its event.
struct Ketjurivi {
    // Both bounds are inclusive, so a row matches numbers ala through ylä.
    int16_t ala, ylä;
    Ehto ehto;
    void (*tapahtuma)(Sattumapäivä&);
};

// The chain in its fixed order. Every test reads the current number: after a fire it holds the
// fire's target 0..2, which no later test takes.
constexpr auto ketju = std::to_array<Ketjurivi>({
    {1, 8, aina, Pilaantuminen},
    {9, 18, lahjaraja, SukulaisenLahja},
    {19, 19, rahaaVarkaille, Varkaus},
    {20, 20, aina, Tulipalo},
    {23, 23, eläimiä, Aktivistit},
    {24, 24, koira, Oikeusjuttu},
    {25, 25, ketutIlmanNahkuria, Oikeusjuttu},
    {26, 26, metsuri, Oikeusjuttu},
    {27, 27, haisevaSikala, Oikeusjuttu},
    {28, 28, rikas, Oikeusjuttu},
    {34, 35, kirjanpitäjäJaVähänRahaa, Laskuvirhe},
    {36, 37, eiKirjanpitäjää, Laskuvirhe},
    {29, 33, lähtijä, Irtisanoutuminen},
    {38, 42, huonoKunto, Tauti},
    {43, 43, puhdasTila, HygieniaKehu},
    {44, 50, aina, Työtapaturma},
    {51, 51, isoTila, Suojeluraha},
    {52, 52, aina, Metsästäjät},
    {53, 53, myrskysää, Myrsky},
    {54, 54, tavaroita, Konerikko},
    {55, 55, laidun, Karkaaminen},
});

void ajaKetju(Sattumapäivä& d)
{
    // Every row whose range holds the current number and whose gate passes runs its event, in
    // order. More than one row can run on the same day.
    for (size_t i = 0; i < ketju.size(); ++i) {
        const Ketjurivi& r = ketju[i];
        if (d.N < r.ala || d.N > r.ylä || !r.ehto(d))
            continue;
        r.tapahtuma(d);
        if (d.alusta) { // a refused protection money: the chain again, now as a fire
            d.alusta = false;
            // Setting the index to the largest size_t value makes the loop's increment wrap it to
            // 0, so the chain restarts from its first row with the fire's number.
            i = static_cast<size_t>(-1);
        }
    }
}

// The wage talks start when floor(u × 15) + the motivations of kinds 0..13 (the wine master and
// the kinds after him are left out) is below 3.
void palkkaneuvottelut(Peli& p, const Naapurit& naapurit)
{
    float summa = 0;
    for (int k = 0; k < TyöntekijäLaji::Viinimestari; ++k)
        summa += p.m.Motivaatio[k];
    // The float sum of motivations is rounded by cint. For example, a roll of 6 and a sum of −4
    // give 2, which starts the talks.
    const int16_t v = cint(nosto(p.rnd, 15) + summa);
    if (v < 3) {
        LaskePalkat(p.m);
        naapurit.Palkkaneuvottelut(p);
    }
}

} // namespace

int16_t Sattumat(Peli& p, const Naapurit& naapurit)
{
    // Motivations are recomputed before they are summed for the wage talks.
    LaskeTyytyväisyys(p.m);
    palkkaneuvottelut(p, naapurit);
    // An event happens only when the roll plus one equals 1.
    if (cint(nosto(p.rnd, 29) + 1) != 1)
        return 0;
    p.ui.tyhjennäPonnahdusKuva(); // no earlier picture stays with a failed event
    Sattumapäivä d{p, naapurit};
    // This counts animals of every kind and group.
    for (const auto& laji : p.m.Eläinmäärät)
        for (int32_t n : laji)
            d.eläimiä = add32(d.eläimiä, n);
    // The number of free barn places can go below zero when the barn holds more animals than its
    // size.
    d.VapaatNavettapaikat = clng(static_cast<double>(p.m.NavetanKoko) - d.eläimiä);
    d.N = cint(nosto(p.rnd, SattumaLaji::Suurin) + 1);
    // The drawn number is kept because the chain can overwrite it, a fire with 0..2 or a refusal
    // with the fire's number.
    const int16_t numero = d.N;
    try {
        ajaKetju(d);
    } catch (...) {
        // Whatever the events did before the error still gets shown before the error is rethrown.
        d.ikkuna.päivitä(p.ui);
        throw;
    }
    d.ikkuna.päivitä(p.ui);
    return numero;
}

} // namespace vorna
