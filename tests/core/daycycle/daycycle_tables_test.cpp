// Invariants of the day cycle's tables; the rules' own tests hold each row's values.
#include "core/daycycle/daycycle_tables.h"

#include <gtest/gtest.h>

using namespace vorna;

TEST(DaycycleTables, FeedingOrderCoversTheTwelveAdultGroupsOnce)
{
    std::array<std::array<int, 4>, EläinLaji::Lukumäärä> kerrat{};
    for (const auto& a : päivänAnnokset)
        ++kerrat[a.laji][a.ryhmä];
    for (const auto& laji : kerrat)
        EXPECT_EQ(laji, (std::array<int, 4>{1, 0, 0, 1}));
}
