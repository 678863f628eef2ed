// The sowing window's rules.
#include "core/land/sowing.h"

#include "core/products/prices.h"
#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <algorithm>
#include <cmath>

namespace vorna {

namespace {

// The column of every indented estimate line, including each line that `kulu` writes; headings,
// the seed line and the total stay at column 0.
constexpr int sisennys = 4; // print column 5

// The estimate's lines, numbers printed straight after their texts.
class Arvio {
public:
    // Building an `Arvio` empties `kustannukset`, so each estimate prints its lines afresh. It
    // does not reset `KustannusArvio`: `LaskeKylvönKulut` zeroes that itself before construction.
    explicit Arvio(KylvöTila& t) : t_(t) { t_.kustannukset.clear(); }
    // Every line is printed in `Musta`; only the column varies.
    void rivi(std::string teksti, int sarake = 0) { t_.kustannukset.push_back({std::move(teksti), Musta, sarake}); }
    // An empty text at column 0, used as the gap before each section of the estimate.
    void tyhjä() { rivi({}); }
    // A cost line: the amount's text follows the label with no separator, and the amount joins the
    // running total. For example, `kulu("Salaojitus maksaa : ", 750)` prints "Salaojitus maksaa :
    // 750" at column `sisennys` and adds 750 to `KustannusArvio`.
    void kulu(const std::string& teksti, int32_t määrä)
    {
        rivi(teksti + toText(määrä), sisennys);
        t_.KustannusArvio = add32(t_.KustannusArvio, määrä);
    }

private:
    KylvöTila& t_;
};

// The planned hectares of all crops, summed through `add32`; a plan of all zeros gives 0.
int32_t ala(const KylvöTila& t)
{
    int32_t a = 0;
    for (int32_t s : t.suunnitelma)
        a = add32(a, s);
    return a;
}

// The seed cost summed over the crops. For each crop it takes hectares × the crop's `kulu` ×
// `SiemenHinta`, adds `KasviKurssi` before flooring, and converts with `clng`. For example, 2 ha ×
// 1.5 × 10 = 30, plus a change of 3, floors to 33.
int32_t siemenet(const Muuttujat& m, const KylvöTila& t)
{
    int32_t s = 0;
    for (int c = 0; c < kasvejaKylvössä; ++c) {
        const double kulu = static_cast<double>(t.suunnitelma[c]) * kasvit[c].kulu * m.SiemenHinta[c];
        s = add32(s, clng(std::floor(kulu + m.KasviKurssi[c])));
    }
    return s;
}

// Manure at 100 kg per hectare. When the stock holds all of it, nothing is charged and
// `lantaaVarastosta` records the amount to take at sowing. Otherwise the whole amount is bought at
// the market price and the stock is left alone: 5 ha need 500 kg, so a stock of 400 buys all 500.
void lannoitus(const Muuttujat& m, KylvöTila& t, Arvio& a, int32_t A)
{
    a.tyhjä();
    a.rivi("Lannoittamiseen");
    a.rivi("Lantaa kuluu 100 kg / ha.", sisennys);
    const int32_t lantaa = mul32(A, 100);
    // `>=` means a stock exactly equal to the need is enough.
    if (m.Varasto[TuoteLaji::Lannoite] >= lantaa) {
        a.rivi("Lantaa kuluu : " + toText(lantaa), sisennys);
        t.lantaaVarastosta = lantaa;
        return;
    }
    // The market price is converted with `cint` to a 16-bit whole price per kilo before it is
    // multiplied by the kilos.
    const int16_t kilohinta = cint(markkinaHinta(m, TuoteLaji::Lannoite));
    a.kulu("Lannan ostamiseen : ", mul32(kilohinta, lantaa));
}

// Pest control costs 500 per hectare, plus either fuel at 2 per hectare with an own `MyrkkyKärry`
// or a machine rent of 100 per hectare. For example, 4 ha cost 2000 + 8 or 2000 + 400.
void myrkytys(const Muuttujat& m, Arvio& a, int32_t A)
{
    a.tyhjä();
    a.rivi("Myrkytyksiin");
    a.kulu("Tuholais myrkytys maksaa : ", mul32(A, 500));
    if (m.OmatTarvikkeet[Tarvike::MyrkkyKärry])
        a.kulu("Myrkyttämisen bensakulut : ", mul32(A, 2));
    else
        a.kulu("Myrkytyskoneen vuokraus : ", mul32(A, 100));
}

// The purchase total of the seed panel, from the unit price as the panel shows it.
void panelinSumma(KylvöTila& t)
{
    // With no crop chosen, `kulu` is 0 and so is the total.
    const double kulu = t.kasvi < 0 ? 0 : kasvit[t.kasvi].kulu;
    // The price is parsed back from the panel's text, not taken from the float `hinta`, so the
    // total agrees with the printed price.
    t.yhteensä = t.määrä * (kulu * parseNumber(kasvinHintaTeksti(t)));
}

} // namespace

std::string kasvinOtsikko(const KylvöTila& t) { return t.kasvi < 0 ? "Otsikko" : std::string(kasvit[t.kasvi].nimi); }

std::string kasvinHintaTeksti(const KylvöTila& t) { return toText(t.hinta); }

void PäivitäMäärät(const Muuttujat& m, KylvöTila& t)
{
    const int32_t pelto = clng(std::floor(m.Pelto));
    // The hectares planned beyond the field. The field is floored to whole hectares, and a
    // negative field counts as 0 here.
    int32_t liikaa = sub32(ala(t), std::max(pelto, 0));
    // Trims the excess from the last crop backwards, taking from each crop as much as it holds.
    // For example, a field of 10 with a plan of {4, 3, 5} is 2 too many, so the last crop goes
    // from 5 to 3.
    for (int c = kasvejaKylvössä - 1; c >= 0 && liikaa > 0; --c) {
        const int32_t pois = std::min(liikaa, t.suunnitelma[c]);
        t.suunnitelma[c] -= pois;
        liikaa -= pois;
    }
    t.kylvetään = ala(t);
    t.eikylvetä = sub32(pelto, t.kylvetään);
    // `Peltoz` keeps the field as the unfloored float.
    t.Peltoz = m.Pelto;
}

void valitseKasvi(const Muuttujat& m, KylvöTila& t, KasviLaji::Arvo c)
{
    t.kasvi = c;
    // The panel's unit price is the change plus the seed price. The amount and total start over,
    // so the previous crop's amount is not carried to the new one.
    t.hinta = static_cast<float>(m.KasviKurssi[c] + m.SiemenHinta[c]);
    t.kurssi = m.KasviKurssi[c];
    t.määrä = 0;
    t.yhteensä = 0;
}

void KylvöPlus(KylvöTila& t)
{
    // "+" stops at the unplanned hectares as counted at the last `PäivitäMäärät`.
    if (t.eikylvetä > t.määrä)
        ++t.määrä;
    // The total is recomputed on every click, even when the amount did not change.
    panelinSumma(t);
}

void KylvöMiinus(KylvöTila& t)
{
    if (t.määrä > 0)
        --t.määrä;
    panelinSumma(t);
}

// The labels are refreshed first, so the clamp uses the unplanned area of the current field. For
// example, with 3 ha unplanned an amount of 5 adds only 3. The labels and estimate are then redone
// for the new plan.
void HyväksyMäärä(const Muuttujat& m, KylvöTila& t)
{
    // With no crop chosen (-1), nothing joins the plan, but the labels and estimate are still
    // refreshed.
    if (t.kasvi >= 0) {
        PäivitäMäärät(m, t);
        const int32_t lisä = std::clamp(t.määrä, 0, std::max(t.eikylvetä, 0));
        t.suunnitelma[t.kasvi] = add32(t.suunnitelma[t.kasvi], lisä);
    }
    PäivitäMäärät(m, t);
    LaskeKylvönKulut(m, t);
    if (t.eikylvetä < 1) {
        t.määrä = 0;
        t.yhteensä = 0;
    }
}

void TyhjennäSuunnitelma(const Muuttujat& m, KylvöTila& t, KasviLaji::Arvo c)
{
    t.suunnitelma[c] = 0;
    PäivitäMäärät(m, t);
    LaskeKylvönKulut(m, t);
}

void asetaKylvöValinta(const Muuttujat& m, KylvöTila& t, KylvöValinta valinta, bool päällä)
{
    switch (valinta) {
    case KylvöValinta::Lannoitetaan: t.Lannoitetaan = päällä; break;
    case KylvöValinta::Myrkytetään: t.Myrkytetään = päällä; break;
    case KylvöValinta::Ojitetaan: t.Ojitetaan = päällä; break;
    }
    // The labels come before the estimate because the estimate sums the plan that `PäivitäMäärät`
    // has trimmed to the field.
    PäivitäMäärät(m, t);
    LaskeKylvönKulut(m, t);
}

void LaskeKylvönKulut(const Muuttujat& m, KylvöTila& t)
{
    // Both are zeroed first: `lannoitus` sets `lantaaVarastosta` only when manure comes from the
    // stock, and every `kulu` adds to the total.
    t.KustannusArvio = 0;
    t.lantaaVarastosta = 0;
    Arvio a(t);
    const int32_t A = ala(t);
    t.SuunniteltuAla = A;
    const int32_t s = siemenet(m, t);
    // The seed line is printed at column 0 and sets the total directly instead of going through
    // `kulu`.
    a.rivi("Siemeniin : " + toText(s));
    t.KustannusArvio = s;
    a.tyhjä();
    a.rivi("Maan kääntäminen");
    // Ploughing: tractor fuel at 2 per hectare when the farm owns a tractor, otherwise a rent of
    // 100 per hectare. The driver's wage of 1000 per hectare is charged in both cases.
    if (m.OmatTarvikkeet[Tarvike::Traktori])
        a.kulu("traktorin polttoaineisiin : 2 / ha = ", mul32(A, 2));
    else
        a.kulu("traktorin vuokraus : 100 / ha = ", mul32(A, 100));
    a.kulu("traktorin kuljettajan palkka :", mul32(A, 1000));
    if (t.Lannoitetaan)
        lannoitus(m, t, a, A);
    if (t.Myrkytetään)
        myrkytys(m, a, A);
    if (t.Ojitetaan) {
        a.tyhjä();
        a.rivi("Uusinta ojituksiin");
        a.kulu("Salaojitus maksaa : ", mul32(A, 250));
    }
    a.tyhjä();
    // The last line prints the running total after all sections.
    a.rivi("Kokonais kustannus : " + toText(t.KustannusArvio));
}

bool AloitaKylväminen(Peli& p, KylvöTila& t)
{
    Muuttujat& m = p.m;
    // The estimate is rebuilt here, so the payment matches the current field, stock and prices
    // rather than an older estimate.
    PäivitäMäärät(m, t);
    LaskeKylvönKulut(m, t);
    // Only strictly less cash is refused; cash equal to the cost sows.
    if (m.Raha < t.KustannusArvio) {
        Ilmoita(p, "Kylväminen maksaa liikaa!\n\nRahatilanteesi : " + toText(m.Raha) + "\nKylväminen maksaa : "
                       + toText(t.KustannusArvio) + "\n\nSinulta puuttuu : "
                       + toText(static_cast<double>(t.KustannusArvio) - m.Raha));
        return false;
    }
    for (int c = 0; c < kasvejaKylvössä; ++c)
        m.Kylvetty[c] = t.suunnitelma[c];
    lisää(m.Raha, -static_cast<double>(t.KustannusArvio));
    // `lantaaVarastosta` is 0 when the manure was bought or no fertilizing was chosen, and the
    // stock is then unchanged.
    lisää(m.Varasto[TuoteLaji::Lannoite], -static_cast<double>(t.lantaaVarastosta));
    m.KylvettyYhteensä = t.SuunniteltuAla;
    m.KasvuVaihe = 0;
    m.KylvönKulut = t.KustannusArvio;
    // The care level: fertilizing counts 2, pest control and drainage 1 each, so it ranges from 0
    // to 4.
    m.Hoitotaso = static_cast<uint8_t>((t.Lannoitetaan ? 2 : 0) + (t.Myrkytetään ? 1 : 0) + (t.Ojitetaan ? 1 : 0));
    PäivitäRaha(p);
    return true;
}

void PeruutaKylvö(const Muuttujat& m, KylvöTila& t)
{
    // The labels are set to 0 directly instead of through `PäivitäMäärät`. `KylvöPlus` reads
    // `eikylvetä`, so it keeps to 0 until a later call refreshes the labels.
    t.suunnitelma.fill(0);
    t.kylvetään = 0;
    t.eikylvetä = 0;
    LaskeKylvönKulut(m, t);
}

} // namespace vorna
