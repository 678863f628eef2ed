// The status window's balance sheet.
#include "core/status/score.h"

#include "core/state/numerics.h"
#include "core/state/shared_rules.h"
#include "core/state/tables.h"

#include <cmath>

namespace vorna {

namespace {

namespace T = TyöntekijäLaji;
namespace E = EläinLaji;

// The worker kinds the status counts.
constexpr std::array<T::Arvo, 14> lasketutTyöntekijät = {
    T::Nahkuri, T::Puutarhuri, T::Leipuri, T::Metsuri, T::Kirvesmies, T::Ompelija, T::Meijerityöntekijä,
    T::Siivooja, T::Mylläri, T::Kirjanpitäjä, T::Tallimestari, T::Viinimestari, T::Mehiläishoitaja,
    T::Varastotyöntekijä,
};

// What an adult animal is worth, by species, in the order the score adds them.
struct Eläinpaino {
    // Only the first `lajeja` species are summed; the rest of the array is unused.
    std::array<E::Arvo, 3> lajit;
    int lajeja;
    int paino;
};
// Two cows add 10000 and ten hens 5000.
constexpr std::array<Eläinpaino, 4> eläinpainot = {{
    {{E::Kana}, 1, 500},
    {{E::Sika, E::Lammas, E::Kettu}, 3, 3000},
    {{E::Nauta}, 1, 5000},
    {{E::Hevonen}, 1, 7000},
}};

constexpr int maanPaino = 8000;
constexpr int rakennuksenPaino = 10000;
constexpr int työntekijänPaino = 1000;
constexpr int tarvikkeenPaino = 1000;
constexpr int sopimuksenPaino = 100;

// Each difficulty's start cash and divisor.
struct Taso {
    int alkuraha;
    int jakaja;
};
// Indexed by difficulty: with index 1, a raw sum of 60000 gives (60000 - 10000) / 100 = 500.
constexpr std::array<Taso, Vaikeusaste::Lukumäärä> tasot = {{{15000, 120}, {10000, 100}, {8000, 80}}};

long long aikuiset(const Muuttujat& m, int laji)
{
    // Summed in long long, so two large counts cannot overflow int.
    return static_cast<long long>(m.Eläinmäärät[laji][EläinRyhmä::Naaraat]) + m.Eläinmäärät[laji][EläinRyhmä::Urokset];
}

const std::string sisennys = "      ";

} // namespace

TilanteenMäärät tilanteenMäärät(const Muuttujat& m)
{
    TilanteenMäärät t;
    t.nettokäteinen = m.Talletus + m.Raha - m.Laina;
    // The four areas are summed first and only then rounded down.
    t.maa = std::floor(static_cast<double>(m.Pelto + m.Metsä + m.Joutomaa + m.Laidunmaa));
    for (int laji = 0; laji < E::Lukumäärä; ++laji)
        t.eläimet += aikuiset(m, laji);
    for (uint8_t taso : m.Rakennus)
        t.rakennuksia += taso;
    for (T::Arvo k : lasketutTyöntekijät)
        t.työntekijöitä += m.Työntekijät[k];
    // Counts the entries of the equipment list, not their quantities.
    t.tarvikkeita = static_cast<long long>(m.Tarvikkeet.Tavarat.size());
    t.sopimustenSaldo = static_cast<long long>(m.OnnistuneetSopimukset) - m.EpäonnistuneetSopimukset;
    return t;
}

TilanneTeksti LaskePisteet(Muuttujat& m)
{
    const TilanteenMäärät t = tilanteenMäärät(m);
    float pisteet = 0;
    lisää(pisteet, t.nettokäteinen);
    lisää(pisteet, maanPaino * t.maa);
    // Each weight times count is multiplied in long long before it becomes double.
    lisää(pisteet, static_cast<double>(rakennuksenPaino * t.rakennuksia));
    lisää(pisteet, static_cast<double>(työntekijänPaino * t.työntekijöitä));
    lisää(pisteet, static_cast<double>(tarvikkeenPaino * t.tarvikkeita));
    for (const Eläinpaino& e : eläinpainot) {
        long long päitä = 0;
        // The species of one weight are counted together, so pigs, sheep and foxes each add 3000 a
        // head.
        for (int i = 0; i < e.lajeja; ++i)
            päitä += aikuiset(m, e.lajit[i]);
        lisää(pisteet, static_cast<double>(e.paino * päitä));
    }
    lisää(pisteet, static_cast<double>(sopimuksenPaino * t.sopimustenSaldo));
    // A difficulty outside the table leaves the raw sum unscaled.
    if (m.Vaikeustaso < tasot.size()) {
        const Taso& taso = tasot[m.Vaikeustaso];
        pisteet = (pisteet - static_cast<float>(taso.alkuraha)) / static_cast<float>(taso.jakaja);
    }
    // Rounded down, so -0.5 becomes -1.
    m.Pisteet = std::floor(pisteet);

    // An unknown difficulty prints an empty name.
    const std::string_view vaikeus = m.Vaikeustaso < vaikeusasteenNimi.size() ? vaikeusasteenNimi[m.Vaikeustaso] : "";
    // The machines line always prints 0; the score line shows the value just stored.
    return {
        sisennys + "Tämänhetkinen tilanteesi",
        "",
        sisennys + "Vaikeustaso : " + std::string(vaikeus),
        sisennys + "Nettokäteinen : " + rahakyltinTeksti(t.nettokäteinen),
        sisennys + "Maaomistukset : " + toText(t.maa),
        sisennys + "Eläimet : " + toText(t.eläimet),
        sisennys + "Rakennuksia : " + toText(t.rakennuksia),
        sisennys + "Työntekijöitä : " + toText(t.työntekijöitä),
        sisennys + "Tarvikkeita : " + toText(t.tarvikkeita),
        sisennys + "Työkoneita : 0",
        sisennys + "Sopimusten saldo : " + toText(t.sopimustenSaldo),
        "",
        sisennys + "Tämänhetkiset pisteesi : " + rahakyltinTeksti(m.Pisteet),
        "",
    };
}

} // namespace vorna
