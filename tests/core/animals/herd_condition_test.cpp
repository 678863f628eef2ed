// The herd's condition and the cleaners' overtime pay.
#include "core/animals/herd_condition.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
constexpr int Siivooja = TyöntekijäLaji::Siivooja;

TEST(HerdCondition, ByAnimalsCleanersAndDifficulty)
{
    struct Case { int32_t eläimiä; int32_t siivoojia; uint8_t vaikeus; bool linja; int16_t kunto; };
    for (Case c : {Case{0, 0, 0, false, 100}, {10, 0, 0, false, 0}, {10, 0, 0, true, 1}, {5, 0, 0, false, 50},
                   {5, 0, 0, true, 51}, {32, 1, 1, false, 62}, {40, 2, 1, false, 100}, {80, 2, 1, false, 50},
                   {1, 3, 0, false, 100}}) {
        TestPeli t;
        t.m.Kunto = 77;
        t.m.Vaikeustaso = c.vaikeus;
        t.m.OmatTarvikkeet[Tarvike::AutomaattinenSyöttölinjasto] = c.linja;
        t.m.Työntekijät[Siivooja] = c.siivoojia;
        t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Nuoret] = c.eläimiä; // young count as well
        EläintenKunto(t.p);
        EXPECT_EQ(t.m.Kunto, c.kunto) << c.eläimiä << " " << c.siivoojia;
    }
}

TEST(HerdCondition, OvertimePayPerRunNotPerCleaner)
{
    for (bool viikonloppu : {false, true}) {
        TestPeli t;
        t.m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 20;
        t.m.Työntekijät[Siivooja] = 3;
        t.m.Ylityö[Siivooja] = true;
        t.m.Palkka[Siivooja] = 5000;
        t.m.Viikonloppu = viikonloppu;
        EläintenKunto(t.p);
        EXPECT_EQ(t.m.Ylityökorvaukset, viikonloppu ? 166.0f : 25.0f);
    }
    TestPeli tyhjä;
    tyhjä.m.Ylityö[Siivooja] = true;
    tyhjä.m.Palkka[Siivooja] = 5000;
    EläintenKunto(tyhjä.p);
    EXPECT_EQ(tyhjä.m.Ylityökorvaukset, 0.0f);
}

TEST(HerdCondition, OverflowKeepsThePreviousConditionAndStillPays)
{
    TestPeli t;
    t.m.Kunto = 40;
    t.m.Eläinmäärät[EläinLaji::Hevonen][EläinRyhmä::Naaraat] = 1;
    t.m.Työntekijät[Siivooja] = 12;
    t.m.Ylityö[Siivooja] = true;
    t.m.Palkka[Siivooja] = 2000;
    EläintenKunto(t.p);
    EXPECT_EQ(t.ui.ilmoitukset, std::vector<std::string>{"Vika hygienia tarkastuksessa"});
    EXPECT_EQ(t.m.Kunto, 40);
    EXPECT_EQ(t.m.Ylityökorvaukset, 10.0f);
}
