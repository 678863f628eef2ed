// The horse stable's verb: the price bar, refused while the stable button is hidden.
#include "pelaaja.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::Pelaaja;

TEST(VornasimStableVerbs, PriceBarOnlyWithStableAndMare)
{
    Pelaaja p;
    p.t.m.Rakennus[RakennusLaji::Hevostalli] = 1;
    p.t.m.RatsastustunninHinta = 60;
    // The stable is built but there is no mare, so the verb is refused and the price stays at 60.
    p.tee("lesson-price:4");
    EXPECT_EQ(p.t.m.RatsastustunninHinta, 60);
    EXPECT_NE(p.rivit().find("unavailable: lesson-price:"), std::string::npos) << p.rivit();

    p.t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 12;
    p.t.m.Laidunmaa = 4;
    // With 12 mares, step 4 gives 100 and the bar's position is stored in rulla.
    p.tee("lesson-price:4");
    EXPECT_EQ(p.t.m.RatsastustunninHinta, 100);
    EXPECT_EQ(p.t.m.Hevostalli.rulla, 4);
    EXPECT_NE(p.rivit().find("price: 100\npasture: Laidunaluetta 4 / Hevosia 12 / Laidunalueen käyttö 75 %\n"),
              std::string::npos)
        << p.rivit();
    // Step 0 gives 20, the same as the constructor's first-step price, so each step adds 20.
    p.tee("lesson-price:0");
    EXPECT_EQ(p.t.m.RatsastustunninHinta, 20);
}
