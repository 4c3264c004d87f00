#include "plot/plot_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "plot/examples.h"
#include "tests/plot/measurement_fixtures.h"

namespace didactics {
namespace {

using plot_test::Measurement;
using plot_test::Views;

// What each drawing command of a list draws with, replayed as OpenGL would
// see the list: the depth function, polygon mode, colour and lift (the
// translations along z in effect).
struct Drawn {
    PlotOp op;
    uint32_t count;
    bool lessOrEqual;
    bool polygonLines;
    float r, g, b;
    // Only the matrix part of the height. The Z stored in the vertices comes on top of it, so a
    // surface drawn at lift 0 still shows its data heights.
    float lift;
};

struct Replayed {
    std::vector<Drawn> draws;
    bool balanced = true;  // every push popped, never a pop too many
    bool fillAtEnd = true;
};

// Walks the list once, keeping the current state, and copies that state into a Drawn at each
// drawing command. Depth function, polygon mode and colour stay in force until changed, while the
// lift follows the matrix stack.
Replayed Replay(const PlotCommands& list) {
    Replayed out;
    bool lessOrEqual = false, polygonLines = false;
    float r = 0, g = 0, b = 0;
    // The stack starts with one entry for the matrix in effect before the list, so back() is valid
    // even if the list opens with a translate.
    std::vector<float> lifts{0.0f};
    for (const PlotCommand& c : list.Commands) {
        switch (c.Op) {
            case PlotOp::DepthLessOrEqual:
            case PlotOp::DepthLess:
                lessOrEqual = c.Op == PlotOp::DepthLessOrEqual;
                break;
            case PlotOp::PolygonLines:
            case PlotOp::PolygonFill:
                polygonLines = c.Op == PlotOp::PolygonLines;
                break;
            case PlotOp::Color:
                r = c.Values[0], g = c.Values[1], b = c.Values[2];
                break;
            case PlotOp::PushMatrix:
                // As in OpenGL, a push copies the top, so a nested translate adds to the lift
                // around it: 1/64 outside and 0.5 inside give 0.515625, and the pop returns to
                // 1/64.
                lifts.push_back(lifts.back());
                break;
            case PlotOp::PopMatrix:
                // A pop with only the base entry left is recorded as unbalanced but not carried
                // out. Emptying the stack would make the next back() undefined.
                if (lifts.size() == 1) out.balanced = false;
                if (lifts.size() > 1) lifts.pop_back();
                break;
            case PlotOp::Translate:
                lifts.back() += c.Values[2];
                break;
            case PlotOp::LineStrip:
            case PlotOp::TriangleStrip:
            case PlotOp::Lines:
                out.draws.push_back(
                    {c.Op, c.Count, lessOrEqual, polygonLines, r, g, b, lifts.back()});
                break;
        }
    }
    // A leftover push shows here as more than one entry. A pop too many has already cleared the
    // flag and must stay recorded, hence the "and" with the old value.
    out.balanced = out.balanced && lifts.size() == 1;
    out.fillAtEnd = !polygonLines;
    return out;
}

class PlotGeometry : public ::testing::Test {
protected:
    void SetUp() override { data.LoadFromLines(ExampleMeasurement(3)); }
    TMDatas data;
    // Tests build into this list several times without clearing it, so their counts hold only if
    // each build replaces the earlier contents.
    PlotCommands list;
};

// The hidden-line look of every variant: a white surface filled at the
// data's height, a wire grid of 38 rows and 38 columns lifted just in front
// of it (black, or grey under isolines) and drawn before it, the isolines
// lifted with it at their levels from blue to red, and the frame (the
// normal plot's square, the spherical plot's circle under isolines) grey at
// the base.
TEST_F(PlotGeometry, EveryVariantDrawsTheHiddenLineLook) {
    struct Case {
        bool spherical;
        int isolines;
    };
    for (const Case c : {Case{false, 0}, Case{false, 2}, Case{true, 0}, Case{true, 2}}) {
        SCOPED_TRACE(std::string(c.spherical ? "spherical" : "normal") + " with " +
                     std::to_string(c.isolines) + " isolines");
        if (c.spherical) {
            BuildSphericalPlot(data, list, 1, c.isolines, 0);
        } else {
            BuildNormalPlot(data, list, 1, c.isolines, 0);
        }
        const Replayed replayed = Replay(list);
        EXPECT_TRUE(replayed.balanced);
        EXPECT_TRUE(replayed.fillAtEnd);

        // Both lifts are powers of two and so exact in a float, which is what lets the wire be
        // told from the frame below by comparing lifts with ==.
        const float gridLift = c.isolines > 0 ? 1.0f / 64.0f : 1.0f / 256.0f;
        const float gridGrey = c.isolines > 0 ? 0.5f : 0.0f;
        int surface = 0, grid = 0, frames = 0, lastGrid = -1, firstSurface = -1;
        std::vector<const Drawn*> isolines;
        // Each draw is sorted by what sets it apart: triangle strips are surface, separate lines
        // are isolines, line strips at the wire's lift are grid, and the remaining line strips
        // must be the frame at lift 0.
        for (size_t k = 0; k < replayed.draws.size(); ++k) {
            const Drawn& d = replayed.draws[k];
            if (d.op == PlotOp::TriangleStrip) {
                ++surface;
                if (firstSurface < 0) firstSurface = static_cast<int>(k);
                EXPECT_TRUE(d.r == 1 && d.g == 1 && d.b == 1 && !d.polygonLines && !d.lessOrEqual);
                EXPECT_EQ(d.lift, 0.0f);
                if (!c.spherical) {
                    // One strip fills the gap between two neighbouring grid lines, with two
                    // vertices at each of the 38 nodes: 2 * 38 = 76. The 38 lines leave 37 gaps,
                    // hence the 37 strips expected below. A spherical strip is cut by the disc, so
                    // its length is not fixed.
                    EXPECT_EQ(d.count, 76u);
                }
            } else if (d.op == PlotOp::Lines) {
                isolines.push_back(&d);
            } else if (d.lift == gridLift) {
                ++grid;
                lastGrid = static_cast<int>(k);
                EXPECT_TRUE(d.r == gridGrey && d.g == gridGrey && d.b == gridGrey);
                if (!c.spherical) {
                    EXPECT_EQ(d.count, 38u);
                }
            } else {
                ++frames;
                EXPECT_EQ(d.lift, 0.0f);
                EXPECT_TRUE(d.r == 0.5f && d.g == 0.5f && d.b == 0.5f);
                EXPECT_EQ(d.count, c.spherical ? 257u : 5u);
            }
        }
        EXPECT_EQ(surface, 37);
        EXPECT_EQ(grid, 76);
        EXPECT_LT(lastGrid, firstSurface);
        EXPECT_EQ(frames, c.spherical && c.isolines == 0 ? 0 : 1);
        // n isolines asked for means n steps and so n + 1 lines, both ends included; 0 means none
        // at all. This has to be an ASSERT, as the loop below indexes by this size.
        ASSERT_EQ(isolines.size(), static_cast<size_t>(c.isolines > 0 ? c.isolines + 1 : 0));
        for (size_t k = 0; k < isolines.size(); ++k) {
            const float level =
                IsolineLevel(data.Minimum, data.Maximum, static_cast<int>(k), c.isolines);
            const float t = static_cast<float>(k) / static_cast<float>(c.isolines);
            // The level is translated inside the wire's lift, so the replay sees the sum. With n =
            // 2 the lines k = 0, 1, 2 get t = 0, 0.5, 1, which runs from pure blue to pure red.
            EXPECT_EQ(isolines[k]->lift, gridLift + level);
            EXPECT_EQ(isolines[k]->r, t);
            EXPECT_EQ(isolines[k]->b, 1.0f - t);
        }
    }
}

// Levels (z of the translate before each isoline) and colours of a build.
struct Isoline {
    float level;
    float red, blue;
};
// Recognises an isoline by three commands in a row: translate, colour, lines. The level is the
// translate's own z, without the lift around it that Replay would add, so it compares directly
// with data values. A builder that puts another command between the three makes its isolines
// invisible here.
std::vector<Isoline> IsolinesOf(const PlotCommands& list) {
    std::vector<Isoline> found;
    // Adding to k instead of subtracting from size() keeps the unsigned comparison right for lists
    // shorter than the pattern. The bound also means that at least one more command must follow
    // the three.
    for (size_t k = 0; k + 3 < list.Commands.size(); ++k) {
        const PlotCommand& move = list.Commands[k];
        const PlotCommand& colour = list.Commands[k + 1];
        if (move.Op == PlotOp::Translate && colour.Op == PlotOp::Color &&
            list.Commands[k + 2].Op == PlotOp::Lines) {
            found.push_back({move.Values[2], colour.Values[0], colour.Values[2]});
        }
    }
    return found;
}

TEST_F(PlotGeometry, IsolineLevelsAndColours) {
    struct Case {
        float minimum, maximum;
        int n;
        std::vector<Isoline> expected;
    };
    // The second case has an empty range: all three lines lie at 0.2 but keep their own colours.
    // The third runs downwards, where each of the 4 steps is (0.0 - 0.8) / 4 = -0.2, so blue
    // belongs to the minimum even when that is the larger number.
    const Case cases[] = {
        {0.0f, 1.0f, 1, {{0.0f, 0.0f, 1.0f}, {1.0f, 1.0f, 0.0f}}},
        {0.2f, 0.2f, 2, {{0.2f, 0.0f, 1.0f}, {0.2f, 0.5f, 0.5f}, {0.2f, 1.0f, 0.0f}}},
        {0.8f,
         0.0f,
         4,
         {{0.8f, 0.0f, 1.0f},
          {0.6f, 0.25f, 0.75f},
          {0.4f, 0.5f, 0.5f},
          {0.2f, 0.75f, 0.25f},
          {0.0f, 1.0f, 0.0f}}},
    };
    for (const Case& c : cases) {
        // The range is set by hand after loading, so the levels must come from these two fields at
        // build time and not from the measurement's readings.
        data.Minimum = c.minimum;
        data.Maximum = c.maximum;
        for (bool spherical : {false, true}) {
            if (spherical) {
                BuildSphericalPlot(data, list, 0, c.n, 0);
            } else {
                BuildNormalPlot(data, list, 0, c.n, 0);
            }
            const std::vector<Isoline> found = IsolinesOf(list);
            ASSERT_EQ(found.size(), c.expected.size()) << c.n;
            for (size_t k = 0; k < found.size(); ++k) {
                // Levels such as 0.6 have no exact float and get a tolerance. The colours are
                // quarters and halves, which are exact, so they are compared for equality.
                EXPECT_NEAR(found[k].level, c.expected[k].level, 1e-6f) << c.n << " " << k;
                EXPECT_EQ(found[k].red, c.expected[k].red) << c.n << " " << k;
                EXPECT_EQ(found[k].blue, c.expected[k].blue) << c.n << " " << k;
            }
            // The key lists exactly what was drawn.
            const std::vector<IsolineStyle> key = IsolineKey(c.minimum, c.maximum, c.n);
            ASSERT_EQ(key.size(), found.size());
            for (size_t k = 0; k < found.size(); ++k) {
                EXPECT_EQ(key[k].Level, found[k].level);
                EXPECT_EQ(key[k].Red, found[k].red);
                EXPECT_EQ(key[k].Green, 0.0f);
                EXPECT_EQ(key[k].Blue, found[k].blue);
            }
        }
    }
    // Out-of-range counts are taken as the nearest allowed.
    BuildNormalPlot(data, list, 0, 500, 0);
    // 500 is cut to 100 steps, which gives 101 lines; -3 becomes 0, which gives none.
    EXPECT_EQ(IsolinesOf(list).size(), 101u);
    BuildNormalPlot(data, list, 0, -3, 0);
    EXPECT_EQ(IsolinesOf(list).size(), 0u);
    EXPECT_EQ(IsolineKey(0.0f, 1.0f, 500).size(), 101u);
    EXPECT_TRUE(IsolineKey(0.0f, 1.0f, 0).empty());
}

// Looks at surface strips alone, so wire, frame and isolines do not count. The result is the
// stored Z without any lift, and stays at -1e30 if the list has no surface.
float HighestVertex(const PlotCommands& list) {
    float highest = -1e30f;
    for (const PlotCommand& c : list.Commands) {
        if (c.Op != PlotOp::TriangleStrip) continue;
        for (uint32_t k = c.First; k < c.First + c.Count; ++k)
            highest = std::max(highest, list.Vertices[k].Z);
    }
    return highest;
}

// Stricter than comparing floats with ==: memcmp tells 0.0 from -0.0 and takes equal NaN patterns
// as equal. The sizes are compared first because the loop and the last memcmp use a's sizes to
// read b.
bool SameBits(const PlotCommands& a, const PlotCommands& b) {
    if (a.Commands.size() != b.Commands.size() || a.Vertices.size() != b.Vertices.size())
        return false;
    for (size_t k = 0; k < a.Commands.size(); ++k) {
        const PlotCommand &x = a.Commands[k], &y = b.Commands[k];
        if (x.Op != y.Op || x.First != y.First || x.Count != y.Count ||
            std::memcmp(x.Values, y.Values, sizeof x.Values) != 0)
            return false;
    }
    return std::memcmp(a.Vertices.data(), b.Vertices.data(),
                       a.Vertices.size() * sizeof(PlotVertex)) == 0;
}

TEST_F(PlotGeometry, FittedHeightBringsTheHighestNodeToOne) {
    // An even sky: every calibrated 1650 nm value is 0.5, so the scale is 2.
    TMDatas even;
    // The reading 0.1 is calibrated by a factor of 5 in channel 3, which gives 0.5, and the scale
    // that brings 0.5 up to 1 is 1 / 0.5 = 2.
    even.Parse(Views(Measurement(30, 24, [](int, int) { return 0.1; })));
    ASSERT_TRUE(even.Loaded);
    for (int type : {0, 1}) {
        EXPECT_FLOAT_EQ(FittedHeightScale(even, type, 3, 0), 2.0f) << type;
        // The first argument switches the fitting on. When it is off the scale is 1 whatever the
        // data hold.
        EXPECT_EQ(PlotHeightScale(false, even, type, 3, 0), 1.0f);
        EXPECT_EQ(PlotHeightScale(true, even, type, 3, 0), FittedHeightScale(even, type, 3, 0));
    }
    // The clear sky's dim red and bright infrared plots both peak at 1.
    TMDatas clear;
    clear.LoadFromLines(ExampleMeasurement(1));
    for (int channel : {2, 3}) {
        for (int type : {0, 1}) {
            // The fixed plot leaves the height scale at its default, the fitted one passes it in.
            // Multiplying the fixed peak by the scale must give 1 as well, which ties the scale to
            // the unscaled surface.
            PlotCommands fixed, fitted;
            if (type == 0) {
                BuildNormalPlot(clear, fixed, channel, 0, 0);
                BuildNormalPlot(clear, fitted, channel, 0, 0,
                                FittedHeightScale(clear, 0, channel, 0));
            } else {
                BuildSphericalPlot(clear, fixed, channel, 0, 0);
                BuildSphericalPlot(clear, fitted, channel, 0, 0,
                                   FittedHeightScale(clear, 1, channel, 0));
            }
            EXPECT_NEAR(HighestVertex(fitted), 1.0f, 1e-6f) << channel << " " << type;
            const float scale = FittedHeightScale(clear, type, channel, 0);
            EXPECT_NEAR(HighestVertex(fixed) * scale, 1.0f, 1e-6f);
        }
    }
    // The scale is one over the peak, so more than 5 means a peak below 0.2, and less than 1 means
    // a peak above 1.
    EXPECT_GT(FittedHeightScale(clear, 0, 2, 0), 5.0f);  // red: flat without fitting
    EXPECT_LT(FittedHeightScale(clear, 0, 3, 0), 1.0f);  // infrared: above the box without it
    // Nothing loaded, or nothing above 0: the fixed scale.
    EXPECT_EQ(FittedHeightScale(TMDatas(), 0, 0, 0), 1.0f);
    TMDatas dark;
    dark.Parse(Views(Measurement(30, 24, [](int, int) { return 0.0; })));
    // With a peak of 0 there is no finite scale that would reach 1, so the answer falls back to 1
    // and the plot stays flat.
    EXPECT_EQ(FittedHeightScale(dark, 1, 3, 0), 1.0f);
}

TEST_F(PlotGeometry, HeightScaleOfOneKeepsThePlotBitForBit) {
    data.Minimum = 0.1f;
    data.Maximum = 0.9f;
    PlotCommands plain, scaled;
    for (int isolines : {0, 5}) {
        BuildNormalPlot(data, plain, 1, isolines, 0);
        // The explicit 1.0f must equal the default argument, and multiplying by it must not change
        // a single bit of the commands or vertices.
        BuildNormalPlot(data, scaled, 1, isolines, 0, 1.0f);
        EXPECT_TRUE(SameBits(plain, scaled));
        BuildSphericalPlot(data, plain, 1, isolines, 1);
        BuildSphericalPlot(data, scaled, 1, isolines, 1, 1.0f);
        EXPECT_TRUE(SameBits(plain, scaled));
    }
    // Another scale lifts the surface and the isolines' levels, not the lifts.
    BuildNormalPlot(data, plain, 1, 5, 0);
    BuildNormalPlot(data, scaled, 1, 5, 0, 2.0f);
    ASSERT_EQ(plain.Vertices.size(), scaled.Vertices.size());
    for (size_t k = 0; k < plain.Vertices.size(); ++k) {
        // Doubling a float only changes its exponent, so exact equality is fair here. Vertices at
        // height 0, such as the isolines' own, pass because 0 * 2 is 0.
        EXPECT_EQ(scaled.Vertices[k].Z, plain.Vertices[k].Z * 2.0f);
    }
    const std::vector<Isoline> before = IsolinesOf(plain), after = IsolinesOf(scaled);
    ASSERT_EQ(before.size(), after.size());
    for (size_t k = 0; k < before.size(); ++k) EXPECT_EQ(after[k].level, before[k].level * 2.0f);
}

TEST_F(PlotGeometry, NormalPlotRunsTheSweepsAlongY) {
    TMDatas bySweep;
    // The callback gets the sweep and the position within it. Using only the sweep makes the
    // height depend on one direction, so swapped axes would show up at once.
    bySweep.Parse(Views(Measurement(30, 24, [](int s, int) { return s / 100.0; })));
    ASSERT_TRUE(bySweep.Loaded);
    BuildNormalPlot(bySweep, list, 3, 1, 0);
    // Constant-X strips rise along Y; constant-Y strips are level.
    std::vector<const PlotCommand*> strips;
    for (const PlotCommand& c : list.Commands) {
        // The length of 38 leaves out the frame, which has 5 points. The pointers stay good only
        // until the list is built again.
        if (c.Op == PlotOp::LineStrip && c.Count == 38) strips.push_back(&c);
    }
    ASSERT_EQ(strips.size(), 76u);
    const PlotVertex* alongY = &list.Vertices[strips[10]->First];
    // The wire holds the 38 constant-X strips first and then the 38 constant-Y ones, so 38 + 10 is
    // the strip at Y coordinate 10.
    const PlotVertex* alongX = &list.Vertices[strips[38 + 10]->First];
    EXPECT_EQ(alongY[0].X, PlotCoordinate(10));
    EXPECT_EQ(alongY[37].Y, 1.0f);
    EXPECT_LT(alongY[0].Z, alongY[37].Z);
    // The last node falls on the last sweep, 23, which reads 0.23; times the calibration factor 5
    // that is 1.15.
    EXPECT_NEAR(alongY[37].Z, 5.0f * 0.23f, 1e-5f);
    EXPECT_EQ(alongX[5].Y, PlotCoordinate(10));
    EXPECT_EQ(alongX[0].Z, alongX[37].Z);
    // The nodes keep the same heights.
    EXPECT_EQ((*bySweep.Nodes)[10][37].Z, alongY[37].Z);
    EXPECT_EQ((*bySweep.Nodes)[10][37].Y, 1.0f);
}

TEST_F(PlotGeometry, SphericalPlotKeepsOnlyPositiveHeightsInsideTheDisc) {
    for (int isolines : {0, 5}) {
        BuildSphericalPlot(data, list, 0, isolines, 1);
        size_t stripVertices = 0;
        // The circle is drawn only with isolines, as the first strip of the list, and lies at the
        // base. It is passed over because its points are not above 0 and would fail the height
        // check.
        bool firstStrip = isolines > 0;  // the circle
        for (const PlotCommand& c : list.Commands) {
            if (c.Op != PlotOp::LineStrip && c.Op != PlotOp::TriangleStrip) continue;
            if (firstStrip) {
                firstStrip = false;
                continue;
            }
            for (uint32_t k = c.First; k < c.First + c.Count; ++k) {
                const PlotVertex& v = list.Vertices[k];
                EXPECT_GT(v.Z, 0.0f);
                // The squares are formed in double, so float rounding cannot push a point on the
                // rim past 1.
                EXPECT_LE(std::sqrt(double(v.X) * v.X + double(v.Y) * v.Y), 1.0);
                if (c.Op == PlotOp::TriangleStrip) {
                    EXPECT_LT(v.Y, 1.0f);  // no last pair
                }
                ++stripVertices;
            }
            if (c.Op == PlotOp::TriangleStrip) {
                EXPECT_EQ(c.Count % 2, 0u);
            }
        }
        // Guards against an empty pass: a plot that dropped every vertex would meet all the checks
        // in the loop.
        EXPECT_GT(stripVertices, 1000u);
    }
}

TEST_F(PlotGeometry, SphericalSurfaceSkipsCellsWithAZeroCorner) {
    // Zero readings calibrate to 0 for 1650 nm: sweeps 0..5 are 0 (height 0).
    TMDatas part;
    part.Parse(Views(Measurement(30, 24, [](int s, int) { return s < 6 ? 0.0 : 0.5; })));
    BuildSphericalPlot(part, list, 3, 0, 0);
    for (const PlotCommand& c : list.Commands) {
        if (c.Op != PlotOp::TriangleStrip && c.Op != PlotOp::LineStrip) continue;
        for (uint32_t k = c.First; k < c.First + c.Count; ++k) {
            const PlotVertex& v = list.Vertices[k];
            // The value is sampled again at the vertex's own place. The third argument wants Y
            // moved from -1..1 to 0..1, while X goes in as it is. No circle has to be skipped, as
            // the plot is built without isolines.
            EXPECT_GT(part.SphericalValueAt(3, 0, (v.Y + 1.0f) / 2.0f, v.X), 0.0f);
        }
    }
}

TEST(SphericalValueAt, CompassPointsPickTheSweeps) {
    TMDatas data;
    data.Parse(Views(Measurement(30, 24, [](int s, int) { return s / 100.0; })));
    ASSERT_TRUE(data.Loaded);
    struct Case {
        float x, y;
        double sweep;
    };
    // The 24 sweeps span the turn as 0 to 23, counter-clockwise from +X, so a quarter turn is 23 /
    // 4 = 5.75 sweeps and the value there is 5 * 0.0575 = 0.2875. The centre has no direction and
    // reads as sweep 0. The other four points have r = 1, which still counts as inside.
    const Case cases[] = {{1, 0, 0.0}, {0, 1, 5.75}, {-1, 0, 11.5}, {0, -1, 17.25}, {0, 0, 0.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(data.SphericalValueAt(3, 0, (c.y + 1.0f) / 2.0f, c.x), 5.0 * c.sweep / 100.0,
                    1e-5)
            << c.x << "," << c.y;
    }
    // A third argument of 1.0 is Y = 1, so r is the root of 1 + 0.64, about 1.28.
    EXPECT_EQ(data.SphericalValueAt(3, 0, 1.0f, 0.8f), 0.0f);  // r > 1
}

// Marching squares on one cell: corners A (0,0), B (1,0), C (1,1), D (0,1) of
// cell (0, 0), every other node below the level 0.5.
class CellCases : public ::testing::Test {
protected:
    // Rewrites the whole grid before setting the four corners, so nothing of an earlier case is
    // left in the nodes.
    void Fill(float a, float b, float c, float d) {
        for (int i = 0; i < kPlotNodes; ++i) {
            for (int j = 0; j < kPlotNodes; ++j) {
                nodes[i][j] = {PlotCoordinate(i), PlotCoordinate(j), 0.0f};
            }
        }
        nodes[0][0].Z = a;
        nodes[1][0].Z = b;
        nodes[1][1].Z = c;
        nodes[0][1].Z = d;
    }
    TMDatas::NodeGrid nodes;
    PlotCommands list;
};

TEST_F(CellCases, EveryCaseGivesItsSegments) {
    const float x0 = PlotCoordinate(0), x1 = PlotCoordinate(1);
    const float y0 = PlotCoordinate(0), y1 = PlotCoordinate(1);
    // The corners are 0 or 1 and the level is 0.5, so each crossing lies halfway along its edge.
    // The comparison below is exact, so a different way of computing the crossing could fail it by
    // the last bit.
    const float mx = x0 + kPlotStep * 0.5f, my = y0 + kPlotStep * 0.5f;
    const PlotVertex AD{x0, my, 0}, DC{mx, y1, 0}, BC{x1, my, 0}, AB{mx, y0, 0};
    // The index has a bit for each corner at or above the level: A is 8, B is 4, C is 2, D is 1.
    // Two points make a segment, and their order counts. In the two saddles the high corners stay
    // joined: 5 (B and D) cuts off C and then A, 10 (A and C) cuts off D and then B.
    const std::vector<PlotVertex> segments[16] = {
        {},       {AD, DC}, {DC, BC}, {AD, BC}, {BC, AB},         {DC, BC, AD, AB},
        {DC, AB}, {AD, AB}, {AD, AB}, {DC, AB}, {AD, DC, BC, AB}, {BC, AB},
        {AD, BC}, {DC, BC}, {AD, DC}, {}};
    for (int number = 0; number < 16; ++number) {
        Fill(number & 8 ? 1.0f : 0.0f, number & 4 ? 1.0f : 0.0f, number & 2 ? 1.0f : 0.0f,
             number & 1 ? 1.0f : 0.0f);
        list.Clear();
        DrawIsoline(nodes, 0.5f, list);
        // One command is written even when no segment is found, with a count of 0, as in case 0.
        ASSERT_EQ(list.Commands.size(), 1u);
        ASSERT_EQ(list.Commands[0].Op, PlotOp::Lines);
        ASSERT_EQ(list.Commands[0].Count, list.Vertices.size());
        ASSERT_EQ(list.Vertices.size() % 2, 0u);
        const std::vector<PlotVertex>& expected = segments[number];
        // The raised corners are shared with neighbouring cells, which add segments of their own;
        // case 15 has none in this cell but some around it. Cell (0, 0) is visited first, so its
        // segments lead the array.
        ASSERT_GE(list.Vertices.size(), expected.size()) << number;
        for (size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(list.Vertices[k].X, expected[k].X) << number << " vertex " << k;
            EXPECT_EQ(list.Vertices[k].Y, expected[k].Y) << number << " vertex " << k;
            EXPECT_EQ(list.Vertices[k].Z, 0.0f);
        }
        // What follows belongs to the neighbouring cells, outside cell (0, 0).
        if (list.Vertices.size() > expected.size()) {
            const PlotVertex& next = list.Vertices[expected.size()];
            const PlotVertex& after = list.Vertices[expected.size() + 1];
            // The midpoint is tested rather than the ends, because a neighbour's segment may touch
            // the shared edge. A segment of cell (0, 0) joins two different edges, so its midpoint
            // would lie strictly inside.
            const float midX = (next.X + after.X) / 2, midY = (next.Y + after.Y) / 2;
            EXPECT_FALSE(midX > x0 && midX < x1 && midY > y0 && midY < y1) << number;
        }
    }
}

TEST_F(CellCases, NodeAtTheLevelIsAboveAndNaNIsBelow) {
    Fill(0.5f, 0.0f, 0.0f, 0.0f);  // case 8: A alone, exactly at the level
    DrawIsoline(nodes, 0.5f, list);
    ASSERT_GE(list.Vertices.size(), 2u);
    EXPECT_EQ(list.Vertices[0].X, PlotCoordinate(0));
    // The crossing moves from A by (0.5 - 0.5) / (0 - 0.5) = 0 of a step, so the point falls on
    // the corner.
    EXPECT_EQ(list.Vertices[0].Y, PlotCoordinate(0));  // P_AD at A itself

    list.Clear();
    Fill(NAN, 1.0f, 1.0f, 1.0f);  // case 7: A counts as below
    DrawIsoline(nodes, 0.5f, list);
    ASSERT_GE(list.Vertices.size(), 2u);
    EXPECT_EQ(list.Vertices[0].X, PlotCoordinate(0));
    // A comparison with NaN is false, which puts A below the level, but the interpolation from A
    // still gives NaN. Only the coordinate along the edge is lost: Y on AD, X on AB. The segment
    // is kept, not dropped.
    EXPECT_TRUE(std::isnan(list.Vertices[0].Y));
    EXPECT_TRUE(std::isnan(list.Vertices[1].X));
    EXPECT_EQ(list.Vertices[1].Y, PlotCoordinate(0));

    list.Clear();
    Fill(0.0f, 0.0f, 0.0f, 0.0f);  // nothing anywhere
    DrawIsoline(nodes, 0.5f, list);
    EXPECT_TRUE(list.Vertices.empty());
    EXPECT_EQ(list.Commands.size(), 1u);
}

}  // namespace
}  // namespace didactics

namespace didactics {
namespace {

// The reference: the kept channel's wire alone, at the plot's height scale,
// in its own colour, dashed, every second line of the grid and the last, with
// no surface to hide the plot under it.
TEST_F(PlotGeometry, ReferenceWireIsTheKeptChannelsGridAlone) {
    // The grid's line coordinates, from the normal plot, where every line has
    // all its nodes.
    std::vector<float> lines;
    {
        PlotCommands normal;
        BuildNormalPlot(data, normal, 2, 0, 1, 0.5f);
        std::set<float> coordinates;
        for (const PlotCommand& c : normal.Commands) {
            if (c.Op != PlotOp::LineStrip || c.Count < 6) continue;  // the frame has 5
            for (uint32_t k = c.First; k < c.First + c.Count; ++k) {
                coordinates.insert(normal.Vertices[k].X);
            }
        }
        lines.assign(coordinates.begin(), coordinates.end());
    }
    ASSERT_EQ(lines.size(), static_cast<size_t>(kPlotNodes));
    for (const int plotType : {0, 1}) {
        const PlotReference reference{2, 1};
        BuildReferenceWire(data, list, plotType, reference, 0.5f);
        PlotCommands plot;
        if (plotType == 0) {
            BuildNormalPlot(data, plot, 2, 0, 1, 0.5f);
        } else {
            BuildSphericalPlot(data, plot, 2, 0, 1, 0.5f);
        }
        int strips = 0;
        bool coloured = false, dashed = false, solidAgain = false;
        for (const PlotCommand& c : list.Commands) {
            EXPECT_NE(c.Op, PlotOp::TriangleStrip);
            strips += c.Op == PlotOp::LineStrip;
            if (c.Op == PlotOp::Color) {
                coloured = c.Values[0] == kPlotReferenceColour[0] &&
                           c.Values[1] == kPlotReferenceColour[1] &&
                           c.Values[2] == kPlotReferenceColour[2];
            }
            if (c.Op == PlotOp::Dashed) dashed = strips == 0;  // before the first line
            if (c.Op == PlotOp::Solid) solidAgain = true;
        }
        EXPECT_TRUE(coloured) << plotType;
        EXPECT_TRUE(dashed && solidAgain) << plotType;
        const int linesEachWay = (kPlotNodes - 1) / kPlotReferenceWireStep + 1 +
                                 ((kPlotNodes - 1) % kPlotReferenceWireStep != 0 ? 1 : 0);
        EXPECT_EQ(strips, 2 * linesEachWay) << plotType;
        // The same nodes, at the same heights, as the plot of that channel and
        // measurement draws in its grid, on its every kPlotReferenceWireStep-th
        // line (and the last) one way or the other.
        std::map<std::pair<float, float>, float> plotNodes;
        for (const PlotCommand& c : plot.Commands) {
            if (c.Op != PlotOp::LineStrip || c.Count < 6) continue;  // the frame has 5
            for (uint32_t k = c.First; k < c.First + c.Count; ++k) {
                const PlotVertex& v = plot.Vertices[k];
                plotNodes[{v.X, v.Y}] = v.Z;
            }
        }
        const auto onSparseLine = [&](float x) {
            const auto at = std::find(lines.begin(), lines.end(), x) - lines.begin();
            return at % kPlotReferenceWireStep == 0 || at == static_cast<long>(lines.size()) - 1;
        };
        ASSERT_FALSE(list.Vertices.empty()) << plotType;
        for (const PlotVertex& v : list.Vertices) {
            const auto node = plotNodes.find({v.X, v.Y});
            ASSERT_NE(node, plotNodes.end()) << plotType;
            ASSERT_EQ(node->second, v.Z) << plotType;
            ASSERT_TRUE(onSparseLine(v.X) || onSparseLine(v.Y)) << plotType;
        }
    }
}

}  // namespace
}  // namespace didactics
