// The buildings window's verbs (orders and production rates) and the equipment window's (buying
// and selling items).
#include "verbs.h"

#include "core/buildings/building_tables.h"
#include "core/buildings/equipment.h"
#include "core/buildings/tiles.h"
#include "core/mainwindow/readouts.h"
#include "core/state/numerics.h"

#include <algorithm>
#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

// Every row's name in rakennusRivit; TARGET accepts only these, so rakennusNimellä in rakenna gets
// a known name.
std::vector<std::string> rakennukset()
{
    std::vector<std::string> nimet;
    for (const RakennusRivi& r : rakennusRivit)
        nimet.emplace_back(r.nimi);
    return nimet;
}

// Only rows whose tuotanto is 0 or more have a rate slider. Whether the building stands is checked
// later, in tuotantoTaso.
std::vector<std::string> tuotannot()
{
    std::vector<std::string> nimet;
    for (const RakennusRivi& r : rakennusRivit)
        if (r.tuotanto >= 0)
            nimet.emplace_back(r.nimi);
    return nimet;
}

std::vector<std::string> tarvikkeet() { return {tarvikkeenNimi.begin(), tarvikkeenNimi.end()}; }

// The union of the barn's steps and the silo's and store's. Whether the amount belongs to the
// target is checked in rakenna against the row's own määrät, so a barn with 500 passes here and is
// refused there.
bool onMäärä(std::string_view s)
{
    return s == "1" || s == "10" || s == "100" || s == "50" || s == "500" || s == "1000";
}

// Exact text only: "0", "10", ..., "100" pass, while "05", "15" and "100.0" fail.
bool onProsentti(std::string_view s)
{
    for (int p = 0; p <= 100; p += 10)
        if (s == std::to_string(p))
            return true;
    return false;
}

constexpr Argumentti kohde{"TARGET", "the building's name on its tile", &rakennukset};
// Optional, so it may be left out; rakenna then keeps the amount valitseRakennus set.
constexpr Argumentti määrä{"AMOUNT", "barn 1, 10 or 100 places; silo and store 50, 500 or 1000 units (the first by default)",
                           nullptr, &onMäärä, true};
constexpr Argumentti tuotanto{"BUILDING", "a standing building with a production rate", &tuotannot};
constexpr Argumentti prosentti{"PERCENT", "0, 10, ..., 100", nullptr, &onProsentti};
constexpr Argumentti tarvike{"ITEM", "the item's name in the equipment lists", &tarvikkeet};

// The info panel as the tile and the amount buttons left it, one line.
void tulostaTilaus(Toimija& t, const RakennusValinta& v)
{
    t.ulos << "info: " << v.Kohde << " / määrä " << v.määrä << " / Hinta : " << toText(v.hinta) << " / Rakennus : "
           << toText(v.Kesto) << " päivää\n";
}

// A tile click, the amount buttons up to the amount, then "Rakenna" / "Laajenna". The capacity
// labels of barn, silo and store come first, as the window shows them.
void rakenna(Toimija& t, const Arvot& a)
{
    // The three capacities are printed before the tile click, as they stood before the order.
    const Muuttujat& m = t.p.m;
    t.ulos << "sizes: Navetta " << toText(m.NavetanKoko) << " / Siilo " << toText(m.SiilonKoko) << " / Varasto "
           << toText(m.VarastonKoko) << '\n';
    const int rivi = rakennusNimellä(a[0]);
    const RakennusRivi& r = rakennusRivit[rivi];
    RakennusValinta v;
    // The unit prices depend on the game's temperature and are passed to the tile's selection.
    valitseRakennus(t.p, v, rivi, yksikköhinnat(t.p.m.Lämpötila));
    if (a.size() > 1) {
        const int32_t haluttu = parseInt32(a[1]);
        // The amount must be among the row's määrät. Zero is refused even where the row lists it.
        if (std::find(r.määrät.begin(), r.määrät.end(), haluttu) == r.määrät.end() || haluttu == 0) {
            eiSaatavilla(t, "build", "the window offers no amount " + a[1] + " for " + a[0]);
            return;
        }
        // Each press adds one step, repeated until the panel's amount reaches the wish. With the
        // silo's steps 50, 500 and 1000, asking for 500 presses until v.määrä is at least 500.
        while (v.määrä < haluttu)
            LaskeLaajennus(t.p, v, 1);
    }
    tulostaTilaus(t, v);
    // When ordering is disabled, the panel is still printed before the refusal line, and Rakenna
    // is not called.
    if (!v.tilausKäytössä) {
        eiSaatavilla(t, "build", a[0] + " stands at level 5, so \"Laajenna\" is disabled");
        return;
    }
    // rivi indexes rakennustenTilat in the same order as rakennusRivit, so the status line is the
    // ordered building's.
    if (Rakenna(t.p, v))
        t.ulos << "status: " << rakennustenTilat(t.p.m)[rivi].teksti << '\n';
}

// A tile click, then the rate slider moved to the percent.
void tuotantoTaso(Toimija& t, const Arvot& a)
{
    // A slider position counts tens: 70 % becomes position 7 in Rakennus_Tuotanto_Change, and only
    // multiples of 10 pass onProsentti.
    const int rivi = rakennusNimellä(a[0]);
    RakennusValinta v;
    valitseRakennus(t.p, v, rivi, yksikköhinnat(t.p.m.Lämpötila));
    if (!v.tuotantoNäkyy) {
        eiSaatavilla(t, "production-rate", a[0] + " is not built, so its tile hides the rate slider");
        return;
    }
    Rakennus_Tuotanto_Change(t.p.m, v, parseInt32(a[1]) / 10);
    t.ulos << "rate: " << v.Kohde << ' ' << v.Prosentti << " %\n";
}

// The equipment button of the main menu waits for the first star.
bool tarvikkeetAuki(Toimija& t, std::string_view verbi)
{
    // The same star lock test the land window uses; without it, both item verbs refuse before any
    // list is shown.
    if (tähtiLukkoAuki(t.p.m))
        return true;
    eiSaatavilla(t, verbi, "the main menu's \"Tarvikkeet\" button waits for the farm's first star");
    return false;
}

// A view button, a click on the item's entry, then "Osta" / "Myy".
void kauppa(Toimija& t, std::string_view verbi, TarvikeNäkymä näkymä, const std::string& nimi)
{
    // The item is looked up by its exact text in the list the chosen view fills. Its index in that
    // list is what valitseTarvike takes, and the entry's name and price are printed before the
    // trade.
    if (!tarvikkeetAuki(t, verbi))
        return;
    TarvikeValinta v;
    näytäNäkymä(t.p, v, näkymä);
    const auto i = std::find(v.Lista.begin(), v.Lista.end(), nimi);
    if (i == v.Lista.end()) {
        eiSaatavilla(t, verbi, nimi + " is not on the list of \"" + v.otsikko + "\"");
        return;
    }
    valitseTarvike(t.p, v, static_cast<int>(i - v.Lista.begin()));
    t.ulos << "info: " << v.tn << " / " << v.textihinta << ' ' << v.hinta << '\n';
    TarvikeKauppa(t.p, v);
}

TarvikeNäkymä ryhmänNäkymä(int tarvike)
{
    // Työkoneet items leave the switch and take the view after it.
    switch (tarvikkeenRyhmä(tarvike)) {
    case TarvikeRyhmä::Tarvikkeita: return TarvikeNäkymä::Tarvikkeita;
    case TarvikeRyhmä::Lisälaitteet: return TarvikeNäkymä::Lisälaitteet;
    case TarvikeRyhmä::Työkoneet: break;
    }
    return TarvikeNäkymä::Työkoneet;
}

// Buying opens the view of the item's own group. Selling always opens the Tavarat view, so an item
// not listed there is refused as not on the list.
void osta(Toimija& t, const Arvot& a) { kauppa(t, "buy-item", ryhmänNäkymä(tarvikeNimellä(a[0])), a[0]); }
void myy(Toimija& t, const Arvot& a) { kauppa(t, "sell-item", TarvikeNäkymä::Tavarat, a[0]); }

// Two tables from one file: the buildings window's verbs and the equipment window's, each exposed
// by its own span below.
constexpr std::array rakennusTaulu = {
    Verbi{"build", "Rakennukset", {&kohde, &määrä},
          "\"Rakenna\" / \"Laajenna\": orders the building, or the barn, silo or store extension of the amount",
          &rakenna},
    Verbi{"production-rate", "Rakennukset", {&tuotanto, &prosentti}, "the rate slider of the building's panel",
          &tuotantoTaso},
};

constexpr std::array tarvikeTaulu = {
    Verbi{"buy-item", "Tarvikkeet", {&tarvike}, "the item picked in its group's list, then \"Osta\"", &osta},
    Verbi{"sell-item", "Tarvikkeet", {&tarvike}, "the item picked in \"Ostetut laitteet\", then \"Myy\"", &myy},
};

} // namespace

const std::span<const Verbi> rakennusVerbit{rakennusTaulu};
const std::span<const Verbi> tarvikeVerbit{tarvikeTaulu};

} // namespace vorna::sim
