// The products window's verbs: the info box's trades and the bookkeeper's panel.
#include "verbs.h"

#include "core/products/bookkeeper.h"
#include "core/products/trade.h"
#include "core/state/tables.h"

#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

// Every name in tuotteenNimi; a name's position there is the product's TuoteLaji value.
std::vector<std::string> tuotteet() { return {tuotteenNimi.begin(), tuotteenNimi.end()}; }

// "whole" and "half" tick the line and set its style; "off" unticks it.
bool onTyyli(std::string_view s) { return s == "whole" || s == "half" || s == "off"; }
bool onPäällä(std::string_view s) { return s == "on" || s == "off"; }

constexpr Argumentti tuote{"PRODUCT", "the product's name on the info box", &tuotteet};
constexpr Argumentti tyyli{"whole|half|off", "sell the whole stock, half of it, or nothing", nullptr, &onTyyli};
constexpr Argumentti päällä{"on|off", "the box ticked or not", nullptr, &onPäällä};

// The argument passed the PRODUCT check, so tuoteNimellä finds it and the cast gives a valid
// product.
TuoteLaji::Arvo tuoteNimestä(const std::string& nimi) { return static_cast<TuoteLaji::Arvo>(tuoteNimellä(nimi)); }

// The info box as the tile click left it, one line.
void tulostaValinta(Toimija& t, const TuoteValinta& v)
{
    const ValinnanTekstit s = valinnanTekstit(v);
    // The order must match valinnanRivit: the label at index i is printed before arvot[i].
    const std::array<const std::string*, 6> arvot = {&s.hinta, &s.kurssi, &s.vAika, &s.yhinta, &s.kpl, &s.Yhthinta};
    t.ulos << "info: " << s.tuote;
    for (size_t i = 0; i < arvot.size(); ++i)
        t.ulos << " / " << valinnanRivit[i] << ' ' << *arvot[i];
    t.ulos << '\n';
}

// A tile click, then a button of the info box.
void kauppa(Toimija& t, TuoteLaji::Arvo k, KauppaKomento toimi)
{
    // The info box is printed as the tile click left it, before the trade, so the line shows the
    // prices the trade used.
    TuoteValinta v;
    tiilenValinta(t.p, v, k);
    tulostaValinta(t, v);
    kaupankäynti(t.p, v, toimi);
}

void myy(Toimija& t, const Arvot& a) { kauppa(t, tuoteNimestä(a[0]), &MyyKaikki); }
void myyPuolet(Toimija& t, const Arvot& a) { kauppa(t, tuoteNimestä(a[0]), &MyyPuolet); }
// Feed is fixed here, so buy-feed takes no argument.
void ostaRehua(Toimija& t, const Arvot&) { kauppa(t, TuoteLaji::Rehu, &OstaRehua); }

// A line's check box clicked until it shows `ruksi`.
void ruksi(Toimija& t, TuoteLaji::Arvo k, bool ruksi)
{
    // Clicked only when the line's box differs from the wish, so a repeated verb calls no command.
    if (t.p.m.Tuotteet.Myy[k] != ruksi)
        KirjanpitoRuksi(t.p, k, ruksi);
}

bool paneeliAuki(Toimija& t, std::string_view verbi)
{
    // Both bookkeeper verbs stop here without an employed bookkeeper; neither box nor style
    // changes then.
    if (kirjanpitäjäPaikalla(t.p.m))
        return true;
    eiSaatavilla(t, verbi, "no bookkeeper is employed, so the products window hides the bookkeeper's picture");
    return false;
}

void automaattiMyynti(Toimija& t, const Arvot& a)
{
    if (!paneeliAuki(t, "autosell"))
        return;
    const TuoteLaji::Arvo k = tuoteNimestä(a[0]);
    // "whole" and "half" both tick the line; "off" unticks it and returns before the style is
    // touched.
    ruksi(t, k, a[1] != "off");
    if (a[1] == "off")
        return;
    // Worked cases for the loop below: the style is "Puolet" and the wish "Kaikki" takes one
    // click; any other text wanting "Puolet" takes two; a style already equal to the wish takes
    // none.
    const std::string_view haluttu = a[1] == "whole" ? tyyliKaikki : tyyliPuolet;
    // The toggle button turns any text into "Kaikki" and "Kaikki" into "Puolet".
    while (t.p.m.Tuotteet.Tyyli[k] != haluttu)
        VaihdaMyyntiTyyli(t.p, k);
}

void automaattiRehu(Toimija& t, const Arvot& a)
{
    // The feed line of the same panel: "on" ticks it and "off" unticks it.
    if (paneeliAuki(t, "autofeed"))
        ruksi(t, TuoteLaji::Rehu, a[0] == "on");
}

// Every verb here belongs to "Tuotteet"; buy-feed's empty brace leaves all three argument places
// null.
constexpr std::array rivit = {
    Verbi{"sell", "Tuotteet", {&tuote}, "\"Myy\": sells the whole stock of the product", &myy},
    Verbi{"sell-half", "Tuotteet", {&tuote}, "\"Myy 1/2\": sells half the stock of the product", &myyPuolet},
    Verbi{"buy-feed", "Tuotteet", {}, "\"Osta\" on feed: fills the silo, or buys what the cash pays for", &ostaRehua},
    Verbi{"autosell", "Tuotteet", {&tuote, &tyyli},
          "the bookkeeper's line of the product: ticked with \"Kaikki\" or \"Puolet\", or unticked", &automaattiMyynti},
    Verbi{"autofeed", "Tuotteet", {&päällä}, "the bookkeeper's \"Osta Rehua\" box", &automaattiRehu},
};

} // namespace

// The span views a constexpr array with static storage, so it stays valid for the whole run.
const std::span<const Verbi> tuoteVerbit{rivit};

} // namespace vorna::sim
