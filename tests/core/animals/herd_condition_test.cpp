// The herd's condition and the cleaners' overtime pay.
#include "core/animals/herd_condition.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
constexpr int Siivooja = TyöntekijäLaji::Siivooja;

TEST(HerdCondition, ByAnimalsCleanersAndDifficulty)
{
    struct Case {
        int32_t eläimiä; int32_t siivoojia; uint8_t vaikeus; bool linja; int16_t kunto;
        int16_t motivaatio = 0; bool ylityö = false;
    };
    for (Case c : {Case{0, 0, 0, false, 100}, {10, 0, 0, false, 0}, {10, 0, 0, true, 1}, {5, 0, 0, false, 50},
                   {5, 0, 0, true, 51}, {32, 1, 1, false, 62}, {40, 2, 1, false, 100}, {80, 2, 1, false, 50},
                   {1, 3, 0, false, 100},
                   // The line's 1 is added before the clamp: eleven animals give 0 with the line too.
                   {11, 0, 0, true, 0},
                   // Overtime adds 10 to each cleaner's 19 on the hard level: 29 of 50 animals.
                   {50, 1, 2, false, 58, 0, true},
                   // Each step of motivation is 10 animals: 3 x 11 of 60 on the easy level.
                   {60, 3, 0, false, 55, -1},
                   // The small herd's bonus and the cleaners' care add up: 10 + 1 of 9 animals.
                   {9, 1, 0, false, 21, -2}}) {
        TestPeli t;
        t.m.Kunto = 77;
        t.m.Vaikeustaso = c.vaikeus;
        t.m.OmatTarvikkeet[Tarvike::AutomaattinenSyöttölinjasto] = c.linja;
        t.m.Työntekijät[Siivooja] = c.siivoojia;
        t.m.Motivaatio[Siivooja] = c.motivaatio;
        t.m.Ylityö[Siivooja] = c.ylityö;
        for (int g = 0; g < 4; ++g) // every group counts, each in a species of its own
            t.m.Eläinmäärät[g + 1][g] = c.eläimiä / 4 + (g < c.eläimiä % 4 ? 1 : 0);
        EläintenKunto(t.p);
        EXPECT_EQ(t.m.Kunto, c.kunto) << c.eläimiä << " " << c.siivoojia;
    }
}

TEST(HerdCondition, ExtremesClampWithoutAMessage)
{
    struct Case { int32_t siivoojia; int16_t motivaatio; int16_t kunto; };
    // Twelve well-paid cleaners with overtime and one horse, and a crew that hates the job.
    for (Case c : {Case{12, 0, 100}, {2000000000, 3000, 100}, {5, -10, 0}, {2000000000, -3000, 0}}) {
        TestPeli t;
        t.m.Kunto = 40;
        t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 1;
        t.m.Työntekijät[Siivooja] = c.siivoojia;
        t.m.Motivaatio[Siivooja] = c.motivaatio;
        t.m.Ylityö[Siivooja] = true;
        EläintenKunto(t.p);
        EXPECT_EQ(t.m.Kunto, c.kunto) << c.siivoojia;
        EXPECT_TRUE(t.ui.ilmoitukset.empty());
    }
}

TEST(HerdCondition, ComputingBooksNoOvertime)
{
    TestPeli t;
    t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 20;
    t.m.Työntekijät[Siivooja] = 3;
    t.m.Ylityö[Siivooja] = true;
    t.m.Palkka[Siivooja] = 5000;
    for (int i = 0; i < 5; ++i)
        EläintenKunto(t.p);
    EXPECT_EQ(t.m.Ylityökorvaukset, 0.0f);
}

TEST(HerdCondition, OvertimePayOncePerCallNotPerCleaner)
{
    struct Case { int32_t eläimiä; int32_t siivoojia; bool ylityö; bool viikonloppu; float korvaus; };
    for (Case c : {Case{20, 3, true, false, 25}, {20, 3, true, true, 166}, {20, 1, false, true, 0},
                   {20, 0, true, false, 0}, {20, 1, true, false, 25}, {0, 3, true, false, 0},
                   {1, 3, true, false, 25}}) {
        TestPeli t;
        t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = c.eläimiä;
        t.m.Työntekijät[Siivooja] = c.siivoojia;
        t.m.Ylityö[Siivooja] = c.ylityö;
        t.m.Palkka[Siivooja] = 5000;
        t.m.Viikonloppu = c.viikonloppu;
        SiivoojienYlityö(t.m);
        EXPECT_EQ(t.m.Ylityökorvaukset, c.korvaus) << c.eläimiä << " " << c.siivoojia;
    }
}
