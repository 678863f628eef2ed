// The main window's readouts.
#include "core/mainwindow/readouts.h"

#include "core/animals/animal_tables.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <algorithm>
#include <array>
#include <limits>

namespace vorna {

namespace {

using L = TuoteLaji::Arvo;

// A store line: the product and the weight its stock carries in the load.
struct Kuormarivi {
    L tuote;
    double kerroin;
};
// The store's products in the order they are added up; feed and flour are not in the store.
constexpr std::array<Kuormarivi, 18> varastonTuotteet = {{
    {L::Maito, 1}, {L::Vaate, 1}, {L::Villa, 1}, {L::Kananmuna, 0.5}, {L::Lannoite, 1}, {L::Puu, 1},
    {L::Juusto, 1}, {L::Leipä, 1}, {L::Lauta, 1}, {L::Vihannes, 1}, {L::Liha, 1}, {L::Makkara, 1},
    {L::Leivos, 1}, {L::Vilja, 0.5}, {L::Marja, 1}, {L::Viini, 1}, {L::Turkki, 1}, {L::Hunaja, 1},
}};
// Feed and flour are the two kinds left out, so a product kind added or removed without a row here
// stops the build.
static_assert(varastonTuotteet.size() == TuoteLaji::Lukumäärä - 2);

// Rounds half to even and saturates: 2.5 gives 2, 3.5 gives 4, 3e10 gives the int32 maximum, and
// NaN gives 0.
int32_t rajattu32(double v)
{
    constexpr double ala = std::numeric_limits<int32_t>::min();
    constexpr double ylä = std::numeric_limits<int32_t>::max();
    // Only NaN is unequal to itself; it is caught here because std::clamp cannot order it.
    if (!(v == v))
        return 0;
    return static_cast<int32_t>(roundHalfEven(std::clamp(v, ala, ylä)));
}

} // namespace

double varastonSumma(const Muuttujat& m)
{
    double summa = 0;
    for (const Kuormarivi& r : varastonTuotteet)
        summa += static_cast<double>(m.Varasto[r.tuote]) * r.kerroin;
    return summa;
}

int32_t varastonKuorma(const Muuttujat& m) { return rajattu32(varastonSumma(m)); }

// E.g. 37 of 200 is 18.5, which rounds half to even to 18.
int32_t täyttöProsentti(double määrä, double koko) { return rajattu32(määrä / koko * 100); }

std::string lukemienRaha(float raha)
{
    if (auto suuri = rahaMiljoonina(raha))
        return *suuri;
    return toText(cllong(raha));
}

Lukemat PäivitäLukemat(Muuttujat& m)
{
    Lukemat l;
    l.Rahaz = lukemienRaha(m.Raha);
    l.Päiväz = toText(m.Päivä);
    l.Kuukausiz = toText(m.Kuukausi);
    l.Vuosiz = toText(m.Vuosi);
    l.Vuodenaikaz = m.Vuodenaika;

    // A gauge whose capacity is 0 or below gets no value this time, so its bar stays; the default
    // shows from the next update.
    if (m.VarastonKoko > 0)
        l.varasto = täyttöProsentti(varastonKuorma(m), m.VarastonKoko);
    else
        m.VarastonKoko = 100;

    if (m.SiilonKoko > 0) {
        if (m.Varasto[L::Rehu] < 0)
            m.Varasto[L::Rehu] = 0;
        l.siilo = täyttöProsentti(m.Varasto[L::Rehu], m.SiilonKoko);
    } else {
        m.SiilonKoko = 100;
    }

    if (m.NavetanKoko > 0) {
        const long long aikuiset = aikuisiaYhteensä(m);
        // With no adults the barn reads 0 without a division.
        l.navetta = aikuiset > 0 ? täyttöProsentti(static_cast<double>(aikuiset), m.NavetanKoko) : 0;
    } else {
        m.NavetanKoko = 10;
    }

    l.kunto = m.Kunto;
    return l;
}

// Open when the star system is off or when any star count but 0 is held.
bool tähtiLukkoAuki(const Muuttujat& m) { return !m.TähtiJärjestelmä || m.Tähdet != 0; }

Palkki mittarinPalkki(int korkeus, int32_t p)
{
    // E.g. height 80 at 37 %: 29.6 rounds to 30, top 50; at 150 % the 120 is clamped to 80, top 0.
    const long long h = std::clamp<long long>(roundHalfEven(static_cast<double>(korkeus) * p / 100), 0, korkeus);
    return {static_cast<int>(h), korkeus - static_cast<int>(h)};
}

} // namespace vorna
