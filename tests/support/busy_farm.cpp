// A busy farm shared by the long-run tests and the benchmark, and the same farm at the limits.
#include "support/busy_farm.h"

#include "core/state/save_tables.h"
#include "core/state/tables.h"

#include <limits>

namespace vorna::test {

// A busy farm of every species, building and trade, with a loan, autosave and a build under way.
void vilkasTila(Muuttujat& m)
{
    m.Pelaaja = "Pitkä";
    m.Päivä = 1;
    m.Kuukausi = 6;
    m.Vuosi = 1982;
    m.Vuodenaika = "Kesä";
    m.Vaikeustaso = 2;
    m.Tavoite = "10 vuotta";
    m.Lämpötila = 20;
    m.Raha = 50000;
    m.Laina = 20000;
    m.LainanKorko = 6;
    m.Talletus = 10000;
    m.TähtiJärjestelmä = true;
    m.NavetanKoko = 800;
    m.SiilonKoko = 2000;
    m.VarastonKoko = 5000;
    // The normal wages come first, since the wage loop below reads them.
    AsetaNormaaliPalkat(m);
    for (auto& laji : m.Eläinmäärät)
        laji = {40, 10, 5, 10};
    m.Rakennus.fill(2);
    m.TuotantoTaso.fill(80);
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k) {
        m.Työntekijät[k] = 2;
        // Every kind is paid 1500 above its trade's normal wage.
        m.Palkka[k] = static_cast<int16_t>(m.NormaaliPalkka[normaaliPalkkaLajiksi[k]] + 1500);
    }
    m.Ylityö.fill(true);
    m.Rakennustyö[RakennusTyöKohde::Varasto] = {40, 500};
    m.KäytäLautoja = true;
    m.Pelto = 30;
    m.Metsä = 3;
    m.MetsääJäljellä = 100;
    m.Joutomaa = 4;
    m.Laidunmaa = 10;
    m.Pellot.Metsitä = true;
    m.KäytäLannoitetta = true;
    m.Varasto.fill(100);
    // The feed stock overrides the value that `fill` just wrote.
    m.Varasto[TuoteLaji::Rehu] = 3000;
    m.PerusHinta[TuoteLaji::Rehu] = 5;
    m.RatsastustunninHinta = 60;
    m.Tuotteet.Myy[TuoteLaji::Rehu] = true;
    m.Autotallennus = true;
}

// Sets every saved field that has an upper limit to that limit, skipping fields without limits and
// those whose limit is the largest `long long`.
void rajoillaan(Muuttujat& m)
{
    for (const TallennusJakso& j : tallennusJaksot) {
        if (!j.rajat || j.rajat->suurin == std::numeric_limits<long long>::max())
            continue;
        const long long v = j.rajat->suurin;
        // Each element of the field is cast to the type its accessor takes, so bool fields become
        // true for any nonzero limit; accessor types not listed here are left unchanged.
        for (int i = 0; i < j.määrä; ++i)
            std::visit(Yhdistä{
                           [&](Pääsy<float> f) { f(m, i) = static_cast<float>(v); },
                           [&](Pääsy<uint8_t> f) { f(m, i) = static_cast<uint8_t>(v); },
                           [&](Pääsy<int16_t> f) { f(m, i) = static_cast<int16_t>(v); },
                           [&](Pääsy<int32_t> f) { f(m, i) = static_cast<int32_t>(v); },
                           [&](Pääsy<bool> f) { f(m, i) = v != 0; },
                           [](auto) {},
                       },
                       j.kenttä);
    }
}

void kuunVaihdeRajoilla(Muuttujat& m)
{
    // The order matters: the limits overwrite the busy farm, and the lines after them overwrite
    // the limits.
    vilkasTila(m);
    rajoillaan(m);
    m.Päivä = 30;
    m.Kuukausi = 1;
    // Set after the limits, so the cash is 1e9 whatever limit it has.
    m.Raha = 1e9f;
    m.MetsääJäljellä = 0;
    // Every build is set to the same small `{1, 1}`.
    for (auto& työ : m.Rakennustyö)
        työ = {1, 1};
}

} // namespace vorna::test
