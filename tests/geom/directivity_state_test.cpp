/*
 * Checks the scene's small state rules without opening a window: the camera distance, the turning
 * cut, the split animation, the parameter keys and the range of the recorded ring. Tests pass
 * state in, often over a long run of steps or a table of cases, and read the result back. The
 * distance, azimuth and parameter steps are quarters or sixteenths, which a float holds exactly,
 * so those results are compared exactly; the split offset gets a tolerance.
 */
#include "geom/directivity_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace didactics {
namespace {

// Each step takes off a quarter: 15 - 8 * 0.25 = 13, which also pins kDistanceFar at 15.
TEST(DirectivityState, EightWheelStepsInFromFarGiveThirteen) {
    float distance = kDistanceFar;
    for (int n = 0; n < 8; ++n) distance = ZoomIn(distance);
    EXPECT_EQ(distance, 13.0f);
}

TEST(DirectivityState, DistanceStaysBetweenSevenAndFifteen) {
    float distance = 15.0f;
    for (int n = 0; n < 100; ++n) distance = ZoomIn(distance);
    EXPECT_EQ(distance, 7.0f);
    for (int n = 0; n < 100; ++n) distance = ZoomOut(distance);
    EXPECT_EQ(distance, 15.0f);
    EXPECT_EQ(ZoomOut(15.0f), 15.0f);
    EXPECT_EQ(ZoomIn(7.0f), 7.0f);
}

// The index runs from 0 to 1440, both ends included, and returns to 0 on the step after that. The
// azimuth is not folded: it goes on from 360 to 360.25.
TEST(DirectivityState, A1440FrameTurnEndsOnTheLastSlotAndThenWraps) {
    int index = 0;
    float azimuth = 0.0f;
    for (int frame = 0; frame < 1440; ++frame) AdvanceAutoRotation(index, azimuth);
    EXPECT_EQ(index, 1440);
    EXPECT_EQ(azimuth, 360.0f);
    AdvanceAutoRotation(index, azimuth);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(azimuth, 360.25f);
}

TEST(DirectivityState, ShownAzimuthIsWithinOneTurn) {
    struct Case {
        float azimuth, shown;
    };
    // The case -1e-6 sits on the edge of the fold: adding 360 to it in float rounds to 360 itself,
    // which has to come out as 0 and not as a full turn.
    const Case cases[] = {{0.0f, 0.0f},     {359.75f, 359.75f}, {360.0f, 0.0f}, {725.0f, 5.0f},
                          {-30.0f, 330.0f}, {-1e-6f, 0.0f},     {NAN, 0.0f},    {INFINITY, 0.0f}};
    for (const Case& c : cases) EXPECT_EQ(ShownAzimuth(c.azimuth), c.shown) << c.azimuth;
}

TEST(DirectivityState, CutDirectionIsCosAndSinOfTheAzimuth) {
    const CutDirection zero = CutDirectionOf(0.0f);
    EXPECT_EQ(zero.Cos, 1.0f);
    EXPECT_EQ(zero.Sin, 0.0f);
    const CutDirection right = CutDirectionOf(90.0f);
    EXPECT_NEAR(right.Cos, 0.0f, 1e-7);
    EXPECT_EQ(right.Sin, 1.0f);
    const CutDirection turned = CutDirectionOf(360.0f + 210.0f);
    EXPECT_NEAR(turned.Cos, -std::sqrt(3.0) / 2, 1e-6);
    EXPECT_NEAR(turned.Sin, -0.5, 1e-6);
}

TEST(DirectivityState, SplitOffsetOpensQuadraticallyAndClosesWithinASecond) {
    struct Case {
        uint32_t elapsedMs;
        bool closing;
        float offset;
        bool finished;
    };
    // The offsets follow 12 * t * t with t in seconds, capped at 30 while opening: 500 ms gives 3,
    // 1582 ms would give 30.03. Closing runs the same curve backwards, 12 * (1 - t) * (1 - t),
    // capped at 10: 87 ms would give 10.003, 88 ms gives 9.981.
    const Case cases[] = {
        {0, false, 0.0f, false},
        {250, false, 0.75f, false},
        {500, false, 3.0f, false},
        {1000, false, 12.0f, false},
        {1581, false, 29.994732f, false},
        {1582, false, 30.0f, false},  // the limit
        {600000, false, 30.0f, false},
        {0, true, 10.0f, false},   // a jump to 10 whatever the opening reached
        {87, true, 10.0f, false},  // held for the first 87 ms
        {88, true, 9.980928f, false},
        {500, true, 3.0f, false},
        {999, true, 0.000012f, false},
        {1000, true, 0.0f, true},  // the first frame at or after 1000 ms closes
        {1001, true, 0.0f, true},
        {600000, true, 0.0f, true},
        {0xFFFFFFF0u, true, 10.0f, false},  // tick counter wrapped: just started
    };
    for (const Case& c : cases) {
        const SplitPosition p = SplitOffset(c.elapsedMs, c.closing);
        EXPECT_NEAR(p.Offset, c.offset, 1e-5f)
            << c.elapsedMs << (c.closing ? " closing" : " opening");
        EXPECT_EQ(p.Finished, c.finished) << c.elapsedMs;
    }
}

TEST(DirectivityState, ParameterKeysStepBySixteenthsWithinLimits) {
    struct Case {
        SurfaceParameter parameter;
        bool down;
        float start, expected;
    };
    // The rows pin the limits: A stays within 0 and 1.5, B within 0 and 1, C within 0.0625 and 1.
    // A step at a limit leaves the value as it is.
    const Case cases[] = {
        {SurfaceParameter::A, false, 1.0f, 1.0625f},  {SurfaceParameter::A, false, 1.4375f, 1.5f},
        {SurfaceParameter::A, false, 1.5f, 1.5f},     {SurfaceParameter::A, true, 1.0f, 0.9375f},
        {SurfaceParameter::A, true, 0.0625f, 0.0f},   {SurfaceParameter::A, true, 0.0f, 0.0f},
        {SurfaceParameter::B, false, 0.0f, 0.0625f},  {SurfaceParameter::B, false, 1.0f, 1.0f},
        {SurfaceParameter::B, true, 0.0f, 0.0f},      {SurfaceParameter::B, true, 0.5f, 0.4375f},
        {SurfaceParameter::C, false, 0.25f, 0.3125f}, {SurfaceParameter::C, false, 1.0f, 1.0f},
        {SurfaceParameter::C, true, 0.125f, 0.0625f}, {SurfaceParameter::C, true, 0.0625f, 0.0625f},
    };
    for (const Case& c : cases) {
        RoughSurface surface;
        surface.ParamA = surface.ParamB = surface.ParamC = -9.0f;  // untouched unless stepped
        float& value = c.parameter == SurfaceParameter::A   ? surface.ParamA
                       : c.parameter == SurfaceParameter::B ? surface.ParamB
                                                            : surface.ParamC;
        value = c.start;
        StepParameter(surface, c.parameter, c.down);
        EXPECT_EQ(value, c.expected) << static_cast<int>(c.parameter) << " from " << c.start;
        // Each comparison counts as 1 when true, so the sum is 2 only if the two other parameters
        // kept their marker.
        EXPECT_EQ((surface.ParamA == -9.0f) + (surface.ParamB == -9.0f) + (surface.ParamC == -9.0f),
                  2);
    }
}

TEST(DirectivityState, RangeCountsUnmeasuredSlotsAsZero) {
    std::array<float, RoughSurface::kHistorySlots> history{};
    RoughnessRange range = RangeOfHistory(history);
    EXPECT_EQ(range.Min, 0.0f);
    EXPECT_EQ(range.Max, 0.0f);

    history[3] = 0.25f;
    history[1440] = 0.75f;
    range = RangeOfHistory(history);
    EXPECT_EQ(range.Min, 0.0f);
    EXPECT_EQ(range.Max, 0.75f);

    history.fill(0.5f);
    history[700] = 0.125f;
    range = RangeOfHistory(history);
    EXPECT_EQ(range.Min, 0.125f);
    EXPECT_EQ(range.Max, 0.5f);
}

}  // namespace
}  // namespace didactics
