// Starvation and the welfare fine.
#include "core/animals/starvation.h"

#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

TEST(Starvation, EasyAndFullConditionNobodyDies)
{
    TestPeli t;
    t.m.Kunto = 100;
    for (auto& laji : t.m.Eläinmäärät)
        laji = {5, 5, 5, 5};
    t.m.Raha = 5000;
    for (int i = 0; i < 50; ++i)
        NälkäKuolemat(t.p);
    EXPECT_TRUE(t.ui.tapahtumat.empty());
    EXPECT_EQ(t.rnd.nostoja(), 50u * 12);
}

TEST(Starvation, HardAndNoConditionTheHenDies)
{
    TestPeli t;
    t.m.Vaikeustaso = 2;
    t.m.Kunto = 0;
    t.m.Eläinmäärät[E::Kana][G::Naaraat] = 1;
    t.m.Raha = 1000; // no fine at exactly 1000
    NälkäKuolemat(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kana][G::Naaraat], 0);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Kanojasi kuoli nälkään!"});
    EXPECT_EQ(t.rnd.nostoja(), 12u);
    EXPECT_TRUE(t.ui.ponnahdukset.empty());
}

TEST(Starvation, RollSizesFollowTheGroups)
{
    // Difficulty 0, condition 50: R = floor(u × N) + 1, so an animal dies when u < 1 / N. Each group
    // draws just below its own 1 / N, but the horses draw 0.17, above 1 / 6 (a roll of 4 would kill).
    TestPeli t;
    t.m.Kunto = 50;
    for (auto& laji : t.m.Eläinmäärät)
        laji = {1, 0, 0, 1};
    std::deque<float> nostot;
    for (float u : {0.24f, 0.24f, 0.19f, 0.19f, 0.19f, 0.19f, 0.19f, 0.19f, 0.16f, 0.16f, 0.17f, 0.17f})
        nostot.push_back(u);
    t.rnd.käsikirjoita(nostot);
    NälkäKuolemat(t.p);
    EXPECT_EQ(t.ui.tapahtumat.size(), 10u); // the mares and stallions roll floor(0.17 × 6) = 1
    EXPECT_EQ(t.ui.tapahtumat[7], "Kettujasi kuoli nälkään!");
    EXPECT_EQ(t.m.Eläinmäärät[E::Hevonen][G::Naaraat], 1);
}

TEST(Starvation, WelfareFine)
{
    TestPeli t;
    t.m.Vaikeustaso = 2;
    t.m.Kunto = 0;
    t.m.Raha = 5000;
    t.m.Äänitehosteet = true;
    t.m.Eläinmäärät[E::Kettu][G::Urokset] = 1;
    std::deque<float> nostot(12, 0.99f);
    nostot[7] = 0.0f;          // the male fox dies
    nostot.push_back(0.1f);    // the one-in-five fine
    nostot.push_back(0.5f);    // fine = 1 + round(0.5 × 1000)
    t.rnd.käsikirjoita(nostot);
    NälkäKuolemat(t.p);
    EXPECT_EQ(t.m.Raha, 4499.0f);
    EXPECT_EQ(test::viimeinen(t.ui.tapahtumat), "Eläinsuojeluvirasto sakotti 501");
    ASSERT_EQ(t.ui.ponnahdukset.size(), 1u);
    EXPECT_EQ(t.ui.ponnahdusKuvat[0], "\\Kuvat\\sattumat\\tuomari.jpg");
    EXPECT_EQ(t.ui.ponnahdukset[0],
              "Eläinsuojeluviranomaiset tulivat tilallesi ja antoivat eläinten nälkäkuolemista sakkoa sinulle :501");
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"Koputus"});
}
