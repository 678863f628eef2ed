// The workers window's verbs: hiring, firing, overtime and the wage bar of one kind.
#include "verbs.h"

#include "core/state/error_reporter.h"
#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "core/workforce/hiring.h"
#include "core/workforce/workers_view.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>

namespace vorna::sim {

namespace {

// Each name in työntekijänNimi, in its order, becomes an accepted KIND value.
std::vector<std::string> lajit() { return {työntekijänNimi.begin(), työntekijänNimi.end()}; }

bool onPäällä(std::string_view s) { return s == "on" || s == "off"; }
bool onLuku(std::string_view s)
{
    // Only a whole decimal int with nothing after it passes: "1200" and "-50" do, while "12x", "",
    // "+5" and a number beyond int's range fail, since from_chars must end at the string's end
    // without an error.
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && p == s.data() + s.size();
}

constexpr Argumentti laji{"KIND", "the worker kind's name in the workers window's list", &lajit};
constexpr Argumentti päällä{"on|off", "overtime \"Kyllä\" or \"Ei\"", nullptr, &onPäällä};
constexpr Argumentti määrä{"AMOUNT", "the monthly wage, within 1000 of the kind's normal wage", nullptr, &onLuku};

// The window opened from the main menu and the kind clicked in its list; false when the stars
// keep the kind off the list.
bool valitse(Toimija& t, TyövoimaNäkymä& n, const std::string& nimi, std::string_view verbi)
{
    // This stays false unless the lambda reaches the end of its selection, so the caller acts only
    // on a kind that was actually clicked.
    bool valittu = false;
    vartioitu(t.p, työvoimanPaikka, [&] {
        AvaaTyövoima(t.p.m, n);
        // The name must be in the list that AvaaTyövoima has just filled; a kind missing from it
        // never reaches ValitseLista.
        if (std::find(n.Lista.begin(), n.Lista.end(), nimi) == n.Lista.end())
            return;
        ValitseLista(t.p, n, nimi);
        valittu = true;
    });
    if (!valittu)
        eiSaatavilla(t, verbi, "the farm's stars do not list " + nimi + " in the workers window");
    return valittu;
}

// What the window shows after the action: the panel's kind, then the readouts.
void tulosta(Toimija& t, const TyövoimaNäkymä& n)
{
    const TyövoimaPaneeli& a = n.akkuna;
    t.ulos << "workers: " << a.työ << " / Peruspalkka/kk " << toText(a.palkka) << " / palkka " << toText(a.palk)
           << " / Työntekijöitä " << toText(a.työmies) << " / ylitöitä " << a.YliTyö << " / kaikkiaan "
           << toText(n.Työläisiä) << " / stressi " << n.Stres << " / työmotivaatio " << n.Moti
           << " / Palkat yhteensä " << n.yhtpalk << '\n';
}

// Hire and fire share this path: a fresh view, the kind selected into it, the command run on that
// same view, then its read-outs printed.
void toimi(Toimija& t, const Arvot& a, std::string_view verbi, void (*komento)(Peli&, TyövoimaNäkymä&))
{
    TyövoimaNäkymä n;
    if (!valitse(t, n, a[0], verbi))
        return;
    vartioitu(t.p, työvoimanPaikka, [&] { komento(t.p, n); });
    tulosta(t, n);
}

void palkkaa(Toimija& t, const Arvot& a) { toimi(t, a, "hire", &OtaTöihin); }
void erota(Toimija& t, const Arvot& a) { toimi(t, a, "fire", &Erota); }

void ylityö(Toimija& t, const Arvot& a)
{
    TyövoimaNäkymä n;
    if (!valitse(t, n, a[0], "overtime"))
        return;
    // The check comes after the selection, because only the selected panel says whether overtime
    // can be set; a refusal changes nothing.
    if (!n.akkuna.ylityöKäytössä) {
        eiSaatavilla(t, "overtime", "the overtime of " + a[0] + " cannot be set (\"Ei voida määrittää\")");
        return;
    }
    vartioitu(t.p, työvoimanPaikka, [&] { AsetaYlityö(t.p, n, a[1] == "on"); });
    tulosta(t, n);
}

// The bar let go at the wage minus the normal wage.
void palkka(Toimija& t, const Arvot& a)
{
    TyövoimaNäkymä n;
    if (!valitse(t, n, a[0], "wage"))
        return;
    if (!n.akkuna.mittariKäytössä) {
        eiSaatavilla(t, "wage", "the wage bar of " + a[0] + " is locked (a fixed wage, or a raise agreed this month)");
        return;
    }
    // The bar works in offsets from the kind's normal wage: with a normal wage of 3000 and AMOUNT
    // 3500, arvo is 500, which must lie between mittarinAla and mittarinYlä.
    const long long arvo = std::stoll(a[1]) - n.akkuna.palkka;
    if (arvo < mittarinAla || arvo > mittarinYlä) {
        eiSaatavilla(t, "wage", "the bar reaches from " + toText(n.akkuna.palkka + mittarinAla) + " to "
                                    + toText(n.akkuna.palkka + mittarinYlä));
        return;
    }
    // The narrowing cast comes only after the range check has kept arvo within the bar's limits.
    vartioitu(t.p, työvoimanPaikka, [&] { MittariMuuttui(t.p.m, n, static_cast<int16_t>(arvo)); });
    tulosta(t, n);
}

// Each row gives a verb name, its window, its arguments, its help text and its handler.
constexpr std::array rivit = {
    Verbi{"hire", "Työvoima", {&laji}, "the kind picked from the list, then \"Ota töihin\"", &palkkaa},
    Verbi{"fire", "Työvoima", {&laji}, "the kind picked from the list, then \"Erota\"", &erota},
    Verbi{"overtime", "Työvoima", {&laji, &päällä}, "the kind picked, then overtime \"Kyllä\" or \"Ei\"", &ylityö},
    Verbi{"wage", "Työvoima", {&laji, &määrä}, "the kind picked, then its wage bar let go at the amount", &palkka},
};

} // namespace

// The span views rivit, whose storage lasts for the whole program.
const std::span<const Verbi> työvoimaVerbit{rivit};

} // namespace vorna::sim
