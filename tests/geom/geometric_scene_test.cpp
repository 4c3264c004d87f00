// What the Geometric Directivity scene holds for given settings, without any
// drawing: the cameras, the plane and its split, the cut with its profile and
// the legend's values, the ring and its band, a reference.
#include "geom/geometric_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "common/random.h"
#include "geom/geom_tables.h"
#include "geom/geometric_tool.h"

namespace didactics {
namespace {

constexpr int kWidth = 800, kHeight = 581;

// The scene a picture of these settings shows, after its one frame.
GeometricScene SceneOf(const GeometricSettings& settings, bool fullRing = false) {
    return GeometricPictureScene(settings, kWidth, kHeight, fullRing);
}

int Measured(const std::array<float, RoughSurface::kHistorySlots>& ring) {
    return static_cast<int>(
        std::count_if(ring.begin(), ring.end(), [](float value) { return value != 0.0f; }));
}

// Where a point of the scene lands in the panel.
PanelPosition Seen(const Camera& camera, ScenePoint point) {
    const auto position = ProjectToPanel(camera, point);
    EXPECT_TRUE(position.has_value());
    return position.value_or(PanelPosition{});
}

TEST(GeometricScene, TheStartSceneIsTheCutAtZeroWithNoRingRecorded) {
    GeometricTool tool;
    tool.AdvanceFrame(0);
    const GeometricModel& model = tool.Model;
    const GeometricScene scene = tool.Scene(kWidth, kHeight);
    EXPECT_EQ(scene.Profile, SceneOf(GeometricSettings{}).Profile);
    EXPECT_EQ(scene.PlaneParameters, (std::array<float, 3>{1.0f, 0.0f, 0.25f}));
    ASSERT_NE(scene.Plane, nullptr);
    // The plane carries the surface's heights.
    const PlaneVertex& v = scene.Plane->At(70, 40);
    EXPECT_EQ(v.Position.z, model.SurfaceHeight(v.Position.x, v.Position.y));
    EXPECT_FALSE(scene.Split.Shown);
    EXPECT_EQ(scene.Cut.Cos, 1.0f);
    EXPECT_EQ(scene.Cut.Sin, 0.0f);
    EXPECT_TRUE(scene.ShowCutPlane);
    EXPECT_FALSE(scene.ShowRange);
    EXPECT_FALSE(scene.Reference.has_value());
    // One frame measured: the cut's two slots (0 and 180 degrees), nothing
    // the ring could join.
    EXPECT_EQ(Measured(scene.Ring), 2);
    EXPECT_EQ(scene.Ring[0], scene.Roughness);
    EXPECT_EQ(scene.Ring[RoughSurface::kOppositeSlotOffset], scene.Roughness);
    EXPECT_EQ(scene.ProfileColour, kProfileColour);
    EXPECT_EQ(scene.RingColour, kRingColour);
    EXPECT_EQ(scene.ReferenceColour, kReferenceColour);
    // The shared generator left as the surface's contract says.
    EXPECT_EQ(SharedRandom().Seed(), 0u);
}

// The profile and the legend's numbers are the ones the exported tables give
// for the same settings.
TEST(GeometricScene, ProfileAndLegendValuesAreTheTablesOnes) {
    struct Case {
        const char* Name;
        float A, B, C, Azimuth;
    };
    const Case cases[] = {
        {"start", 1.0f, 0.0f, 0.25f, 0.0f},
        {"mounds_at_30", 1.25f, 0.5f, 0.25f, 30.0f},
        {"bumps_alone_backwards", 0.0f, 0.0f, 1.0f, -135.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GeometricSettings settings;
        settings.A = c.A;
        settings.B = c.B;
        settings.C = c.C;
        settings.CutAzimuthDegrees = c.Azimuth;
        const GeometricScene scene = SceneOf(settings);
        const GeometricTables tables = MakeGeometricTables(settings);
        ASSERT_EQ(tables.Profile.Rows.size(), scene.Profile.size());
        // The profile table's heights, its column "height_units".
        ASSERT_EQ(tables.Profile.Columns[1], "height_units");
        for (size_t i = 0; i < scene.Profile.size(); i += 32) {
            EXPECT_EQ(scene.Profile[i], tables.Profile.Rows[i][1]) << i;
        }
        ASSERT_TRUE(scene.LegendValues.has_value());
        EXPECT_EQ(scene.LegendValues->MeanSquare, scene.Roughness);
        EXPECT_EQ(scene.LegendValues->MeanValue, scene.ProfileMean);
        EXPECT_EQ(scene.LegendValues->Directivity, RingDirectivity(settings));
        const CutDirection cut = CutDirectionOf(c.Azimuth);
        EXPECT_EQ(scene.CutAzimuthDegrees, ShownAzimuth(c.Azimuth));
        EXPECT_EQ(scene.Cut.Cos, cut.Cos);
        EXPECT_EQ(scene.Cut.Sin, cut.Sin);
    }
    // Off, the legend shows its names alone.
    EXPECT_FALSE(GeometricTool().Scene(kWidth, kHeight, false).LegendValues.has_value());
}

TEST(GeometricScene, ASplitStandsFullyOpenAlongTheCut) {
    GeometricSettings settings;
    settings.Split = true;
    settings.CutAzimuthDegrees = 45.0f;
    const GeometricScene scene = SceneOf(settings);
    EXPECT_TRUE(scene.Split.Shown);
    EXPECT_EQ(scene.Split.Offset, 30.0f);
    EXPECT_EQ(scene.Split.Line.Cos, scene.Cut.Cos);
    EXPECT_EQ(scene.Split.Line.Sin, scene.Cut.Sin);
}

TEST(GeometricScene, ATurningCutHasMovedOnByOneSlot) {
    GeometricSettings settings;
    settings.Turning = true;
    settings.CutAzimuthDegrees = 10.0f;
    const GeometricScene scene = SceneOf(settings);
    const CutDirection cut = CutDirectionOf(10.25f);
    EXPECT_EQ(scene.CutAzimuthDegrees, 10.25f);
    EXPECT_EQ(scene.Cut.Cos, cut.Cos);
    EXPECT_EQ(scene.Cut.Sin, cut.Sin);
    EXPECT_NE(scene.Ring[41], 0.0f);
    EXPECT_EQ(scene.Ring[40], 0.0f);
    // Past a whole turn the azimuth starts again at 0.
    settings.CutAzimuthDegrees = 359.75f;
    EXPECT_EQ(SceneOf(settings).CutAzimuthDegrees, 0.0f);
}

TEST(GeometricScene, TheFullRingAndItsBand) {
    GeometricSettings settings;
    settings.A = 1.25f;
    settings.ShowRange = true;
    const GeometricScene none = SceneOf(settings, false);
    // The band switched on before anything was recorded lies at 0.
    EXPECT_TRUE(none.ShowRange);
    EXPECT_EQ(none.Range.Min, 0.0f);
    EXPECT_EQ(none.Range.Max, 0.0f);

    const GeometricScene full = SceneOf(settings, true);
    EXPECT_EQ(Measured(full.Ring), RoughSurface::kHistorySlots);
    const auto [least, most] = std::minmax_element(full.Ring.begin(), full.Ring.end());
    EXPECT_EQ(full.Range.Min, *least);
    EXPECT_EQ(full.Range.Max, *most);
    EXPECT_LT(full.Range.Min, full.Range.Max);
    // The ring is the exported table's mean square column.
    const auto ring = MeasureRing(settings);
    for (size_t k = 0; k < ring.size(); k += 90) EXPECT_EQ(full.Ring[k], ring[k].MeanSquare) << k;
    EXPECT_EQ(full.Ring[RoughSurface::kHistorySlots - 1], full.Ring[0]);
}

TEST(GeometricScene, AKeptReferenceIsCarriedWhole) {
    GeometricTool tool;
    tool.RecordFullTurn();
    tool.KeepReference();
    const GeometricScene scene = tool.Scene(kWidth, kHeight);
    ASSERT_TRUE(scene.Reference.has_value());
    EXPECT_EQ(scene.Reference->A, 1.0f);
    EXPECT_EQ(scene.Reference->Profile, scene.Profile);
    EXPECT_EQ(scene.Reference->History, scene.Ring);
}

// The camera as a person sees it: the patch's centre in the middle of the
// panel across, the rim nearer the edges close up, the view turned with the
// turn setting, and the legend in the top left corner whatever the view.
TEST(GeometricScene, TheCameraFollowsDistanceTiltAndTurn) {
    GeometricSettings settings;
    const GeometricScene start = SceneOf(settings);
    EXPECT_EQ(start.SceneCamera.WidthPx, kWidth);
    EXPECT_EQ(start.SceneCamera.HeightPx, kHeight);
    const PanelPosition centre = Seen(start.SceneCamera, {0.0, 0.0, 0.0});
    EXPECT_NEAR(centre.X, kWidth / 2.0, 1e-3);
    const ScenePoint rim{7.0, 0.0, -0.5};
    const double farRim = std::abs(Seen(start.SceneCamera, rim).X - centre.X);

    settings.CameraDistance = kDistanceNear;
    const GeometricScene near = SceneOf(settings);
    EXPECT_GT(std::abs(Seen(near.SceneCamera, rim).X - Seen(near.SceneCamera, {}).X), farRim);

    // Turned half a turn, the rim's point shows on the other side.
    settings = GeometricSettings{};
    settings.ViewTurnDegrees = kStartTurnDegrees + 180.0f;
    const GeometricScene turned = SceneOf(settings);
    EXPECT_LT(
        (Seen(turned.SceneCamera, rim).X - centre.X) * (Seen(start.SceneCamera, rim).X - centre.X),
        0.0);
    // Looked at from straight above (no tilt), the centre is the panel's.
    settings.ViewTiltDegrees = 0.0f;
    const PanelPosition above = Seen(SceneOf(settings).SceneCamera, {0.0, 0.0, 0.0});
    EXPECT_NEAR(above.Y, kHeight / 2.0, 1e-3);

    // The legend's panel corner (its origin) in the top left quarter, the
    // same for every view.
    const PanelPosition legend = Seen(start.LegendCamera, {0.0, 0.0, 0.0});
    EXPECT_LT(legend.X, kWidth / 4.0);
    EXPECT_LT(legend.Y, kHeight / 4.0);
    EXPECT_EQ(turned.LegendCamera, start.LegendCamera);
    EXPECT_EQ(near.LegendCamera, start.LegendCamera);
}

// Seen obliquely with the cut across the view, the profile runs over the
// panel from left to right, where the window's frames draw it red.
TEST(GeometricScene, TheProfileSeenAcrossTheView) {
    GeometricSettings settings;
    settings.ViewTiltDegrees = -60.0f;
    settings.ViewTurnDegrees = 0.0f;
    settings.CutAzimuthDegrees = 90.0f;
    const GeometricScene scene = SceneOf(settings);
    const auto end = [&](int i) {
        const double t = i / 128.0 - 1.0;
        return Seen(scene.SceneCamera, {5.0 * t * scene.Cut.Sin, -5.0 * t * scene.Cut.Cos,
                                        scene.Profile[static_cast<size_t>(i)]});
    };
    const PanelPosition first = end(0), last = end(RoughSurface::kProfileSamples - 1);
    EXPECT_LT(std::min(first.X, last.X), 300.0);
    EXPECT_GT(std::max(first.X, last.X), 500.0);
    for (const PanelPosition& p : {first, last}) {
        EXPECT_GT(p.Y, 0.0);
        EXPECT_LT(p.Y, kHeight);
    }
}

}  // namespace
}  // namespace didactics
