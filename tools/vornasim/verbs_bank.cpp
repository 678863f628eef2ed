// The bank window's verbs: loans, deposits, the price list and the insurance boxes.
#include "verbs.h"

#include "core/bank/bank.h"
#include "core/bank/bank_tables.h"
#include "core/bank/insurance.h"
#include "core/state/error_reporter.h"
#include "core/state/numerics.h"

#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

// The period of each entry in lainajaksot, as decimal text. MONTHS accepts only these, so
// lainajaksoKuukausille in laina always gets a period from the table.
std::vector<std::string> kuukaudet()
{
    std::vector<std::string> n;
    for (const Lainajakso& j : lainajaksot)
        n.push_back(std::to_string(j.kuukaudet));
    return n;
}
// A name's position in vakuutuksenNimi is its VakuutusLaji value, which vakuuta relies on.
std::vector<std::string> vakuutukset() { return {vakuutuksenNimi.begin(), vakuutuksenNimi.end()}; }
bool onPäällä(std::string_view s) { return s == "on" || s == "off"; }

// With no list and no check, AMOUNT accepts any text that is not empty. The text goes to OtaLaina
// or Talleta as typed, and the amount checks are theirs.
constexpr Argumentti summa{"AMOUNT", "the amount as typed into the amount box"};
constexpr Argumentti jakso{"MONTHS", "the loan's period in months", &kuukaudet};
constexpr Argumentti laji{"KIND", "an insurance", &vakuutukset};
constexpr Argumentti päällä{"on|off", "the box ticked or not", nullptr, &onPäällä};

// The panel after its "Valmis": the info box and the amount box where they changed.
void tulosta(Toimija& t, const PankinVastaus& v)
{
    if (v.info)
        t.ulos << "info: " << *v.info << '\n';
    if (v.summa)
        t.ulos << "amount: " << *v.summa << '\n';
}

void laina(Toimija& t, const Arvot& a)
{
    vartioitu(t.p, lainanPaikka, [&] {
        // OtaLaina runs only when AloitaLaina returns true; otherwise nothing is printed.
        if (AloitaLaina(t.p))
            tulosta(t, OtaLaina(t.p, a[0], lainajaksoKuukausille(std::stoi(a[1]))));
    });
}

void talleta(Toimija& t, const Arvot& a)
{
    vartioitu(t.p, talletuksenPaikka, [&] {
        if (AloitaTalletus(t.p))
            tulosta(t, Talleta(t.p, a[0]));
    });
}

// Repay and withdraw take no arguments and print nothing themselves.
void maksa(Toimija& t, const Arvot&) { vartioitu(t.p, maksunPaikka, [&] { MaksaLaina(t.p); }); }

void nosta(Toimija& t, const Arvot&) { vartioitu(t.p, nostonPaikka, [&] { NostaTalletus(t.p); }); }

void kurssit(Toimija& t, const Arvot&)
{
    const Hinnasto h = Pörssikurssit(t.p.m);
    t.ulos << "prices:" << h.otsikko << '\n';
    for (const std::string& rivi : h.rivit)
        t.ulos << "prices: " << rivi << '\n';
}

// "Vakuutukset" opens the panel, then the box is clicked when it does not show the wish.
void vakuuta(Toimija& t, const Arvot& a)
{
    // The name passed the KIND check, so find stops on a real entry and the difference from begin
    // is the insurance's index.
    const auto k = static_cast<VakuutusLaji::Arvo>(
        std::find(vakuutuksenNimi.begin(), vakuutuksenNimi.end(), a[0]) - vakuutuksenNimi.begin());
    vartioitu(t.p, vakuutustenPaikka, [&] {
        AvaaVakuutukset(t.p);
        // The box is clicked only when its state differs from the wish. The line after the guarded
        // block prints the premium and total as the game then holds them, whether or not the box
        // changed.
        if (t.p.m.Pankki.Vakuutus[k] != (a[1] == "on"))
            AsetaVakuutus(t.p.m, k, a[1] == "on");
    });
    t.ulos << "insurance: " << a[0] << ' ' << t.p.m.Pankki.VakuMaksu[k] << " / total "
           << toText(t.p.m.Vakuutusmaksut) << '\n';
}

constexpr std::array rivit = {
    Verbi{"loan", "Pankki", {&summa, &jakso}, "\"Ota lainaa\", the amount and the period, then \"Valmis\"", &laina},
    Verbi{"repay", "Pankki", {}, "\"Maksa lainat\": the whole loan back", &maksa},
    Verbi{"deposit", "Pankki", {&summa}, "\"Talleta rahaa\", the amount, then \"Valmis\"", &talleta},
    Verbi{"withdraw", "Pankki", {}, "\"Nosta talletukset\": the whole deposit to the cash", &nosta},
    Verbi{"price-list", "Pankki", {}, "\"Pörssikurssit\": the market price list", &kurssit},
    Verbi{"insure", "Pankki", {&laji, &päällä}, "\"Vakuutukset\", then the insurance's box ticked or not", &vakuuta},
};

} // namespace

const std::span<const Verbi> pankkiVerbit{rivit};

} // namespace vorna::sim
