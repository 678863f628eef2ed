// The herd's condition.
#include "core/animals/herd_condition.h"

#include "core/state/numerics.h"

#include <algorithm>

namespace vorna {

namespace {

int16_t laskeKunto(const Muuttujat& m, int32_t eläimiä)
{
    namespace T = TyöntekijäLaji;
    int32_t bonus = mul32(sub32(10, eläimiä), 10);
    if (m.OmatTarvikkeet[Tarvike::AutomaattinenSyöttölinjasto])
        bonus = add32(bonus, 1);
    bonus = std::max(bonus, 0);
    int16_t hoito = checked16(21 - static_cast<long long>(m.Vaikeustaso));
    hoito = checked16(hoito + static_cast<long long>(checked16(10LL * m.Motivaatio[T::Siivooja])));
    if (m.Ylityö[T::Siivooja])
        hoito = checked16(hoito + 10LL);
    const int32_t c = mul32(hoito, m.Työntekijät[T::Siivooja]);
    return cint(static_cast<double>(c) / eläimiä * 100 + bonus);
}

} // namespace

void EläintenKunto(Peli& p)
{
    Muuttujat& m = p.m;
    long long eläimiä = 0;
    for (const auto& laji : m.Eläinmäärät)
        for (int32_t n : laji)
            eläimiä += n;
    if (eläimiä <= 0) {
        m.Kunto = 100;
        return;
    }
    try {
        m.Kunto = laskeKunto(m, checked32(eläimiä));
    } catch (const AjoVirhe&) {
        p.ui.ilmoitusLaatikko("Vika hygienia tarkastuksessa");
    }
    m.Kunto = std::clamp<int16_t>(m.Kunto, 0, 100);
    if (m.Ylityö[TyöntekijäLaji::Siivooja]) {
        const int16_t palkka = m.Palkka[TyöntekijäLaji::Siivooja];
        m.Ylityökorvaukset = csng(m.Ylityökorvaukset + static_cast<float>(m.Viikonloppu ? palkka / 30 : palkka / 200));
    }
}

} // namespace vorna
