// The insurance premiums and their monthly total.
#include "core/bank/insurance.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"

#include <array>
#include <cmath>
#include <limits>

namespace vorna {

namespace {

// The buildings whose levels count towards the fire base.
constexpr std::array<RakennusLaji::Arvo, 10> palonRakennukset = {
    RakennusLaji::Saha, RakennusLaji::Kasvihuone, RakennusLaji::Meijeri, RakennusLaji::Mylly,
    RakennusLaji::Ompelimo, RakennusLaji::Leipomo, RakennusLaji::Teurastamo, RakennusLaji::Rehuntuotanto,
    RakennusLaji::Hevostalli, RakennusLaji::Viinitehdas,
};

// The total sums the kinds in the panel's order.
constexpr std::array<VakuutusLaji::Arvo, VakuutusLaji::Lukumäärä> summausJärjestys = {
    VakuutusLaji::Palo, VakuutusLaji::Varkaus, VakuutusLaji::Eläin, VakuutusLaji::Työ, VakuutusLaji::Tarvike,
};

// `a \ b` of a float and a whole number: the float rounded to a 32-bit whole number first.
int32_t jako(float a, int32_t b) { return clng(a) / b; }

// Silo and store count a tenth and the barn a half, each rounded and then divided as whole
// numbers. Every listed building adds its level. Worked example: silo 25, barn 7 and store 0 give
// 2 + 3 + 0 = 5 before the building levels.
int32_t palopohja(const Muuttujat& m)
{
    int32_t p = add32(add32(jako(m.SiilonKoko, 10), jako(m.NavetanKoko, 2)), jako(m.VarastonKoko, 10));
    for (RakennusLaji::Arvo b : palonRakennukset)
        p = add32(p, m.Rakennus[b]);
    return p;
}

// Worker kinds before Mehiläishoitaja count 100 each, plus a base of 100: three workers cost 400.
int32_t työmaksu(const Muuttujat& m)
{
    int32_t työntekijöitä = 0;
    for (int k = 0; k < TyöntekijäLaji::Mehiläishoitaja; ++k)
        työntekijöitä = add32(työntekijöitä, m.Työntekijät[k]);
    return add32(mul32(100, työntekijöitä), 100);
}

// 3 per cow and mare, 2 per sow, ewe and vixen, 1 per hen, plus 20. Worked example: two cows and
// five hens give 6 + 5 + 20 = 31.
int32_t eläinmaksu(const Muuttujat& m)
{
    auto naaraat = [&](EläinLaji::Arvo s) { return m.Eläinmäärät[s][EläinRyhmä::Naaraat]; };
    int32_t kolme = add32(naaraat(EläinLaji::Nauta), naaraat(EläinLaji::Hevonen));
    int32_t kaksi = add32(add32(naaraat(EläinLaji::Sika), naaraat(EläinLaji::Lammas)), naaraat(EläinLaji::Kettu));
    return add32(add32(add32(mul32(3, kolme), mul32(2, kaksi)), naaraat(EläinLaji::Kana)), 20);
}

double varkausmaksu(const Muuttujat& m, int32_t p)
{
    // p / 300 is whole-number division. Worked example: cash 10000, deposit 5000 and fire base 600
    // give 2 + 1 + 2 = 5, so the premium is 15.
    return vbInt(static_cast<double>(m.Raha) / 5000.0 + static_cast<double>(m.Talletus) / 5000.0 + p / 300) + 10.0;
}

} // namespace

void PäivitäVakuutus(Muuttujat& m)
{
    std::array<std::string, VakuutusLaji::Lukumäärä>& maksu = m.Pankki.VakuMaksu;
    // No premium goes below 0: the insurer never pays the farm for its insurance.
    auto teksti = [](double v) { return toText(v > 0 ? v : 0.0); };
    int32_t p = palopohja(m);
    // The fire premium is its base plus 10. The theft premium reuses the same base, so both must
    // come from this one p.
    maksu[VakuutusLaji::Palo] = teksti(add32(p, 10));
    maksu[VakuutusLaji::Työ] = teksti(työmaksu(m));
    maksu[VakuutusLaji::Eläin] = teksti(eläinmaksu(m));
    maksu[VakuutusLaji::Varkaus] = teksti(varkausmaksu(m, p));
    // Each owned equipment item adds 15, held within 16 bits.
    maksu[VakuutusLaji::Tarvike] = teksti(checked16(15LL * static_cast<long long>(m.Tarvikkeet.Tavarat.size())));
}

void AsetaVakuutus(Muuttujat& m, VakuutusLaji::Arvo laji, bool päällä)
{
    m.Pankki.Vakuutus[laji] = päällä;
    // Premiums are refreshed before totalling, because LaskeVaku reads the stored premium texts.
    PäivitäVakuutus(m);
    LaskeVaku(m);
}

void AvaaVakuutukset(Peli& p)
{
    SoitaWav(p, "klik");
    PäivitäVakuutus(p.m);
    p.m.Vakuutusmaksut = 0;
    LaskeVaku(p.m);
}

void LaskeVaku(Muuttujat& m)
{
    m.Vakuutusmaksut = 0;
    // Only ticked kinds are summed, in panel order. Each premium text is parsed back and floored.
    for (VakuutusLaji::Arvo k : summausJärjestys) {
        if (!m.Pankki.Vakuutus[k])
            continue;
        double summa = static_cast<double>(m.Vakuutusmaksut) + vbInt(parseNumber(m.Pankki.VakuMaksu[k]));
        // A running total beyond float's range throws Ylivuoto instead of being stored.
        if (std::fabs(summa) > static_cast<double>(std::numeric_limits<float>::max()))
            throw AjoVirhe(Virhe::Ylivuoto);
        m.Vakuutusmaksut = static_cast<float>(summa);
    }
}

} // namespace vorna
