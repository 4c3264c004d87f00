#include "hdr/plot_pick.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace didactics;

namespace {

// A dome of relative values, 1 in the middle, over the nodes with r < 0.95.
PlotGrid Dome(float peak) {
    PlotGrid plot{};
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j) {
            PlotPoint& p = plot[i][j];
            p.X = 2.0f * i / 64.0f - 1.0f;
            p.Y = 2.0f * j / 64.0f - 1.0f;
            const float r2 = p.X * p.X + p.Y * p.Y;
            p.Value = r2 < 0.95f * 0.95f ? 1.0f + (peak - 1.0f) * r2 : 0.0f;
        }
    }
    return plot;
}

TEST(PlotPick, ProjectionPutsThePlotWhereTheCameraLooks) {
    const PlotCamera camera{800, 581, -70.0f, 0.0f};
    // The base centre lies right of and below the panel's middle (the plot
    // is shifted by (0.3, -0.6)); up the axis goes up the screen.
    const PanelPoint base = *ProjectToPanel(camera, {0, 0, 0});
    const PanelPoint up = *ProjectToPanel(camera, {0, 0, 1});
    EXPECT_GT(base.X, 400.0);
    EXPECT_GT(base.Y, 290.5);
    EXPECT_LT(up.Y, base.Y);
    // The near edge of the disc (Y < 0) lies lower on the screen than the far one.
    EXPECT_GT(ProjectToPanel(camera, {0, -1, 0})->Y, ProjectToPanel(camera, {0, 1, 0})->Y);
}

TEST(PlotPick, SurfaceHeightIsBilinearWhereTheCellHasValues) {
    const PlotGrid plot = Dome(2.0f);
    EXPECT_DOUBLE_EQ(*PlotSurfaceHeight(plot, 0.0, 0.0), 1.0);
    const double between = *PlotSurfaceHeight(plot, 1.0 / 64.0, 0.0);  // half a cell
    EXPECT_DOUBLE_EQ(between, 0.5 * (plot[32][32].Value + plot[33][32].Value));
    EXPECT_FALSE(PlotSurfaceHeight(plot, 0.96, 0.0).has_value());  // the ring without values
    EXPECT_FALSE(PlotSurfaceHeight(plot, 1.2, 0.0).has_value());   // off the grid
}

TEST(PlotPick, HeightScaleReachesTheHighestValue) {
    const PlotCamera camera{800, 581, -70.0f, 0.0f};
    struct Case {
        float peak, top;
    };
    for (const Case c : {Case{1.2f, 1.5f}, Case{2.3f, 2.5f}, Case{3.0f, 3.0f}}) {
        const PlotGrid plot = Dome(c.peak);
        const std::optional<HeightScaleLayout> scale = LayOutHeightScale(camera, plot);
        ASSERT_TRUE(scale.has_value());
        float highest = 0.0f;
        for (const auto& row : plot) {
            for (const PlotPoint& p : row) highest = std::max(highest, p.Value);
        }
        EXPECT_GE(scale->Top, highest);
        EXPECT_EQ(scale->Top, std::max(1.5f, std::ceil(2.0f * highest) / 2.0f)) << c.peak;
        ASSERT_EQ(scale->Ticks.size(), static_cast<size_t>(2 * scale->Top + 1));
        for (size_t k = 0; k < scale->Ticks.size(); ++k) {
            const HeightScaleTick& tick = scale->Ticks[k];
            EXPECT_EQ(tick.Height, 0.5f * k);
            EXPECT_EQ(tick.Labelled, k % 2 == 0);
            const PanelPoint expected = *ProjectToPanel(camera, {0, 0, tick.Height});
            EXPECT_EQ(tick.At.X, expected.X);
            EXPECT_EQ(tick.At.Y, expected.Y);
        }
        EXPECT_EQ(scale->Base.Y, scale->Ticks.front().At.Y);
        EXPECT_EQ(scale->TopEnd.Y, scale->Ticks.back().At.Y);
    }
}

// Where grazing values would rise out of the panel the plots are drawn
// lower, just enough that every node and the scale's top stay inside;
// elsewhere exactly as they are. The ruler keeps the values.
TEST(PlotPick, PlotsThatWouldLeaveThePanelAreDrawnLowerJustEnough) {
    const PlotCamera camera{800, 581, -70.0f, 0.0f};
    const auto highestOnPanel = [&](const PlotGrid& plot, float factor) {
        double top = 1e9;
        for (const auto& row : plot) {
            for (const PlotPoint& p : row) {
                if (p.Value == 0.0f) continue;
                top = std::min(top, ProjectToPanel(camera, {p.X, p.Y, p.Value * factor})->Y);
            }
        }
        return top;
    };
    struct Case {
        float peak;
        bool lowered;
    };
    for (const Case c :
         {Case{1.2f, false}, Case{2.0f, false}, Case{6.0f, true}, Case{20.0f, true}}) {
        const PlotGrid plot = Dome(c.peak);
        const float factor = PlotHeightFactor(camera, {&plot});
        EXPECT_EQ(factor < 1.0f, c.lowered) << c.peak << ": " << factor;
        if (!c.lowered) {
            EXPECT_EQ(factor, 1.0f);
            continue;
        }
        EXPECT_GE(highestOnPanel(plot, factor), kPlotTopMarginPx - 1e-6) << c.peak;
        const auto scale = LayOutHeightScale(camera, plot, factor);
        ASSERT_TRUE(scale.has_value());
        EXPECT_GE(scale->TopEnd.Y, kPlotTopMarginPx - 1e-6);
        float highest = 0.0f;
        for (const auto& row : plot) {
            for (const PlotPoint& p : row) highest = std::max(highest, p.Value);
        }
        EXPECT_EQ(scale->Top, std::ceil(2.0f * highest) / 2.0f);  // the values, not the heights
        // Just enough: a little less lowering and something leaves the margin.
        const float more = std::min(1.0f, factor * 1.01f);
        EXPECT_TRUE(highestOnPanel(plot, more) < kPlotTopMarginPx ||
                    ProjectToPanel(camera, {0, 0, scale->Top * more})->Y < kPlotTopMarginPx);
        // The drawn grid is the plot's, heights times the factor.
        const PlotGrid drawn = ScaledPlotHeights(plot, factor);
        EXPECT_EQ(drawn[32][32].Value, plot[32][32].Value * factor);
        EXPECT_EQ(drawn[0][0].Value, 0.0f);  // no value stays no value
    }
    // A reference taller than the plot lowers both.
    const PlotGrid low = Dome(1.2f), tall = Dome(8.0f);
    EXPECT_EQ(PlotHeightFactor(camera, {&low, &tall}), PlotHeightFactor(camera, {&tall}));
    EXPECT_EQ(PlotHeightFactor(camera, {&low, nullptr}), 1.0f);
}

TEST(PlotPick, DirectionsAsThePlotsLabelsCountThem) {
    struct Case {
        double x, y, zenith, azimuth;
    };
    const Case cases[] = {
        {0, 0, 0, 0},       {0.5, 0, 30, 0},   {0, -0.5, 30, 90},
        {-0.5, 0, 30, 180}, {0, 0.5, 30, 270}, {std::sqrt(0.5), -std::sqrt(0.5), 90, 45},
    };
    for (const Case& c : cases) {
        const PlotDirection d = DirectionOfPlotPoint(c.x, c.y);
        EXPECT_NEAR(d.ZenithDegrees, c.zenith, 1e-9) << c.x << " " << c.y;
        EXPECT_NEAR(d.AzimuthDegrees, c.azimuth, 1e-9) << c.x << " " << c.y;
    }
}

TEST(PlotPick, TheFirstSurfaceAlongTheRayWins) {
    const PlotGrid plot = Dome(1.0f);                  // flat at height 1
    const PlotCamera camera{800, 581, -20.0f, 20.0f};  // seen from high above
    // On the surface: that very point.
    const PanelPoint on = *ProjectToPanel(camera, {0.2, 0.5, 1});
    std::optional<PlotFramePoint> hit = PickPlotSurface(camera, plot, on);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->X, 0.2, 1e-9);
    EXPECT_NEAR(hit->Y, 0.5, 1e-9);
    EXPECT_NEAR(hit->Z, 1.0, 1e-12);
    // Below it, on the base: the surface in front of that point is met first.
    const PanelPoint below = *ProjectToPanel(camera, {0.2, 0.5, 0});
    hit = PickPlotSurface(camera, plot, below);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->Z, 1.0, 1e-12);
    EXPECT_GT(std::hypot(hit->X - 0.2, hit->Y - 0.5), 0.1);
    // Above the plot: nothing.
    EXPECT_FALSE(PickPlotSurface(camera, plot, {on.X, 2.0}).has_value());
}

}  // namespace
