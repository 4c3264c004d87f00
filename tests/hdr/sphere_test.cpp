/*
 * Builds TSphere meshes and pins down what they hold: crossings on the grid's edges, a direction
 * for each crossing, and triangles made of copied crossings. Size 13 is the main example, with its
 * counts written in as literals, so a change to the grid or the case table shows as a changed
 * number. Crossings[n] and Directions[n] belong to the same point, and three entries in a row of
 * Triangles form one triangle. Later tests tie the code of a cube to the number of triangles the
 * case table gives it.
 */
#include "hdr/sphere.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

#include "common/angles.h"

using didactics::SphereVertex;
using didactics::TSphere;

namespace {

// Compares bits, not values, over the first three floats, so 0.0 and -0.0 count as different. W is
// left out, and the tests check it on its own.
bool SameBits(const SphereVertex& a, const SphereVertex& b) {
    return std::memcmp(&a, &b, 3 * sizeof(float)) == 0;
}

TEST(Sphere, Size13CrossingsSplitByEdgeAxis) {
    const TSphere sphere(13, true);
    ASSERT_EQ(sphere.CrossingCount, 297);
    ASSERT_EQ(sphere.Crossings.size(), 297u);
    ASSERT_EQ(sphere.Directions.size(), 297u);
    // Along an x-edge only X differs from the grid point it starts at, and so
    // on: count the crossings by which coordinate left the grid.
    const float s = static_cast<float>(2.0 / 12);
    // The grid reaches s beyond the sphere at either end: s = 1/6 gives points from -1.1667 to
    // 1.1667, 2.3333 / 12 = 0.19444 apart, with point 6 at 0.
    const double h = 2.0 * s + 2.0;
    const auto onGrid = [&](float c, bool down) {
        for (int i = 0; i < 13; ++i) {
            const float g = down ? static_cast<float>((1.0 + s) - h * i / 12)
                                 : static_cast<float>((-1.0 - s) + h * i / 12);
            // Exact equality works only while this expression rounds as the mesh's own does;
            // rearranging either one would make grid coordinates look like crossings.
            if (g == c) return true;
        }
        return false;
    };
    int xEdges = 0, yEdges = 0, zEdges = 0;
    for (const SphereVertex& c : sphere.Crossings) {
        if (!onGrid(c.X, false))
            ++xEdges;
        else if (!onGrid(c.Y, false))
            ++yEdges;
        else
            ++zEdges;
    }
    EXPECT_EQ(xEdges, 100);
    EXPECT_EQ(yEdges, 100);
    EXPECT_EQ(zEdges, 97);
}

TEST(Sphere, Size13Directions) {
    const TSphere sphere(13, true);
    int onZAxis = 0;
    float maxZenith = 0.0f;
    int belowEquator = 0;
    for (int n = 0; n < sphere.CrossingCount; ++n) {
        const auto& c = sphere.Crossings[n];
        const auto& d = sphere.Directions[n];
        if (c.X == 0.0f && c.Y == 0.0f) {
            ++onZAxis;
            // On the axis the azimuth is undefined and atan2(0, 0) would give 0. The mesh holds
            // pi/2 there instead, together with a sine of 0 that does not follow from it.
            EXPECT_FLOAT_EQ(d.Azimuth, static_cast<float>(std::numbers::pi / 2));
            EXPECT_EQ(d.AzimuthSine, 0.0f);
        }
        maxZenith = std::max(maxZenith, d.Zenith);
        if (c.Z < 0.0f) ++belowEquator;
        EXPECT_EQ(d.Spare, 0.0f);
        EXPECT_EQ(c.W, 0.0f);
    }
    EXPECT_EQ(onZAxis, 1);
    EXPECT_EQ(belowEquator, 8);
    // The crossings under the equator reach about 5 degrees below it, so code that uses Zenith
    // must accept values a little over 90.
    EXPECT_NEAR(didactics::Degrees(maxZenith), 95.03, 0.01);

    // The first crossing: on the x-edge from (0, 5, 6) to (1, 5, 6).
    const auto& first = sphere.Crossings[0];
    // Y is grid point 5: -1.16667 + 5 * 0.19444 = -7/36. The azimuth is atan2(Y, X) =
    // atan2(-0.19444, -0.98100) = -2.94592, negative because Y is.
    EXPECT_NEAR(first.X, -0.98100, 1e-5);
    EXPECT_FLOAT_EQ(first.Y, static_cast<float>(-7.0 / 36.0));
    EXPECT_EQ(first.Z, 0.0f);
    EXPECT_FLOAT_EQ(sphere.Directions[0].Zenith, static_cast<float>(std::numbers::pi / 2));
    EXPECT_NEAR(sphere.Directions[0].Azimuth, -2.94592, 1e-5);
}

TEST(Sphere, Size13TrianglesAreCopiesOfCrossings) {
    const TSphere sphere(13, true);
    // 532 triangles take 1596 vertices from only 297 crossings, since neighbouring triangles
    // repeat the points they share.
    ASSERT_EQ(sphere.Triangles.size(), 532u * 3);
    for (const SphereVertex& v : sphere.Triangles) {
        bool found = false;
        for (const SphereVertex& c : sphere.Crossings) found = found || SameBits(v, c);
        ASSERT_TRUE(found) << v.X << " " << v.Y << " " << v.Z;
        EXPECT_EQ(v.W, 0.0f);
    }
}

TEST(Sphere, WithoutTrianglesTheSameCrossings) {
    const TSphere with(13, true), without(13, false);
    EXPECT_TRUE(without.Triangles.empty());
    ASSERT_EQ(without.CrossingCount, with.CrossingCount);
    for (int n = 0; n < with.CrossingCount; ++n) {
        EXPECT_TRUE(SameBits(with.Crossings[n], without.Crossings[n]));
        EXPECT_EQ(with.Directions[n].Azimuth, without.Directions[n].Azimuth);
        EXPECT_EQ(with.Directions[n].Zenith, without.Directions[n].Zenith);
    }
}

TEST(Sphere, CaseTableCounts) {
    struct Case {
        int code, triangles;
    };
    // Besides 0 and 255, the codes 125, 190, 215 and 235 give no triangles; they are the ones the
    // size-3 mesh produces.
    const Case cases[] = {{0, 0},   {255, 0}, {128, 1}, {145, 3}, {114, 4}, {119, 2},
                          {136, 2}, {240, 2}, {125, 0}, {190, 0}, {215, 0}, {235, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(TSphere::CaseTriangleCount(c.code), c.triangles) << c.code;
    }
}

TEST(Sphere, Code128CubeGivesOneTriangleOnItsThreeEdges) {
    // Find a cube of the size-13 mesh with code 128 and check its one triangle
    // lies on edges Z00, X00, Y00, in that order.
    const TSphere sphere(13, true);
    for (int i = 0; i < 12; ++i) {
        for (int j = 0; j < 12; ++j) {
            for (int k = 0; k < 6; ++k) {
                if (sphere.CubeCode(i, j, k) != 128) continue;
                const auto& p = sphere.At(i, j, k);
                // Triangles are emitted in cube order; find the one whose first
                // vertex is on the z-edge below (i, j, k).
                for (size_t t = 0; t + 2 < sphere.Triangles.size(); t += 3) {
                    const auto& a = sphere.Triangles[t];
                    const auto& b = sphere.Triangles[t + 1];
                    const auto& c = sphere.Triangles[t + 2];
                    // Each vertex shares two coordinates with the corner p, and the third tells
                    // its edge: a differs in Z, b in X, c in Y. The exact comparison relies on a
                    // crossing keeping the two fixed coordinates of its edge unchanged.
                    if (a.X == p.X && a.Y == p.Y && a.Z != p.Z && b.Y == p.Y && b.Z == p.Z &&
                        b.X != p.X && c.X == p.X && c.Z == p.Z && c.Y != p.Y) {
                        SUCCEED();
                        return;
                    }
                }
                FAIL() << "no Z00 X00 Y00 triangle for the code-128 cube";
            }
        }
    }
    GTEST_SKIP() << "no code-128 cube in the size-13 mesh";
}

TEST(Sphere, Size3CodesAddNoTriangles) {
    const TSphere sphere(3, true);
    std::set<int> codes;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) codes.insert(sphere.CubeCode(i, j, 0));
    }
    EXPECT_EQ(codes, (std::set<int>{125, 190, 215, 235}));
    EXPECT_TRUE(sphere.Triangles.empty());
}

TEST(Sphere, EveryUpperCubeCodeOfSizes4To40IsInTheTable) {
    for (int a : {4, 7, 13, 20, 40}) {
        const TSphere sphere(a, false);
        for (int i = 0; i + 1 < a; ++i) {
            for (int j = 0; j + 1 < a; ++j) {
                // Size 13 takes layers 0 to 5 of 12; size 4 takes layers 0 and 1 of 3, so the
                // middle layer is included.
                for (int k = 0; k < a / 2; ++k) {
                    const int code = sphere.CubeCode(i, j, k);
                    if (code == 0 || code == 255) continue;
                    EXPECT_GT(TSphere::CaseTriangleCount(code), 0)
                        << "size " << a << " code " << code;
                }
            }
        }
    }
}

}  // namespace
