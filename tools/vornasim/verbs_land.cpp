// The land window's verbs: buying and selling whole hectares of a land kind, and the forester's
// replanting box.
#include "verbs.h"

#include "core/land/forester.h"
#include "core/land/land.h"
#include "core/land/land_tables.h"
#include "core/mainwindow/readouts.h"
#include "core/state/numerics.h"

#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

std::vector<std::string> maat()
{
    std::vector<std::string> n;
    for (const MaanTiedot& t : maaLajit)
        n.emplace_back(t.nimi);
    return n;
}

bool onHehtaarit(std::string_view s) { return s == "1" || s == "10" || s == "100"; }
bool onPäällä(std::string_view s) { return s == "on" || s == "off"; }

constexpr Argumentti laji{"KIND", "the land kind's name on its tile", &maat};
constexpr Argumentti hehtaarit{"HA", "hectares, as the amount steps give them: 1, 10 or 100", nullptr, &onHehtaarit};
constexpr Argumentti päällä{"on|off", "the box ticked or not", nullptr, &onPäällä};

// The main menu's land button is locked under the star system until the first star.
bool ikkunaAuki(Toimija& t, std::string_view verbi)
{
    if (tähtiLukkoAuki(t.p.m))
        return true;
    eiSaatavilla(t, verbi, "the star system is on and no star is earned yet, so the land button is disabled");
    return false;
}

// The panel as the tile click left it, one line.
void tulostaValinta(Toimija& t, const MaaValinta& v)
{
    t.ulos << "info: " << valinnanNimi(v) << " / Kpl Hinta : " << v.hinta << " / Määrä : " << v.määrä
           << " / Yhteensä : " << toText(v.yhteensä) << " / Maavero/kk : " << v.Maavero
           << " / Tämän kk:n tuotto: " << v.KK_Tuotto << '\n';
}

void tulostaAlat(Toimija& t)
{
    const MaaLukemat l = maaLukemat(t.p.m);
    t.ulos << "areas: Metsä " << l.metsäz << " / Pelto " << l.Peltoz << " / Joutomaa " << l.joutoz << " / Laidunmaa "
           << l.Laidunz << " / Puuta/Hakkuu " << l.puutaz << " %\n";
}

// The amount stepped to HA, the tile clicked, then "Osta" or "Myy".
void kauppa(Toimija& t, const Arvot& a, std::string_view verbi, MaaKauppa toimi)
{
    if (!ikkunaAuki(t, verbi))
        return;
    MaaValinta v;
    while (std::to_string(v.määrä) != a[1])
        MääräPlus(v);
    maanValinta(t.p, v, static_cast<MaaLaji::Arvo>(maaNimellä(a[0])));
    tulostaValinta(t, v);
    if (maakauppa(t.p, v, toimi))
        tulostaAlat(t);
}

void osta(Toimija& t, const Arvot& a) { kauppa(t, a, "buy-land", &OstaMaata); }
void myy(Toimija& t, const Arvot& a) { kauppa(t, a, "sell-land", &MyyMaata); }

// The forester's portrait opens the panel with the box; the box is clicked when it differs.
void metsitys(Toimija& t, const Arvot& a)
{
    if (!ikkunaAuki(t, "forest"))
        return;
    if (!metsuriTarjolla(t.p.m)) {
        eiSaatavilla(t, "forest", "the forester's picture is hidden without a sawmill and a forester");
        return;
    }
    const bool päälle = a[0] == "on";
    if (t.p.m.Pellot.Metsitä != päälle)
        MetsitäKlikki(t.p, päälle);
}

constexpr std::array rivit = {
    Verbi{"buy-land", "Pellot", {&laji, &hehtaarit}, "\"Osta\": buys HA hectares of the land kind", &osta},
    Verbi{"sell-land", "Pellot", {&laji, &hehtaarit}, "\"Myy\": sells HA hectares of the land kind", &myy},
    Verbi{"forest", "Pellot", {&päällä}, "the forester's box \"Istuta automaattisesti\"", &metsitys},
};

} // namespace

const std::span<const Verbi> maaVerbit{rivit};

} // namespace vorna::sim
