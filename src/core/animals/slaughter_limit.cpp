// The automatic slaughter's settings.
#include "core/animals/slaughter_limit.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"

#include <limits>

namespace vorna {

// A whole number from 0 up, written with digits only: a sign, a point or a blank gives none, and
// so does the empty text. The limit is checked after each digit, so "2147483647" passes and
// "2147483648" fails on its last digit. The running value never exceeds the 32-bit maximum before
// the next multiply by 10, so the long long cannot overflow.
std::optional<int32_t> teurasRajaLuku(std::string_view teksti)
{
    if (teksti.empty())
        return std::nullopt;
    long long n = 0;
    for (char c : teksti) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
        if (n > std::numeric_limits<int32_t>::max())
            return std::nullopt;
    }
    return static_cast<int32_t>(n);
}

std::string TeurasRajaNormaaliksi(std::string_view teksti)
{
    try {
        // A text parseNumber cannot read throws AjoVirhe and falls through to the design value. A
        // readable one is floored, so "12.7" is stored as "12", while "-3" fails the test below.
        const double raja = vbInt(parseNumber(teksti));
        if (raja >= 0)
            return toText(static_cast<long long>(clng(raja)));
    } catch (const AjoVirhe&) {
    }
    return toText(static_cast<long long>(teurasRajaOletus));
}

int32_t teurasRaja(const Muuttujat& m, TeurasRaja::Arvo r)
{
    // A stored text this parser rejects, such as "" or "-3", gives 10.
    return teurasRajaLuku(m.Eläimet.Raja[r]).value_or(teurasRajaOletus);
}

std::string teurasRajaTeksti(const Muuttujat& m, TeurasRaja::Arvo r) { return toText(static_cast<long long>(teurasRaja(m, r))); }

bool asetaTeurasRaja(Muuttujat& m, TeurasRaja::Arvo r, std::string_view teksti)
{
    const std::optional<int32_t> raja = teurasRajaLuku(teksti);
    if (!raja)
        return false;
    // The number is stored back as text, so "007" is kept as "7".
    m.Eläimet.Raja[r] = toText(static_cast<long long>(*raja));
    return true;
}

bool teurastajaPaikalla(const Muuttujat& m)
{
    return m.Rakennus[RakennusLaji::Teurastamo] != 0 && m.Työntekijät[TyöntekijäLaji::Teurastaja] >= 1;
}

bool nahkuriPaikalla(const Muuttujat& m) { return m.Työntekijät[TyöntekijäLaji::Nahkuri] >= 1; }

void TeurasValinta(Peli& p, TeurasLaatikko::Arvo laatikko, bool päällä)
{
    // The sound is skipped during a load, but the box's state is stored either way.
    if (!p.m.Ladataan)
        SoitaWav(p, "siirto");
    p.m.Eläimet.Teuras[laatikko] = päällä;
}

} // namespace vorna
