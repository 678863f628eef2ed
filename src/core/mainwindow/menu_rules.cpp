// The menu's rules for the feature windows.
#include "core/mainwindow/menu_rules.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"

#include <array>
#include <cmath>

namespace vorna {

namespace {

using T = TyöntekijäLaji::Arvo;

struct Tarjolla {
    T laji;
    int tähtiä; // stars needed while the star system is on
};
// The workers window's list in its order.
constexpr std::array<Tarjolla, TyöntekijäLaji::Lukumäärä> työvoimaJärjestys = {{
    {T::Kirjanpitäjä, 0}, {T::Siivooja, 0}, {T::Vahtikoira, 0}, {T::Nahkuri, 0},
    {T::Puutarhuri, 1}, {T::Metsuri, 1}, {T::Mehiläishoitaja, 1}, {T::Teurastaja, 1}, {T::Mylläri, 1},
    {T::Ompelija, 2}, {T::Leipuri, 2}, {T::Meijerityöntekijä, 2}, {T::Kirvesmies, 2}, {T::Tallimestari, 2},
    {T::Siementäjä, 2}, {T::Viinimestari, 2},
    {T::Varastotyöntekijä, 3},
}};

} // namespace

std::string satunnainenTausta(Random& rnd)
{
    const int n = static_cast<int>(std::floor(rnd.rnd() * 5.0f)) + 1;
    return "\\Kuvat\\Valotausta" + std::to_string(n) + ".jpg";
}

std::vector<std::string> työvoimaLista(const Muuttujat& m)
{
    std::vector<std::string> lista;
    for (const Tarjolla& t : työvoimaJärjestys)
        if (!m.TähtiJärjestelmä || m.Tähdet >= t.tähtiä)
            lista.emplace_back(työntekijänNimi[t.laji]);
    return lista;
}

int16_t käyrienKeskivuosi(int16_t vuosi)
{
    const int16_t kuukaudet = checked16((static_cast<long long>(vuosi) - 1980) * 12);
    const int16_t puolet = cint(kuukaudet / 2.0);
    const int16_t keski = cint(puolet / 12.0);
    return checked16(keski + 1980LL);
}

std::string päivämääräTeksti(const Muuttujat& m)
{
    return toText(m.Päivä) + "." + toText(m.Kuukausi) + "." + toText(m.Vuosi);
}

} // namespace vorna
