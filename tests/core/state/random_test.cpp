// The one random generator: fixed start, exact float32 draws, scripting for tests.
#include "core/state/random.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorna;

TEST(Random, SameSequenceEveryStart)
{
    Random a, b;
    // Pinned first draws of the unseeded generator.
    const float first[] = {a.rnd(), a.rnd(), a.rnd()};
    EXPECT_FLOAT_EQ(first[0], 0.7055475f);
    EXPECT_FLOAT_EQ(first[1], 0.533424f);
    EXPECT_FLOAT_EQ(first[2], 0.5795186f);
    for (float f : first)
        EXPECT_EQ(f, b.rnd());
}

TEST(Random, DrawsAreExactMultiplesInUnitInterval)
{
    Random r;
    for (int i = 0; i < 100000; ++i) {
        float v = r.rnd();
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 1.0f);
        float scaled = v * 16777216.0f;
        ASSERT_EQ(scaled, std::floor(scaled));
    }
    EXPECT_EQ(r.nostoja(), 100000u);
}

TEST(Random, ScriptedDrawsComeFirstAndStateCanBeSet)
{
    Random r;
    r.käsikirjoita({0.25f, 0.5f});
    EXPECT_EQ(r.rnd(), 0.25f);
    EXPECT_EQ(r.rnd(), 0.5f);
    EXPECT_FALSE(r.käsikirjoitusKesken());
    Random fresh;
    EXPECT_EQ(r.rnd(), fresh.rnd()); // the generator itself did not move while scripted
    r.asetaTila(0);
    EXPECT_FLOAT_EQ(r.rnd(), static_cast<float>(0xC39EC3) / 16777216.0f);
}
