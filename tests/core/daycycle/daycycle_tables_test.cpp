// Invariants of the day cycle's tables.
#include "core/daycycle/daycycle_tables.h"

#include <gtest/gtest.h>

using namespace vorna;

TEST(DaycycleTables, EveryRowIsFilled)
{
    for (auto rivi : rakennusValmisRivi)
        EXPECT_FALSE(rivi.empty());
    for (auto r : lämpötilaRajat)
        EXPECT_LT(r.ala, r.ylä);
    for (const auto& v : tähtiVaatimukset) {
        EXPECT_GT(v.bonus, 0);
        EXPECT_FALSE(v.teksti.empty());
    }
    for (size_t i = 1; i < tähtiVaatimukset.size(); ++i)
        EXPECT_GT(tähtiVaatimukset[i].aikuisia, tähtiVaatimukset[i - 1].aikuisia);
    for (const auto& y : työYksiköt) {
        EXPECT_GT(y.kerroin, 0);
        EXPECT_GT(y.tuntiJakaja, 0);
        EXPECT_GT(y.päiväJakaja, 0);
    }
    for (const auto& t : tarvikkeidenKulutus)
        EXPECT_GT(t.kulutus.sähkö, 0);
    for (auto v : rakennusVero)
        EXPECT_GT(v, 0);
}

TEST(DaycycleTables, FeedingOrderCoversTheTwelveAdultGroupsOnce)
{
    std::array<std::array<int, 4>, EläinLaji::Lukumäärä> kerrat{};
    for (const auto& a : päivänAnnokset)
        ++kerrat[a.laji][a.ryhmä];
    for (const auto& laji : kerrat)
        EXPECT_EQ(laji, (std::array<int, 4>{1, 0, 0, 1}));
}
