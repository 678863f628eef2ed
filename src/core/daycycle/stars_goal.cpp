// The daily star rating and the goal check.
#include "core/daycycle/stars_goal.h"

#include "core/daycycle/daycycle_tables.h"
#include "core/state/numerics.h"

namespace vorna {

namespace {

// Adds both sexes of every species as doubles, so many int32 counts cannot overflow. The total is
// rounded to float once for the comparison with `aikuisia`.
float aikuiset(const Muuttujat& m)
{
    double a = 0;
    for (const auto& laji : m.Eläinmäärät)
        a += static_cast<double>(laji[EläinRyhmä::Naaraat]) + laji[EläinRyhmä::Urokset];
    return csng(a);
}

bool täyttää(const Muuttujat& m, const PäivänArvot& arvot, const TähtiVaatimus& v)
{
    // All minimums must hold together. Land alone is compared with a strict > against `maataYli`;
    // the rest use >=. Silo and store sizes share the one `siiloJaVarasto` minimum.
    const float maata = csng(static_cast<double>(m.Metsä) + m.Pelto + m.Joutomaa + m.Laidunmaa);
    return aikuiset(m) >= v.aikuisia && m.SiilonKoko >= v.siiloJaVarasto && m.VarastonKoko >= v.siiloJaVarasto
        && arvot.TyöntekijöitäYhteensä >= v.työntekijöitä
        && static_cast<int32_t>(m.Tarvikkeet.Tavarat.size()) >= v.tarvikkeita && maata > v.maataYli
        && arvot.RakennustasojaYhteensä >= v.rakennustasoja && m.OnnistuneetSopimukset >= v.sopimuksia;
}

} // namespace

void TarkistaTähdet(Peli& p, const PäivänArvot& arvot)
{
    Muuttujat& m = p.m;
    // `Tähdet` doubles as the index of the next star, so nothing more happens once every row of
    // `tähtiVaatimukset` is earned. At most one star is gained per call.
    if (!m.TähtiJärjestelmä || m.Tähdet >= tähtiVaatimukset.size())
        return;
    const TähtiVaatimus& v = tähtiVaatimukset[m.Tähdet];
    if (!täyttää(m, arvot, v))
        return;
    ++m.Tähdet;
    p.ui.ponnahdus("\\Kuvat\\sattumat\\Onnittelu.jpg", std::string(v.teksti));
    m.Raha = csng(m.Raha + v.bonus);
}

double miljoonanNetto(const Muuttujat& m) { return static_cast<double>(m.Talletus) + m.Raha - m.Laina; }

void TarkistaTavoite(Peli& p, const Naapurit& naapurit)
{
    Muuttujat& m = p.m;
    if (m.Tavoite == "Miljoona") {
        // The test is >=, so a net of exactly 1000000 already counts as reaching the goal.
        if (miljoonanNetto(m) >= 1000000.0) {
            p.ui.ilmoitusLaatikko("Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi");
            naapurit.LoppuJuttu(p);
        }
    } else if (m.Tavoite == "10 vuotta" && m.Vuosi == 1990) {
        // Ten years are up: told every day of 1990, and the game goes on until the player retires.
        p.ui.ilmoitusLaatikko("10 vuotta on kulunut, kun aloitit tilasi pitämisen. Olet päässyt nyt tavoitteeseen.");
    }
}

} // namespace vorna
