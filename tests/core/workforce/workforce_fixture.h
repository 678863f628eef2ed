// A farm for the workforce tests: the normal wages of a new game, summer, some cash, and the
// message window made already.
#pragma once

#include "core/state/tables.h"
#include "support/scripted_ui.h"

namespace vorna::test {

struct Työvoimakoe {
    TestPeli t;

    Työvoimakoe()
    {
        AsetaNormaaliPalkat(t.m);
        for (int k = 1; k < TyöntekijäLaji::Lukumäärä; ++k)
            t.m.Palkka[k] = t.m.NormaaliPalkka[normaaliPalkkaLajiksi[k]];
        t.m.Vuodenaika = "Kesä";
        t.m.Raha = 10000;
        t.m.Äänitehosteet = true;
        t.ui.luodut.aseta("Message", 0); // an earlier message made the message window
    }
    int16_t normaali(int k) const { return t.m.NormaaliPalkka[normaaliPalkkaLajiksi[k]]; }
};

} // namespace vorna::test
