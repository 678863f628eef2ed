// Rules several windows share.
#include "core/state/shared_rules.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"

#include <array>

namespace vorna {

using T = TyöntekijäLaji::Arvo;

void LaskePalkat(Muuttujat& m)
{
    // Every kind once, in the bookkeeping order; wide sums so no kind is lost to overflow.
    constexpr std::array<T, 17> järjestys = {
        T::Tallimestari, T::Metsuri, T::Puutarhuri, T::Teurastaja, T::Meijerityöntekijä, T::Ompelija,
        T::Leipuri, T::Kirvesmies, T::Mylläri, T::Siivooja, T::Kirjanpitäjä, T::Siementäjä,
        T::Vahtikoira, T::Viinimestari, T::Nahkuri, T::Mehiläishoitaja, T::Varastotyöntekijä,
    };
    // The season text is compared as stored, so only the exact "Talvi" drops the gardener and
    // beekeeper wages.
    const bool talvi = m.Vuodenaika == "Talvi";
    long long summa = 0;
    for (T k : järjestys) {
        if (talvi && (k == T::Puutarhuri || k == T::Mehiläishoitaja))
            continue;
        // Each product is widened to long long before adding: e.g. 3 workers at 5000 add 15000.
        summa += static_cast<long long>(m.Työntekijät[k]) * m.Palkka[k];
    }
    m.Palkat = csng(static_cast<double>(summa));
}

void LaskeTyytyväisyys(Muuttujat& m)
{
    // Nahkuri is not in this list, so its motivation is left as it was.
    constexpr std::array<T, 16> järjestys = {
        T::Tallimestari, T::Metsuri, T::Puutarhuri, T::Teurastaja, T::Meijerityöntekijä, T::Ompelija,
        T::Leipuri, T::Kirvesmies, T::Mylläri, T::Siivooja, T::Kirjanpitäjä, T::Siementäjä,
        T::Viinimestari, T::Mehiläishoitaja, T::Varastotyöntekijä, T::Vahtikoira,
    };
    for (T k : järjestys) {
        // Wage minus the normal wage of the kind's trade, checked to 16 bits; e.g. 7000 - 5000 =
        // 2000 gives 2.0 and motivation 2, and a wage below normal can give a negative motivation.
        int16_t d = checked16(m.Palkka[k] - m.NormaaliPalkka[normaaliPalkkaLajiksi[k]]);
        m.Motivaatio[k] = cint(static_cast<double>(d) * 0.001);
    }
}

std::optional<std::string> rahaMiljoonina(float raha)
{
    const double r = csng(raha);
    if (r < 1000000.0)
        return std::nullopt;
    // E.g. 2,345,678 becomes 2.345678, rounded to 2.35 before " Miljoonaa" is added.
    if (r < 1000000000.0)
        return toText(roundTo(r / 1000000.0, 2)) + " Miljoonaa";
    return toText(roundTo(r / 1000000000.0, 1)) + " Miljardia";
}

std::string rahakyltinTeksti(float raha)
{
    if (auto suuri = rahaMiljoonina(raha))
        return *suuri;
    return toText(raha);
}

void PäivitäRaha(Peli& p) { p.ui.näytäRaha(rahakyltinTeksti(p.m.Raha)); }

void LisääKäyrät(Muuttujat& m)
{
    m.Käyrät.LV.push_back(toText(m.Myynnit));
    m.Käyrät.Rahatila.push_back(toText(m.Raha));
}

bool KuukausiEteenpäin(Muuttujat& m)
{
    m.Päivä = 1;
    m.Kuukausi = checkedByte(m.Kuukausi + 1LL);
    // December rolls over to January of the next year; the season is left unset and false
    // returned, since months 12 and 1 both map to "Talvi".
    if (m.Kuukausi == 13) {
        m.Kuukausi = 1;
        m.Vuosi = checked16(m.Vuosi + 1LL);
    } else if (auto kausi = vuodenaikaKuukaudelle(m.Kuukausi); !kausi.empty()) {
        m.Vuodenaika = std::string(kausi);
        return true;
    }
    return false;
}

} // namespace vorna
