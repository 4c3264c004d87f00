/*
 * Checks the PseudoRandom generator against its arithmetic. A draw first moves the seed to seed *
 * 134775813 + 1 modulo 2^32 and then scales the new seed: Uniform divides it by 2^32, and Below(n)
 * takes the high 32 bits of n times the seed. The tests therefore compare the seed after a draw as
 * well as the value drawn.
 */
#include "common/random.h"

#include <gtest/gtest.h>

namespace didactics {
namespace {

TEST(PseudoRandom, StartsAtSeedZeroAndFirstUniformDrawIsTwoToMinus32) {
    PseudoRandom rng;
    EXPECT_EQ(rng.Seed(), 0u);
    // From seed 0 the step gives 1, and 1 / 2^32 is exact in a double, so plain equality holds.
    EXPECT_EQ(rng.Uniform(), 1.0 / 4294967296.0);
    EXPECT_EQ(rng.Seed(), 1u);
}

TEST(PseudoRandom, FollowsTheRecurrence) {
    PseudoRandom rng;
    uint32_t expected = 0;
    for (int i = 0; i < 1000; ++i) {
        // Unsigned overflow wraps modulo 2^32, which is the reduction the recurrence needs.
        expected = expected * 134775813u + 1u;
        const double draw = rng.Uniform();
        ASSERT_EQ(rng.Seed(), expected);
        ASSERT_EQ(draw, expected / 4294967296.0);
        ASSERT_GE(draw, 0.0);
        ASSERT_LT(draw, 1.0);
    }
    // Second draw from seed 0: 134775813 + 1.
    PseudoRandom again;
    again.Uniform();
    again.Uniform();
    EXPECT_EQ(again.Seed(), 134775814u);
}

TEST(PseudoRandom, IntegerDrawsScaleTheNewSeed) {
    struct Case {
        uint32_t seed;
        int32_t n;
        int32_t expected;
    };
    // The new seed from 0xFFFFFFFF is 0xFFFFFFFF * 134775813 + 1 = 0xF7F7F7F8 (mod 2^32).
    const uint32_t fromMax = 0xFFFFFFFFu * 134775813u + 1u;
    const Case cases[] = {
        {0, 10, 0},  // new seed 1: floor(10 / 2^32) = 0
        {0, 1, 0},
        {0xFFFFFFFFu, 10, static_cast<int32_t>((10ull * fromMax) >> 32)},
        {0xFFFFFFFFu, 1000, static_cast<int32_t>((1000ull * fromMax) >> 32)},
        {0xFFFFFFFFu, 0, 0},
    };
    for (const Case& c : cases) {
        PseudoRandom rng;
        rng.SetSeed(c.seed);
        EXPECT_EQ(rng.Below(c.n), c.expected) << c.seed << " " << c.n;
        // The seed moves one step whatever n is, even for n = 0, where the result is 0.
        EXPECT_EQ(rng.Seed(), c.seed * 134775813u + 1u);
    }
    PseudoRandom rng;
    for (int i = 0; i < 1000; ++i) {
        const int32_t d = rng.Below(7);
        ASSERT_GE(d, 0);
        ASSERT_LT(d, 7);
    }
}

TEST(PseudoRandom, SettingTheSeedRepeatsTheSequence) {
    PseudoRandom a;
    a.SetSeed(2);
    const double first = a.Uniform();
    const double second = a.Uniform();
    a.SetSeed(2);
    EXPECT_EQ(a.Uniform(), first);
    EXPECT_EQ(a.Uniform(), second);
}

TEST(PseudoRandom, SeedFromTimeOfDayUsesMilliseconds) {
    PseudoRandom rng;
    rng.SeedFromTimeOfDay(12345u);
    EXPECT_EQ(rng.Seed(), 12345u);
    rng.SeedFromTimeOfDay();
    // A day has 24 * 60 * 60 * 1000 = 86400000 milliseconds, so a clock reading stays below that.
    EXPECT_LT(rng.Seed(), 86400000u);
}

TEST(PseudoRandom, SharedInstanceIsOneObject) {
    EXPECT_EQ(&SharedRandom(), &SharedRandom());
}

}  // namespace
}  // namespace didactics
