// What the Plot Editor's scene holds for given settings: the plot the
// builders make of the measurement, the reference's wire, the stand, the
// isolines' key and the cameras the panel and the picture are drawn with.
#include "plot/plot_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "plot/plot_tables.h"

namespace didactics {
namespace {

PlotScene SceneOf(const PlotEditorSettings& settings, TMDatas& data,
                  const std::optional<PlotReference>& reference = std::nullopt) {
    LoadPlotMeasurement(data, settings);
    return MakePlotScene(settings, data, reference);
}

int Count(const PlotCommands& commands, PlotOp op) {
    return static_cast<int>(std::count_if(commands.Commands.begin(), commands.Commands.end(),
                                          [op](const PlotCommand& c) { return c.Op == op; }));
}

float HighestSurface(const PlotCommands& commands) {
    float z = -1e30f;
    for (const PlotCommand& c : commands.Commands) {
        if (c.Op != PlotOp::TriangleStrip) continue;
        for (uint32_t k = c.First; k < c.First + c.Count; ++k)
            z = std::max(z, commands.Vertices[k].Z);
    }
    return z;
}

bool SameCommands(const PlotCommands& a, const PlotCommands& b) {
    if (a.Commands.size() != b.Commands.size() || a.Vertices.size() != b.Vertices.size())
        return false;
    for (size_t k = 0; k < a.Commands.size(); ++k) {
        const PlotCommand &x = a.Commands[k], &y = b.Commands[k];
        if (x.Op != y.Op || x.First != y.First || x.Count != y.Count ||
            !std::equal(std::begin(x.Values), std::end(x.Values), std::begin(y.Values)))
            return false;
    }
    for (size_t k = 0; k < a.Vertices.size(); ++k) {
        const PlotVertex &x = a.Vertices[k], &y = b.Vertices[k];
        if (x.X != y.X || x.Y != y.Y || x.Z != y.Z) return false;
    }
    return true;
}

// The scene's plot is what the plot builders make of the settings, bit for
// bit, with the key of its isolines and the stand of its type.
TEST(PlotScene, HoldsThePlotTheStandAndTheKeyOfTheSettings) {
    struct Case {
        const char* name;
        int example, type, channel, measurement, isolines;
        bool fit;
        size_t standVertices;
    };
    const Case cases[] = {
        {"normal", 2, 0, 0, 0, 0, false, 24},
        {"normal_isolines", 4, 0, 2, 1, 7, false, 24},
        {"spherical", 1, 1, 3, 0, 12, false, 50},
        {"spherical_fitted", 3, 1, 1, 1, 100, true, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotEditorSettings settings;
        settings.Example = c.example;
        settings.PlotType = c.type;
        settings.Channel = c.channel;
        settings.Measurement = c.measurement;
        settings.Isolines = c.isolines;
        settings.FitHeight = c.fit;
        settings.Maximum = 0.75f;
        settings.Minimum = 0.125f;
        TMDatas data;
        const PlotScene scene = SceneOf(settings, data);
        ASSERT_TRUE(scene.Loaded);
        EXPECT_EQ(data.Maximum, 0.75f);
        EXPECT_EQ(data.Minimum, 0.125f);
        const float scale = PlotHeightScale(c.fit, data, c.type, c.channel, c.measurement);
        EXPECT_EQ(scene.Plot.PlotType, c.type);
        EXPECT_EQ(scene.Plot.Channel, c.channel);
        EXPECT_EQ(scene.Plot.Measurement, c.measurement);
        EXPECT_EQ(scene.Plot.HeightScale, scale);
        PlotCommands built;
        if (c.type == 0) {
            BuildNormalPlot(data, built, c.channel, c.isolines, c.measurement, scale);
        } else {
            BuildSphericalPlot(data, built, c.channel, c.isolines, c.measurement, scale);
        }
        EXPECT_TRUE(SameCommands(scene.Surface, built));
        // One Lines command an isoline, each in the key's colour.
        EXPECT_EQ(Count(scene.Surface, PlotOp::Lines), c.isolines == 0 ? 0 : c.isolines + 1);
        EXPECT_EQ(scene.Key.size(), c.isolines == 0 ? 0u : static_cast<size_t>(c.isolines) + 1);
        if (!scene.Key.empty()) {
            EXPECT_EQ(scene.Key.front().Level, 0.125f);
            EXPECT_EQ(scene.Key.back().Level, 0.75f);
        }
        if (c.fit) EXPECT_NEAR(HighestSurface(scene.Surface), 1.0f, 1e-6f);
        EXPECT_EQ(scene.StandLines.size(), c.standVertices);
        const std::vector<StandLabel> labels = StandLabels(c.type);
        ASSERT_EQ(scene.Labels.size(), labels.size());
        for (size_t k = 0; k < labels.size(); ++k) EXPECT_EQ(scene.Labels[k].Cell, labels[k].Cell);
        EXPECT_FALSE(scene.Reference);
        EXPECT_TRUE(scene.ReferenceWire.Commands.empty());
    }
}

// The stand's lines lie in the plane of the plot's base and reach a little
// beyond the plot (to 1.05), where its labels stand.
TEST(PlotScene, StandLinesReachJustBeyondThePlot) {
    for (const int type : {0, 1}) {
        const std::vector<PlotVertex> lines = StandLines(type);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.size() % 2, 0u);
        float reach = 0.0f;
        for (const PlotVertex& v : lines) {
            EXPECT_EQ(v.Z, 0.0f);
            reach = std::max(reach,
                             std::hypot(type == 1 ? v.X : std::fabs(v.X), type == 1 ? v.Y : 0.0f));
        }
        EXPECT_NEAR(reach, 1.05f, 1e-6f) << type;
    }
    EXPECT_TRUE(StandLines(2).empty());
}

// A reference kept is the kept channel's dashed wire at the plot's own type
// and height scale.
TEST(PlotScene, AReferenceIsTheKeptChannelsWire) {
    PlotEditorSettings settings;
    settings.Example = 4;
    settings.PlotType = 1;
    settings.Channel = 3;
    settings.FitHeight = true;
    const PlotReference kept{1, 0};
    TMDatas data;
    const PlotScene scene = SceneOf(settings, data, kept);
    ASSERT_TRUE(scene.Reference);
    EXPECT_EQ(*scene.Reference, kept);
    PlotCommands wire;
    BuildReferenceWire(data, wire, 1, kept, scene.Plot.HeightScale);
    EXPECT_TRUE(SameCommands(scene.ReferenceWire, wire));
    EXPECT_EQ(Count(scene.ReferenceWire, PlotOp::Dashed), 1);
    EXPECT_EQ(Count(scene.ReferenceWire, PlotOp::TriangleStrip), 0);
}

// Nothing loaded: no plot, but the stand of the chosen type (the picture
// shows it alone) and the cameras.
TEST(PlotScene, WithoutAMeasurementOnlyTheStand) {
    PlotEditorSettings settings;
    settings.PlotType = 1;
    settings.Isolines = 3;
    TMDatas empty;
    const PlotScene scene = MakePlotScene(settings, empty, PlotReference{});
    EXPECT_FALSE(scene.Loaded);
    EXPECT_TRUE(scene.Surface.Commands.empty());
    EXPECT_TRUE(scene.ReferenceWire.Commands.empty());
    EXPECT_EQ(scene.StandLines.size(), 50u);
    EXPECT_EQ(scene.Labels.size(), StandLabels(1).size());
    EXPECT_EQ(scene.Plot.HeightScale, 1.0f);
    EXPECT_EQ(scene.Panel, PlotPanelCamera(-45, -45, kPlotPanelSidePx, kPlotPanelSidePx));
}

// The panel's camera sees the plot's centre in the middle of the panel and
// turns it as the sliders say: from straight above (no tilt) the turn moves
// "N" (the first sweep, -Y of the normal plot) round the centre.
TEST(PlotScene, PanelCameraFollowsTheTurns) {
    PlotEditorSettings settings;
    settings.TurnDegrees = 90;
    settings.TiltDegrees = 0;
    TMDatas data;
    const PlotScene scene = SceneOf(settings, data);
    EXPECT_EQ(scene.Panel, PlotPanelCamera(90, 0, 256, 256));
    const auto centre = ProjectToPanel(scene.Panel, {0, 0, 0});
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->X, 128.0, 1e-4);
    EXPECT_NEAR(centre->Y, 128.0, 1e-4);
    // (0, -1) turned 90 degrees counter-clockwise lies at +X: right of the
    // centre by 1 / 1.7 of the half panel.
    const auto north = ProjectToPanel(scene.Panel, {0, -1, 0});
    ASSERT_TRUE(north);
    EXPECT_NEAR(north->X, 128.0 + 128.0 / 1.7, 1e-3);
    EXPECT_NEAR(north->Y, 128.0, 1e-3);
    // A panel of another size keeps the view and scales the pixels.
    const PlotScene large = MakePlotScene(settings, data, std::nullopt, 512, 512);
    EXPECT_EQ(large.Panel.View, scene.Panel.View);
    EXPECT_NEAR(ProjectToPanel(large.Panel, {0, -1, 0})->X, 2.0 * north->X, 1e-3);
}

// The picture's camera keeps every point of a plot of height 1 and every
// label inside the picture with a margin, whatever the turns; its 16 tiles
// are its quarters' quarters, with the same view.
TEST(PlotScene, PictureCameraKeepsThePlotWholeAndItsTilesMakeItUp) {
    for (const int turn : {-360, -45, 0, 135, 225, 360}) {
        for (const int tilt : {-90, -45, 0, 30, 90}) {
            const Camera picture = PlotPictureCamera(turn, tilt);
            EXPECT_EQ(picture.WidthPx, kPlotPictureSide);
            for (const double x : {-1.0, 1.0}) {
                for (const double y : {-1.0, 1.0}) {
                    for (const double z : {0.0, 1.0}) {
                        const auto at = ProjectToPanel(picture, {x, y, z});
                        ASSERT_TRUE(at);
                        EXPECT_GT(at->X, 16.0) << turn << " " << tilt;
                        EXPECT_LT(at->X, kPlotPictureSide - 16.0) << turn << " " << tilt;
                        EXPECT_GT(at->Y, 16.0) << turn << " " << tilt;
                        EXPECT_LT(at->Y, kPlotPictureSide - 16.0) << turn << " " << tilt;
                    }
                }
            }
        }
    }
    const Camera picture = PlotPictureCamera(30, -60);
    const ScenePoint p{0.3, -0.7, 0.4};
    const PanelPosition whole = ProjectToPanel(picture, p).value();
    for (int a = 0; a < kPlotPictureTiles; ++a) {
        for (int b = 0; b < kPlotPictureTiles; ++b) {
            const Camera tile = PlotPictureTileCamera(picture, a, b);
            EXPECT_EQ(tile.View, picture.View);
            const PanelPosition in = ProjectToPanel(tile, p).value();
            // Tile (0, 0) is the bottom-left one; picture rows run downwards.
            EXPECT_NEAR(in.X + a * kPlotPictureTileSide, whole.X, 1e-3);
            EXPECT_NEAR(in.Y + (kPlotPictureTiles - 1 - b) * kPlotPictureTileSide, whole.Y, 1e-3);
        }
    }
}

}  // namespace
}  // namespace didactics
