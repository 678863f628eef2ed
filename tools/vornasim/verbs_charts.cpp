// The charts window's verbs: the six chart buttons and the two listings of last month's products.
#include "verbs.h"

#include "core/state/numerics.h"
#include "core/status/charts.h"
#include "core/status/product_figures.h"

#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

std::vector<std::string> listat()
{
    std::vector<std::string> v;
    for (const Kuvaajalaji& k : kuvaajat)
        v.emplace_back(k.lista);
    return v;
}

bool onLaji(std::string_view s) { return s == "gross" || s == "net"; }

constexpr Argumentti lista{"HISTORY", "the history a chart button draws", &listat};
constexpr Argumentti laji{"gross|net", "\"Tuotteiden brutto\" or \"Tuotteiden Netto\"", nullptr, &onLaji};

// The chart's button clicked: its title and captions, its scale, and the right end of each
// segment (the first segment starts at the left edge at the first item's level).
void kuvaaja(Toimija& t, const Arvot& a)
{
    const Kuvaajalaji& k = *kuvaajaListalle(a[0]);
    if (k.historia == &KäyrätListat::Netto && !nettoKäyräAuki(t.p.m)) {
        eiSaatavilla(t, "chart", "\"Netto Liikevaihto\" is disabled while no bookkeeper is employed");
        return;
    }
    const Kuvaaja tulos = PiirräKuvaaja(t.p, k);
    t.ulos << "chart: " << tulos.otsikko;
    if (tulos.tekstit)
        t.ulos << " / " << tulos.tekstit->Maximi << " / " << tulos.tekstit->Puoli << " / " << tulos.tekstit->Minimi;
    t.ulos << '\n';
    t.ulos << "scale: top " << toText(tulos.huippu) << " / " << tulos.jakaja << " a pixel / segments "
           << tulos.askel << " wide on " << taulunLeveys << " x " << taulunKorkeus << '\n';
    t.ulos << "points:";
    for (const Jana& j : tulos.janat)
        t.ulos << ' ' << j.x2 << ':' << toText(j.y2);
    t.ulos << '\n';
}

void tuotteet(Toimija& t, const Arvot& a)
{
    const TuoteTaulu taulu = TulostaTuotteet(t.p, a[0] == "net");
    t.ulos << "listing: " << taulu.otsikko << '\n';
    for (const RaportinRivi& rivi : taulu.rivit)
        if (!rivi.teksti.empty())
            t.ulos << "line: " << rivi.teksti << (rivi.väri == Punainen ? " (red)" : "") << '\n';
}

constexpr std::array rivit = {
    Verbi{"chart", "Käyrät", {&lista}, "the chart button of the history: its captions and its curve", &kuvaaja},
    Verbi{"products", "Käyrät", {&laji}, "last month's figures of the 20 products", &tuotteet},
};

} // namespace

const std::span<const Verbi> käyrätVerbit{rivit};

} // namespace vorna::sim
