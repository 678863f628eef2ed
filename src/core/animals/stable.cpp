// The horse stable: the pasture crowding, its colour and the lesson price bar.
#include "core/animals/stable.h"

#include "core/mainwindow/sound.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"

namespace vorna {

namespace {

using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

int32_t hevosia(const Muuttujat& m)
{
    return add32(m.Eläinmäärät[E::Hevonen][G::Naaraat], m.Eläinmäärät[E::Hevonen][G::Urokset]);
}

} // namespace

bool talliAuki(const Muuttujat& m)
{
    return m.Rakennus[RakennusLaji::Hevostalli] > 0 && m.Eläinmäärät[E::Hevonen][G::Naaraat] > 0;
}

double laitumenKäyttö(const Muuttujat& m)
{
    const double n = hevosia(m);
    const float tilaa = m.Laidunmaa * 4.0f; // four horses a hectare
    const double c = tilaa > 0 ? n / tilaa * 100 : n * 100;
    return c > 100 ? 100.0 : (c < 0 ? 0.0 : c);
}

Väri käytönVäri(int prosentti)
{
    if (prosentti < 75)
        return {50, 200, 50};
    if (prosentti < 100)
        return {200, 200, 80};
    return {200, 50, 50};
}

LaitumenLukemat laitumenLukemat(const Muuttujat& m)
{
    // The whole part of 0..100, held as a single float first.
    const int prosentti = static_cast<int>(static_cast<float>(laitumenKäyttö(m)));
    return {toText(m.Laidunmaa), toText(hevosia(m)), toText(prosentti), käytönVäri(prosentti)};
}

std::string AsetaTuntihinta(Peli& p, int asento)
{
    SoitaWav(p, "siirto");
    Muuttujat& m = p.m;
    m.Hevostalli.rulla = checked16(asento);
    if (asento >= 0 && asento < static_cast<int>(ratsastustunninHinnat.size()))
        m.RatsastustunninHinta = ratsastustunninHinnat[static_cast<size_t>(asento)];
    return toText(m.RatsastustunninHinta);
}

} // namespace vorna
