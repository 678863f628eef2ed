// The construction countdowns.
#include "core/daycycle/construction.h"

#include "core/state/limits.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;

namespace {

constexpr int Sarake0 = RakennusTyöSarake::PäiviäJäljellä;
constexpr int Sarake1 = RakennusTyöSarake::Lisäys;

// A board batch of 5 (the day's draw u = 0), carpenters with boards.
void kirvesmiehet(TestPeli& t, int32_t montako, float lautoja)
{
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
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 85.0f); // three batches of 5
    EXPECT_EQ(t.m.VarastonKoko, 350.0f);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Varasto][Sarake0], 0);
    EXPECT_EQ(t.ui.tapahtumat, std::vector<std::string>{"Varastosi laajennustyö on nyt valmis!"});
}

TEST(Construction, BoardsAreUsedOnlyAboveOneBatch)
{
    TestPeli t;
    kirvesmiehet(t, 2, 5); // exactly one batch: not used
    t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {10, 5};
    Rakennustyöt(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 5.0f);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Navetta][Sarake0], 9);
}

TEST(Construction, TwoRowsAndTwoCarpentersUseFourBatches)
{
    TestPeli t;
    kirvesmiehet(t, 2, 1000);
    t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {10, 5};
    t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {10, 5};
    Rakennustyöt(t.p);
    EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 980.0f);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Navetta][Sarake0], 7);
    EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Siilo][Sarake0], 7);
}

TEST(Construction, WithoutBoardsOrCarpentersOneDayADay)
{
    for (bool lautoja : {false, true}) {
        TestPeli t;
        kirvesmiehet(t, lautoja ? 0 : 4, 1000);
        t.m.KäytäLautoja = lautoja;
        t.m.Rakennustyö[RakennusTyöKohde::Siilo] = {10, 5};
        Rakennustyöt(t.p);
        EXPECT_EQ(t.m.Rakennustyö[RakennusTyöKohde::Siilo][Sarake0], 9);
        EXPECT_EQ(t.m.Varasto[TuoteLaji::Lauta], 1000.0f);
    }
}

TEST(Construction, TheBatchIsDrawnEveryDayAndCompletionsComeInRowOrder)
{
    TestPeli t;
    Rakennustyöt(t.p);
    EXPECT_EQ(t.rnd.nostoja(), 1u);
    t.m.Rakennustyö[RakennusTyöKohde::rakennukselle(RakennusLaji::Pakkaamo)] = {1, 1};
    t.m.Rakennustyö[RakennusTyöKohde::Navetta] = {1, 5};
    Rakennustyöt(t.p);
    EXPECT_EQ(t.ui.tapahtumat, (std::vector<std::string>{"Navettasi laajennustyö on nyt valmis!",
                                                         "Rakennuksesi pakkaamo on nyt valmis!"}));

    // Every row at once: each its own line and its own building.
    TestPeli kaikki;
    for (auto& rivi : kaikki.m.Rakennustyö)
        rivi = {1, 1};
    Rakennustyöt(kaikki.p);
    EXPECT_EQ(kaikki.ui.tapahtumat,
              (std::vector<std::string>{
                  "Navettasi laajennustyö on nyt valmis!", "Siilosi laajennustyö on nyt valmis!",
                  "Varastosi laajennustyö on nyt valmis!", "Rakennuksesi saha on nyt valmis!",
                  "Rakennuksesi kasvihuone on nyt valmis!", "Rakennuksesi meijeri on nyt valmis!",
                  "Rakennuksesi mylly on nyt valmis!", "Rakennuksesi ompelimo on nyt valmis!",
                  "Rakennuksesi leipomo on nyt valmis!", "Rakennuksesi teurastamo on nyt valmis!",
                  "Rakennuksesi rehuntuotantolaitos on nyt valmis!", "Rakennuksesi hevostalli on nyt valmis!",
                  "Rakennuksesi marjatarha on nyt valmis!", "Rakennuksesi viinitehdas on nyt valmis!",
                  "Rakennuksesi mehiläistarha on nyt valmis!", "Rakennuksesi pakkaamo on nyt valmis!"}));
    EXPECT_EQ(kaikki.m.NavetanKoko, 1.0f);
    EXPECT_EQ(kaikki.m.SiilonKoko, 1.0f);
    EXPECT_EQ(kaikki.m.VarastonKoko, 1.0f);
    for (uint8_t taso : kaikki.m.Rakennus)
        EXPECT_EQ(taso, 1);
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
    EXPECT_EQ(t.m.Rakennus[RakennusLaji::Saha], enintäänTasoja);
    EXPECT_EQ(t.m.NavetanKoko, static_cast<float>(enintäänKokoa));
    EXPECT_EQ(t.m.SiilonKoko, static_cast<float>(enintäänKokoa));
    EXPECT_EQ(t.ui.tapahtumat.size(), 3u);
}
