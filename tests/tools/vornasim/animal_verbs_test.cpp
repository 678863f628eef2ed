// vornasim's animals verbs: trades through the info panel with its lines, and the automatic
// slaughter's panels only while their worker is employed.
#include "pelaaja.h"

#include <gtest/gtest.h>

using namespace vorna;
using test::Pelaaja;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

TEST(VornasimAnimalVerbs, TradesGoThroughTheInfoPanel)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    m.Raha = 6000;
    m.NavetanKoko = 50;
    m.VarastonKoko = 1000;
    m.Lihamäärät = {90, 140, 70, 80, 40, 45, 10, 12};
    // Cash trace: 6000 - 10 × 500 = 1000, then + 2 × 300 = 1600. The herd goes 10 → 8 → 5, and 3
    // slaughtered × 10 meat gives 30 in the store.
    p.tee("buy-animal:Kana:10");
    p.tee("sell-animal:Kana:2");
    p.tee("slaughter:Kana:3");
    p.tee("buy-animal:Uros Kettu:1"); // 3000 with 1600 left: refused
    EXPECT_EQ(m.Eläinmäärät[E::Kana][G::Naaraat], 5);
    EXPECT_EQ(m.Varasto[TuoteLaji::Liha], 30.0f);
    EXPECT_EQ(m.Raha, 1600.0f);
    EXPECT_EQ(m.Eläinmäärät[E::Kettu][G::Urokset], 0);
    // The one message is the fox purchase being refused.
    EXPECT_EQ(p.t.ui.viestit.size(), 1u);
    const std::string rivit = p.rivit();
    // Each trade prints its herd line, so the refused fox still prints a count of 0.
    for (const char* rivi : {"info: Kana / Ostohinta : 500 / Myyntihinta : 300 / Lihaa/Eläin: 10 / Määrä : 10 / "
                             "Yht. Osto : 5000 / Yht. Myynti : 3000\n",
                             "herd: Kana 10\n", "herd: Kana 8\n", "herd: Kana 5\n", "herd: Uros Kettu 0\n"})
        EXPECT_NE(rivit.find(rivi), std::string::npos) << rivi << rivit;
}

TEST(VornasimAnimalVerbs, PanelsNeedTheirWorker)
{
    Pelaaja p;
    Muuttujat& m = p.t.m;
    // With no butcher, slaughterhouse or tanner, both verbs are refused and the cattle box stays
    // off.
    p.tee("slaughter-auto:Lehmä:on");
    p.tee("slaughter-limit:Kettu:3");
    EXPECT_FALSE(m.Eläimet.Teuras[TeurasLaatikko::Lehmä]);
    EXPECT_NE(p.rivit().find("unavailable: slaughter-auto: the butcher's picture shows only with a slaughterhouse"),
              std::string::npos);
    EXPECT_NE(p.rivit().find("unavailable: slaughter-limit: no tanner"), std::string::npos);

    // Hiring both workers and building the slaughterhouse makes both panels available.
    m.Työntekijät[TyöntekijäLaji::Teurastaja] = 1;
    m.Rakennus[RakennusLaji::Teurastamo] = 1;
    m.Työntekijät[TyöntekijäLaji::Nahkuri] = 1;
    p.tee("slaughter-auto:Sonni:on"); // the bulls share the cattle's box
    p.tee("slaughter-limit:Uros Kettu:3");
    // Switching the box on and then off leaves it off.
    p.tee("slaughter-auto:Kettu:on");
    p.tee("slaughter-auto:Kettu:off");
    EXPECT_TRUE(m.Eläimet.Teuras[TeurasLaatikko::Lehmä]);
    EXPECT_FALSE(m.Eläimet.Teuras[TeurasLaatikko::Kettu]);
    // The limit is stored as text, in the male fox's slot.
    EXPECT_EQ(m.Eläimet.Raja[TeurasRaja::KettuUros], "3");
    EXPECT_NE(p.rivit().find("limit: Uros Kettu 3\n"), std::string::npos);
}
