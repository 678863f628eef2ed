// The monthly market drift and the market crashes.
#include "core/products/price_drift.h"

#include "core/products/product_tables.h"
#include "core/state/numerics.h"

#include <cmath>

namespace vorna {

namespace {

constexpr auto Rehu = TuoteLaji::Rehu;

// The last good that crashed, and whether a crashed good is held.
struct Romahdus {
    // Each crash overwrites it, products first and land last, so the news names the last good to
    // crash, held or not.
    std::string nimi;
    // Never reset within one KurssiMuutokset call: one held crashed good is enough for the news.
    bool uutinen = false;
};

float maaAla(const Muuttujat& m, MaaLaji::Arvo laji)
{
    switch (laji) {
    case MaaLaji::Metsä: return m.Metsä;
    case MaaLaji::Pelto: return m.Pelto;
    case MaaLaji::Joutomaa: return m.Joutomaa;
    default: return m.Laidunmaa;
    }
}

double askel(Random& rnd, double arvo, const KurssiRivi& rivi)
{
    // E.g. milk (leveys 3, siirto 1) with a change of 2 and a draw of 0.5: 1.5 + 2 - 1 = 2.5.
    return static_cast<double>(rnd.rnd()) * rivi.leveys + arvo - rivi.siirto;
}

void tuoteRomahdus(Muuttujat& m, TuoteLaji::Arvo k, Romahdus& r)
{
    int16_t& kurssi = m.Kurssi[k];
    // Before 1983 a feed change above 3 is cut to 3, below feed's crash limit of 5, so feed cannot
    // crash then.
    if (k == Rehu && m.Vuosi < rehuKattoVuoteen && kurssi > rehuKurssiKatto)
        kurssi = rehuKurssiKatto;
    const KurssiRivi& rivi = tuoteKurssit[k].kurssi;
    // A change equal to the limit stays; only one above it crashes.
    if (kurssi <= rivi.romahdusRaja)
        return;
    r.nimi = rivi.genetiivi;
    kurssi = 0;
    // Crashed feed still sets the name, but never the news flag.
    if (k != Rehu && m.Varasto[k] > 0)
        r.uutinen = true;
}

void maaRomahdus(Muuttujat& m, MaaLaji::Arvo laji, Romahdus& r)
{
    const KurssiRivi& rivi = maaKurssit[laji].kurssi;
    if (m.MaaKurssi[laji] <= rivi.romahdusRaja)
        return;
    r.nimi = rivi.genetiivi;
    m.MaaKurssi[laji] = 0;
    if (maaAla(m, laji) > 0)
        r.uutinen = true;
}

void tuoteLattia(Muuttujat& m, TuoteLaji::Arvo k)
{
    const TuoteKurssi& t = tuoteKurssit[k];
    int16_t& kurssi = m.Kurssi[k];
    switch (t.lattia) {
    case Lattia::Perus:
        if (checked16(m.PerusHinta[k] + kurssi) < 0)
            kurssi = 0;
        break;
    case Lattia::Raja:
        if (kurssi < t.lattiaRaja)
            kurssi = 0;
        break;
    case Lattia::Rehu:
        // The change becomes the limit itself, not what lifts the price to it: base 3, change -3
        // gives price 0, so the change becomes 1 and the price 4.
        if (checked16(m.PerusHinta[k] + kurssi) < t.lattiaRaja)
            kurssi = t.lattiaRaja;
        break;
    }
}

void kerroUutinen(Peli& p, const Romahdus& r)
{
    // In double: a float product could round the largest draw up to 5.
    const int numero = static_cast<int>(std::floor(static_cast<double>(p.rnd.rnd()) * 5.0)) + 1;
    p.ui.tapahtuma(r.nimi + " kurssi romahti!");
    p.ui.ponnahdus(std::string(romahdusKuva), romahdusUutinen(numero, r.nimi));
}

} // namespace

std::string romahdusUutinen(int numero, std::string_view nimi)
{
    std::string teksti(romahdusUutiset.at(static_cast<size_t>(numero - 1)));
    // The search resumes after the inserted name, so every "{N}" is replaced once and a name
    // holding "{N}" is not expanded again.
    for (size_t i = teksti.find("{N}"); i != std::string::npos; i = teksti.find("{N}", i + nimi.size()))
        teksti.replace(i, 3, nimi);
    return teksti;
}

void KurssiMuutokset(Peli& p)
{
    Muuttujat& m = p.m;
    for (TuoteLaji::Arvo k : kurssiArvontaJärjestys)
        m.Kurssi[k] = cint(askel(p.rnd, m.Kurssi[k], tuoteKurssit[k].kurssi));
    for (MaaLaji::Arvo laji : maaJärjestys)
        m.MaaKurssi[laji] = clng(askel(p.rnd, m.MaaKurssi[laji], maaKurssit[laji].kurssi));

    Romahdus romahdus;
    for (TuoteLaji::Arvo k : romahdusJärjestys)
        tuoteRomahdus(m, k, romahdus);
    for (MaaLaji::Arvo laji : maaJärjestys)
        maaRomahdus(m, laji, romahdus);
    // Checked once after all crashes, so a month shows at most one newspaper.
    if (romahdus.uutinen)
        kerroUutinen(p, romahdus);

    for (TuoteLaji::Arvo k : lattiaJärjestys)
        tuoteLattia(m, k);
    for (MaaLaji::Arvo laji : maaJärjestys)
        if (add32(m.MaaPerusHinta[laji], m.MaaKurssi[laji]) < maaKurssit[laji].lattia)
            m.MaaKurssi[laji] = 0;
}

} // namespace vorna
