// What the Geometric Directivity tool does with a person's inputs and its
// frames, without a window: the parameter keys and the surface they rebuild,
// the band, the split's timing, the turning cut and its ring, settings
// applied whole.
#include "geom/geometric_tool.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/errors.h"
#include "common/random.h"

namespace didactics {
namespace {

int Measured(const GeometricTool& tool) {
    return static_cast<int>(std::count_if(tool.Model.History.begin(), tool.Model.History.end(),
                                          [](float value) { return value != 0.0f; }));
}

// Whether the surface was rebuilt since the generator was given a marker seed
// (writing the heights leaves the seed at 0).
void MarkSeed() {
    SharedRandom().SetSeed(4242u);
}
bool Rebuilt() {
    return SharedRandom().Seed() == 0u;
}

TEST(GeometricTool, ParameterKeysStepWithinTheLimitsAndRebuildOnlyWhatChanged) {
    struct Case {
        const char* Name;
        bool Turning;
        SurfaceParameter Parameter;
        bool Down;
        float A, B, C;                    // before
        float ExpectA, ExpectB, ExpectC;  // after
        bool ExpectRebuild;               // a key that changes nothing rebuilds nothing
    };
    const Case cases[] = {
        {"A_up", false, SurfaceParameter::A, false, 1, 0, 0.25f, 1.0625f, 0, 0.25f, true},
        {"A_down", false, SurfaceParameter::A, true, 1, 0, 0.25f, 0.9375f, 0, 0.25f, true},
        {"A_at_top", false, SurfaceParameter::A, false, 1.5f, 0, 0.25f, 1.5f, 0, 0.25f, false},
        {"B_up", false, SurfaceParameter::B, false, 1, 0, 0.25f, 1, 0.0625f, 0.25f, true},
        {"B_down_at_0", false, SurfaceParameter::B, true, 1, 0, 0.25f, 1, 0, 0.25f, false},
        {"C_up", false, SurfaceParameter::C, false, 1, 0, 0.25f, 1, 0, 0.3125f, true},
        {"C_down_at_least", false, SurfaceParameter::C, true, 1, 0, 0.0625f, 1, 0, 0.0625f, false},
        {"A_while_turning", true, SurfaceParameter::A, false, 1, 0, 0.25f, 1, 0, 0.25f, false},
        {"B_while_turning", true, SurfaceParameter::B, true, 1, 0.5f, 0.25f, 1, 0.5f, 0.25f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometricTool tool;
        GeometricSettings before;
        before.A = c.A;
        before.B = c.B;
        before.C = c.C;
        before.Turning = c.Turning;
        tool.Apply(before, 0);
        const float height = tool.Model.Plane->At(64, 64).Position.z;
        MarkSeed();
        EXPECT_EQ(tool.StepParameter(c.Parameter, c.Down, 0), !c.Turning);
        EXPECT_EQ(tool.Settings().A, c.ExpectA);
        EXPECT_EQ(tool.Settings().B, c.ExpectB);
        EXPECT_EQ(tool.Settings().C, c.ExpectC);
        EXPECT_EQ(tool.Model.ParamA, c.ExpectA);
        EXPECT_EQ(tool.Model.ParamC, c.ExpectC);
        EXPECT_EQ(Rebuilt(), c.ExpectRebuild);
        EXPECT_EQ(tool.Settings().Turning, c.Turning);
        // The plane carries the heights of the parameters now, and they moved
        // where the surface changed.
        const PlaneVertex& v = tool.Model.Plane->At(40, 90);
        EXPECT_EQ(v.Position.z, tool.Model.SurfaceHeight(v.Position.x, v.Position.y));
        EXPECT_EQ(tool.Model.Plane->At(64, 64).Position.z != height, c.ExpectRebuild);
    }
}

TEST(GeometricTool, TheBandTakesItsBoundsFromTheRingWhenSwitchedOn) {
    GeometricTool tool;
    tool.ToggleRange();
    EXPECT_TRUE(tool.Settings().ShowRange);
    EXPECT_EQ(tool.Model.Range.Min, 0.0f);  // no history: a zero-height band
    EXPECT_EQ(tool.Model.Range.Max, 0.0f);

    tool.Model.History[10] = 0.3f;
    tool.Model.History[900] = 0.8f;
    tool.ToggleRange();
    EXPECT_FALSE(tool.Settings().ShowRange);
    EXPECT_EQ(tool.Model.Range.Min, 0.0f);  // unmeasured slots count as 0
    EXPECT_EQ(tool.Model.Range.Max, 0.8f);

    tool.Model.History.fill(0.4f);
    tool.Model.History[5] = 0.2f;
    tool.ToggleRange();
    EXPECT_TRUE(tool.Settings().ShowRange);
    EXPECT_EQ(tool.Model.Range.Min, 0.2f);
    EXPECT_EQ(tool.Model.Range.Max, 0.4f);
    // Switched on by settings, the same.
    GeometricSettings settings = tool.Settings();
    settings.ShowRange = false;
    tool.Apply(settings, 0);
    tool.Model.History.fill(0.5f);
    settings.ShowRange = true;
    tool.Apply(settings, 0);
    EXPECT_EQ(tool.Model.Range.Min, 0.5f);
    EXPECT_EQ(tool.Model.Range.Max, 0.5f);
}

TEST(GeometricTool, SplitOpensAndClosingEndsInTheFirstFrameAfterOneSecond) {
    GeometricTool tool;
    tool.ToggleSplit(10000);
    ASSERT_TRUE(tool.SplitShown());
    EXPECT_TRUE(tool.Settings().Split);
    EXPECT_FALSE(tool.Closing);
    EXPECT_EQ(tool.StartTick, 10000u);
    for (const uint32_t at : {10000u, 10500u, 20000u, 90000u}) {
        tool.AdvanceFrame(at);
        EXPECT_TRUE(tool.SplitShown()) << at;
        EXPECT_TRUE(tool.Model.Split.Shown) << at;
    }
    EXPECT_EQ(tool.Model.Split.Offset, 30.0f);  // fully open

    tool.ToggleSplit(100000);
    EXPECT_TRUE(tool.SplitShown() && tool.Closing);
    EXPECT_FALSE(tool.Settings().Split);  // on its way to joined
    EXPECT_EQ(tool.StartTick, 100000u);
    tool.ToggleSplit(100400);  // a second press restarts the closing
    EXPECT_EQ(tool.StartTick, 100400u);
    for (const uint32_t at : {100400u, 100487u, 100900u, 101399u}) {
        tool.AdvanceFrame(at);
        EXPECT_TRUE(tool.SplitShown() && tool.Closing) << at;
    }
    tool.AdvanceFrame(101405);  // the first frame at or after 1000 ms
    EXPECT_FALSE(tool.SplitShown());
    EXPECT_FALSE(tool.Closing);
    // That frame still draws the halves, together.
    EXPECT_TRUE(tool.Model.Split.Shown);
    EXPECT_EQ(tool.Model.Split.Offset, 0.0f);
    tool.AdvanceFrame(101500);
    EXPECT_FALSE(tool.Model.Split.Shown);

    // The cut's turning joins a split at once and stops it again.
    tool.ToggleSplit(200000);
    tool.ToggleTurning();
    EXPECT_FALSE(tool.SplitShown());
    EXPECT_TRUE(tool.Settings().Turning);
    tool.ToggleSplit(200100);  // a split stops the turning
    EXPECT_FALSE(tool.Settings().Turning);
}

TEST(GeometricTool, TheCutTurnsOnceIn1440FramesThenWrapsTheHistory) {
    GeometricTool tool;
    GeometricSettings settings;
    settings.Turning = true;
    tool.Apply(settings, 0);
    for (int frame = 0; frame < 1440; ++frame) tool.AdvanceFrame(0);
    // A whole turn: the azimuth is 0 again, the slot the last one.
    EXPECT_EQ(tool.Settings().CutAzimuthDegrees, 0.0f);
    EXPECT_EQ(tool.Model.HistoryIndex, 1440);
    // Every slot of the ring now holds a measured roughness.
    EXPECT_EQ(Measured(tool), RoughSurface::kHistorySlots);
    tool.AdvanceFrame(0);
    EXPECT_EQ(tool.Model.HistoryIndex, 0);
    EXPECT_EQ(tool.Settings().CutAzimuthDegrees, 0.25f);
    EXPECT_EQ(SharedRandom().Seed(), 0u);
}

TEST(GeometricTool, TheCutAndTheViewStayWithinOneTurn) {
    GeometricTool tool;
    // The cut turned back from 0 by the keys' steps.
    tool.StepCut(-1);
    EXPECT_EQ(tool.Settings().CutAzimuthDegrees, -0.25f);
    EXPECT_EQ(tool.Model.HistoryIndex, RoughSurface::kHistorySlots - 1);
    const CutDirection cut = CutDirectionOf(-0.25f);
    EXPECT_EQ(tool.Model.CutCos, cut.Cos);
    EXPECT_EQ(tool.Model.CutSin, cut.Sin);
    for (int step = 0; step < 5; ++step) tool.StepCut(1);
    EXPECT_EQ(tool.Settings().CutAzimuthDegrees, 1.0f);
    // Dragged past a whole turn either way, the view's angles stay settings.
    tool.TurnView(300.0f, -350.0f);
    tool.TurnView(100.0f, -20.0f);
    EXPECT_EQ(tool.Settings().ViewTurnDegrees, kStartTurnDegrees + 400.0f - 360.0f);
    EXPECT_EQ(tool.Settings().ViewTiltDegrees, kStartTiltDegrees - 370.0f + 360.0f);
    EXPECT_FALSE(Validate(tool.Settings()).has_value());
    // The zoom stops at its limits.
    for (int notch = 0; notch < 40; ++notch) tool.ZoomIn();
    EXPECT_EQ(tool.Settings().CameraDistance, kDistanceNear);
    for (int notch = 0; notch < 40; ++notch) tool.ZoomOut();
    EXPECT_EQ(tool.Settings().CameraDistance, kDistanceFar);
}

TEST(GeometricTool, AppliedSettingsAreReadBackAndARefusedOneChangesNothing) {
    GeometricTool tool;
    GeometricSettings s;
    s.A = 0.5f;
    s.B = 0.25f;
    s.C = 0.75f;
    s.CutAzimuthDegrees = 123.5f;
    s.Split = true;
    s.ViewTiltDegrees = -30.0f;
    s.ViewTurnDegrees = 45.0f;
    s.CameraDistance = 9.0f;
    s.ShowCutPlane = false;
    s.ShowRange = true;
    tool.Apply(s, 0);
    EXPECT_EQ(tool.Settings(), s);
    // The cut's ring slot follows its azimuth: a quarter degree each.
    EXPECT_EQ(tool.Model.HistoryIndex, 494);
    s.Split = false;
    s.Turning = true;
    tool.Apply(s, 0);
    EXPECT_EQ(tool.Settings(), s);
    EXPECT_TRUE(tool.Closing);  // the halves slide back together
    GeometricSettings bad = s;
    bad.A = 7.0f;
    bad.ViewTiltDegrees = 12.0f;
    EXPECT_THROW(tool.Apply(bad, 0), FieldError);
    EXPECT_EQ(tool.Settings(), s);
}

TEST(GeometricTool, TheRingDescribesTheSurfaceShown) {
    GeometricTool tool;
    GeometricSettings s;
    s.Turning = true;
    tool.Apply(s, 0);
    for (int frame = 0; frame < 40; ++frame) tool.AdvanceFrame(0);
    EXPECT_EQ(Measured(tool), 80);
    // Another surface: what was recorded on the old one is gone.
    s.Turning = false;
    s.A = 0.5f;
    tool.Apply(s, 0);
    EXPECT_EQ(Measured(tool), 0);
    tool.AdvanceFrame(0);
    EXPECT_EQ(Measured(tool), 2);
    // The view alone keeps the ring; R clears it by hand.
    s.ViewTiltDegrees = 20.0f;
    tool.Apply(s, 0);
    EXPECT_EQ(Measured(tool), 2);
    tool.ClearRing();
    EXPECT_EQ(Measured(tool), 0);
    // Another quantity on the ring starts it afresh too, and is recorded.
    tool.AdvanceFrame(0);
    tool.ShowOnRing(RingQuantity::Rz);
    EXPECT_EQ(Measured(tool), 0);
    tool.AdvanceFrame(0);
    EXPECT_EQ(tool.Model.History[tool.Model.HistoryIndex],
              static_cast<float>(tool.Model.ProfileParameters().Rz));
}

}  // namespace
}  // namespace didactics
