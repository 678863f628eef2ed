// The worker total and the stress and motivation ratings.
#include "core/workforce/worker_totals.h"

#include "core/workforce/workforce_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace vorna;
using namespace vorna::test;
using T = TyöntekijäLaji::Arvo;

TEST(WorkerTotals, RatingBandEdges)
{
    const std::pair<int, const char*> stressi[] = {
        {0, "Burnout!"}, {5, "Burnout!"}, {6, "Lievä stressi"}, {8, "Lievä stressi"},
        {9, "Ei stressiä"}, {12, "Ei stressiä"}, {13, "Rento meininki"}, {17, "Rento meininki"},
    };
    for (auto [x, arvio] : stressi)
        EXPECT_EQ(stressiArvio(x), arvio) << x;
    const std::pair<long long, const char*> motivaatio[] = {
        {-7, "Surkea!"}, {-6, "Surkea!"}, {-5, "Huono"}, {-3, "Huono"}, {-2, "Normaali"},
        {1, "Normaali"}, {2, "Hyvä"}, {4, "Hyvä"}, {5, "Todella hyvä"},
    };
    for (auto [m, arvio] : motivaatio)
        EXPECT_EQ(motivaatioArvio(m), arvio) << m;
}

// The stress counts the kinds whose overtime is off, each once: overtime on for 12, 11, 9, 8, 5 and
// 4 of the 17 kinds leaves 5, 6, 8, 9, 12 and 13 without it, either side of each band's edge.
TEST(WorkerTotals, StressCountsTheKindsWithoutOvertime)
{
    const std::pair<int, const char*> tapaukset[] = {{12, "Burnout!"}, {11, "Lievä stressi"}, {9, "Lievä stressi"},
                                                     {8, "Ei stressiä"}, {5, "Ei stressiä"}, {4, "Rento meininki"}};
    for (auto [päällä, arvio] : tapaukset) {
        Muuttujat m;
        for (int laji = 0; laji < päällä; ++laji)
            m.Ylityö[laji] = true;
        TyövoimaNäkymä n;
        n.Työläisiä = 1;
        Stressilasku(m, n);
        EXPECT_EQ(n.Stres, arvio) << päällä;
    }
}

TEST(WorkerTotals, MotivationIsTheSumOverFifteen)
{
    // 22 / 15 rounds to 1, 23 / 15 to 2; -82 / 15 to -5, -83 / 15 to -6.
    const std::pair<int, const char*> tapaukset[] = {{22, "Normaali"}, {23, "Hyvä"}, {-82, "Huono"}, {-83, "Surkea!"}};
    for (auto [summa, arvio] : tapaukset) {
        Työvoimakoe k;
        Muuttujat& m = k.t.m;
        TyövoimaNäkymä n;
        n.Työläisiä = 1;
        // Spread the sum over the kinds as whole thousands above or below the normal wage.
        int jäljellä = summa;
        for (int laji = 1; laji < TyöntekijäLaji::Lukumäärä && jäljellä != 0; ++laji) {
            const int osa = std::clamp(jäljellä, -9, 9);
            m.Palkka[laji] = static_cast<int16_t>(k.normaali(laji) + 1000 * osa);
            jäljellä -= osa;
        }
        ASSERT_EQ(jäljellä, 0);
        Motilasku(m, n);
        EXPECT_EQ(n.Moti, arvio) << summa;
    }
}

TEST(WorkerTotals, NoWorkerEmptiesTheRatingsAndLeavesTheMotivations)
{
    Työvoimakoe k;
    Muuttujat& m = k.t.m;
    TyövoimaNäkymä n;
    m.Ylityö[T::Leipuri] = true; // a kind without workers still counts
    m.Palkka[T::Metsuri] = 12000;
    Lasketyöläiset(m, n);
    Stressilasku(m, n);
    Motilasku(m, n);
    EXPECT_EQ(n.Työläisiä, 0);
    EXPECT_EQ(n.Stres, "");
    EXPECT_EQ(n.Moti, "");
    EXPECT_EQ(m.Motivaatio[T::Metsuri], 0);
    m.Työntekijät[T::Nahkuri] = 1;
    Lasketyöläiset(m, n);
    Stressilasku(m, n);
    EXPECT_EQ(n.Stres, "Rento meininki"); // 16 kinds without overtime
}

TEST(WorkerTotals, TheTotalNeverOverflows)
{
    Muuttujat m;
    m.Työntekijät.fill(std::numeric_limits<int32_t>::max());
    TyövoimaNäkymä n;
    Lasketyöläiset(m, n);
    EXPECT_EQ(n.Työläisiä, 17LL * std::numeric_limits<int32_t>::max());
    m.Työntekijät.fill(0);
    m.Työntekijät[T::Metsuri] = 40000; // beyond a 16-bit sum
    Lasketyöläiset(m, n);
    EXPECT_EQ(n.Työläisiä, 40000);
}
