// The contracts window's verbs: an offer accepted or rejected, a contract cancelled.
#include "verbs.h"

#include "core/contracts/contract_offers.h"
#include "core/contracts/contracts.h"
#include "core/state/error_reporter.h"

#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

bool onPaikka(std::string_view s) { return s == "1" || s == "2" || s == "3"; }

constexpr Argumentti paikka{"SLOT", "a contract slot, 1..3", nullptr, &onPaikka};

// The oldest request clicked: the company's offer is heard. (No offer stays open between actions:
// the window could not close over it.)
bool kuuleTarjous(Toimija& t, std::string_view verbi)
{
    const SopimuksetIkkuna& s = t.p.m.Sopimukset;
    if (s.Sopimuksia.empty()) {
        eiSaatavilla(t, verbi, "no call request is waiting on the contracts window's list");
        return false;
    }
    vartioitu(t.p, valinnanPaikka, [&] { Sopimuksia_Click(t.p, 0); });
    t.ulos << "offer: " << yhdelleRiville(s.infoa) << '\n';
    return true;
}

// With three contracts the window's "Hyväksy" is refused and the offer would stay open, keeping
// the window from closing: the verb is not available then.
void hyväksy(Toimija& t, const Arvot&)
{
    if (vapaaPaikka(t.p.m) == 0) {
        eiSaatavilla(t, "accept-offer", "three contracts run already; cancel one first");
        return;
    }
    if (kuuleTarjous(t, "accept-offer"))
        vartioitu(t.p, hyväksynnänPaikka, [&] { HyväksyTarjous(t.p); });
}

void hylkää(Toimija& t, const Arvot&)
{
    if (kuuleTarjous(t, "reject-offer"))
        vartioitu(t.p, hylkäyksenPaikka, [&] { HylkääTarjous(t.p); });
}

// The slot's product clicked on the own contracts, then "Peru sopimus".
void peru(Toimija& t, const Arvot& a)
{
    vartioitu(t.p, peruttavanPaikka, [&] { ValitsePeruttava(t.p, std::stoi(a[0])); });
    vartioitu(t.p, perumisenPaikka, [&] { PeruSopimus(t.p); });
}

constexpr std::array rivit = {
    Verbi{"accept-offer", "Sopimukset", {},
          "the oldest call request clicked, its offer heard, then \"Hyväksy\"", &hyväksy},
    Verbi{"reject-offer", "Sopimukset", {},
          "the oldest call request clicked, its offer heard, then \"Hylkää\"", &hylkää},
    Verbi{"cancel-contract", "Sopimukset", {&paikka}, "the slot's product clicked, then \"Peru sopimus\"", &peru},
};

} // namespace

const std::span<const Verbi> sopimusVerbit{rivit};

} // namespace vorna::sim
