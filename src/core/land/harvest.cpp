// The harvest window's rules.
#include "core/land/harvest.h"

#include "core/state/numerics.h"
#include "core/state/shared_rules.h"

#include <cmath>

namespace vorna {

namespace {

// Indent for the itemised cost lines.
constexpr int sisennys = 4; // print column 5

// The report's lines; the per-hectare costs add up into the harvest cost.
class Raportoija {
public:
    // Clearing the report here means each report starts empty; H adds up only the lines written
    // through kulu.
    explicit Raportoija(NostoTila& t) : t_(t) { t_.kustannukset.clear(); }
    void rivi(std::string teksti, int sarake = 0) { t_.kustannukset.push_back({std::move(teksti), Musta, sarake}); }
    void tyhjä() { rivi({}); }
    void kulu(const std::string& teksti, int32_t määrä)
    {
        rivi(teksti + toText(määrä), sisennys);
        H = add32(H, määrä);
    }
    int32_t H = 0;

private:
    NostoTila& t_;
};

} // namespace

void LaskeNostoTaulu(const Muuttujat& m, NostoTila& t)
{
    t.yhteensä = 0;
    for (int c = 0; c < kasvejaKylvössä; ++c) {
        NostoRivi& r = t.rivit[c];
        r.ha = m.Kylvetty[c];
        r.kg = m.Sato[c];
        // Price per kilogram is twice the seed price plus the crop's market change: seed 3 and
        // market 4 give 10.
        r.hinta = static_cast<float>(2 * m.SiemenHinta[c] + m.KasviKurssi[c]);
        // The price goes through its text form before the multiplication, and the product is
        // floored: 1000 kg at 10 gives 10000.
        r.arvo = std::floor(static_cast<double>(r.kg) * parseNumber(toText(r.hinta)));
        t.yhteensä += r.arvo;
    }
}

void NostoKustannukset(const Muuttujat& m, NostoTila& t)
{
    // A is the total sown area of all three crops. Every per-hectare cost below multiplies A, not
    // the area of the crop that needs it.
    const int32_t A = add32(add32(m.Kylvetty[KasviLaji::Mansikka], m.Kylvetty[KasviLaji::Peruna]),
                            m.Kylvetty[KasviLaji::Rypsi]);
    // The harvester lines appear only when rapeseed is sown.
    const bool rypsi = m.Kylvetty[KasviLaji::Rypsi] > 0;
    Raportoija r(t);
    r.rivi("Koneisiin");
    if (rypsi) {
        if (m.OmatTarvikkeet[Tarvike::Puimuri])
            r.kulu("puimurin polttoaineisiin : 2 / ha = ", mul32(A, 2));
        else
            r.kulu("puimurin vuokraus : 250 / ha = ", mul32(A, 250));
    }
    if (m.OmatTarvikkeet[Tarvike::Traktori])
        r.kulu("traktorin polttoaineisiin : 2 / ha = ", mul32(A, 2));
    else
        r.kulu("traktorin vuokraus : 100 / ha = ", mul32(A, 100));
    r.rivi("Palkat");
    r.kulu("traktorin kuljettajat : ", mul32(A, 1500));
    if (rypsi)
        r.kulu("puimurin kuljettajat : ", mul32(A, 2000));
    // Berry pickers are paid only when strawberries are sown, still at 1000 per hectare of A.
    if (m.Kylvetty[KasviLaji::Mansikka] > 0)
        r.kulu("marjan poimijat : ", mul32(A, 1000));
    // The sowing cost enters only the report's totals here.
    const int32_t kulut = add32(r.H, m.KylvönKulut);
    const double P = std::floor(t.yhteensä);
    r.tyhjä();
    r.rivi("Sadon nosto kustannus : " + toText(r.H));
    r.tyhjä();
    r.rivi("Kylvämisen kulut : " + toText(m.KylvönKulut));
    r.rivi("Koko sadon kulut : " + toText(kulut));
    r.tyhjä();
    r.rivi("Sadon tuotanto : " + toText(P));
    r.rivi("Sadon brutto tuotto : " + toText(P - kulut));
    // Only the harvest cost is subtracted, because the sowing was paid when sown: P 10000 and H
    // 3000 give 7000.
    t.NostonTulos = P - r.H;
}

void LaskeNosto(const Muuttujat& m, NostoTila& t)
{
    LaskeNostoTaulu(m, t);
    NostoKustannukset(m, t);
}

void KorjaaSato(Peli& p, NostoTila& t)
{
    Muuttujat& m = p.m;
    LaskeNosto(m, t);
    // The cash changes by the floored result, which is negative when the costs exceed the crop.
    lisää(m.Raha, std::floor(t.NostonTulos));
    for (int c = 0; c < kasvejaKylvössä; ++c) {
        // Both the game state and the table rows are zeroed, so the window shows nothing to
        // harvest; the row prices are kept.
        m.Kylvetty[c] = 0;
        m.Sato[c] = 0;
        NostoRivi& r = t.rivit[c];
        r.ha = r.kg = 0;
        r.arvo = 0;
    }
    t.yhteensä = 0;
    // With the growth stage back at 0 the sowing can be offered again.
    m.KasvuVaihe = 0;
    m.KylvettyYhteensä = 0;
    PäivitäRaha(p);
}

} // namespace vorna
