#include "geom/rough_surface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

#include "common/random.h"
#include "relief/plane_mesh.h"

namespace didactics {
namespace {

RoughSurface MakeSurface(float a, float b, float c) {
    RoughSurface surface;
    surface.InitRoughnessTable();
    surface.ParamA = a;
    surface.ParamB = b;
    surface.ParamC = c;
    return surface;
}

void SetAzimuth(RoughSurface& surface, double degrees) {
    surface.CutCos = static_cast<float>(std::cos(degrees * std::numbers::pi / 180));
    surface.CutSin = static_cast<float>(std::sin(degrees * std::numbers::pi / 180));
}

// The plane point whose diagonal coordinates are (u, v).
void PointFromDiagonals(double u, double v, float& x, float& y) {
    const double c = std::numbers::sqrt2 / 2;
    x = static_cast<float>(((u - 0.5) + (v - 0.5)) / (2 * c));
    y = static_cast<float>(((v - 0.5) - (u - 0.5)) / (2 * c));
}

TEST(RoughSurface, TableIsATiledBlockOfDrawsAfterSeedTwo) {
    SharedRandom().SetSeed(77);
    RoughSurface surface;
    surface.InitRoughnessTable();

    PseudoRandom expected;
    expected.SetSeed(2);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(surface.RoughnessTable[i][j], static_cast<float>(expected.Uniform()));
        }
    }
    EXPECT_EQ(SharedRandom().Seed(), expected.Seed());
    for (int i = 0; i < 100; ++i) {
        for (int j = 0; j < 100; ++j) {
            ASSERT_EQ(surface.RoughnessTable[i][j], surface.RoughnessTable[i % 10][j % 10]);
            ASSERT_GE(surface.RoughnessTable[i][j], 0.0f);
            ASSERT_LT(surface.RoughnessTable[i][j], 1.0f);
        }
    }
}

TEST(RoughSurface, WithoutRidgesHeightsAreBumpsBelowMinusHalfPlusC) {
    for (const float c : {0.0625f, 0.25f, 1.0f}) {
        const RoughSurface surface = MakeSurface(0.0f, 0.5f, c);
        float highest = -1.0f;
        for (int i = 0; i <= 400; ++i) {
            for (int j = 0; j <= 400; ++j) {
                const float h = surface.SurfaceHeight(-5.0f + i / 40.0f, -5.0f + j / 40.0f);
                ASSERT_GE(h, -0.5f);
                ASSERT_LT(h, -0.5f + c);
                highest = std::max(highest, h);
            }
        }
        // The bumps really rise: the tallest reaches most of the way to the bound.
        EXPECT_GT(highest, -0.5f + 0.8f * c) << "ParamC " << c;
    }
}

struct CellCase {
    int i0, j0;  // lattice cell (table indices)
};

class RoughSurfaceCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(RoughSurfaceCells, BumpIsTheTableValueAtTheCentreAndZeroAtTheCorner) {
    const auto [i0, j0] = GetParam();
    const RoughSurface surface = MakeSurface(0.0f, 0.0f, 1.0f);
    // Cell (i0, j0) covers 3u + 50 in [i0, i0 + 1), so its centre is at
    // u = (i0 + 0.5 - 50) / 3.
    float x, y;
    PointFromDiagonals((i0 + 0.5 - 50) / 3, (j0 + 0.5 - 50) / 3, x, y);
    const float centre = surface.SurfaceHeight(x, y) + 0.5f;
    EXPECT_NEAR(centre, surface.RoughnessTable[i0][j0], 1e-4);

    // Just inside the cell's corner the position in the cell is about (1, 1):
    // outside the inscribed circle, so there is no bump at all.
    PointFromDiagonals((i0 + 0.02 - 50) / 3, (j0 + 0.02 - 50) / 3, x, y);
    EXPECT_EQ(surface.SurfaceHeight(x, y), -0.5f);
    PointFromDiagonals((i0 + 0.98 - 50) / 3, (j0 + 0.05 - 50) / 3, x, y);
    EXPECT_EQ(surface.SurfaceHeight(x, y), -0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cells, RoughSurfaceCells,
                         ::testing::Values(CellCase{50, 50}, CellCase{31, 55}, CellCase{64, 47},
                                           CellCase{42, 69}, CellCase{57, 38}),
                         [](const auto& info) {
                             return "cell_" + std::to_string(info.param.i0) + "_" +
                                    std::to_string(info.param.j0);
                         });

TEST(RoughSurface, RidgesRunAlongYWithPeriodTwoPointSix) {
    const RoughSurface surface = MakeSurface(1.0f, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(surface.SurfaceHeight(0.0f, 1.7f), 0.5f);  // crest
    EXPECT_FLOAT_EQ(surface.SurfaceHeight(2.6f, -3.1f), 0.5f);
    EXPECT_NEAR(surface.SurfaceHeight(1.3f, 0.4f), -0.5f, 1e-6);  // trough
    EXPECT_NEAR(surface.SurfaceHeight(0.65f, 0.0f), std::sqrt(0.5) - 0.5, 1e-6);
}

TEST(RoughSurface, WithoutModulationOnlyTheBumpsDependOnY) {
    struct Case {
        float b;
        bool dependsOnY;
    };
    for (const Case& c : {Case{0.0f, false}, Case{0.5f, true}, Case{1.0f, true}}) {
        // ParamC = 0 removes the bumps, leaving ridge and modulation.
        const RoughSurface noBumps = MakeSurface(1.25f, c.b, 0.0f);
        const RoughSurface withBumps = MakeSurface(1.25f, c.b, 0.5f);
        bool differs = false;
        for (float x = -4.9f; x < 5.0f; x += 0.37f) {
            const float reference = noBumps.SurfaceHeight(x, 0.0f);
            for (float y = -4.9f; y < 5.0f; y += 0.29f) {
                differs = differs || noBumps.SurfaceHeight(x, y) != reference;
                if (!c.dependsOnY) {
                    ASSERT_EQ(noBumps.SurfaceHeight(x, y), reference) << x << ", " << y;
                    // With bumps, y only moves the height within the bump amplitude.
                    const float h = withBumps.SurfaceHeight(x, y);
                    ASSERT_GE(h, reference - 1e-6f);
                    ASSERT_LT(h, reference + 0.5f);
                }
            }
        }
        EXPECT_EQ(differs, c.dependsOnY) << "ParamB " << c.b;
    }
    // Full modulation turns the ridge crest at y = 1.3 into a saddle at -0.5.
    const RoughSurface mounds = MakeSurface(1.0f, 1.0f, 0.0f);
    EXPECT_NEAR(mounds.SurfaceHeight(0.0f, 1.3f), -0.5f, 1e-6);
    EXPECT_FLOAT_EQ(mounds.SurfaceHeight(0.0f, 0.0f), 0.5f);
}

TEST(RoughSurface, WriteHeightsSetsEveryVertexAndItsFramesAndResetsTheSeed) {
    Tnapis plane;
    const RoughSurface surface = MakeSurface(0.75f, 0.25f, 0.5f);
    SharedRandom().SetSeed(31337);
    surface.WriteHeights(plane);
    EXPECT_EQ(SharedRandom().Seed(), 0u);

    Tnapis expected = plane;  // positions copied, frames recomputed below
    for (PlaneVertex& v : expected.Vertices) {
        v.Position.z = surface.SurfaceHeight(v.Position.x, v.Position.y);
        v.Normal = {};
    }
    expected.ComputeFrames();
    for (size_t n = 0; n < plane.Vertices.size(); ++n) {
        ASSERT_EQ(plane.Vertices[n].Position.z, expected.Vertices[n].Position.z);
    }
    for (int i = 0; i < 127; ++i) {
        for (int j = 0; j < 126; ++j) {
            ASSERT_EQ(plane.At(i, j).Normal.z, expected.At(i, j).Normal.z);
        }
    }
}

TEST(RoughSurface, ProfileSamplesTheCutAndMeasuresItsRoughness) {
    RoughSurface surface = MakeSurface(1.0f, 0.5f, 0.25f);
    SetAzimuth(surface, 30.0);
    SharedRandom().SetSeed(5);
    surface.UpdateProfile();
    EXPECT_EQ(SharedRandom().Seed(), 0u);

    double sum = 0;
    for (int i = 0; i < 257; ++i) {
        const double t = i / 128.0 - 1;
        const float x = static_cast<float>(5 * t * surface.CutSin);
        const float y = static_cast<float>(-5 * t * surface.CutCos);
        ASSERT_EQ(surface.Profile[i], surface.SurfaceHeight(x, y) + 0.01953125f) << i;
        sum += surface.Profile[i];
    }
    const double mean = sum / 257;
    double squares = 0;
    for (const float h : surface.Profile) squares += (mean - h) * (mean - h);
    EXPECT_NEAR(surface.ProfileMean, mean, 1e-5);
    EXPECT_NEAR(surface.Roughness, std::sqrt(squares) / 10, 1e-5);
    EXPECT_GT(surface.Roughness, 0.0f);
}

TEST(RoughSurface, RidgesLookSmoothAlongTheirLengthAndRoughAcross) {
    RoughSurface surface = MakeSurface(1.0f, 0.0f, 0.0f);
    SetAzimuth(surface, 0.0);  // the cut runs along y, on the crest x = 0
    surface.UpdateProfile();
    EXPECT_EQ(surface.Roughness, 0.0f);
    SetAzimuth(surface, 90.0);  // across the ridges
    surface.UpdateProfile();
    EXPECT_GT(surface.Roughness, 0.4f);
}

TEST(RoughSurface, OppositeAzimuthsGiveTheSameRoughness) {
    RoughSurface surface = MakeSurface(1.0f, 0.75f, 0.5f);
    for (const double a : {0.0, 17.25, 45.0, 90.0, 133.5, 179.75}) {
        SetAzimuth(surface, a);
        surface.UpdateProfile();
        const auto profile = surface.Profile;
        const float roughness = surface.Roughness;
        const float mean = surface.ProfileMean;
        SetAzimuth(surface, a + 180.0);
        surface.UpdateProfile();
        EXPECT_NEAR(surface.Roughness, roughness, 2e-6f * std::max(1.0f, roughness)) << a;
        EXPECT_NEAR(surface.ProfileMean, mean, 1e-5f) << a;
        // Same points in reverse order (except where a sample sits on a cell
        // edge and the tiny difference of cos(a + 180) from -cos a tips it).
        int differing = 0;
        for (int i = 0; i < 257; ++i)
            differing += std::fabs(surface.Profile[i] - profile[256 - i]) > 1e-4f;
        EXPECT_LE(differing, 2) << a;
    }
}

TEST(RoughSurface, EachProfileWritesTheSlotsOfBothEndsOfTheCut) {
    struct Case {
        int index, first, second;
    };
    for (const Case& c : {Case{0, 0, 720}, Case{720, 720, 1440}, Case{721, 721, 0},
                          Case{1440, 1440, 719}, Case{300, 300, 1020}}) {
        RoughSurface surface = MakeSurface(1.0f, 0.0f, 0.25f);
        SetAzimuth(surface, 60.0);
        surface.HistoryIndex = c.index;
        surface.UpdateProfile();
        ASSERT_GT(surface.Roughness, 0.0f);
        for (int k = 0; k < 1441; ++k) {
            const bool written = k == c.first || k == c.second;
            ASSERT_EQ(surface.History[k], written ? surface.Roughness : 0.0f) << "slot " << k;
        }
    }
}

TEST(RoughSurface, RoughnessIsRoundedToSingleOnceAfterTheRootAndTheDivision) {
    // The window's initial parameters and azimuth. Rounding the root before
    // the division, or the squares before summing, moves the last bits.
    RoughSurface surface = MakeSurface(1.0f, 0.0f, 0.25f);
    SetAzimuth(surface, 0.0);
    surface.UpdateProfile();
    EXPECT_EQ(std::bit_cast<uint32_t>(surface.Roughness), 0x3df3684fu) << surface.Roughness;
    EXPECT_EQ(surface.Roughness, 0.1188513f);
    EXPECT_EQ(surface.History[0], surface.Roughness);
    EXPECT_EQ(surface.History[720], surface.Roughness);
}

TEST(RoughSurface, RoughnessKeepsOnlyTheRunningSumInSingle) {
    // The profile's own rule worked out here from the samples: deviation and
    // square in double, the sum rounded to single after every term, the root
    // over 10 rounded once.
    RoughSurface surface = MakeSurface(1.25f, 0.5f, 0.75f);
    for (const double a : {0.0, 0.25, 13.0, 45.0, 91.5, 200.75, 333.0}) {
        SetAzimuth(surface, a);
        surface.UpdateProfile();
        float squares = 0.0f;
        for (const float h : surface.Profile) {
            const double d = static_cast<double>(surface.ProfileMean) - h;
            squares = static_cast<float>(squares + d * d);
        }
        EXPECT_EQ(surface.Roughness, static_cast<float>(std::sqrt(double{squares}) / 10.0)) << a;
    }
}

TEST(RoughSurface, HeightsOffThePlaneNeverReadOutsideTheTable) {
    // Without ridges the height is a bump of the table over -0.5: between -0.5
    // and 0.5 wherever the cell lands, and the same one whole table period
    // (100 cells, 100/3 along a diagonal) farther out.
    RoughSurface surface = MakeSurface(0.0f, 0.0f, 1.0f);
    const double period = 100.0 / 3.0 * std::numbers::sqrt2 / 2.0;
    struct Case {
        float x, y;
    };
    for (const Case c : {Case{6.0f, 6.0f}, Case{-9.0f, 4.0f}, Case{20.0f, -30.0f},
                         Case{-70.0f, -80.0f}, Case{400.0f, 10.0f}}) {
        const float h = surface.SurfaceHeight(c.x, c.y);
        ASSERT_TRUE(std::isfinite(h)) << c.x << ", " << c.y;
        EXPECT_GE(h, -0.5f);
        EXPECT_LE(h, 0.5f);
        // (x + p, y - p) moves u by 100/3 (100 cells) and leaves v.
        const float hShifted = surface.SurfaceHeight(static_cast<float>(c.x + period),
                                                     static_cast<float>(c.y - period));
        EXPECT_NEAR(h, hShifted, 2e-3f) << c.x << ", " << c.y;
    }
    for (const Case c : {Case{1e6f, -1e6f}, Case{-3e38f, 2e38f}, Case{3e38f, 3e38f}}) {
        const float h = surface.SurfaceHeight(c.x, c.y);
        if (std::isfinite(h)) {
            EXPECT_GE(h, -0.5f) << c.x << ", " << c.y;
            EXPECT_LE(h, 0.5f) << c.x << ", " << c.y;
        }
    }
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{inf, 0.0f}, Case{0.0f, -inf}, Case{nan, 1.0f}, Case{2.0f, nan}}) {
        EXPECT_TRUE(std::isnan(surface.SurfaceHeight(c.x, c.y))) << c.x << ", " << c.y;
    }
}

}  // namespace
}  // namespace didactics
