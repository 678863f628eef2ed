// The month's aging and breeding.
#include "core/animals/aging_breeding.h"

#include "core/animals/animal_tables.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorna {

namespace {

using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

// Int(Rnd x n), wide.
long long arpa(Random& rnd, double n) { return static_cast<long long>(nosto(rnd, n)); }

// Moves up to `määrä` animals from one group to the next; a full group takes only what fits and the
// rest wait where they are.
void siirrä(int32_t& mistä, int32_t& mihin, int32_t määrä)
{
    const int32_t siirto = std::min(määrä, tilaaRajaan(mihin, enintäänPäitä));
    mihin += siirto;
    mistä -= siirto;
}

void ikäänny(Peli& p, E laji)
{
    auto& n = p.m.Eläinmäärät[laji];
    if (n[G::Nuoret] > 0) {
        if (n[G::Nuoret] > 1 && arpa(p.rnd, 4) + 1 == 1)
            siirrä(n[G::Nuoret], n[G::Urokset], 1);
        siirrä(n[G::Nuoret], n[G::Naaraat], n[G::Nuoret]);
    }
    if (n[G::Vastasyntyneet] > 0)
        siirrä(n[G::Vastasyntyneet], n[G::Nuoret], n[G::Vastasyntyneet]);
}

// A species' breeding: its roll's size and the females per step that raise the chance.
struct Lisääntymisrivi {
    E laji;
    int arpa;
    int32_t naaraitaPerAskel;
};
// In the order the rolls are drawn and the births are made.
constexpr std::array<Lisääntymisrivi, EläinLaji::Lukumäärä> lisääntymisrivit = {{
    {E::Kana, 7, 50}, {E::Lammas, 10, 100}, {E::Sika, 7, 50},
    {E::Kettu, 8, 70}, {E::Nauta, 11, 100}, {E::Hevonen, 14, 100},
}};

// The litter sizes, drawn hens, pigs, foxes, sheep; cattle and horses have one and draw nothing.
// A litter is Int(Rnd x (females \ step)) + smallest: the more females, the larger it may be.
std::array<long long, EläinLaji::Lukumäärä> poikueet(Peli& p)
{
    const auto& n = p.m.Eläinmäärät;
    auto poikue = [&](E s, int32_t askel, int pienin) { return arpa(p.rnd, n[s][G::Naaraat] / askel) + pienin; };
    std::array<long long, EläinLaji::Lukumäärä> l{};
    l[E::Kana] = p.m.OmatTarvikkeet[Tarvike::Hautomo] ? poikue(E::Kana, 20, 8) : poikue(E::Kana, 25, 7);
    l[E::Sika] = poikue(E::Sika, 30, 6);
    l[E::Kettu] = poikue(E::Kettu, 40, 4);
    l[E::Lammas] = poikue(E::Lammas, 50, 2);
    l[E::Nauta] = 1;
    l[E::Hevonen] = 1;
    return l;
}

bool uroksiaTaiSiementäjä(const Muuttujat& m)
{
    if (m.Työntekijät[TyöntekijäLaji::Siementäjä] > 0)
        return true;
    for (const auto& laji : m.Eläinmäärät)
        if (laji[G::Urokset] > 0)
            return true;
    return false;
}

} // namespace

void Vanhentuminen(Peli& p)
{
    const uint8_t kk = p.m.Kuukausi;
    if (kk % 2 == 1)
        ikäänny(p, E::Kana);
    if (kk % 3 == 1)
        for (E laji : {E::Lammas, E::Sika, E::Kettu})
            ikäänny(p, laji);
    if (kk == 1)
        for (E laji : {E::Nauta, E::Hevonen})
            ikäänny(p, laji);
    p.m.Käyrät.Eläimiä.push_back(toText(aikuisiaYhteensä(p.m)));
}

void Lisääntyminen(Peli& p)
{
    Muuttujat& m = p.m;
    namespace T = TyöntekijäLaji;
    const int32_t siementäjiä = m.Työntekijät[T::Siementäjä];
    const int16_t bonus = siementäjiä > 0 ? cint(std::floor(siementäjiä * 0.3) + 1 + m.Motivaatio[T::Siementäjä]) : 0;
    std::array<long long, EläinLaji::Lukumäärä> heitot{};
    for (const Lisääntymisrivi& r : lisääntymisrivit)
        heitot[r.laji] = arpa(p.rnd, r.arpa) - bonus - m.Eläinmäärät[r.laji][G::Naaraat] / r.naaraitaPerAskel;
    const long long päitä = eläimiäYhteensä(m);
    const double navetta = m.NavetanKoko;
    if (!(navetta > static_cast<double>(päitä)) && uroksiaTaiSiementäjä(m))
        p.ui.tapahtuma("Eläimesi ei voi lisääntyä tilanpuutteen vuoksi!");
    const auto poikue = poikueet(p);
    for (const Lisääntymisrivi& r : lisääntymisrivit) {
        auto& n = m.Eläinmäärät[r.laji];
        const bool tilaa = navetta > static_cast<double>(päitä + poikue[r.laji]);
        if (tilaa && heitot[r.laji] <= 1 && (n[G::Urokset] > 0 || siementäjiä > 0) && n[G::Naaraat] > 0)
            n[G::Vastasyntyneet] += static_cast<int32_t>(
                std::min<long long>(poikue[r.laji], tilaaRajaan(n[G::Vastasyntyneet], enintäänPäitä)));
    }
}

} // namespace vorna
