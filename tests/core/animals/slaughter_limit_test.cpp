// The automatic slaughter's settings: what a limit box takes, what a load makes of a stored
// limit, the limit in effect, and the settings through a save and a load.
#include "core/animals/slaughter_limit.h"

#include "core/state/save_game.h"
#include "support/saved_game.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;

TEST(SlaughterLimit, BoxTakesOnlyWholeNumbersFromZeroUp)
{
    TestPeli t;
    t.m.Eläimet.Raja[TeurasRaja::Kana] = "5";
    // Accepted entries are stored in plain form ("007" becomes "7") up to 2147483647, the int32
    // maximum. A value one past it, an empty box, a minus sign, a decimal comma, letters and a
    // leading blank are all refused and leave the old limit in place.
    const std::pair<const char*, const char*> tapaukset[] = {
        {"12", "12"}, {"0", "0"}, {"007", "7"}, {"2147483647", "2147483647"},
        {"", "5"}, {"-3", "5"}, {"7,9", "5"}, {"abc", "5"}, {" 3", "5"}, {"2147483648", "5"},
    };
    for (const auto& [teksti, odotettu] : tapaukset) {
        asetaTeurasRaja(t.m, TeurasRaja::Kana, teksti);
        EXPECT_EQ(teurasRajaTeksti(t.m, TeurasRaja::Kana), odotettu) << teksti;
        // Each case starts from the same stored "5", so a refused entry shows up as that "5" still
        // standing.
        t.m.Eläimet.Raja[TeurasRaja::Kana] = "5";
    }
}

TEST(SlaughterLimit, LoadFloorsAReadableLimitAndGivesTenForTheRest)
{
    // A load is more lenient than the box: it trims blanks and floors a decimal written with
    // either a comma or a dot. A negative, empty, unreadable or too-large value becomes "10".
    const std::pair<const char*, const char*> tapaukset[] = {
        {"12", "12"}, {"7,9", "7"}, {"7.9", "7"}, {" 3 ", "3"}, {"0", "0"},
        {"-3", "10"}, {"-0,5", "10"}, {"", "10"}, {"abc", "10"}, {"1E+20", "10"},
    };
    for (const auto& [teksti, odotettu] : tapaukset)
        EXPECT_EQ(TeurasRajaNormaaliksi(teksti), odotettu) << teksti;
}

TEST(SlaughterLimit, AnEmptyRecordMeansTheDesignValue)
{
    Muuttujat m; // a record no new game has set up yet
    // An empty stored limit reads as 10, while a stored "0" is kept as 0, so zero is not confused
    // with an unset limit.
    EXPECT_EQ(teurasRaja(m, TeurasRaja::Lehmä), 10);
    m.Eläimet.Raja[TeurasRaja::Lehmä] = "0";
    EXPECT_EQ(teurasRaja(m, TeurasRaja::Lehmä), 0);
}

TEST(SlaughterLimit, TickPlaysSiirtoExceptWhileLoading)
{
    TestPeli t;
    t.m.Äänitehosteet = true;
    TeurasValinta(t.p, TeurasLaatikko::Sika, true);
    // The second tick comes while a load is running. It still sets its box but plays no sound, so
    // only the first tick's "siirto" is heard.
    t.m.Ladataan = true;
    TeurasValinta(t.p, TeurasLaatikko::Kettu, true);
    EXPECT_EQ(t.ui.äänet, std::vector<std::string>{"siirto"});
    EXPECT_TRUE(t.m.Eläimet.Teuras[TeurasLaatikko::Sika]);
    EXPECT_TRUE(t.m.Eläimet.Teuras[TeurasLaatikko::Kettu]);
    TeurasValinta(t.p, TeurasLaatikko::Sika, false);
    EXPECT_FALSE(t.m.Eläimet.Teuras[TeurasLaatikko::Sika]);
}

TEST(SlaughterLimit, SettingsSurviveASaveAndALoad)
{
    TilapäinenKansio k;
    TestPeli a;
    a.m = täysiPeli();
    a.m.Eläimet.Teuras = {true, false, true, false, true};
    // The limits run up to the int32 maximum, so the largest value a box accepts must come back
    // unchanged after the save and load.
    a.m.Eläimet.Raja = {"0", "1", "2", "3", "40", "50", "600", "7000", "80000", "2147483647"};
    a.m.Tilanne.Kohde = "Teurastus";
    ASSERT_TRUE(TallennaTilanne(a.p, k.kansiot));
    TestPeli b;
    b.m.Tilanne.Kohde = "Teurastus";
    ASSERT_TRUE(AvaaTilanne(b.p, k.kansiot));
    EXPECT_EQ(b.m.Eläimet, a.m.Eläimet);
}

// The butcher's portrait needs him and his slaughterhouse; the tanner's needs only the tanner.
TEST(SlaughterLimit, PortraitsShowTheWorkersAtTheirPlaces)
{
    struct Case { uint8_t teurastamo; int32_t teurastajia, nahkureita; bool teurastaja, nahkuri; };
    // A slaughterhouse with no workers shows neither portrait. A butcher with no slaughterhouse is
    // not shown either, while the tanner needs no building.
    for (Case c : {Case{1, 1, 0, true, false}, {0, 1, 1, false, true}, {3, 0, 0, false, false}}) {
        Muuttujat m;
        m.Rakennus[RakennusLaji::Teurastamo] = c.teurastamo;
        m.Työntekijät[TyöntekijäLaji::Teurastaja] = c.teurastajia;
        m.Työntekijät[TyöntekijäLaji::Nahkuri] = c.nahkureita;
        EXPECT_EQ(teurastajaPaikalla(m), c.teurastaja) << int(c.teurastamo) << " " << c.teurastajia;
        EXPECT_EQ(nahkuriPaikalla(m), c.nahkuri) << c.nahkureita;
    }
}
