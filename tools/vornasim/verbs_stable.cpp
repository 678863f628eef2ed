// The horse stable's verbs: the riding-lesson price bar.
#include "verbs.h"

#include "core/animals/stable.h"

#include <array>
#include <ostream>

namespace vorna::sim {

namespace {

bool onAsento(std::string_view s) { return s.size() == 1 && s[0] >= '0' && s[0] <= '4'; }

constexpr Argumentti asento{"POSITION", "the price bar's position, 0..4 (20, 40, 60, 80 or 100 a lesson)", nullptr,
                            &onAsento};

// The bar moved to POSITION; a bar already there raises no change. The window's read-outs follow.
void tuntihinta(Toimija& t, const Arvot& a)
{
    if (!talliAuki(t.p.m)) {
        eiSaatavilla(t, "lesson-price", "the stable button shows only with a horse stable and a mare");
        return;
    }
    const int uusi = a[0][0] - '0';
    if (uusi != t.p.m.Hevostalli.rulla)
        AsetaTuntihinta(t.p, uusi);
    const LaitumenLukemat l = laitumenLukemat(t.p.m);
    t.ulos << "price: " << t.p.m.RatsastustunninHinta << '\n'
           << "pasture: Laidunaluetta " << l.Laidunz << " / Hevosia " << l.Hevonenz << " / Laidunalueen käyttö "
           << l.KapasiteettiZ << " %\n";
}

constexpr std::array rivit = {
    Verbi{"lesson-price", "Hevostalli", {&asento}, "\"Määritä hinnasto\" and the price bar moved to POSITION",
          &tuntihinta},
};

} // namespace

const std::span<const Verbi> talliVerbit{rivit};

} // namespace vorna::sim
