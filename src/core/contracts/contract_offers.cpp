// The contracts window's rules: offers, accepting, rejecting, the own contracts and cancelling.
#include "core/contracts/contract_offers.h"

#include "core/contracts/contract_tables.h"
#include "core/contracts/contracts.h"
#include "core/daycycle/day_values.h"
#include "core/mainwindow/sound.h"
#include "core/products/prices.h"
#include "core/state/numerics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vorna {

namespace {

constexpr const char* yhteydessä =
    "Olet yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.";
constexpr const char* parhaillaanYhteydessä =
    "Olet parhaillaan yhteydessä juuri kyseiseen firmaan, sinun on päätettävä hyväksytkö vai hylkäätkö sopimuksen.";
constexpr const char* kolmeSopimusta =
    "Sinulla on jo 3 sopimusta. Peru yksi sopimuksista, tai odota viimeisen sopimuksen loppumista.";

void kieltäydy(Peli& p, const std::string& teksti)
{
    SoitaWav(p, "virhe");
    Ilmoita(p, teksti);
}

// An amount of an offer in its 32-bit field; a farm too big for the field is offered its top.
int32_t kenttään(long long v)
{
    // Values outside the 32-bit range are cut to its nearest end, so a huge capacity still makes
    // an offer with the largest storable amount.
    return static_cast<int32_t>(std::clamp<long long>(v, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
}

// Rounds half to even before converting, so 2.5 gives 2 and 3.5 gives 4.
long long pyöristä(double v) { return static_cast<long long>(roundHalfEven(v)); }

// The company's terms, drawn in their order, and the offer's text.
void rakennaTarjous(Peli& p, const std::string& nimi)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    // An unknown product name gives -1 and leaves capacity, price and stock at zero.
    const int k = sopimusTuoteNimellä(nimi);
    long long c0 = 0;
    double p0 = 0;
    float varasto = 0;
    if (k >= 0) {
        const SopimusTuote& t = sopimusTuotteet[k];
        p0 = markkinaHinta(p.m, t.tuote);
        c0 = kapasiteetti(p.m, t);
        varasto = p.m.Varasto[t.tuote];
    }
    // Each draw is taken in a fixed order; moving one changes which value every later draw feeds.
    // The capacity is scaled by (draw + 5) tenths: a draw of 5 keeps a capacity of 20 at 20.
    long long c = pyöristä((nosto(p.rnd, 13) + 5) * 0.1 * static_cast<double>(c0));
    long long hinta = pyöristä((nosto(p.rnd, 12) + 5) * 0.1 * p0);
    // Both price and capacity are held at 1 or more, so an unknown product still gets a nonzero
    // offer and penalty.
    hinta = std::max(hinta, 1LL);
    c = std::max(c, 1LL);
    // The penalty is forty times price times capacity: price 3 and capacity 20 give 2400.
    const long long sakko = 40 * hinta * c;
    const auto kesto = static_cast<int32_t>(nosto(p.rnd, 12)) + 6;
    const std::string_view alku = yhtiönAlku[static_cast<size_t>(nosto(p.rnd, 6))];
    const std::string yhtiö(yhtiönSana[static_cast<size_t>(nosto(p.rnd, 5))]);
    // The monthly amount is thirty days of capacity plus up to a tenth of one day: capacity 20
    // with a draw of 0.5 gives 600 + 1 = 601.
    const long long määrä = 30 * c + static_cast<long long>(std::floor(0.1 * c * p.rnd.rnd()));
    // The payment is price times amount plus up to a tenth of the price: 3 * 601 + floor(0.15) =
    // 1803.
    const long long maksu = hinta * määrä + static_cast<long long>(std::floor(0.1 * hinta * p.rnd.rnd()));
    s.TarjousMäärä = kenttään(määrä);
    s.TarjousHinta = kenttään(maksu);
    s.TarjousSakko = kenttään(sakko);
    s.TarjousKesto = kesto;

    // The text quotes the stored, clamped fields, so it matches what acceptance copies into the
    // slot.
    std::string t = std::string(alku) + " " + yhtiö + " on valmis tekemään kanssasi " + nimi + "-sopimuksen. " + yhtiö
        + " haluaa, että tuotat kuukaudessa " + toText(static_cast<long long>(s.TarjousMäärä))
        + " kyseistä tuotetta. " + yhtiö + " on valmis maksamaan sinulle "
        + toText(static_cast<long long>(s.TarjousHinta))
        + "/kk kyseisestä tuotannosta. Jos et pysty tuottamaan määräajassa sovittua määrää tuotteita, tai purat "
          "sopimuksen joudut maksamaan sopimus sakkoa "
        + toText(static_cast<long long>(s.TarjousSakko)) + ". Jos taas pystyt tuottamaan koko " + toText(kesto)
        + " kuukauden ajan tuotetta maksaa " + yhtiö + " sinulle " + toText(bonus(s.TarjousSakko))
        + " bonusta .Sopimuksen kesto on " + toText(kesto) + " kk.";
    t += "\r\n\r\nSinulla on varastossa tuotetta " + toText(varasto) + " kpl.";
    const int päiviä = 30 - p.m.Päivä;
    // The shortfall line appears only with more than one day left in the month and less stock than
    // the monthly amount.
    if (päiviä > 1 && varasto < s.TarjousMäärä)
        t += "Sinulla on " + toText(päiviä) + " päivää aikaa saada "
            + toText(static_cast<double>(s.TarjousMäärä) - static_cast<double>(varasto))
            + " tuotetta, ennen sopimuksen alkamista.";
    s.infoa = t;
    s.TarjousAuki = true;
}

} // namespace

void Sopimuksia_Click(Peli& p, int rivi)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    if (rivi < 0 || rivi >= static_cast<int>(s.Sopimuksia.size()))
        return;
    // The selection is stored before the open-offer check, so a refused click is undone by the
    // follow-up click below.
    s.Valittu = rivi;
    SoitaWav(p, "siirto");
    if (s.TarjousAuki) {
        if (rivi == s.TarjousRivi)
            return;
        kieltäydy(p, yhteydessä);
        // The follow-up click hits the offer's own row and returns at the check above, so the
        // recursion stops after one level.
        if (static_cast<int>(s.Sopimuksia.size()) > s.TarjousRivi)
            Sopimuksia_Click(p, s.TarjousRivi); // the selection goes back, which is a click too
        return;
    }
    if (rivi > std::numeric_limits<uint8_t>::max()) {
        s.Valittu = -1; // beyond the window's reach; the list never grows this long
        return;
    }
    // The offer row is stored in 8 bits, which is why rows above 255 are dropped just before this.
    s.TarjousRivi = static_cast<uint8_t>(rivi);
    s.TarjousMäärä = 0;
    s.TarjousHinta = 0;
    rakennaTarjous(p, s.Sopimuksia[static_cast<size_t>(rivi)]);
}

bool HyväksyTarjous(Peli& p)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    SoitaWav(p, "klik");
    if (s.Valittu < 0 || s.Valittu >= static_cast<int>(s.Sopimuksia.size()))
        return false;
    // A result of 0 means slots 1..3 are all taken; the offer stays open so the player can still
    // reject it.
    const int paikka = vapaaPaikka(p.m);
    if (paikka == 0) {
        kieltäydy(p, kolmeSopimusta);
        return false;
    }
    // The name is copied by value because poistaPyyntö removes that entry from the list.
    const std::string nimi = s.Sopimuksia[static_cast<size_t>(s.Valittu)];
    p.m.Sopimus[paikka] = {nimi, s.TarjousMäärä, s.TarjousHinta, s.TarjousSakko, s.TarjousKesto};
    Ilmoita(p, "Teit juuri " + nimi + " sopimuksen.");
    poistaPyyntö(p.m, s.Valittu);
    s.infoa.clear();
    s.TarjousAuki = false;
    Päivitälukemat(p.m);
    return true;
}

void HylkääTarjous(Peli& p)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    SoitaWav(p, "klik");
    s.TarjousAuki = false;
    s.infoa.clear();
    // Without a selection the offer still closes, but no request is removed.
    if (s.Valittu >= 0)
        poistaPyyntö(p.m, s.Valittu);
}

void UudetSopimuksetOhje(Peli& p)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    s.infoa = s.Sopimuksia.empty() ? eiTarjouksia : tarjouksiaListalla;
}

bool TarjouksetSuljettavissa(Peli& p)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    SoitaWav(p, "klik");
    if (!s.TarjousAuki)
        return true;
    kieltäydy(p, parhaillaanYhteydessä);
    // The selection is moved back only when it left the offer's row and that row is still in the
    // list.
    if (s.Valittu != s.TarjousRivi && s.TarjousRivi < static_cast<int>(s.Sopimuksia.size()))
        Sopimuksia_Click(p, s.TarjousRivi);
    return false;
}

bool SopimuksetSuljettavissa(Peli& p)
{
    const SopimuksetIkkuna& s = p.m.Sopimukset;
    if (!s.TarjousAuki || s.Valittu < 0)
        return true;
    SoitaWav(p, "klik");
    kieltäydy(p, yhteydessä);
    return false;
}

void SopimuksetSuljettu(Muuttujat& m) { m.Sopimukset.Valittu = -1; }

void ValitsePeruttava(Peli& p, int n)
{
    SoitaWav(p, "siirto");
    SopimuksetIkkuna& s = p.m.Sopimukset;
    // A free slot's empty product name means PeruSopimus finds nothing to cancel and returns
    // false.
    s.Peruttava = p.m.Sopimus[n].Tuote;
    s.PeruttavaSakko = p.m.Sopimus[n].Sakko;
    s.PeruttavaPaikka = static_cast<uint8_t>(n);
}

bool PeruSopimus(Peli& p)
{
    SopimuksetIkkuna& s = p.m.Sopimukset;
    SoitaWav(p, "klik");
    if (s.Peruttava.empty())
        return false;
    // The click is followed by the error sound before the question.
    SoitaWav(p, "virhe");
    const std::string vastaus = Kysy(p, "Olet perumassa " + s.Peruttava
                                            + "-sopimusta. Tämä tarkoittaa sitä, että sinun on maksettava "
                                              "rikkomissakkoa "
                                            + toText(static_cast<long long>(s.PeruttavaSakko))
                                            + ". Oletko varma sopimuksen perumisesta ?");
    // Only the exact answer "Kyllä" cancels; any other answer leaves the contract and cash
    // unchanged.
    if (vastaus != "Kyllä")
        return false;
    s.Peruttava.clear();
    // The penalty is taken from the cash with lisää before the slot is reset to its default value.
    lisää(p.m.Raha, -static_cast<double>(s.PeruttavaSakko));
    p.m.Sopimus[s.PeruttavaPaikka] = {};
    lisääLaskuriin(p.m.EpäonnistuneetSopimukset);
    Päivitälukemat(p.m);
    return true;
}

namespace {

std::string kestonTeksti(int32_t kesto)
{
    // Durations of 1..11 months show as months, 12 and above as one year plus the rest (18 gives
    // "1 v 6 kk"), and 0 or below as "0".
    if (kesto > 0 && kesto < 12)
        return toText(static_cast<long long>(kesto)) + " kk";
    if (kesto >= 12)
        return "1 v " + (kesto > 12 ? toText(static_cast<long long>(kesto) - 12) + " kk" : std::string());
    return "0";
}

std::string kuukaudessa(int32_t v)
{
    // Only a positive value gets the per-month suffix, so an empty slot shows a bare 0.
    return toText(static_cast<long long>(v)) + (v > 0 ? " /KK" : "");
}

} // namespace

SopimustenNäkymä sopimustenNäkymä(const Muuttujat& m)
{
    SopimustenNäkymä n;
    long long tulot = 0;
    // Contract slots are numbered 1..3, and the panel rows 0..2.
    for (int paikka = 1; paikka <= 3; ++paikka) {
        const SopimusTiedot& s = m.Sopimus[paikka];
        n.paikat[paikka - 1] = {s.Tuote, kuukaudessa(s.Määrä), kuukaudessa(s.Hinta), kestonTeksti(s.Kesto),
                                toText(static_cast<long long>(s.Sakko)), toText(0.7 * s.Sakko)};
        // The total adds up the monthly payment of every slot, free ones included.
        tulot += s.Hinta;
    }
    n.yhttulot = toText(tulot);
    n.läpi = toText(m.OnnistuneetSopimukset);
    n.epä = toText(m.EpäonnistuneetSopimukset);
    return n;
}

void Päivitälukemat(Muuttujat& m) { m.Sopimukset.Peruttava.clear(); }

// Each press adds one to the completed-contracts counter.
void Mainonta(Muuttujat& m) { lisääLaskuriin(m.OnnistuneetSopimukset); }

} // namespace vorna
