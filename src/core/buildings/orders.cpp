// The buildings window's rules: amounts, days, orders, status labels, locks and rates.
#include "core/buildings/orders.h"

#include "core/buildings/building_tables.h"
#include "core/daycycle/construction.h"
#include "core/daycycle/daily_bills.h"
#include "core/mainwindow/sound.h"
#include "core/state/error_reporter.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

namespace vorna {

namespace {

namespace S = RakennusTyöSarake;

// Both `PäiviäJäljellä` and `Lisäys` in a slot are 16-bit, so an order may bring neither above
// this value.
constexpr int16_t suurinTyö = 32767; // the slot fields are 16-bit

// Barn, silo and store are the only rows whose `rakennus` is negative.
bool kapasiteetti(const RakennusRivi& r) { return r.rakennus < 0; }

// The index of the amount among the row's steps; -1 when it is none of them.
int askel(const RakennusRivi& r, int32_t määrä)
{
    // Zero steps are skipped, so an amount of 0 never counts as a step.
    for (size_t i = 0; i < r.määrät.size(); ++i)
        if (r.määrät[i] != 0 && r.määrät[i] == määrä)
            return static_cast<int>(i);
    return -1;
}

// One step up or down among the row's amounts, with the price of the new amount. An amount at
// the end of its range stays, and so does its price.
void askella(RakennusValinta& v, const RakennusRivi& r, int suunta)
{
    const int i = askel(r, v.määrä);
    // An amount that is not a step (`i` = -1), the last step, or a step followed by zero is left
    // as it is. A silo at 1000 cannot go higher, and a building at 1 cannot move either way.
    const int uusi = i + (suunta > 0 ? 1 : -1);
    if (i < 0 || uusi < 0 || uusi >= static_cast<int>(r.määrät.size()) || r.määrät[uusi] == 0)
        return;
    v.määrä = r.määrät[uusi];
    // The price scales with the amount relative to the first step: a silo raised from 50 to 500
    // costs 500 / 50 = 10 times `YksikköHinta`.
    v.hinta = v.YksikköHinta * static_cast<float>(v.määrä / r.määrät[0]);
}

void kestoPäivät(Peli& p, RakennusValinta& v, const RakennusRivi& r, int kohde)
{
    const int i = askel(r, v.määrä);
    if (!kapasiteetti(r)) {
        v.Kesto = v.määrä * r.kertoimet[0];
        return;
    }
    // For capacity rows each amount step has its own factor: a silo of 1000 takes 1000 × 0.2 = 200
    // days.
    if (i >= 0) {
        v.Kesto = v.määrä * r.kertoimet[i];
    } else {
        // A guard: the buttons only ever give the amounts of the table.
        if (r.nimi == "Siilo")
            p.ui.ilmoitusLaatikko("Tuntematon määrä kertoimelle!");
        else if (r.nimi == "Varasto")
            p.ui.ilmoitusLaatikko("Tuntematon määrä kertoimelle! " + toText(v.määrä));
        v.Kesto = 0;
    }
    // Only capacity rows get here, and they may be ordered while an order is running. The added
    // order takes half the days after they are rounded to a whole number, so 150 becomes 75.
    if (p.m.Rakennustyö[kohde][S::PäiviäJäljellä] >= 1) // an order added to a running one
        v.Kesto = static_cast<double>(clng(v.Kesto) / 2);
}

void kieltäydy(Peli& p, const std::string& teksti)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, teksti);
}

std::string rahaLoppuu(const Muuttujat& m, const RakennusValinta& v)
{
    return "Rahasi eivät riitä!\n\nRahatilanteesi on " + toText(m.Raha) + "\nRakennus maksaa " + toText(v.hinta)
        + "\nSinulta puuttuu " + toText(static_cast<double>(v.hinta) - static_cast<double>(m.Raha));
}

std::string lukitusIlmoitus(const Muuttujat& m)
{
    std::string t = "Et voi rakentaa lukittua rakennusta!\n";
    if (m.Tähdet != 0)
        t += "Tilasi on vasta " + toText(m.Tähdet) + " tähden tila ja tämän takia kohde on lukittu.";
    else
        t += "Et ole saavuttanut vielä yhtään tähteä tilallesi ja tämän takia kohde on lukittu.";
    return t + "Laajentamalla tilaasi saavutat tarvittavat tähdet, jotta saat poistettua lukituksen.";
}

// `RakennusKesken`: the building's order is still running.
void RakennusKesken(Peli& p, RakennusValinta& v)
{
    v.info = "Rakennus on parhaimmillaan rakenteilla. Voit nopeuttaa rakennuksen valmistumista hankkimalla "
             "lautatavaraa rakennukselle.";
    kieltäydy(p,
              "Olet jo antanut työmääräyksen laajentaa rakennustasi!\n\n"
              "Et voi laajentaa enempää, kunnes edellinen laajennus on valmis.\n"
              "Kun päivät ovat kuluneet nollaan, on rakennus valmis ja voit taas aloittaa laajentamisen.\n"
              "Huomioi, että lautojen toimittaminen rakennukselle nopeuttaa prosessia.\n");
}

// The checks of a processing building; true when it may be ordered.
bool rakennuksenEhdot(Peli& p, RakennusValinta& v, const RakennusRivi& r, int kohde)
{
    // The checks run in this order: pasture for the horse stable, then the star lock, then a
    // running order. The first one that fails gives the only notice.
    if (r.rakennus == RakennusLaji::Hevostalli && p.m.Laidunmaa == 0) {
        kieltäydy(p, "Et voi rakentaa hevostallia!\n\nSinulla ei ole laidunaluetta hevosille.\n"
                     "Hevostallisi rakennetaan laitumelle ja tarvitset siihen laidunaluetta.");
        return false;
    }
    if (lukittu(p.m, kohde)) {
        // Unlike the other refusals, the lock notice plays no error sound.
        Ilmoita(p, lukitusIlmoitus(p.m));
        return false;
    }
    if (p.m.Rakennustyö[kohde][S::PäiviäJäljellä] >= 1) {
        RakennusKesken(p, v);
        return false;
    }
    return true;
}

bool tilaa(Peli& p, RakennusValinta& v)
{
    Muuttujat& m = p.m;
    // Cash is checked before the slot is known. Every later refusal comes after the "siirto"
    // sound, so those refusals play two sounds.
    if (v.hinta > m.Raha) {
        kieltäydy(p, rahaLoppuu(m, v));
        return false;
    }
    SoitaWav(p, "siirto");
    const int kohde = rakennusNimellä(v.Kohde);
    if (kohde < 0) {
        p.ui.ilmoitusLaatikko("Valittua rakennusta ei jostain syystä löyty!!");
        return false;
    }
    const RakennusRivi& r = rakennusRivit[kohde];
    // Capacity rows skip the checks for pasture, locks and a running order, so they can be
    // extended again while they are under construction.
    if (!kapasiteetti(r) && !rakennuksenEhdot(p, v, r, kohde))
        return false;
    if (!mahtuuTyömaalle(m, v)) {
        kieltäydy(p, "Urakka on liian suuri!\n\nRakennustyön kesto ja laajennuksen määrä voivat olla "
                     "enintään 32767. Odota, että nykyinen laajennus valmistuu, tai valitse pienempi määrä.");
        return false;
    }
    auto& työ = m.Rakennustyö[kohde];
    // The size cap counts the current size, the growth already ordered, and this order together.
    if (kapasiteetti(r)
        && static_cast<double>(kapasiteetinKoko(m, kohde)) + työ[S::Lisäys] + v.määrä > enintäänKokoa) {
        kieltäydy(p, "Urakka on liian suuri!\n\nNavetan, siilon ja varaston koko voi olla enintään "
                         + toText(static_cast<long long>(enintäänKokoa)) + ". Valitse pienempi määrä.");
        return false;
    }
    // Days and amount are added to any running order, each rounded by `cint`.
    työ[S::PäiviäJäljellä] = cint(työ[S::PäiviäJäljellä] + v.Kesto);
    työ[S::Lisäys] = cint(työ[S::Lisäys] + static_cast<double>(v.määrä));
    // Ordering the packing plant resets its capacity to 1000 and its quality to 0.1 at once,
    // before it is finished.
    if (r.rakennus == RakennusLaji::Pakkaamo) {
        m.PakkaamoMaxTuotanto = 1000;
        m.PakkaamoLaatu = 0.1f;
    }
    lisää(m.Raha, -static_cast<double>(v.hinta));
    // A tenth of the price is added to tax deductions: 12000 adds 1200.
    m.Verovähennykset = add32(m.Verovähennykset, checked32(vbIntDiv(v.hinta, 10)));
    v.info = std::string(tilausAnnettu);
    PäivitäRaha(p);
    // Recomputes the days for the same amount now that a running order exists. For capacity rows
    // the next order shows half the days, such as 75 instead of 150 for a silo of 500.
    LaskeLaajennus(p, v, 0);
    return true;
}

} // namespace

// Electricity and water unit prices at the given temperature, narrowed to float.
Yksikköhinnat yksikköhinnat(int16_t lämpötila)
{
    return {static_cast<float>(sähkönYksikköhinta(lämpötila)), static_cast<float>(vedenYksikköhinta(lämpötila))};
}

bool lukittu(const Muuttujat& m, int kohde)
{
    // Locks apply only while the star system is in use. Capacity rows need 0 stars.
    return m.TähtiJärjestelmä && m.Tähdet < rakennusRivit[kohde].tähdet;
}

std::array<RakennuksenTila, RakennusTyöKohde::Lukumäärä> rakennustenTilat(const Muuttujat& m)
{
    std::array<RakennuksenTila, RakennusTyöKohde::Lukumäärä> tilat{};
    for (int i = 0; i < RakennusTyöKohde::Lukumäärä; ++i) {
        const int16_t päivät = m.Rakennustyö[i][S::PäiviäJäljellä];
        // Days left become a label such as "12päivää", with no space. A slot with no days and no
        // lock keeps the value-initialised entry.
        if (päivät != 0)
            tilat[i] = {true, toText(päivät) + "päivää", false};
        // A lock replaces the days label, even while an order is running.
        if (lukittu(m, i))
            tilat[i] = {true, "Lukittu", true};
    }
    return tilat;
}

void Rakennus_Tuotanto_Change(Muuttujat& m, RakennusValinta& v, int arvo)
{
    v.Rakennus_Tuotanto = arvo;
    // The slider value is in tenths: 7 gives "70". The percent text is updated for every row.
    const int16_t prosentti = checked16(10LL * arvo);
    v.Prosentti = toText(prosentti);
    const int kohde = rakennusNimellä(v.Kohde);
    // Only buildings with a production level store it, as a byte through `checkedByte`.
    if (kohde >= 0 && rakennusRivit[kohde].tuotanto >= 0)
        m.TuotantoTaso[rakennusRivit[kohde].tuotanto] = checkedByte(prosentti);
}

void LaskeLaajennus(Peli& p, RakennusValinta& v, int suunta)
{
    const int kohde = rakennusNimellä(v.Kohde);
    // An unknown building leaves the amount, price and days as they are.
    if (kohde < 0)
        return;
    vartioitu(p, "Rakennukset. Laajennuksen laskussa.", [&] {
        const RakennusRivi& r = rakennusRivit[kohde];
        // Direction 0 only recomputes the days for the amount as it stands.
        if (suunta != 0)
            askella(v, r, suunta);
        kestoPäivät(p, v, r, kohde);
    });
}

bool mahtuuTyömaalle(const Muuttujat& m, const RakennusValinta& v)
{
    const int kohde = rakennusNimellä(v.Kohde);
    // An unknown building counts as fitting, so `tilaa` reaches its own lookup and reports it
    // there.
    if (kohde < 0)
        return true;
    const auto& työ = m.Rakennustyö[kohde];
    // The days are rounded half-even before the comparison. 32700 days left plus an order of 100
    // gives 32800, which is refused.
    return roundHalfEven(työ[S::PäiviäJäljellä] + v.Kesto) <= suurinTyö
        && static_cast<long long>(työ[S::Lisäys]) + v.määrä <= suurinTyö;
}

bool Rakenna(Peli& p, RakennusValinta& v)
{
    bool tilattu = false;
    // Returns true only when `tilaa` placed the order and the body finished under `vartioitu`.
    vartioitu(p, "Rakennukset. Rakennettaessa.", [&] { tilattu = tilaa(p, v); });
    return tilattu;
}

} // namespace vorna
