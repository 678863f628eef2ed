// The buildings window's tiles and the month's panels of the standing buildings.
#include "core/buildings/tiles.h"

#include "core/buildings/building_tables.h"
#include "core/daycycle/daycycle_tables.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

namespace S = RakennusTyöSarake;

// Panel lines are joined with a carriage return and line feed, so every line the panel builders
// add ends with this pair.
constexpr const char* rivinVaihto = "\r\n";

// Money: two decimals, halves to even, no trailing zeros.
std::string raha(double x) { return toText(roundTo(x, 2)); }

// The day's bill of one building as the day step charges it at the unit prices `h`.
struct Arvio {
    // Both amounts are money for the building's current level: the factor times the level, the
    // difficulty term and the unit price.
    double sähkö = 0, vesi = 0;
};
// Multiplies the level, the building's bill factor, Vaikeustaso + 2 and the unit price; for
// example level 3, an electricity factor of 0.5, Vaikeustaso 1 and price 2 give 3 * 0.5 * 3 * 2 =
// 9 per day. A level of 0 gives a zero bill.
Arvio päivänLasku(const Muuttujat& m, int rakennus, Yksikköhinnat h)
{
    const Kulutus& k = rakennustenKulutus[rakennus];
    const int vaikeus = m.Vaikeustaso + 2;
    const uint8_t taso = m.Rakennus[rakennus];
    return {taso * k.sähkö * vaikeus * h.sähkö, taso * k.vesi * vaikeus * h.vesi};
}

// The bills of every day of the month so far.
Arvio arvio(const Muuttujat& m, int rakennus, Yksikköhinnat h)
{
    // m.Päivä is the days passed this month, so day 10 at 9 per day gives 90.
    const Arvio päivä = päivänLasku(m, rakennus, h);
    return {päivä.sähkö * m.Päivä, päivä.vesi * m.Päivä};
}

double brutto(const Muuttujat& m, const RakennusRivi& r)
{
    // The row's income kind picks the month's counter; a sales building adds up the month's sales
    // of its listed products.
    switch (r.tuotto) {
    case Tuotto::Ratsastus: return m.RatsastusTulot;
    case Tuotto::Pakkaus: return m.PakkaamonTuotto;
    case Tuotto::Myynnit: {
        float g = 0;
        // A negative product index marks an unused entry and adds nothing.
        for (int8_t t : r.tuotteet)
            if (t >= 0)
                g += m.KuukausiMyynnit[t];
        return g;
    }
    case Tuotto::Ei: break;
    }
    return 0;
}

int32_t palkat(const Muuttujat& m, const RakennusRivi& r)
{
    // A row with a negative worker kind pays no wages; otherwise the wage of that kind times its
    // head count.
    return r.työntekijä < 0 ? 0 : mul32(m.Palkka[r.työntekijä], m.Työntekijät[r.työntekijä]);
}

// The bill lines of the building's factors: a factor of none has no line.
std::string laskut(const RakennusRivi& r, const Arvio& a)
{
    const Kulutus& k = rakennustenKulutus[r.rakennus];
    std::string s;
    if (k.sähkö > 0)
        s += "Sähkölasku arvio : " + raha(a.sähkö) + rivinVaihto;
    if (k.vesi > 0)
        s += "Arvioitu vesilasku: " + raha(a.vesi) + rivinVaihto;
    return s;
}

std::string rehutehdas(const Muuttujat& m, const RakennusRivi& r, const Arvio& a)
{
    const uint8_t l = m.Rakennus[r.rakennus];
    // The daily maximum grows with the cube of the level: level 2 gives 2*2*2 + 9 = 17.
    std::string s = "Max tuotantomäärä :" + toText(l * l * l + 9) + "/päivä" + rivinVaihto;
    // Below one unit of feed made this month, the panel shows the no-production line instead of
    // the grain and feed figures.
    if (m.RehuaTuotettu < 1) {
        s += "Ei tuotantoa tässä kuussa";
        s += rivinVaihto;
    } else {
        s += "Käyttänyt viljaa: " + toText(m.ViljaaKäytetty) + rivinVaihto + "Tuottanut rehua: "
            + toText(m.RehuaTuotettu) + rivinVaihto;
    }
    return s + laskut(r, a) + "Yhteiskulutus : -" + raha(a.sähkö + a.vesi) + " /kk";
}

// The packing plant's electricity: its level's share and, unscaled, the conveyor's.
std::string pakkaamo(const Muuttujat& m, const RakennusRivi& r, Yksikköhinnat h)
{
    const auto hihna = std::find_if(tarvikkeidenKulutus.begin(), tarvikkeidenKulutus.end(),
                                    [](const TarvikkeenKulutus& t) { return t.tarvike == Tarvike::PakkaamonLiukuhihna; });
    // The conveyor adds its own daily electricity only when the farm owns it, without the level,
    // difficulty or unit price that päivänLasku applies.
    const double c = m.OmatTarvikkeet[Tarvike::PakkaamonLiukuhihna] ? hihna->kulutus.sähkö : 0;
    const double p = (c + päivänLasku(m, r.rakennus, h).sähkö) * m.Päivä;
    // The bill is rounded to two decimals, then converted to a whole number and added to the wages
    // before it is taken off the income.
    const int32_t sähkö = clng(roundTo(p, 2));
    return "Bruttotuotto :" + raha(m.PakkaamonTuotto) + "/kk" + rivinVaihto + "Max tuotanto/kk : "
        + toText(m.PakkaamoMaxTuotanto) + rivinVaihto + "Tuotelaatu : " + toText(m.PakkaamoLaatu * 100.0f) + " %"
        + rivinVaihto + "Sähkölasku arvio : " + raha(p) + rivinVaihto + "Nettotuotto : "
        + raha(m.PakkaamonTuotto - static_cast<double>(add32(palkat(m, r), sähkö))) + " /kk";
}

std::string tuotto(const Muuttujat& m, const RakennusRivi& r, const Arvio& a)
{
    const double g = brutto(m, r);
    std::string s = "Bruttotuotto :" + raha(g) + "/kk" + rivinVaihto + laskut(r, a);
    // A seasonal panel in winter stops after the bills, so it shows no net line.
    if (r.paneeli == Paneeli::Kausi && m.Vuodenaika == "Talvi")
        return s;
    s += "Nettotuotto : " + raha(g - palkat(m, r) - a.sähkö - a.vesi) + " /kk";
    if (r.rakennus == RakennusLaji::Marjatarha)
        s += rivinVaihto; // the berry garden's panel alone ends its net line
    return s;
}

void kapasiteetinTiili(RakennusValinta& v, const RakennusRivi& r)
{
    // Rows without a building start at their first listed amount with "+" and "-" enabled, so the
    // player can step the amount.
    v.määrä = r.määrät[0];
    v.määräNapit = true;
    v.laajennusNäkyy = false;
    v.info = std::string(r.kuvaus);
    v.tuotantoNäkyy = false;
    v.Tuote1.clear();
    v.Tuote2.clear();
}

std::string tuotekuva(std::string_view tiedosto) { return "/Kuvat/Tuotteet/" + std::string(tiedosto); }

void rakennuksenTiili(Muuttujat& m, RakennusValinta& v, const RakennusRivi& r, int kohde, Yksikköhinnat h)
{
    const bool tuotanto = r.tuotanto >= 0;
    const bool kesken = m.Rakennustyö[kohde][S::PäiviäJäljellä] > 0;
    // For the bee garden the order note is set before the level is checked, so a standing bee
    // garden with an order under way still shows its month's panel; other buildings get the note
    // last and it replaces the panel.
    const bool mehiläiset = r.rakennus == RakennusLaji::Mehiläistarha; // tests its order first
    if (!tuotanto) {
        v.tuotantoNäkyy = false;
        v.Tuote1.clear();
        v.Tuote2.clear();
    }
    v.info = std::string(r.kuvaus);
    if (mehiläiset && kesken)
        v.info = std::string(tilausAnnettu);
    const uint8_t taso = m.Rakennus[r.rakennus];
    if (taso > 0) {
        if (tuotanto) {
            // The stored rate is in percent and the slider runs 0..10, so the rate is divided by
            // ten and rounded half to even: 75 gives 8 and 65 gives 6.
            const int arvo = static_cast<int>(roundHalfEven(m.TuotantoTaso[r.tuotanto] * 0.1));
            // The change handler runs only when the value differs, so an unchanged slider stores
            // nothing.
            if (arvo != v.Rakennus_Tuotanto)
                Rakennus_Tuotanto_Change(m, v, arvo);
            // The percent text is rebuilt from the slider: slider 8 shows 80.
            v.Prosentti = toText(checked16(10LL * v.Rakennus_Tuotanto));
            v.tuotantoNäkyy = true;
            v.Tuote1 = tuotekuva(r.raaka);
            v.Tuote2 = tuotekuva(r.jaloste);
        }
        v.info = rakennuksenPaneeli(m, kohde, h);
        v.laajennusNäkyy = true;
        v.Command2 = "Laajenna";
        v.Laajennus = toText(taso) + " / 5";
        // The next level costs (level + 1) * 0.75 times the row's base price, which tiili set
        // before this call: at level 2 a base of 1000 becomes 2250.
        v.YksikköHinta = static_cast<float>(std::abs((taso + 1) * 0.75) * v.YksikköHinta);
        // Level 5 is the top, so the order button is disabled there.
        v.tilausKäytössä = taso < 5;
    } else {
        v.laajennusNäkyy = false;
        v.Command2 = "Rakenna";
        if (tuotanto) {
            v.tuotantoNäkyy = false;
            v.Tuote1.clear();
            v.Tuote2.clear();
            m.TuotantoTaso[r.tuotanto] = 100; // a new building starts at the full rate
        }
    }
    if (kesken && !mehiläiset)
        v.info = std::string(tilausAnnettu);
    v.määrä = 1;
    // A building is ordered one level at a time, so the amount stays at 1 with its buttons
    // disabled.
    v.määräNapit = false;
}

void tiili(Peli& p, RakennusValinta& v, int kohde, Yksikköhinnat h)
{
    const RakennusRivi& r = rakennusRivit[kohde];
    SoitaWav(p, "siirto");
    // The name and base price are set before either branch, because rakennuksenTiili scales
    // YksikköHinta from this base.
    v.Kohde = std::string(r.nimi);
    v.YksikköHinta = r.hinta;
    v.tilausKäytössä = true;
    if (r.rakennus < 0)
        kapasiteetinTiili(v, r);
    else
        rakennuksenTiili(p.m, v, r, kohde, h);
    // Direction 0 only works out the build days for the chosen amount; the price shown is then set
    // to one unit's price.
    LaskeLaajennus(p, v, 0);
    v.hinta = v.YksikköHinta;
    PäivitäRaha(p);
}

} // namespace

std::string rakennuksenPaneeli(const Muuttujat& m, int kohde, Yksikköhinnat h)
{
    const RakennusRivi& r = rakennusRivit[kohde];
    // Every building panel starts with the row's heading and an empty line.
    std::string s = std::string(r.otsikko) + rivinVaihto + rivinVaihto;
    const Arvio a = arvio(m, r.rakennus, h);
    switch (r.paneeli) {
    case Paneeli::Rehutehdas: return s + rehutehdas(m, r, a);
    case Paneeli::Pakkaamo: return s + pakkaamo(m, r, h);
    case Paneeli::Tavallinen:
    case Paneeli::Kausi: return s + tuotto(m, r, a);
    // Capacity rows have no month's panel and fall back to the row's description.
    case Paneeli::Kapasiteetti: break;
    }
    return std::string(r.kuvaus);
}

void valitseRakennus(Peli& p, RakennusValinta& v, int kohde, Yksikköhinnat h)
{
    // The whole selection runs inside `vartioitu`, with this place text naming where it ran.
    vartioitu(p, "Rakennukset. Rakennuksen valinnassa.", [&] { tiili(p, v, kohde, h); });
}

} // namespace vorna
