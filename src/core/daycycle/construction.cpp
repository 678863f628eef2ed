// The construction countdowns.
#include "core/daycycle/construction.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/daycycle/day_values.h"
#include "core/state/limits.h"
#include "core/state/numerics.h"

#include <algorithm>

namespace vorna {

namespace {

namespace K = RakennusTyöKohde;
namespace S = RakennusTyöSarake;

// Each carpenter in turn takes one day off the slot for one batch of boards while the stock is
// larger than a batch. The days left are not tested between turns.
void kirvesmiestenApu(Muuttujat& m, std::array<int16_t, S::Lukumäärä>& työ, float erä)
{
    if (!m.KäytäLautoja || m.Työntekijät[TyöntekijäLaji::Kirvesmies] <= 0 || työ[S::PäiviäJäljellä] <= 1)
        return;
    for (int32_t i = 0; i < m.Työntekijät[TyöntekijäLaji::Kirvesmies]; ++i) {
        float& laudat = m.Varasto[TuoteLaji::Lauta];
        if (!(laudat > erä))
            break; // the stock never grows during the turns
        laudat -= erä;
        työ[S::PäiviäJäljellä] = checked16(työ[S::PäiviäJäljellä] - 1);
    }
}

// Finished work grows a size or a level up to its limit.
void valmista(Peli& p, int kohde)
{
    Muuttujat& m = p.m;
    auto& työ = m.Rakennustyö[kohde];
    const int16_t lisäys = työ[S::Lisäys];
    if (kohde < K::EnsimmäinenRakennus) {
        float& koko = kapasiteetinKoko(m, kohde);
        lisää(koko, std::min<double>(lisäys, tilaaRajaan(koko, enintäänKokoa)));
    } else {
        uint8_t& taso = m.Rakennus[kohde - K::EnsimmäinenRakennus];
        taso = checkedByte(taso + std::min<int32_t>(lisäys, tilaaRajaan(taso, enintäänTasoja)));
    }
    p.ui.tapahtuma(std::string(rakennusValmisRivi[kohde]));
    työ[S::Lisäys] = 0;
    työ[S::PäiviäJäljellä] = 0;
}

} // namespace

float& kapasiteetinKoko(Muuttujat& m, int kohde)
{
    switch (kohde) {
    case K::Navetta: return m.NavetanKoko;
    case K::Siilo: return m.SiilonKoko;
    default: return m.VarastonKoko;
    }
}

void Rakennustyöt(Peli& p)
{
    Muuttujat& m = p.m;
    const float erä = csng(nosto(p.rnd, 5) + 5);
    for (int kohde = 0; kohde < K::Lukumäärä; ++kohde) {
        auto& työ = m.Rakennustyö[kohde];
        if (työ[S::PäiviäJäljellä] <= 0)
            continue;
        kirvesmiestenApu(m, työ, erä);
        työ[S::PäiviäJäljellä] = checked16(työ[S::PäiviäJäljellä] - 1);
        if (työ[S::PäiviäJäljellä] < 1)
            valmista(p, kohde);
    }
}

} // namespace vorna
