// The herd-limit boxes' tidying of their text.
#include "core/animals/slaughter_limit.h"

#include <gtest/gtest.h>

using namespace vorna;

TEST(SlaughterLimit, TextBecomesAWholeNumberOrZero)
{
    const std::pair<const char*, const char*> tapaukset[] = {
        {"12", "12"}, {"7,9", "7"}, {"7.9", "7"}, {" 3 ", "3"}, {"-3", "0"}, {"-0,5", "0"},
        {"", "0"}, {"abc", "0"}, {"1E+20", "0"}, {"0", "0"},
    };
    for (const auto& [teksti, odotettu] : tapaukset)
        EXPECT_EQ(TeurasRajaNormaaliksi(teksti), odotettu) << teksti;
}
