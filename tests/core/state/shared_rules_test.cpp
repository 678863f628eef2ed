// Wage bill, motivation, the cash sign's text and the chart points.
#include "core/state/shared_rules.h"

#include "core/state/numerics.h"
#include "core/state/tables.h"
#include "support/scripted_ui.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorna;
using K = TyöntekijäLaji::Arvo;

// In "Talvi" only the Metsuri line counts, 3 × 7000 = 21000. In "Kevät" all three count: 2 × 4000
// + 1 × 3000 + 21000 = 32000. Each call replaces Palkat rather than adding to it, since the second
// result is 32000 and not 53000.
TEST(SharedRules, WagesLeaveOutGardenersAndBeekeepersInWinterOnly)
{
    Muuttujat m;
    m.Työntekijät[K::Puutarhuri] = 2;
    m.Palkka[K::Puutarhuri] = 4000;
    m.Työntekijät[K::Mehiläishoitaja] = 1;
    m.Palkka[K::Mehiläishoitaja] = 3000;
    m.Työntekijät[K::Metsuri] = 3;
    m.Palkka[K::Metsuri] = 7000;
    m.Vuodenaika = "Talvi";
    LaskePalkat(m);
    EXPECT_EQ(m.Palkat, 21000.0f);
    m.Vuodenaika = "Kevät";
    LaskePalkat(m);
    EXPECT_EQ(m.Palkat, 32000.0f);
    // The season test is an exact text match, so the lowercase spelling pays the gardeners as in
    // any other season.
    m.Vuodenaika = "talvi"; // other letter case is not winter
    LaskePalkat(m);
    EXPECT_EQ(m.Palkat, 32000.0f);
    // A default Muuttujat, with no workers, must give exactly zero and not keep the previous
    // total.
    m = Muuttujat{};
    LaskePalkat(m);
    EXPECT_EQ(m.Palkat, 0.0f);
}

// Every kind's workers are paid, the tanner's too; in "Talvi" all but the gardeners and beekeepers.
TEST(SharedRules, WagesOfEachKindAlone)
{
    // Each kind is tested alone with 3 workers at a wage of 100 × (k + 1), so the bill is 300 × (k
    // + 1). For k = 2 that is 900. Only Puutarhuri and Mehiläishoitaja drop to zero, and only when
    // the season is exactly "Talvi".
    for (int k = 0; k < TyöntekijäLaji::Lukumäärä; ++k)
        for (const char* kausi : {"Kesä", "Talvi"}) {
            Muuttujat m;
            m.Vuodenaika = kausi;
            m.Työntekijät[k] = 3;
            m.Palkka[k] = static_cast<int16_t>(100 * (k + 1));
            LaskePalkat(m);
            const bool talvella = std::string(kausi) == "Talvi" && (k == K::Puutarhuri || k == K::Mehiläishoitaja);
            EXPECT_EQ(m.Palkat, talvella ? 0.0f : 300.0f * static_cast<float>(k + 1)) << k << " " << kausi;
        }
}

// 1000000 × 30000 is 3e10, beyond any 32-bit integer. The expected total is formed in double and
// rounded to float once, so a sum that wrapped, or that left out a kind, would not match.
TEST(SharedRules, WagesNeverDropAKindOnOverflow)
{
    Muuttujat m;
    m.Työntekijät[K::Metsuri] = 1000000;
    m.Palkka[K::Metsuri] = 30000;
    m.Työntekijät[K::Nahkuri] = 1;
    m.Palkka[K::Nahkuri] = 100;
    LaskePalkat(m);
    EXPECT_EQ(m.Palkat, static_cast<float>(30000000000.0 + 100));
}

// Every kind from index 1 on is set to its normal wage plus erotus, and motivation is that
// difference in thousands rounded to the nearest. The cases show halves going to even: 1500 and
// 2500 both give 2, and 500 and -500 both give 0. -600 gives -1 and 7000 gives 7.
TEST(SharedRules, MotivationByThousands)
{
    struct Case { int erotus; int16_t motivaatio; };
    for (Case c : {Case{0, 0}, {500, 0}, {1500, 2}, {2500, 2}, {-500, 0}, {-600, -1}, {7000, 7}}) {
        Muuttujat m;
        AsetaNormaaliPalkat(m);
        // Index 0 is Nahkuri, which the loops skip; its preset 42 must survive, so
        // LaskeTyytyväisyys leaves that kind alone.
        m.Motivaatio[K::Nahkuri] = 42;
        for (int k = 1; k < K::Lukumäärä; ++k)
            m.Palkka[k] = static_cast<int16_t>(m.NormaaliPalkka[normaaliPalkkaLajiksi[k]] + c.erotus);
        LaskeTyytyväisyys(m);
        for (int k = 1; k < K::Lukumäärä; ++k) EXPECT_EQ(m.Motivaatio[k], c.motivaatio) << c.erotus;
        EXPECT_EQ(m.Motivaatio[K::Nahkuri], 42);
    }
}

TEST(SharedRules, MotivationOverflowStopsAtThatKind)
{
    Muuttujat m;
    AsetaNormaaliPalkat(m);
    m.Palkka[K::Tallimestari] = 7000;          // computed first: 1000 above normal
    m.Palkka[K::Metsuri] = -30000;             // -30000 - 7000 leaves 16 bits
    // Puutarhuri comes after Metsuri in the computing order, so its 9 stays. Tallimestari, done
    // before the throw, keeps its new 1. Error number 6 arrives as an AjoVirhe.
    m.Motivaatio[K::Puutarhuri] = 9;
    try {
        LaskeTyytyväisyys(m);
        FAIL();
    } catch (const AjoVirhe& e) {
        EXPECT_EQ(e.numero(), 6);
    }
    EXPECT_EQ(m.Motivaatio[K::Tallimestari], 1);
    EXPECT_EQ(m.Motivaatio[K::Puutarhuri], 9);
}

// The kinds are computed in their order: an overflow at any of them leaves the ones before it
// computed and the ones after it as they were.
TEST(SharedRules, MotivationKindsInTheirOrder)
{
    // The sixteen kinds other than Nahkuri, in the order LaskeTyytyväisyys handles them. Each pass
    // puts the int16 minimum at one position.
    const K järjestys[16] = {K::Tallimestari, K::Metsuri,      K::Puutarhuri,        K::Teurastaja,
                             K::Meijerityöntekijä, K::Ompelija, K::Leipuri,          K::Kirvesmies,
                             K::Mylläri,      K::Siivooja,     K::Kirjanpitäjä,      K::Siementäjä,
                             K::Viinimestari, K::Mehiläishoitaja, K::Varastotyöntekijä, K::Vahtikoira};
    for (int kohta = 0; kohta < 16; ++kohta) {
        SCOPED_TRACE(kohta);
        Muuttujat m;
        AsetaNormaaliPalkat(m);
        for (K k : järjestys) {
            // 1000 above normal gives motivation 1, and it stays within int16 because the largest
            // normal wage is 7000.
            m.Palkka[k] = static_cast<int16_t>(m.NormaaliPalkka[normaaliPalkkaLajiksi[k]] + 1000);
            m.Motivaatio[k] = 9;
        }
        m.Palkka[järjestys[kohta]] = -32768; // below any normal wage by more than 16 bits hold
        EXPECT_THROW(LaskeTyytyväisyys(m), AjoVirhe);
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(m.Motivaatio[järjestys[i]], i < kohta ? 1 : 9) << i;
    }
}

TEST(SharedRules, CashSignText)
{
    struct Case { float raha; const char* teksti; };
    // From one million the text switches to millions, and from a billion to billions. It uses a
    // comma and at most two decimals, dropping trailing zeros. 999999999.0f is the float 1e9, so
    // it reads "1 Miljardia". The float just below it, 999999936, reads "1000 Miljoonaa". Negative
    // amounts are never scaled.
    for (Case c : {Case{999999.0f, "999999"}, {1000000.0f, "1 Miljoonaa"}, {1234567.0f, "1,23 Miljoonaa"},
                   {1500000.0f, "1,5 Miljoonaa"}, {2000000.0f, "2 Miljoonaa"},
                   {999999999.0f, "1 Miljardia"}, {2.5e9f, "2,5 Miljardia"},
                   {-2000000.0f, "-2000000"}, {-12.5f, "-12,5"},
                   // The edges with the float on either side; below a million the float as it is.
                   {999999.5f, "999999,5"}, {1000000.0625f, "1 Miljoonaa"}, {999999936.0f, "1000 Miljoonaa"},
                   {1e9f, "1 Miljardia"}, {1000000064.0f, "1 Miljardia"},
                   // Two decimals and one, halves to even.
                   {1125000.0f, "1,12 Miljoonaa"}, {1.25e9f, "1,2 Miljardia"}, {1.96e9f, "2 Miljardia"}})
        EXPECT_EQ(rahakyltinTeksti(c.raha), c.teksti) << c.raha;
    // NaN and infinity raise Virhe::Ylivuoto instead of producing any text.
    for (float raha : {std::nanf(""), INFINITY}) {
        try {
            rahakyltinTeksti(raha);
            ADD_FAILURE() << raha;
        } catch (const AjoVirhe& e) {
            EXPECT_EQ(e.numero(), Virhe::Ylivuoto) << raha;
        }
    }
    // PäivitäRaha hands the UI one formatted text per call, the same as rahakyltinTeksti gives.
    test::TestPeli t;
    t.m.Raha = 1234567.0f;
    PäivitäRaha(t.p);
    ASSERT_EQ(t.ui.rahat.size(), 1u);
    EXPECT_EQ(t.ui.rahat[0], "1,23 Miljoonaa");
}

// Each LisääKäyrät call appends one text item to LV from Myynnit and one to Rahatila from Raha.
// Ten million is written in exponent form, "1E+07". Netto stays empty in this default state.
TEST(SharedRules, ChartPointsOnePerMonth)
{
    Muuttujat m;
    m.Myynnit = 1234.5f;
    m.Raha = 10000000.0f;
    LisääKäyrät(m);
    m.Myynnit = 0;
    LisääKäyrät(m);
    EXPECT_EQ(m.Käyrät.LV, (std::vector<std::string>{"1234,5", "0"}));
    EXPECT_EQ(m.Käyrät.Rahatila, (std::vector<std::string>{"1E+07", "1E+07"}));
    EXPECT_TRUE(m.Käyrät.Netto.empty());
}
