// The star rating and the goal check.
#include "core/daycycle/stars_goal.h"

#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <array>

using namespace vorna;
using namespace vorna::test;

namespace {

// A farm that meets every star's minimums.
PäivänArvot huipputila(Muuttujat& m)
{
    // Each figure meets the fifth star's row or passes it: 60 + 40 adults make 100, silo and store
    // are 5000, there are ten equipment items and 10 contracts, and land is 100.5 because land
    // must exceed 100. Lower stars ask less in every column, so this farm passes them all.
    m.TähtiJärjestelmä = true;
    m.Eläinmäärät[EläinLaji::Nauta][EläinRyhmä::Naaraat] = 60;
    m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Urokset] = 40;
    m.SiilonKoko = 5000;
    m.VarastonKoko = 5000;
    m.Tarvikkeet.Tavarat.assign(10, "Kaivo");
    m.Pelto = 100.5f;
    m.OnnistuneetSopimukset = 10;
    // Workers and building levels are read from the day's values, not from the farm state, so
    // callers must pass the returned value to TarkistaTähdet.
    PäivänArvot a;
    a.TyöntekijöitäYhteensä = 10;
    a.RakennustasojaYhteensä = 6;
    return a;
}

// Each star's minimums (0 where the star asks none; land must be more than its figure) and bonus.
enum Sarake { Aikuiset, Siilo, Varasto, Työntekijät, Tarvikkeet, Maa, Rakennustasot, Sopimukset, Sarakkeita };
// The minimums are indexed by Sarake; bonus is the money the star adds to Raha when it is earned.
struct Tähti {
    std::array<float, Sarakkeita> minimi;
    float bonus;
};
// Row n holds the star earned from n stars, so the tests index it by the current Tähdet.
constexpr Tähti tähtienMinimit[] = {
    // adults, silo, store, workers, equipment, land, building levels, contracts
    {{10, 200, 200, 0, 0, 0, 0, 0}, 1000},
    {{20, 400, 400, 1, 1, 0, 0, 0}, 2000},
    {{30, 600, 600, 3, 4, 5, 1, 1}, 3000},
    {{50, 1000, 1000, 5, 6, 50, 3, 5}, 5000},
    {{100, 5000, 5000, 10, 10, 100, 6, 10}, 10000},
};

} // namespace

TEST(Stars, FiveStarsInFiveDaysOnAFarmMeetingEveryMinimum)
{
    TestPeli t;
    const PäivänArvot a = huipputila(t.m);
    std::vector<float> bonukset;
    // Six checks run on the same farm. Each call raises the rating by at most one star, so five
    // calls reach five stars. The sixth adds no money and no message, because five is the top.
    for (int päivä = 0; päivä < 6; ++päivä) {
        const float ennen = t.m.Raha;
        TarkistaTähdet(t.p, a);
        bonukset.push_back(t.m.Raha - ennen);
    }
    EXPECT_EQ(t.m.Tähdet, 5);
    EXPECT_EQ(bonukset, (std::vector<float>{1000, 2000, 3000, 5000, 10000, 0}));
    // There are only five congratulation windows, one per star, and each uses the same picture.
    ASSERT_EQ(t.ui.ponnahdukset.size(), 5u);
    for (const std::string& kuva : t.ui.ponnahdusKuvat)
        EXPECT_EQ(kuva, "\\Kuvat\\sattumat\\Onnittelu.jpg");
    EXPECT_EQ(t.ui.ponnahdukset[0],
              "Tilasi on valittu tämän kylän parhaaksi tilaksi. Paikallislehti luokitteli tilasi yhden tähden "
              "maatilaksi. Sait tapauksesta vähän mainosta, 1000 arvoisen bonuksen, sekä avattua käyttöösi "
              "maa-alueet ja tarvikkeet.");
    EXPECT_EQ(t.ui.ponnahdukset[1],
              "Tilasi on valittu tämän kaupungin parhaaksi tilaksi. Paikallislehti luokitteli tilasi kahden "
              "tähden maatilaksi. Sait tapauksesta mainosta, 2000 arvoisen bonuksen, sekä avattua käyttöösi "
              "kaikki jalostusrakennukset.");
    EXPECT_EQ(t.ui.ponnahdukset[2],
              "Tilasi on valittu tämän maakunnan parhaaksi tilaksi. Kunnan sanomat luokitteli tilasi kolmen "
              "tähden maatilaksi. Sait tapauksesta hyvää mainosta, 3000 arvoisen bonuksen, sekä avattua "
              "käyttöösi kaikki lisärakennusominaisuudet.");
    // The fourth and fifth texts are checked only for naming their bonus.
    EXPECT_NE(t.ui.ponnahdukset[3].find("5000"), std::string::npos);
    EXPECT_NE(t.ui.ponnahdukset[4].find("10000"), std::string::npos);
}

TEST(Stars, StarSystemOffNeverRates)
{
    TestPeli t;
    const PäivänArvot a = huipputila(t.m);
    // The switch is cleared after huipputila set it, so a farm meeting every minimum still gets no
    // star and no money.
    t.m.TähtiJärjestelmä = false;
    TarkistaTähdet(t.p, a);
    EXPECT_EQ(t.m.Tähdet, 0);
    EXPECT_EQ(t.m.Raha, 0.0f);
}

TEST(Stars, ThirdStarNeedsMoreThanFiveHectaresAndAdultsOnly)
{
    TestPeli t;
    PäivänArvot a = huipputila(t.m);
    // Starting at two stars, only the third row's minimums matter. Land of exactly 5 is not more
    // than 5, so the rating stays.
    t.m.Tähdet = 2;
    t.m.Pelto = 5;
    TarkistaTähdet(t.p, a);
    EXPECT_EQ(t.m.Tähdet, 2);
    t.m.Pelto = 5.5f;
    // Clearing the herd leaves 100 young and 29 adult hens. The young do not count, so 29 is one
    // short of the third star's 30 adults; one adult male makes 30.
    t.m.Eläinmäärät = {};
    t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Nuoret] = 100;
    t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Naaraat] = 29;
    TarkistaTähdet(t.p, a);
    EXPECT_EQ(t.m.Tähdet, 2); // young animals do not count
    t.m.Eläinmäärät[EläinLaji::Kana][EläinRyhmä::Urokset] = 1;
    TarkistaTähdet(t.p, a);
    EXPECT_EQ(t.m.Tähdet, 3);
}

// Forest, field, waste land and pasture all count as land.
TEST(Stars, EveryLandKindCounts)
{
    // The pointer to member picks one land kind per pass. With the field zeroed, 5.5 of that kind
    // alone must exceed the third star's 5.
    for (float Muuttujat::*maa : {&Muuttujat::Metsä, &Muuttujat::Pelto, &Muuttujat::Joutomaa, &Muuttujat::Laidunmaa}) {
        TestPeli t;
        PäivänArvot a = huipputila(t.m);
        t.m.Tähdet = 2;
        t.m.Pelto = 0;
        t.m.*maa = 5.5f;
        TarkistaTähdet(t.p, a);
        EXPECT_EQ(t.m.Tähdet, 3);
    }
}

// The adult females and males of every species count, the young and the newborn of none.
TEST(Stars, AdultsOfEverySpeciesCount)
{
    // For every species, 5 + 5 animals in groups 0 and 3 make the first star's 10 adults, while
    // the same 10 in groups 1 and 2 earn nothing. Silo and store sit at exactly 200. Empty day
    // values are enough because the first star asks no workers or building levels.
    for (int laji = 0; laji < 6; ++laji)
        for (auto [ryhmät, ansaittu] : {std::pair{std::array{0, 3}, true}, {std::array{1, 2}, false}}) {
            TestPeli t;
            t.m.TähtiJärjestelmä = true;
            t.m.SiilonKoko = 200;
            t.m.VarastonKoko = 200;
            for (int ryhmä : ryhmät)
                t.m.Eläinmäärät[laji][ryhmä] = 5;
            TarkistaTähdet(t.p, PäivänArvot{});
            EXPECT_EQ(t.m.Tähdet, ansaittu ? 1 : 0) << "species " << laji << ", groups " << ryhmät[0] << " and " << ryhmät[1];
        }
}

// The farm on every minimum of the next star exactly earns it; one minimum short, it does not.
TEST(Stars, EachMinimumCountsAtItsLimit)
{
    for (uint8_t tähdet = 0; tähdet < 5; ++tähdet) {
        const Tähti& v = tähtienMinimit[tähdet];
        // puute names the one column set short; every other column sits on its minimum.
        for (int puute = -1; puute < Sarakkeita; ++puute) { // -1: nothing short
            // A zero minimum has nothing to fall short of, and one less would go below zero.
            if (puute >= 0 && v.minimi[puute] == 0)
                continue; // the star asks none of it
            // One short: a whole one less, or for land exactly the figure it must exceed.
            const auto arvo = [&](Sarake s) {
                // Land is met at the figure plus 0.5 and short at the figure itself: the third
                // star's 5 gives 5.5 and 5. A star asking no land falls through to the next line
                // and gets 0.
                if (s == Maa && v.minimi[Maa] > 0)
                    return s == puute ? v.minimi[Maa] : v.minimi[Maa] + 0.5f;
                // Any other column is short by one whole unit, so the fourth star's silo of 1000
                // becomes 999.
                return s == puute ? v.minimi[s] - 1 : v.minimi[s];
            };
            TestPeli t;
            t.m.TähtiJärjestelmä = true;
            t.m.Tähdet = tähdet;
            // All adults go into one group of one species, which the species test above shows is
            // enough.
            t.m.Eläinmäärät[EläinLaji::Sika][EläinRyhmä::Naaraat] = static_cast<int32_t>(arvo(Aikuiset));
            t.m.SiilonKoko = arvo(Siilo);
            t.m.VarastonKoko = arvo(Varasto);
            t.m.Tarvikkeet.Tavarat.assign(static_cast<size_t>(arvo(Tarvikkeet)), "Kaivo");
            t.m.Pelto = arvo(Maa);
            t.m.OnnistuneetSopimukset = static_cast<int16_t>(arvo(Sopimukset));
            PäivänArvot a;
            a.TyöntekijöitäYhteensä = static_cast<int32_t>(arvo(Työntekijät));
            a.RakennustasojaYhteensä = static_cast<int32_t>(arvo(Rakennustasot));
            TarkistaTähdet(t.p, a);
            const bool ansaittu = puute < 0;
            // The star is earned only when nothing is short, and then the money equals exactly
            // that row's bonus, since Raha starts at 0 here.
            EXPECT_EQ(t.m.Tähdet, ansaittu ? tähdet + 1 : tähdet) << "star " << tähdet + 1 << ", short of column " << puute;
            EXPECT_EQ(t.m.Raha, ansaittu ? v.bonus : 0.0f) << "star " << tähdet + 1;
        }
    }
}

// The million ends the game with the story; the ten years are only told.
TEST(Goal, MillionOnNetWorthEndsTheGameTenYearsIn1990AreTold)
{
    // ilmoitus means one notice is expected; loppu means the end story hook runs once.
    struct Case { const char* tavoite; float raha, talletus, laina; int16_t vuosi; bool ilmoitus; bool loppu; };
    // Net worth is money plus deposit minus loan: 900000 + 200000 − 100000 = 1000000 ends the
    // game, but a loan of 1 against 1000000 does not. The ten-year notice comes only in 1990 and
    // never ends the game. "Vapaa" and lower-case "miljoona" give nothing even at 5e6, so the goal
    // name is matched exactly.
    for (Case c : {Case{"Miljoona", 1000000, 0, 0, 1985, true, true}, {"Miljoona", 999999, 0, 0, 1985, false, false},
                   {"Miljoona", 900000, 200000, 100000, 1985, true, true},
                   {"Miljoona", 1000000, 0, 1, 1985, false, false}, {"10 vuotta", 0, 0, 0, 1990, true, false},
                   {"10 vuotta", 0, 0, 0, 1991, false, false}, {"10 vuotta", 0, 0, 0, 1989, false, false}, {"Vapaa", 5e6f, 0, 0, 1990, false, false},
                   {"miljoona", 5e6f, 0, 0, 1990, false, false}}) {
        TestPeli t;
        t.m.Tavoite = c.tavoite;
        t.m.Raha = c.raha;
        t.m.Talletus = c.talletus;
        t.m.Laina = c.laina;
        t.m.Vuosi = c.vuosi;
        int loppuja = 0;
        Naapurit n;
        // Counts calls of the end story hook, so the test sees it run once and only when the
        // million is reached.
        n.LoppuJuttu = [&](Peli&) { ++loppuja; };
        TarkistaTavoite(t.p, n);
        EXPECT_EQ(t.ui.ilmoitukset.size(), c.ilmoitus ? 1u : 0u) << c.tavoite << " " << c.raha;
        if (c.ilmoitus) {
            EXPECT_EQ(t.ui.ilmoitukset[0], c.loppu ? "Tavoitteesi oli kerätä miljoona ja olet päässyt tavoitteeseesi"
                                                   : "10 vuotta on kulunut, kun aloitit tilasi pitämisen. Olet "
                                                     "päässyt nyt tavoitteeseen.");
        }
        EXPECT_EQ(loppuja, c.loppu ? 1 : 0) << c.tavoite;
    }
}
