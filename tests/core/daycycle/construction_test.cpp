// The construction countdowns.
#include "core/daycycle/construction.h"

#include "core/state/limits.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;

namespace {

// Column 0 counts the days left; column 1 holds the amount the target gains when the work
// completes.
constexpr int Sarake0 = RakennusTyöSarake::PäiviäJäljellä;
constexpr int Sarake1 = RakennusTyöSarake::Lisäys;

// A board batch of 5 (the day's draw u = 0), carpenters with boards.
void kirvesmiehet(TestPeli& t, int32_t montako, float lautoja)
{
    // A single scripted draw of 0 gives the smallest board batch, 5.
    t.rnd.käsikirjoita({0.0f});
    t.m.KäytäLautoja = true;
    t.m.Työntekijät[TyöntekijäLaji::Kirvesmies] = montako;
    t.m.Varasto[TuoteLaji::Lauta] = lautoja;
}

} // namespace

TEST(Construction, OneDayLeftCompletesWithoutBoards)
{
    TestPeli t;
    kirvesmiehet(t, 3, 100);
    const int mylly = RakennusTyöKohde::rakennukselle(RakennusLaji::Mylly);
    // One day left and an addition of 1: the mill goes from level 0 to 1 on this call, and no
    // boards are used.
    t.m.Rakennustyö[mylly] = {1, 1};
    Rakennustyöt(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 100.0f);
    EXPECT_EQ(t.m.Rakennus[RakennusLaji::Mylly], 1);
    EXPECT_EQ(t.m.Rakennustyö[mylly][Sarake0], 0);
    EXPECT_EQ(t.m.Rakennustyö[mylly][Sarake1], 0);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Rakennuksesi mylly on nyt valmis!"});
}

TEST(Construction, TwoDaysThreeCarpentersAndAHundredBoards)
{
    TestPeli t;
    kirvesmiehet(t, 3, 100);
    t.m.Rakennustyö[RakennusTyöKohde::Varasto] = {2, 250};
    t.m.VarastonKoko = 100;
    Rakennustyöt(t.p);
    // Each of the three carpenters takes away one day and uses one batch of 5, so 100 − 15 = 85
    // boards are left and the 2 days run out. The store then grows from 100 to 350.
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 85.0f); // three batches of 5
    EXPECT_EQ(t.m.VarastonKoko, 350.0f);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Varasto][Sarake0], 0);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Varastosi laajennustyö on nyt valmis!"});
}

// A single carpenter helps too: one batch, one day more.
TEST(Construction, OneCarpenterTakesADayOff)
{
    TestPeli t;
    kirvesmiehet(t, 1, 100);
    t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {10, 50};
    Rakennustyöt(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 95.0f);
    // 10 days, minus the plain day, minus one day for the carpenter, leaves 8.
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Siilo][Sarake0], 8);
}

// The day's batch is 5 to 9 boards; a stock of exactly one batch is not used, one more is.
TEST(Construction, BoardsAreUsedOnlyAboveOneBatch)
{
    struct Case { float u, lautoja, jää; int16_t päiviä; };
    // A draw of 0 gives a batch of 5 and a draw just below 1 gives 9. A stock of exactly one batch
    // stays put and only the plain day passes (10 → 9). One board more pays for two carpenter
    // batches, leaving 1 board, and saves a day (→ 8).
    for (Case c : {Case{0.0f, 5, 5, 9}, {0.0f, 6, 1, 8}, {0.99999994f, 9, 9, 9}, {0.99999994f, 10, 1, 8}}) {
        TestPeli t;
        kirvesmiehet(t, 2, c.lautoja);
        t.rnd.käsikirjoita({c.u});
        t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {10, 5};
        Rakennustyöt(t.p);
        EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], c.jää) << c.u << " " << c.lautoja;
        EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Navetta][Sarake0], c.päiviä) << c.u << " " << c.lautoja;
    }
}

TEST(Construction, TwoRowsAndTwoCarpentersUseFourBatches)
{
    TestPeli t;
    kirvesmiehet(t, 2, 1000);
    t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {10, 5};
    t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {10, 5};
    Rakennustyöt(t.p);
    // Two carpenters on each of two rows make four batches of 5, so 20 boards are used, and each
    // row drops 3 days from 10 to 7.
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 980.0f);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Navetta][Sarake0], 7);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Siilo][Sarake0], 7);
}

TEST(Construction, WithoutBoardsOrCarpentersOneDayADay)
{
    for (bool lautoja : {false, true}) {
        TestPeli t;
        // Both setups get only the plain day: 4 carpenters with board use turned off, and board
        // use turned on with no carpenters.
        kirvesmiehet(t, lautoja ? 0 : 4, 1000);
        t.m.KäytäLautoja = lautoja;
        t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {10, 5};
        Rakennustyöt(t.p);
        EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Siilo][Sarake0], 9);
        EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 1000.0f);
    }
}

// Work completes when less than one day is left: two days take two days.
TEST(Construction, TwoDaysWithoutHelpCompleteOnTheSecondDay)
{
    TestPeli t;
    t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {2, 5};
    Rakennustyöt(t.p);
    // The first day counts down from 2 to 1 and nothing completes; the second day's count reaches
    // zero and completes the work.
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Siilo][Sarake0], 1);
    EXPECT_EQ(t.m.SiilonKoko, 0.0f);
    EXPECT_TRUE(t.ui.tapahtumat.empty());
    Rakennustyöt(t.p);
    EXPECT_EQ(t.m.SiilonKoko, 5.0f);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Siilosi laajennustyö on nyt valmis!"});
}

TEST(Construction, TheBatchIsDrawnEveryDayAndCompletionsComeInRowOrder)
{
    TestPeli t;
    Rakennustyöt(t.p);
    // The batch is drawn even when no row is under way.
    EXPECT_EQ(t.rnd.nostoja(), 1u);
    t.m.Rakennustyö[RakennusTyöKohde::rakennukselle(RakennusLaji::Pakkaamo)] = {1, 1};
    t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {1, 5};
    Rakennustyöt(t.p);
    // The barn row comes before the building rows, so its line comes first, whatever order the
    // rows were set in.
    EXPECT_EQ(t.ui.tapahtumat, (std::vector<std::string>{"Navettasi laajennustyö on nyt valmis!",
                                                         "Rakennuksesi pakkaamo on nyt valmis!"}));

    // Every row at once: each its own line.
    TestPeli kaikki;
    for (auto& rivi : kaikki.m.Rakennustyö)
        rivi = {1, 1};
    Rakennustyöt(kaikki.p);
    // Sixteen rows: the barn, the silo, the store and 13 buildings.
    EXPECT_EQ(kaikki.ui.tapahtumat.size(), 16u);
}

// Each row alone completes its own target with its own line: rows 0 to 2 the barn, the silo and
// the store, row 3 + b building b.
TEST(Construction, EachRowCompletesItsOwnTargetWithItsLine)
{
    // The barn, the silo and the store are coded as negative numbers so that the building indices
    // 0–12 stay free.
    struct Rivi { int rivi; int kohde; const char* teksti; }; // kohde: building b, or -1 barn, -2 silo, -3 store
    const Rivi rivit[] = {
        {0, -1, "Navettasi laajennustyö on nyt valmis!"},
        {1, -2, "Siilosi laajennustyö on nyt valmis!"},
        {2, -3, "Varastosi laajennustyö on nyt valmis!"},
        {3, 0, "Rakennuksesi saha on nyt valmis!"},
        {4, 1, "Rakennuksesi kasvihuone on nyt valmis!"},
        {5, 2, "Rakennuksesi meijeri on nyt valmis!"},
        {6, 3, "Rakennuksesi mylly on nyt valmis!"},
        {7, 4, "Rakennuksesi ompelimo on nyt valmis!"},
        {8, 5, "Rakennuksesi leipomo on nyt valmis!"},
        {9, 6, "Rakennuksesi teurastamo on nyt valmis!"},
        {10, 7, "Rakennuksesi rehuntuotantolaitos on nyt valmis!"},
        {11, 8, "Rakennuksesi hevostalli on nyt valmis!"},
        {12, 9, "Rakennuksesi marjatarha on nyt valmis!"},
        {13, 10, "Rakennuksesi viinitehdas on nyt valmis!"},
        {14, 11, "Rakennuksesi mehiläistarha on nyt valmis!"},
        {15, 12, "Rakennuksesi pakkaamo on nyt valmis!"},
    };
    for (const Rivi& r : rivit) {
        SCOPED_TRACE(r.rivi);
        TestPeli t;
        t.m.Rakennustyö[r.rivi] = {1, 2};
        Rakennustyöt(t.p);
        EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{r.teksti});
        const float koot[3] = {t.m.NavetanKoko, t.m.SiilonKoko, t.m.VarastonKoko};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(koot[k], r.kohde == -1 - k ? 2.0f : 0.0f) << k;
        for (int b = 0; b < 13; ++b)
            EXPECT_EQ(t.m.Rakennus[b], b == r.kohde ? 2 : 0) << b;
        // Completing the work clears the addition along with the day count.
        EXPECT_EQ(t.m.Rakennustyö[r.rivi][Sarake1], 0);
    }
}

// Finished work stops at the limits: a level at 5, a size at its largest.
TEST(Construction, FinishedWorkStopsAtTheLimits)
{
    TestPeli t;
    t.m.Rakennus[RakennusLaji::Saha] = 4;
    t.m.Rakennustyö[RakennusTyöKohde::rakennukselle(RakennusLaji::Saha)] = {1, 3};
    t.m.NavetanKoko = enintäänKokoa - 40;
    t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {1, 100};
    t.m.SiilonKoko = enintäänKokoa;
    t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {1, 50};
    Rakennustyöt(t.p);
    // 4 + 3 stops at the level limit, the barn's size plus 100 stops at the size limit, and the
    // silo is already full. All three still report completion.
    EXPECT_EQ(t.m.Rakennus[RakennusLaji::Saha], enintäänTasoja);
    EXPECT_EQ(t.m.NavetanKoko, static_cast<float>(enintäänKokoa));
    EXPECT_EQ(t.m.SiilonKoko, static_cast<float>(enintäänKokoa));
    EXPECT_EQ(t.ui.tapahtumat.size(), 3u);
}
