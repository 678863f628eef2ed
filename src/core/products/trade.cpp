// The products window's info box and its trades.
#include "core/products/trade.h"

#include "core/mainwindow/sound.h"
#include "core/products/booking.h"
#include "core/products/prices.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"

#include <cmath>

namespace vorna {

namespace {

// Backs the products window's info box. Selecting a product copies its prices and stock from the
// record into a TuoteValinta. The sell and buy commands then work on those shown numbers instead
// of recomputing them, and write stock, cash and sales totals back into the record. The trades
// find the product again by the box's name through tuoteNimellä, so a box never filled gives -1
// and no stock is touched. The two handlers at the end wrap selection and trades in the error
// report, and clear negative stocks after a completed trade.
constexpr auto Rehu = TuoteLaji::Rehu;

// A whole number halved: rounded (halves to even), then divided by 2 toward zero.
double puolita(double x) { return static_cast<double>(clng(x) / 2); }

// The packing plant earns its share of a sale while this month's packed amount is below its
// capacity; the sale that crosses the capacity counts in full.
void pakkaamonOsuus(Muuttujat& m, double arvo, double määrä)
{
    // The test comes before booking, so a sale that starts below capacity books both its value and
    // its amount. Once PakattuKk reaches PakkaamoMaxTuotanto, no later sale earns anything.
    // Example: capacity 1000, packed 900, quality 0.1; a sale worth 500 of 300 units books 50 and
    // leaves packed at 1200.
    if (m.PakattuKk < m.PakkaamoMaxTuotanto) {
        kirjaa(m.PakkaamonTuotto, arvo * static_cast<double>(m.PakkaamoLaatu));
        kirjaa(m.PakattuKk, määrä);
    }
}

// Books one sale three ways: into the product's month column, the running sales total and the
// cash. A negative k skips only the month column, so the money is still credited.
void myyntiTuloihin(Muuttujat& m, int k, double arvo)
{
    if (k >= 0)
        kirjaa(m.KuukausiMyynnit[k], arvo);
    kirjaa(m.Myynnit, arvo);
    kirjaa(m.Raha, arvo);
}

void kieltäydy(Peli& p, const std::string& teksti)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, teksti);
}

// Fertilizer always shows the manure option. Boards show the board option only while at least one
// carpenter is hired. Every other product hides the box.
void näytäLisäasetus(const Muuttujat& m, TuoteLisäasetus& l, TuoteLaji::Arvo k)
{
    // Cleared first, so any product not matched below ends hidden. Each match replaces the whole
    // struct and takes the tick from the record's current setting.
    l.näkyvä = false;
    if (k == TuoteLaji::Lannoite) {
        l = {true, std::string(lannoiteOtsikko), m.KäytäLannoitetta};
    } else if (k == TuoteLaji::Lauta && m.Työntekijät[TyöntekijäLaji::Kirvesmies] > 0) {
        l = {true, std::string(lautaOtsikko), m.KäytäLautoja};
    }
}

} // namespace

ValinnanTekstit valinnanTekstit(const TuoteValinta& v)
{
    std::string aika = toText(v.vAika);
    // Only a positive modifier gets an explicit plus. For example, 5 shows as "+5", while -3 and 0
    // keep toText's own form.
    if (v.vAika > 0)
        aika = "+" + aika;
    return {v.tuote, toText(v.hinta), toText(v.kurssi), aika, toText(v.yhinta), toText(v.kpl),
            toText(v.Yhthinta)};
}

int tuoteNimellä(const std::string& nimi)
{
    for (int k = 0; k < TuoteLaji::Lukumäärä; ++k)
        if (nimi == tuotteenNimi[k])
            return k;
    return -1;
}

void nollaaNegatiivisetVarastot(Muuttujat& m)
{
    for (float& v : m.Varasto)
        if (v < 0)
            v = 0;
}

std::string varastonTeksti(const Muuttujat& m, TuoteLaji::Arvo k)
{
    if (k == Rehu)
        return toText(roundHalfEven(m.Varasto[k]));
    return toText(m.Varasto[k]);
}

void valitseTuote(Peli& p, TuoteValinta& v, TuoteLaji::Arvo k)
{
    SoitaWav(p, "siirto");
    const Muuttujat& m = p.m;
    v.tuote = tuotteenNimi[k];
    v.hinta = m.PerusHinta[k];
    v.kurssi = m.Kurssi[k];
    v.vAika = vuodenaikaLisä(k, m.Vuodenaika);
    v.yhinta = yksikköHinta(m, k);
    v.myyKäytössä = true;
    // Buying is offered only for feed; selling is enabled for every product.
    v.ostaKäytössä = k == Rehu;
    näytäLisäasetus(m, v.lisäasetus, k);
    if (k == Rehu) {
        // For feed the box shows free silo room instead of stock. For example, silo 150 and stock
        // 40.5 give room 109.5, shown as 110 (halves to even). The total is the unit price times
        // the unrounded room, rounded.
        const float tila = m.SiilonKoko - m.Varasto[Rehu];
        v.kpl = csng(roundHalfEven(tila));
        v.Yhthinta = roundHalfEven(v.yhinta * static_cast<double>(tila));
        // A negative room (stock above the silo size) or a negative unit price makes the total
        // negative. It is clamped to 0, so OstaRehua then stops at its zero check.
        if (v.Yhthinta < 0)
            v.Yhthinta = 0;
    } else {
        v.kpl = m.Varasto[k];
        v.Yhthinta = varastonArvo(m, k);
    }
    PäivitäRaha(p);
}

// The tick is stored in the box and in the record. The caption picks the record flag, so a box
// still showing its initial caption writes nothing to the record.
void TuotelisäasetusKlikki(Muuttujat& m, TuoteValinta& v, bool valittu)
{
    v.lisäasetus.valittu = valittu;
    if (v.lisäasetus.otsikko == lannoiteOtsikko)
        m.KäytäLannoitetta = valittu;
    else if (v.lisäasetus.otsikko == lautaOtsikko)
        m.KäytäLautoja = valittu;
}

bool MyyKaikki(Peli& p, TuoteValinta& v)
{
    SoitaWav(p, "siirto");
    Muuttujat& m = p.m;
    if (v.Yhthinta < 0)
        v.Yhthinta = 0;
    // Feed is recognised by name because its view holds silo room, not stock, in kpl and Yhthinta.
    // Its sale is priced from the record's exact stock instead.
    if (v.tuote == tuotteenNimi[Rehu]) {
        // Feed earns nothing at the packing plant.
        myyntiTuloihin(m, Rehu, v.yhinta * static_cast<double>(m.Varasto[Rehu]));
        m.Varasto[Rehu] = 0;
        // Reselecting sets the box's name, flags and option box for feed. The numbers it fills are
        // zeroed just below.
        valitseTuote(p, v, Rehu);
    } else {
        // Other products sell at the box's shown total. A name that is no product still credits
        // cash and sales but zeroes no stock.
        const int k = tuoteNimellä(v.tuote);
        const double arvo = v.Yhthinta;
        if (k >= 0)
            m.Varasto[k] = 0;
        myyntiTuloihin(m, k, arvo);
        // The amount counted at the packing plant is the shown stock kpl.
        pakkaamonOsuus(m, arvo, v.kpl);
    }
    // With the numbers zeroed, a second click books a sale of 0.
    v.Yhthinta = v.hinta = v.kurssi = v.yhinta = 0;
    v.kpl = 0;
    PäivitäRaha(p);
    return true;
}

bool MyyPuolet(Peli& p, TuoteValinta& v)
{
    SoitaWav(p, "siirto");
    Muuttujat& m = p.m;
    if (v.Yhthinta < 0)
        v.Yhthinta = 0;
    if (v.tuote == tuotteenNimi[Rehu]) {
        // An empty feed store stops silently with nothing changed.
        if (m.Varasto[Rehu] == 0)
            return false;
        // The kept half equals the sold half: an odd kilogram and any fraction are lost.
        const double puolet = puolita(m.Varasto[Rehu]);
        myyntiTuloihin(m, Rehu, v.yhinta * puolet);
        m.Varasto[Rehu] = csng(puolet);
        valitseTuote(p, v, Rehu);
    } else {
        // A zero unit price, as in a box never filled, stops silently.
        if (v.yhinta == 0)
            return false;
        const int k = tuoteNimellä(v.tuote);
        // Half the shown total and half the shown stock, each rounded and then halved: total 101
        // gives 50, and kpl 7 gives 3.
        const double arvo = puolita(v.Yhthinta);
        pakkaamonOsuus(m, arvo, puolita(v.kpl));
        myyntiTuloihin(m, k, arvo);
        if (k >= 0) {
            // The record's stock is halved on its own with the same rounding. The box then shows
            // that stock and its value at the unit price, unrounded.
            m.Varasto[k] = csng(puolita(m.Varasto[k]));
            v.kpl = m.Varasto[k];
            v.Yhthinta = v.yhinta * static_cast<double>(m.Varasto[k]); // a negative total stays
        }
    }
    PäivitäRaha(p);
    return true;
}

bool OstaRehua(Peli& p, TuoteValinta& v)
{
    SoitaWav(p, "siirto");
    Muuttujat& m = p.m;
    // A zero total stops silently before the feed check. This covers a full silo (room 0) and a
    // box zeroed by an earlier trade.
    if (v.Yhthinta == 0)
        return false;
    if (v.tuote != tuotteenNimi[Rehu]) {
        kieltäydy(p, "Et voi ostaa, kuin rehua");
        return false;
    }
    const double hinta = v.yhinta; // as the box shows it
    const float tila = m.SiilonKoko - m.Varasto[Rehu];
    // The cost of filling the free room at the shown unit price: for example, room 100 at 2.5
    // costs 250.
    const float kulu = csng(hinta * static_cast<double>(tila));
    if (kulu > m.Raha) {
        // Short of cash: if not even one kilogram is affordable, the purchase is refused.
        // Otherwise only whole kilograms are bought.
        if (hinta > m.Raha) {
            kieltäydy(p, "Rahatilanteesi on " + toText(m.Raha) + ". Sinulla ei ole varaa");
            return false;
        }
        // What the cash pays for, in whole kilograms; the remainder is spent as well.
        const double kiloa = std::floor(static_cast<double>(m.Raha) / hinta);
        kirjaa(m.Varasto[Rehu], kiloa);
        m.Raha = 0;
        // Worked: cash 100 at price 3 buys floor(33.3) = 33 kg and books 99 against sales, while
        // the cash drops the full 100 to 0.
        kirjaa(m.Myynnit, -kiloa * hinta);
        kirjaa(m.KuukausiMyynnit[Rehu], -kiloa * hinta);
    } else if (m.Varasto[Rehu] >= m.SiilonKoko) {
        kieltäydy(p, "Sinulla ei ole tilaa siilossa");
        return false;
    } else {
        kirjaa(m.Raha, -kulu);
        kirjaa(m.Myynnit, -kulu);
        kirjaa(m.KuukausiMyynnit[Rehu], -kulu);
        // The stock is set to the silo size rather than increased by the room, so it ends exactly
        // at capacity.
        m.Varasto[Rehu] = m.SiilonKoko;
    }
    // Zeroing the box makes a repeated click stop at the zero check.
    v.Yhthinta = v.hinta = v.kurssi = v.yhinta = 0;
    PäivitäRaha(p);
    return true;
}

void tiilenValinta(Peli& p, TuoteValinta& v, TuoteLaji::Arvo k)
{
    vartioitu(p, "Tuotteet. Tuotteen valinnassa.", [&] { valitseTuote(p, v, k); });
}

bool kaupankäynti(Peli& p, TuoteValinta& v, KauppaKomento kauppa)
{
    // If the trade does not return normally, valmis stays false, so negative stocks are cleared
    // only after a trade that returned true.
    bool valmis = false;
    vartioitu(p, "Tuotteet. Kaupankäynnissä.", [&] { valmis = kauppa(p, v); });
    if (valmis)
        nollaaNegatiivisetVarastot(p.m);
    return valmis;
}

} // namespace vorna
