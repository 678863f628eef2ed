// The month's aging and breeding, with scripted draws.
#include "core/animals/aging_breeding.h"

#include "core/state/limits.h"
#include "support/last_entry.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::test;
using E = EläinLaji::Arvo;
using G = EläinRyhmä::Arvo;

TEST(Aging, EachSpeciesInItsOwnMonths)
{
    for (uint8_t kk = 1; kk <= 12; ++kk) {
        TestPeli t;
        t.m.Kuukausi = kk;
        for (auto& laji : t.m.Eläinmäärät)
            laji = {2, 0, 4, 1}; // newborn only: no draws
        Vanhentuminen(t.p);
        const bool kanat = kk % 2 == 1, lampaat = kk % 3 == 1, naudat = kk == 1;
        const bool ikääntyy[] = {naudat, lampaat, lampaat, kanat, lampaat, naudat}; // Nauta .. Hevonen
        for (int s = 0; s < EläinLaji::Lukumäärä; ++s) {
            const auto& n = t.m.Eläinmäärät[s];
            EXPECT_EQ(n[G::Nuoret], ikääntyy[s] ? 4 : 0) << int(kk) << " " << s;
            EXPECT_EQ(n[G::Vastasyntyneet], ikääntyy[s] ? 0 : 4) << int(kk) << " " << s;
        }
        EXPECT_EQ(t.m.Käyrät.Eläimiä, std::vector<std::string>{"18"}); // the adults, every month, aged or not
        EXPECT_EQ(t.rnd.nostoja(), 0u);
    }
}

TEST(Aging, OneOfSeveralYoungMayBecomeAMale)
{
    // January: every species ages, poultry, sheep, pigs, foxes, cattle, horses in this order.
    TestPeli t;
    t.m.Kuukausi = 1;
    for (auto& laji : t.m.Eläinmäärät)
        laji = {0, 5, 0, 0};
    t.m.Eläinmäärät[E::Lammas][G::Nuoret] = 1; // one young: no draw, it becomes a female
    t.m.Eläinmäärät[E::Hevonen][G::Nuoret] = 2; // two young draw like five
    t.rnd.käsikirjoita({0.1f, 0.9f, 0.2f, 0.3f, 0.24f}); // poultry, pigs, foxes, cattle, horses
    Vanhentuminen(t.p);
    EXPECT_FALSE(t.rnd.käsikirjoitusKesken());
    struct Odotus { E laji; int32_t naaraat; int32_t urokset; };
    for (Odotus o : {Odotus{E::Kana, 4, 1}, {E::Lammas, 1, 0}, {E::Sika, 5, 0}, {E::Kettu, 4, 1}, {E::Nauta, 5, 0},
                     {E::Hevonen, 1, 1}}) {
        EXPECT_EQ(t.m.Eläinmäärät[o.laji][G::Naaraat], o.naaraat) << o.laji;
        EXPECT_EQ(t.m.Eläinmäärät[o.laji][G::Urokset], o.urokset) << o.laji;
        EXPECT_EQ(t.m.Eläinmäärät[o.laji][G::Nuoret], 0) << o.laji;
    }
    EXPECT_EQ(test::viimeinen(t.m.Käyrät.Eläimiä), "23");
}

// One young and one newborn: the young becomes a hen without a draw, the chick becomes young.
TEST(Aging, OneOfEachGrowsUpWithoutADraw)
{
    TestPeli t;
    t.m.Kuukausi = 3; // poultry only
    t.m.Eläinmäärät[E::Kana] = {0, 1, 1, 0};
    Vanhentuminen(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kana], (std::array<int32_t, 4>{1, 1, 0, 0}));
    EXPECT_EQ(t.rnd.nostoja(), 0u);
}

// A group at the head limit takes no more: the rest wait in their own group, none is lost.
TEST(Aging, AFullGroupTakesOnlyWhatFits)
{
    TestPeli t;
    t.m.Kuukausi = 3; // poultry only
    auto& kanat = t.m.Eläinmäärät[E::Kana];
    kanat = {enintäänPäitä - 10, 30, 49995, enintäänPäitä};
    t.rnd.käsikirjoita({0.1f}); // a male, but the males are full
    Vanhentuminen(t.p);
    EXPECT_FALSE(t.rnd.käsikirjoitusKesken());
    EXPECT_EQ(kanat, (std::array<int32_t, 4>{enintäänPäitä, enintäänPäitä, 15, enintäänPäitä}));
}

namespace {

// Draws that let every species breed and give each litter its smallest size: rolls, then litters.
std::deque<float> kaikkiLisääntyvät() { return std::deque<float>(10, 0.0f); }

} // namespace

TEST(Breeding, DrawsTenEveryMonthWhateverTheHerd)
{
    TestPeli t; // no animals, no barn
    Lisääntyminen(t.p);
    EXPECT_EQ(t.rnd.nostoja(), 10u);
    EXPECT_TRUE(t.ui.tapahtumat.empty()); // a full barn without males is not told
    EXPECT_EQ(t.m.Eläinmäärät, Muuttujat{}.Eläinmäärät);
}

TEST(Breeding, ALitterNeedsAFemaleAMaleOrInseminatorAndTheRoll)
{
    struct Case { const char* nimi; int32_t lehmiä; int32_t sonneja; int32_t siementäjiä; float heitto; int32_t vasikoita; };
    // Cattle roll Int(u x 11) - I - cows \ 100 must be 1 or less; an inseminator gives I = 1.
    for (Case c : {Case{"no bull", 5, 0, 0, 0.0f, 0}, {"bull", 5, 1, 0, 0.18f, 1}, {"bull, roll 2", 5, 1, 0, 0.19f, 0},
                   {"inseminator", 5, 0, 1, 0.27f, 1}, {"inseminator, roll 2", 5, 0, 1, 0.28f, 0},
                   {"bull, no cow", 0, 3, 0, 0.0f, 0}, {"200 cows", 200, 1, 0, 0.36f, 1},
                   // Int(inseminators x 0.3) + 1: four give I = 2, three still 1.
                   {"four inseminators", 5, 0, 4, 0.35f, 1}, {"three inseminators", 5, 0, 3, 0.35f, 0}}) {
        TestPeli t;
        t.m.NavetanKoko = 1000;
        t.m.Eläinmäärät[E::Nauta][G::Naaraat] = c.lehmiä;
        t.m.Eläinmäärät[E::Nauta][G::Urokset] = c.sonneja;
        t.m.Työntekijät[TyöntekijäLaji::Siementäjä] = c.siementäjiä;
        std::deque<float> nostot(10, 0.99f);
        nostot[4] = c.heitto; // the cattle roll
        t.rnd.käsikirjoita(nostot);
        Lisääntyminen(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Vastasyntyneet], c.vasikoita) << c.nimi;
    }
    // The inseminators' motivation adds to the bonus, and may take it down.
    for (auto [motivaatio, vasikoita] : {std::pair<int16_t, int32_t>{0, 1}, {-1, 0}, {1, 1}}) {
        TestPeli t;
        t.m.NavetanKoko = 1000;
        t.m.Eläinmäärät[E::Nauta][G::Naaraat] = 5;
        t.m.Työntekijät[TyöntekijäLaji::Siementäjä] = 4;
        t.m.Motivaatio[TyöntekijäLaji::Siementäjä] = motivaatio;
        std::deque<float> nostot(10, 0.99f);
        nostot[4] = motivaatio == 1 ? 0.44f : 0.35f; // Int(u x 11) of 4 needs I = 3
        t.rnd.käsikirjoita(nostot);
        Lisääntyminen(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Vastasyntyneet], vasikoita) << motivaatio;
    }
}

TEST(Breeding, TheBarnLimitsTheLittersFromTheMonthsStartingTotal)
{
    // A head total of 48 leaves room for a calf (50 > 49); at 49 the barn is not full, yet a calf
    // needs room above its own place (50 > 50 fails).
    for (int32_t porsaita : {5, 6}) {
        TestPeli t;
        t.m.NavetanKoko = 50;
        auto& n = t.m.Eläinmäärät;
        n[E::Kana] = {10, 0, 0, 1};
        n[E::Nauta] = {10, 0, 0, 1};
        n[E::Sika] = {10, 10, porsaita, 1}; // young and newborn included
        t.rnd.käsikirjoita(kaikkiLisääntyvät());
        Lisääntyminen(t.p);
        EXPECT_EQ(n[E::Kana][G::Vastasyntyneet], 0); // 50 > 48 + 7 fails
        EXPECT_EQ(n[E::Sika][G::Vastasyntyneet], porsaita); // 50 > 48 + 6 fails
        EXPECT_EQ(n[E::Nauta][G::Vastasyntyneet], porsaita == 5 ? 1 : 0);
        EXPECT_TRUE(t.ui.tapahtumat.empty());
    }
}

TEST(Breeding, AFullBarnIsToldOnlyWhenSomeSpeciesCouldBreed)
{
    struct Case { const char* nimi; int32_t kukkoja; int32_t siementäjiä; bool kerrotaan; };
    for (Case c : {Case{"a rooster", 1, 0, true}, {"an inseminator", 0, 1, true}, {"neither", 0, 0, false}}) {
        TestPeli t;
        t.m.NavetanKoko = 50;
        t.m.Eläinmäärät[E::Kana] = {49, 0, 0, c.kukkoja};
        t.m.Eläinmäärät[E::Lammas][G::Nuoret] = 1 - c.kukkoja;
        t.m.Työntekijät[TyöntekijäLaji::Siementäjä] = c.siementäjiä;
        t.rnd.käsikirjoita(kaikkiLisääntyvät());
        Lisääntyminen(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[E::Kana][G::Vastasyntyneet], 0) << c.nimi;
        EXPECT_EQ(t.ui.tapahtumat.size(), c.kerrotaan ? 1u : 0u) << c.nimi;
        if (c.kerrotaan) {
            EXPECT_EQ(t.ui.tapahtumat[0], "Eläimesi ei voi lisääntyä tilanpuutteen vuoksi!");
        }
    }
}

// Every species' room is counted from the head total before the month's births: the hens' litter
// of 7 does not take the room of the sheep's 2 (57 > 48 + 2), though it would from 55.
TEST(Breeding, OneSpeciesLitterTakesNoRoomFromTheNext)
{
    TestPeli t;
    t.m.NavetanKoko = 57;
    auto& n = t.m.Eläinmäärät;
    n[E::Kana] = {10, 0, 0, 1};
    n[E::Lammas] = {10, 0, 0, 1};
    n[E::Nauta] = {26, 0, 0, 0}; // no bull: no calf
    t.rnd.käsikirjoita(kaikkiLisääntyvät());
    Lisääntyminen(t.p);
    EXPECT_EQ(n[E::Kana][G::Vastasyntyneet], 7);
    EXPECT_EQ(n[E::Lammas][G::Vastasyntyneet], 2);
}

TEST(Breeding, LitterSizesGrowWithTheFemalesAndTheIncubator)
{
    struct Case { E laji; int32_t naaraita; bool hautomo; float poikueNosto; int32_t poikue; };
    // Litter draws come hens, pigs, foxes, sheep: draws 6..9.
    for (Case c : {Case{E::Kana, 100, true, 0.99f, 12}, {E::Kana, 100, true, 0.0f, 8}, {E::Kana, 24, false, 0.99f, 7},
                   {E::Kana, 100, false, 0.99f, 10}, {E::Sika, 60, false, 0.99f, 7}, {E::Kettu, 3, false, 0.5f, 4},
                   {E::Lammas, 100, false, 0.99f, 3}}) {
        TestPeli t;
        t.m.NavetanKoko = 10000;
        t.m.OmatTarvikkeet[Tarvike::Hautomo] = c.hautomo;
        t.m.Eläinmäärät[c.laji] = {c.naaraita, 0, 0, 1};
        std::deque<float> nostot = kaikkiLisääntyvät();
        const int kohta = c.laji == E::Kana ? 6 : c.laji == E::Sika ? 7 : c.laji == E::Kettu ? 8 : 9;
        nostot[static_cast<size_t>(kohta)] = c.poikueNosto;
        t.rnd.käsikirjoita(nostot);
        Lisääntyminen(t.p);
        EXPECT_EQ(t.m.Eläinmäärät[c.laji][G::Vastasyntyneet], c.poikue) << c.laji << " " << c.naaraita;
    }
}

TEST(Breeding, ALitterStopsAtTheHeadLimit)
{
    TestPeli t;
    t.m.NavetanKoko = 1e6f;
    t.m.Eläinmäärät[E::Kana] = {100, 0, enintäänPäitä - 3, 1};
    t.m.Eläinmäärät[E::Nauta] = {100, 0, enintäänPäitä, 1};
    t.rnd.käsikirjoita(kaikkiLisääntyvät());
    Lisääntyminen(t.p);
    EXPECT_EQ(t.m.Eläinmäärät[E::Kana][G::Vastasyntyneet], enintäänPäitä); // 3 of a litter of 7
    EXPECT_EQ(t.m.Eläinmäärät[E::Nauta][G::Vastasyntyneet], enintäänPäitä);
}

// Each species breeds by its own roll: a draw of Int(u × size) of 1 or less, lowered by one for
// every full divisor of females; its litter grows by one for every full litter divisor of females.
TEST(Breeding, EachSpeciesByItsRollAndItsFemales)
{
    struct Laji {
        E laji;
        int heitto, koko, jakaja;               // the roll's draw, its size and its female divisor
        int poikue = -1, poikueJakaja = 0, pohja = 0; // the litter's draw, divisor and base; -1: always 1
        bool hautomo = false;
    };
    const Laji lajit[] = {
        {E::Kana, 0, 7, 50, 6, 25, 6},      {E::Kana, 0, 7, 50, 6, 20, 7, true}, {E::Lammas, 1, 10, 100, 9, 50, 1},
        {E::Sika, 2, 7, 50, 7, 30, 5},      {E::Kettu, 3, 8, 70, 8, 40, 3},     {E::Nauta, 4, 11, 100},
        {E::Hevonen, 5, 14, 100},
    };
    auto poikasia = [](const Laji& l, int32_t naaraita, float heitto, float poikue) {
        TestPeli t;
        t.m.NavetanKoko = 1e6f;
        t.m.OmatTarvikkeet[Tarvike::Hautomo] = l.hautomo;
        t.m.Eläinmäärät[l.laji] = {naaraita, 0, 0, 1};
        std::deque<float> nostot(10, 0.99f);
        nostot[static_cast<size_t>(l.heitto)] = heitto;
        if (l.poikue >= 0)
            nostot[static_cast<size_t>(l.poikue)] = poikue;
        t.rnd.käsikirjoita(nostot);
        Lisääntyminen(t.p);
        EXPECT_FALSE(t.rnd.käsikirjoitusKesken());
        return t.m.Eläinmäärät[l.laji][G::Vastasyntyneet];
    };
    for (const Laji& l : lajit) {
        SCOPED_TRACE(testing::Message() << l.laji << (l.hautomo ? " with the incubator" : ""));
        const float alle2 = 1.99f / static_cast<float>(l.koko), yli2 = 2.01f / static_cast<float>(l.koko);
        EXPECT_GT(poikasia(l, l.jakaja - 1, alle2, 0), 0);
        EXPECT_EQ(poikasia(l, l.jakaja - 1, yli2, 0), 0);
        EXPECT_GT(poikasia(l, l.jakaja, yli2, 0), 0);
        if (l.poikue < 0) {
            EXPECT_EQ(poikasia(l, 1, 0, 0), 1);
            continue;
        }
        EXPECT_EQ(poikasia(l, 2 * l.poikueJakaja - 1, 0, 0.99f), l.pohja + 1);
        EXPECT_EQ(poikasia(l, 2 * l.poikueJakaja, 0, 0.99f), l.pohja + 2);
    }
}
