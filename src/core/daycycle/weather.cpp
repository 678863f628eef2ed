// The day's weather.
#include "core/daycycle/weather.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/daycycle/day_values.h"
#include "core/state/numerics.h"
#include "core/state/paths.h"
#include "core/state/tables.h"

#include <algorithm>

namespace vorna {

namespace {

// Width of the day's temperature step by season; 0 for an unknown season.
int lämpötilanAskel(const std::string& vuodenaika)
{
    if (vuodenaika == "Talvi" || vuodenaika == "Kesä")
        return 5;
    if (vuodenaika == "Kevät")
        return 7;
    if (vuodenaika == "Syksy")
        return 4;
    return 0;
}

// Steps the temperature by floor(u × w) - 2. Summer and winter move -2..+2, spring -2..+4 and
// autumn -2..+1, so spring drifts warmer and autumn colder. The month's bounds then pull it back
// by 1..3.
void kävelePäivänLämpötila(Peli& p)
{
    Muuttujat& m = p.m;
    const int w = lämpötilanAskel(m.Vuodenaika);
    if (w == 0)
        p.ui.ilmoitusLaatikko("Vorna havaitsi virheen vuodenajan asetemuutoksessa!");
    else
        m.Lämpötila = checked16(m.Lämpötila + static_cast<long long>(nosto(p.rnd, w)) - 2);

    const int16_t x = static_cast<int16_t>(nosto(p.rnd, 3) + 1);
    if (m.Kuukausi < 1 || m.Kuukausi > 12) {
        p.ui.ilmoitusLaatikko("Ongelma säätilan tarkastuksessa. Tuntematon kuukausi");
        return;
    }
    // Month 1 maps to row 0. A temperature outside the row's range moves back by x, but one day
    // may not bring it inside.
    const LämpötilaRajat r = lämpötilaRajat[m.Kuukausi - 1];
    if (m.Lämpötila < r.ala)
        m.Lämpötila = checked16(m.Lämpötila + x);
    if (m.Lämpötila > r.ylä)
        m.Lämpötila = checked16(m.Lämpötila - x);
}

// Kinds 1..4 ignore temperature. Kind 5 and any other value pick a snow picture below zero and a
// rain picture otherwise.
int16_t päivänKuva(int16_t tyyppi, int16_t lämpötila)
{
    switch (tyyppi) {
    case 1: return SääKuva::Aurinkoinen;
    case 2: return SääKuva::Aurinkopuolipilvinen;
    case 3: return SääKuva::Aurinkopilvinen;
    case 4: return SääKuva::Pilvinen;
    case 5: return lämpötila < 0 ? SääKuva::Lumisateinen : SääKuva::Sadekuuro;
    default: return lämpötila < 0 ? SääKuva::Lumipyry : SääKuva::Sateinen;
    }
}

// Both tables are indexed by `SääTyyppi`, which `Keli` clamps to 1..6 beforehand. Kinds 1..3 add
// sunshine and kinds 4..6 add rain.
void kerryPäivänSää(Muuttujat& m)
{
    // Indexed by the weather kind 1..6.
    constexpr std::array<double, 7> aurinkoa = {0, 0.8, 0.4, 0.2, 0, 0, 0};
    constexpr std::array<double, 7> vettä = {0, 0, 0, 0, 0.2, 0.4, 0.8};
    if (aurinkoa[m.SääTyyppi] > 0)
        m.Aurinkoa = csng(m.Aurinkoa + aurinkoa[m.SääTyyppi]);
    if (vettä[m.SääTyyppi] > 0)
        m.Vettä = csng(m.Vettä + vettä[m.SääTyyppi]);
}

} // namespace

void Keli(Peli& p)
{
    Muuttujat& m = p.m;
    // Both accumulators fade by 8% each day before the day's share is added. A run of kind-1 days
    // therefore levels off at 0.8 / 0.08 = 10 sunshine.
    m.Aurinkoa = csng(m.Aurinkoa * 0.92);
    m.Vettä = csng(m.Vettä * 0.92);
    kävelePäivänLämpötila(p);

    // The kind steps by -2..+2 and is clamped into 1..6, the range the tables of `kerryPäivänSää`
    // need.
    m.SääTyyppi = std::clamp<int16_t>(checked16(m.SääTyyppi + static_cast<long long>(nosto(p.rnd, 5)) - 2), 1, 6);
    m.SäänKuva = päivänKuva(m.SääTyyppi, m.Lämpötila);
    if (nosto(p.rnd, 12) == 0 && m.Lämpötila > 15 && m.SääTyyppi > 1)
        m.SäänKuva = SääKuva::Ukkonen;
    // Hail is tested after thunder. On a kind-2 day above 15 degrees it replaces the thunder
    // picture when both draws hit.
    if (nosto(p.rnd, 25) == 0 && m.Lämpötila > 0 && m.Lämpötila < 30 && m.SääTyyppi < 3)
        m.SäänKuva = SääKuva::Raekuuro;
    kerryPäivänSää(m);
}

std::string sääKuvanTiedosto(int16_t kuva)
{
    if (kuva < 0 || kuva >= SääKuva::Lukumäärä)
        return {};
    std::string nimi = foldCase(sääKuvanNimi[kuva]);
    return "\\kuvat\\sää\\" + nimi + ".gif";
}

std::string sääKuvanTeksti(int16_t kuva)
{
    if (kuva < 0 || kuva >= SääKuva::Lukumäärä)
        return {};
    return std::string(sääKuvanKuvaus[kuva]);
}

std::string lämpötilanTeksti(int16_t lämpötila)
{
    return (lämpötila >= 0 ? "+" : "") + toText(lämpötila) + " °c";
}

// Warmth shades toward red and cold toward blue: +20 gives (225, 80, 40) and -10 gives (140, 90,
// 255). Each channel is clamped to 0..255.
Väri lämpötilanVäri(int16_t lämpötila)
{
    const int t = lämpötila;
    auto osa = [](int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); };
    if (t >= 0)
        return {osa(5 * t + 125), osa(120 - 2 * t), osa(2 * t)};
    return {osa(6 * t + 200), osa(3 * t + 120), osa(255 - 5 * t)};
}

} // namespace vorna
