// The point under the cursor against the plot's own values: a surface point
// projected with the panel's view and picked back, the centre and rim of the
// spherical plot, a node of the normal plot, and places off the plot.
#include "plot/plot_pick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "plot/plot_camera.h"
#include "plot/plot_geometry.h"
#include "tests/plot/measurement_fixtures.h"

namespace didactics {
namespace {

constexpr double kSide = 256.0;  // the panel's design size

class PlotPick : public ::testing::Test {
protected:
    void SetUp() override {
        // A gentle dome (no part of it hides another from the panel's first
        // view), brightest at the zenith and the same in every sweep, so the
        // sweeps meet at the spherical plot's centre without a step.
        lines = plot_test::Measurement(30, 24, [](int, int p) { return 0.15 - 0.003 * p; });
        data.LoadFromLines(plot_test::Views(lines));
        ASSERT_TRUE(data.Loaded);
    }
    // Where the surface point above (x, y) shows in the panel, picked back.
    std::optional<PickedPoint> PickAbove(const PlotShape& plot, const Camera& camera, float x,
                                         float y) {
        const auto point = PlotPointAt(data, plot, x, y);
        if (!point) return std::nullopt;
        const auto s = ProjectToPanel(camera, {x, y, point->Z});
        if (!s) return std::nullopt;
        return PickPoint(data, plot, camera, s->X, s->Y);
    }
    std::vector<std::string> lines;
    TMDatas data;
    const Camera view = PlotPanelCamera(-45, -45, kSide, kSide);  // the window's first view
};

TEST_F(PlotPick, SphericalCentreAndRim) {
    const PlotShape spherical{1, 3, 0, 1.0f};
    const auto centre = PickAbove(spherical, view, 0.0f, 0.0f);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(centre->X, 0.0f, 2e-3f);
    EXPECT_NEAR(centre->Y, 0.0f, 2e-3f);
    EXPECT_NEAR(centre->ZenithDeg, 0.0, 0.2);
    EXPECT_NEAR(centre->Value, data.SphericalValueAt(3, 0, 0.5f, 0.0f), 1e-4f);

    struct Rim {
        double azimuthDeg;
    };
    for (const Rim rim : {Rim{90.0}, Rim{200.0}, Rim{300.0}}) {
        const double a = rim.azimuthDeg * std::numbers::pi / 180.0;
        const float x = static_cast<float>(0.98 * std::cos(a));
        const float y = static_cast<float>(0.98 * std::sin(a));
        const auto picked = PickAbove(spherical, view, x, y);
        ASSERT_TRUE(picked) << rim.azimuthDeg;
        EXPECT_NEAR(picked->AzimuthDeg, rim.azimuthDeg, 0.3) << rim.azimuthDeg;
        EXPECT_NEAR(picked->ZenithDeg, 88.2, 0.3) << rim.azimuthDeg;
        EXPECT_NEAR(picked->Value, data.SphericalValueAt(3, 0, (y + 1.0f) / 2.0f, x), 1e-3f);
    }
    // The second measurement reads the stretch the other way round.
    const auto second = PickAbove({1, 3, 1, 1.0f}, view, 0.0f, 0.0f);
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->ZenithDeg, 90.0, 0.2);
}

TEST_F(PlotPick, NormalPlotNodeHasThePlotsHeight) {
    PlotCommands plot;
    for (const float scale : {1.0f, 2.5f}) {
        BuildNormalPlot(data, plot, 3, 0, 0, scale);
        // Node (10, 20) as the first wire strip of constant X_10 holds it.
        const PlotCommand* strip = nullptr;
        for (const PlotCommand& c : plot.Commands) {
            if (c.Op == PlotOp::LineStrip && c.Count == 38 && !strip) strip = &c;
        }
        ASSERT_TRUE(strip);
        // The base square comes first (5 points); the wire grid's strip 10.
        const PlotVertex node = plot.Vertices[strip->First + 38 * 10 + 20];
        ASSERT_EQ(node.X, PlotCoordinate(10));
        ASSERT_EQ(node.Y, PlotCoordinate(20));
        const PanelPosition s = ProjectToPanel(view, {node.X, node.Y, node.Z}).value();
        const auto picked = PickPoint(data, {0, 3, 0, scale}, view, s.X, s.Y);
        ASSERT_TRUE(picked) << scale;
        EXPECT_NEAR(picked->X, node.X, 2e-3f);
        EXPECT_NEAR(picked->Y, node.Y, 2e-3f);
        EXPECT_NEAR(picked->Value * scale, node.Z, 2e-3f * scale);
        EXPECT_NEAR(picked->Z, node.Z, 2e-3f * scale);
        // Sweep axis and positions: Y_20 is 20/37 of the turn, X_10 10/37 of
        // the way from the zenith to the horizon.
        EXPECT_NEAR(picked->AzimuthDeg, 360.0 * 20 / 37, 0.2);
        EXPECT_NEAR(picked->ZenithDeg, 90.0 * 10 / 37, 0.2);
    }
}

TEST_F(PlotPick, OffThePlotIsNothing) {
    // The panel's corner sees past the plot.
    EXPECT_FALSE(PickPoint(data, {0, 3, 0, 1.0f}, view, 2.0, 2.0));
    EXPECT_FALSE(PickPoint(data, {1, 3, 0, 1.0f}, view, 2.0, 2.0));
    // Straight from above: a corner of the normal plot's square lies outside
    // the spherical plot's disc.
    const Camera above = PlotPanelCamera(0, 0, kSide, kSide);
    const PanelPosition corner = ProjectToPanel(above, {0.95, 0.95, 0.0}).value();
    EXPECT_TRUE(PickPoint(data, {0, 3, 0, 1.0f}, above, corner.X, corner.Y));
    EXPECT_FALSE(PickPoint(data, {1, 3, 0, 1.0f}, above, corner.X, corner.Y));
    // Nothing loaded, or a position that is no number.
    EXPECT_FALSE(PickPoint(TMDatas(), {0, 3, 0, 1.0f}, view, 128, 128));
    EXPECT_FALSE(PickPoint(data, {0, 3, 0, 1.0f}, view, NAN, 128));
    // A spherical plot leaves out what is not above 0: a dark sky has nothing.
    TMDatas dark;
    dark.LoadFromLines(
        plot_test::Views(plot_test::Measurement(30, 24, [](int, int) { return 0.0; })));
    EXPECT_FALSE(PickPoint(dark, {1, 3, 0, 1.0f}, above, 128, 128));
}

}  // namespace
}  // namespace didactics
