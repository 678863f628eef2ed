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

    // Each group's draw just above its own 1 / N spares it.
    TestPeli yli;
    yli.m.Kunto = 50;
    for (auto& laji : yli.m.Eläinmäärät)
        laji = {1, 0, 0, 1};
    yli.rnd.käsikirjoita({0.26f, 0.26f, 0.21f, 0.21f, 0.21f, 0.21f, 0.21f, 0.21f, 0.17f, 0.17f, 0.17f, 0.17f});
    NälkäKuolemat(yli.p);
    EXPECT_TRUE(yli.ui.tapahtumat.empty());

    TestPeli hevoset; // the mares and the stallions die below their own 1 / 6
    hevoset.m.Kunto = 50;
    hevoset.m.Eläinmäärät[E::Hevonen] = {1, 0, 0, 1};
    std::deque<float> h(10, 0.99f);
    h.insert(h.end(), {0.16f, 0.16f});
    hevoset.rnd.käsikirjoita(h);
    NälkäKuolemat(hevoset.p);
    EXPECT_EQ(hevoset.ui.tapahtumat, (std::vector<std::string>{"Hevosiasi kuoli nälkään!", "Orejasi kuoli nälkään!"}));
}

// The fine is 1 + round(u × round(cash / 5)): a fifth of 5003 is 1000.6, rounded to 1001.
TEST(Starvation, TheFineIsRoundedTwice)
{
    for (auto [u, sakko] : {std::pair{0.99999994f, 1002.0f}, {0.0007f, 2.0f}}) {
        TestPeli t;
        t.m.Vaikeustaso = 2;
        t.m.Kunto = 0;
        t.m.Raha = 5003;
        t.m.Eläinmäärät[E::Kana][G::Naaraat] = 1;
        std::deque<float> nostot(12, 0.99f);
        nostot[0] = 0.0f; // the hen dies
        nostot.insert(nostot.end(), {0.1f, u});
        t.rnd.käsikirjoita(nostot);
        NälkäKuolemat(t.p);
        EXPECT_EQ(t.m.Raha, 5003.0f - sakko) << u;
    }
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

// The kinds roll in this order, each for its own group, and each death writes its kind's line.
TEST(Starvation, EachKindHasItsOrderGroupAndLine)
{
    struct Rivi { E laji; G ryhmä; const char* rivi; };
    const Rivi rivit[] = {
        {E::Kana, G::Naaraat, "Kanojasi kuoli nälkään!"},    {E::Kana, G::Urokset, "Kukkojasi kuoli nälkään!"},
        {E::Lammas, G::Naaraat, "Lampaitasi kuoli nälkään!"}, {E::Lammas, G::Urokset, "Pässejäsi kuoli nälkään!"},
        {E::Sika, G::Naaraat, "Emakoitasi kuoli nälkään!"},   {E::Sika, G::Urokset, "Karjujasi kuoli nälkään!"},
        {E::Kettu, G::Naaraat, "Kettujasi kuoli nälkään!"},   {E::Kettu, G::Urokset, "Kettujasi kuoli nälkään!"},
        {E::Nauta, G::Naaraat, "Lehmiäsi kuoli nälkään!"},    {E::Nauta, G::Urokset, "Sonnejasi kuoli nälkään!"},
        {E::Hevonen, G::Naaraat, "Hevosiasi kuoli nälkään!"}, {E::Hevonen, G::Urokset, "Orejasi kuoli nälkään!"},
    };
    for (size_t i = 0; i < std::size(rivit); ++i) {
        SCOPED_TRACE(rivit[i].rivi);
        TestPeli t;
        t.m.Kunto = 50; // difficulty 0: dies on a draw of 0 only
        for (auto& laji : t.m.Eläinmäärät)
            laji = {3, 3, 3, 3};
        std::deque<float> nostot(12, 0.99f);
        nostot[i] = 0.0f;
        t.rnd.käsikirjoita(nostot);
        NälkäKuolemat(t.p);
        EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{rivit[i].rivi});
        for (int s = 0; s < EläinLaji::Lukumäärä; ++s)
            for (int g = 0; g < 4; ++g)
                EXPECT_EQ(t.m.Eläinmäärät[s][g], s == rivit[i].laji && g == rivit[i].ryhmä ? 2 : 3) << s << " " << g;
    }
}

// R = Int(u × N) - difficulty + condition / 50, rounded to a whole number, kills when 1 or less:
// condition 75 spares like 100 on the easy level.
TEST(Starvation, ConditionIsRoundedToTheNearestWhole)
{
    struct Case { uint8_t vaikeus; int16_t kunto; bool kuolee; };
    for (Case c : {Case{0, 75, false}, {1, 75, true}, {0, 25, true}, {0, 100, false}, {1, 100, true}, {2, 100, true}}) {
        TestPeli t;
        t.m.Vaikeustaso = c.vaikeus;
        t.m.Kunto = c.kunto;
        t.m.Eläinmäärät[E::Kana][G::Naaraat] = 1;
        t.rnd.käsikirjoita(std::deque<float>(12, 0.0f));
        NälkäKuolemat(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[E::Kana][G::Naaraat], c.kuolee ? 0 : 1) << int(c.vaikeus) << " " << c.kunto;
    }
}

// The fine is drawn for only when the cash is above 1000.
TEST(Starvation, FineOnlyAboveAThousand)
{
    for (float raha : {1000.0f, 1001.0f}) {
        TestPeli t;
        t.m.Vaikeustaso = 2;
        t.m.Raha = raha;
        t.m.Eläinmäärät[E::Kana][G::Naaraat] = 1;
        std::deque<float> nostot(12, 0.99f);
        nostot[0] = 0.0f;    // the hen dies
        nostot.push_back(0.99f); // no fine this time
        t.rnd.käsikirjoita(nostot);
        NälkäKuolemat(t.p);
        EXPECT_EQ(t.rnd.nostoja(), raha > 1000 ? 13u : 12u) << raha;
        EXPECT_EQ(t.m.Raha, raha);
    }
}

// The fine is drawn one time in five: Int(u × 5) must be 0.
TEST(Starvation, TheFineComesOnADrawOfZeroInFive)
{
    for (auto [nosto, raha] : {std::pair<float, float>{0.19f, 4999.0f}, {0.2f, 5000.0f}}) {
        TestPeli t;
        t.m.Vaikeustaso = 2;
        t.m.Raha = 5000;
        t.m.Eläinmäärät[E::Kana][G::Naaraat] = 1;
        std::deque<float> nostot(12, 0.99f);
        nostot[0] = 0.0f; // the hen dies
        nostot.push_back(nosto);
        nostot.push_back(0.0f); // the smallest fine, 1
        t.rnd.käsikirjoita(nostot);
        NälkäKuolemat(t.p);
        EXPECT_EQ(t.m.Raha, raha) << nosto;
    }
}
