// The stand's direction labels against the plots they stand under: the label
// nearest the part of a plot that a sweep raises names that sweep's azimuth.
#include "plot/plot_stand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "plot/plot_geometry.h"
#include "tests/plot/measurement_fixtures.h"

namespace didactics {
namespace {

constexpr int k1650nm = 3;
constexpr double kHalfStepDeg = 360.0 / 37.0 / 2.0;

// The highest vertex of the plot's surface.
PlotVertex Peak(const PlotCommands& plot) {
    PlotVertex peak{0.0f, 0.0f, -1.0f};
    for (const PlotCommand& c : plot.Commands) {
        if (c.Op != PlotOp::TriangleStrip) continue;
        for (uint32_t k = c.First; k < c.First + c.Count; ++k) {
            if (plot.Vertices[k].Z > peak.Z) peak = plot.Vertices[k];
        }
    }
    return peak;
}

double AngleDeg(double x, double y) {
    const double a = std::atan2(y, x) * 180.0 / std::numbers::pi;
    return a < 0.0 ? a + 360.0 : a;
}

double TurnDistanceDeg(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

std::string AzimuthText(int degrees) {
    return degrees == 0 ? "N" : std::to_string(degrees) + "°";
}

TEST(StandLabels, EachNamesItsOwnAzimuthAndFacesOutwards) {
    const auto normal = StandLabels(0);
    ASSERT_EQ(normal.size(), 7u);
    for (size_t i = 0; i < normal.size(); ++i) {
        const StandLabel& label = normal[i];
        EXPECT_EQ(label.AzimuthDeg, 60 * static_cast<int>(i));
        EXPECT_EQ(LabelCellText(label.Cell), AzimuthText(label.AzimuthDeg));
        // Along the sweep axis in sweep order: "N" at its start (Y = -1).
        EXPECT_FLOAT_EQ(label.Y, -1.0f + static_cast<float>(i) / 3.0f);
        EXPECT_GT(label.X, 1.05f);
    }
    const auto spherical = StandLabels(1);
    ASSERT_EQ(spherical.size(), 12u);
    for (size_t i = 0; i < spherical.size(); ++i) {
        const StandLabel& label = spherical[i];
        EXPECT_EQ(label.AzimuthDeg, 30 * static_cast<int>(i));
        EXPECT_EQ(LabelCellText(label.Cell), AzimuthText(label.AzimuthDeg));
        // Counter-clockwise from +X, turned to face away from the centre.
        EXPECT_NEAR(AngleDeg(label.X, label.Y), label.AzimuthDeg, 1e-4);
        EXPECT_NEAR(std::hypot(label.X, label.Y), 1.1, 1e-6);
        EXPECT_EQ(label.TurnDeg, static_cast<float>(label.AzimuthDeg));
    }
    EXPECT_TRUE(StandLabels(2).empty());
}

TEST(SweepAzimuth, TheSweepsSpanOneTurn) {
    EXPECT_EQ(SweepAzimuthDeg(0, 24), 0.0);
    EXPECT_NEAR(SweepAzimuthDeg(6, 24), 93.913, 1e-3);
    EXPECT_EQ(SweepAzimuthDeg(23, 24), 360.0);
    EXPECT_EQ(SweepAzimuthDeg(1, 1), 0.0);
}

class OneBrightSweep : public ::testing::TestWithParam<int> {};

// Sweeps all around the turn: the label nearest the raised part is the one
// nearest the sweep's azimuth, within half the labels' spacing and half a grid
// step (the peak lies on a node, 360/37 degrees apart).
TEST_P(OneBrightSweep, TheNearestLabelNamesTheSweepsAzimuth) {
    const int sweep = GetParam();
    const auto lines = plot_test::OneBrightSweep(sweep);
    TMDatas data;
    data.LoadFromLines(plot_test::Views(lines));
    ASSERT_TRUE(data.Loaded);
    const double azimuth = SweepAzimuthDeg(sweep, data.Rows);
    const std::vector<StandLabel> sphericalLabels = StandLabels(1);
    const std::vector<StandLabel> normalLabels = StandLabels(0);

    PlotCommands plot;
    BuildSphericalPlot(data, plot, k1650nm, 0, 0);
    const PlotVertex wedge = Peak(plot);
    ASSERT_GT(wedge.Z, 0.5f);
    const StandLabel* nearest = nullptr;
    for (const StandLabel& label : sphericalLabels) {
        if (!nearest ||
            TurnDistanceDeg(AngleDeg(label.X, label.Y), AngleDeg(wedge.X, wedge.Y)) <
                TurnDistanceDeg(AngleDeg(nearest->X, nearest->Y), AngleDeg(wedge.X, wedge.Y))) {
            nearest = &label;
        }
    }
    EXPECT_LE(TurnDistanceDeg(nearest->AzimuthDeg, azimuth), 15.0 + kHalfStepDeg)
        << "spherical: sweep " << sweep << " under " << LabelCellText(nearest->Cell);

    BuildNormalPlot(data, plot, k1650nm, 0, 0);
    const PlotVertex ridge = Peak(plot);
    ASSERT_GT(ridge.Z, 0.5f);
    nearest = nullptr;
    for (const StandLabel& label : normalLabels) {
        if (!nearest || std::fabs(label.Y - ridge.Y) < std::fabs(nearest->Y - ridge.Y)) {
            nearest = &label;
        }
    }
    EXPECT_LE(std::fabs(nearest->AzimuthDeg - azimuth), 30.0 + kHalfStepDeg)
        << "normal: sweep " << sweep << " beside " << LabelCellText(nearest->Cell);
}

INSTANTIATE_TEST_SUITE_P(Sweeps, OneBrightSweep, ::testing::Values(2, 6, 9, 12, 17, 21));

}  // namespace
}  // namespace didactics
