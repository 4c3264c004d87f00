/*
 * Checks a 128 x 128 vertex mesh: its starting positions, the normal and two tangents computed at
 * its vertices, and which vertices are sent for the whole disc or a half. Construction fills
 * positions and frames; after changing heights a test must call ComputeFrames before it looks at
 * the frames again. OracleFrames recomputes them on a copy with plain scalar code, and
 * ExpectFramesBitIdentical compares the two. Position.w carries the distance from the centre,
 * which the disc tests rely on. Building a plane also draws from the shared random generator.
 */
#include "relief/plane_mesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/random.h"

namespace didactics {
namespace {

// The plain one-vertex-at-a-time frame computation: the oracle that the SIMD
// path must match bit for bit.
Vec4f Sub(const Vec4f& a, const Vec4f& b) {
    // w is set to 0 because in a position it holds a radius, not a coordinate to subtract.
    return {a.x - b.x, a.y - b.y, a.z - b.z, 0.0f};
}
float Dot(const Vec4f& a, const Vec4f& b) {
    // Summed from left to right. Float addition depends on its order, so regrouping the terms
    // could change the last bit and break the bit comparison.
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec4f Scale(const Vec4f& v, float s) {
    return {v.x * s, v.y * s, v.z * s, 0.0f};
}
Vec4f Unit(const Vec4f& v) {
    // Multiplying by the reciprocal can round differently from dividing each component, so the bit
    // comparison depends on this form. A zero vector gives NaN, so the edges passed in must have
    // some length.
    return Scale(v, 1.0f / std::sqrt(Dot(v, v)));
}

// Overwrites the frames of rows 0 to 126 and columns 0 to 125, using the next vertex along each
// index. Row 127 has no next row; column 126 is left out as well, the same range that
// ExpectFramesBitIdentical compares.
void OracleFrames(Tnapis& plane) {
    for (int i = 0; i < 127; ++i) {
        for (int j = 0; j < 126; ++j) {
            const Vec4f e1 = Sub(plane.At(i, j + 1).Position, plane.At(i, j).Position);
            const Vec4f e2 = Sub(plane.At(i + 1, j).Position, plane.At(i, j).Position);
            // e2 runs towards +x and e1 towards +y, so taking e2 x e1 in this order makes the
            // normal point up: on a flat grid with spacing h its z is h * h before scaling.
            const Vec4f n = Unit({e2.y * e1.z - e2.z * e1.y, e2.z * e1.x - e2.x * e1.z,
                                  e2.x * e1.y - e2.y * e1.x, 0.0f});
            const Vec4f tx = Unit(Sub(e2, Scale(n, Dot(n, e2))));
            const Vec4f e1InPlane = Sub(e1, Scale(n, Dot(n, e1)));
            // The part along n is removed first and then the part along tx, which leaves a vector
            // perpendicular to both.
            const Vec4f ty = Unit(Sub(e1InPlane, Scale(tx, Dot(tx, e1InPlane))));
            plane.At(i, j).Normal = n;
            plane.At(i, j).TangentX = tx;
            plane.At(i, j).TangentY = ty;
        }
    }
}

bool SameBits(float a, float b) {
    // Compared as bytes: 0.0 and -0.0 count as different and a NaN matches an identical NaN, both
    // unlike ==.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectFramesBitIdentical(const Tnapis& actual, const Tnapis& expected) {
    int mismatches = 0;
    for (int i = 0; i < 127; ++i) {
        for (int j = 0; j < 126; ++j) {
            const PlaneVertex& a = actual.At(i, j);
            const PlaneVertex& e = expected.At(i, j);
            for (auto field :
                 {&PlaneVertex::TangentX, &PlaneVertex::TangentY, &PlaneVertex::Normal}) {
                const Vec4f& va = a.*field;
                const Vec4f& ve = e.*field;
                if (!SameBits(va.x, ve.x) || !SameBits(va.y, ve.y) || !SameBits(va.z, ve.z)) {
                    // Mismatches are counted per field, so one vertex can add three. The first
                    // four are reported, where a general failure could give 127 * 126 * 3 = 48006
                    // messages.
                    if (++mismatches < 5)
                        ADD_FAILURE() << "frame differs at (" << i << ", " << j << ")";
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(PlaneMesh, PositionsFollowTheGridAndTheStartingRipple) {
    const Tnapis plane;
    ASSERT_EQ(plane.Vertices.size(), 16384u);
    for (int i : {0, 1, 63, 64, 126, 127}) {
        for (int j : {0, 5, 64, 127}) {
            const Vec4f& p = plane.At(i, j).Position;
            // Worked out in double and rounded once, which the exact comparison relies on. The
            // spacing is 10 / 127, about 0.0787, so i = 64 lies at about 0.0394.
            const float x = static_cast<float>(10.0 * i / 127 - 5.0);
            const float y = static_cast<float>(10.0 * j / 127 - 5.0);
            EXPECT_EQ(p.x, x);
            EXPECT_EQ(p.y, y);
            // The radius is taken from the already rounded x and y; using the unrounded
            // coordinates could miss w by a bit.
            const double r = std::sqrt(double(x) * x + double(y) * y);
            EXPECT_EQ(p.w, static_cast<float>(r));
            EXPECT_NEAR(p.z, 0.05 * std::fabs(std::sin(10.0 * x)) + 0.025 * std::cos(10.0 * r),
                        1e-7);
        }
    }
    // Record (i, j) is element i*128 + j: rows run along x.
    EXPECT_EQ(&plane.At(3, 7), &plane.Vertices[3 * 128 + 7]);
    EXPECT_LT(plane.At(0, 9).Position.x, plane.At(1, 9).Position.x);
    EXPECT_EQ(plane.At(0, 9).Position.x, -5.0f);
    EXPECT_EQ(plane.At(127, 9).Position.x, 5.0f);
}

TEST(PlaneMesh, FlatPlaneGivesUnitFrames) {
    for (const float height : {0.0f, -0.5f, 3.25f}) {
        Tnapis plane;
        // Frames depend on height differences alone, so the three heights must give the same
        // result.
        for (PlaneVertex& v : plane.Vertices) v.Position.z = height;
        plane.ComputeFrames();
        constexpr float kBound = 1.5f / 4096.0f;  // what any approximate reciprocal would allow
        for (int i = 0; i < 127; ++i) {
            for (int j = 0; j < 126; ++j) {
                const PlaneVertex& v = plane.At(i, j);
                ASSERT_NEAR(v.Normal.x, 0.0f, kBound);
                ASSERT_NEAR(v.Normal.y, 0.0f, kBound);
                ASSERT_NEAR(v.Normal.z, 1.0f, kBound);
                ASSERT_NEAR(v.TangentX.x, 1.0f, kBound);
                ASSERT_NEAR(v.TangentX.y, 0.0f, kBound);
                ASSERT_NEAR(v.TangentX.z, 0.0f, kBound);
                ASSERT_NEAR(v.TangentY.x, 0.0f, kBound);
                ASSERT_NEAR(v.TangentY.y, 1.0f, kBound);
                ASSERT_NEAR(v.TangentY.z, 0.0f, kBound);
            }
        }
    }
}

TEST(PlaneMesh, FramesOfATiltedPlaneAreOrthonormalAndPointUp) {
    Tnapis plane;
    // z = 0.5 x: rising along the rows; the normal leans back towards -x.
    for (PlaneVertex& v : plane.Vertices) v.Position.z = 0.5f * v.Position.x;
    plane.ComputeFrames();
    // The unscaled normal is (-0.5, 0, 1), of length sqrt(1.25) = 1.118, which gives about
    // (-0.447, 0, 0.894). The tangent (1, 0, 0.5) has the same length.
    const double norm = std::sqrt(1.25);
    for (int i : {0, 40, 126}) {
        for (int j : {0, 77, 125}) {
            const PlaneVertex& v = plane.At(i, j);
            EXPECT_NEAR(v.Normal.x, -0.5 / norm, 1e-5);
            EXPECT_NEAR(v.Normal.y, 0.0, 1e-5);
            EXPECT_NEAR(v.Normal.z, 1.0 / norm, 1e-5);
            EXPECT_NEAR(v.TangentX.x, 1.0 / norm, 1e-5);
            EXPECT_NEAR(v.TangentX.z, 0.5 / norm, 1e-5);
            EXPECT_NEAR(v.TangentY.y, 1.0, 1e-5);
            EXPECT_NEAR(Dot(v.Normal, v.TangentX), 0.0, 1e-6);
            EXPECT_NEAR(Dot(v.Normal, v.TangentY), 0.0, 1e-6);
            EXPECT_NEAR(Dot(v.TangentX, v.TangentY), 0.0, 1e-6);
        }
    }
}

TEST(PlaneMesh, FramesMatchThePlainOracleBitForBit) {
    // Several height fields: the starting ripple, steep random heights and a
    // field with exactly flat stretches.
    Tnapis ripple;
    // ComputeFrames is not called for this plane: the frames under test are those left by
    // construction. The oracle writes to a copy so that the originals remain for the comparison.
    Tnapis rippleOracle = ripple;
    OracleFrames(rippleOracle);
    ExpectFramesBitIdentical(ripple, rippleOracle);

    PseudoRandom heights;
    heights.SetSeed(12345);
    Tnapis rough;
    for (PlaneVertex& v : rough.Vertices)
        v.Position.z = static_cast<float>(heights.Uniform() * 4 - 2);
    rough.ComputeFrames();
    Tnapis roughOracle = rough;
    OracleFrames(roughOracle);
    ExpectFramesBitIdentical(rough, roughOracle);

    Tnapis steps;
    // x = 1.3 gives a height of 0.25 and x = -4.5 gives -1.25: the field is flat between whole
    // values of x and jumps by 0.25 across them.
    for (PlaneVertex& v : steps.Vertices) v.Position.z = std::floor(v.Position.x) * 0.25f;
    steps.ComputeFrames();
    Tnapis stepsOracle = steps;
    OracleFrames(stepsOracle);
    ExpectFramesBitIdentical(steps, stepsOracle);
}

TEST(PlaneMesh, ComputeFramesLeavesUndrawnRowAndColumnsAndPositionsAlone) {
    Tnapis plane;
    const Vec4f marker{7.0f, 8.0f, 9.0f, 10.0f};
    for (int k = 0; k < 128; ++k) {
        plane.At(127, k).Normal = marker;
        plane.At(k, 126).Normal = marker;
        plane.At(k, 127).TangentX = marker;
    }
    // Taken after the markers are set and before the call, so the byte comparison at the end
    // covers the positions, w included, across the whole mesh.
    const std::vector<PlaneVertex> before = plane.Vertices;
    plane.ComputeFrames();
    for (int k = 0; k < 128; ++k) {
        EXPECT_EQ(plane.At(127, k).Normal.x, 7.0f);
        EXPECT_EQ(plane.At(k, 126).Normal.y, 8.0f);
        EXPECT_EQ(plane.At(k, 127).TangentX.w, 10.0f);
    }
    for (size_t n = 0; n < before.size(); ++n) {
        ASSERT_EQ(std::memcmp(&before[n].Position, &plane.Vertices[n].Position, sizeof(Vec4f)), 0);
    }
}

TEST(PlaneMesh, BorderRowsAndColumnsLieOutsideTheDisc) {
    const Tnapis plane;
    for (int k = 0; k < 128; ++k) {
        for (const PlaneVertex* v :
             {&plane.At(0, k), &plane.At(127, k), &plane.At(k, 0), &plane.At(k, 127)}) {
            // The closest border vertices are the two beside the middle of an edge: sqrt(25 +
            // 0.0394 * 0.0394) is about 5.00016, just over the limit.
            EXPECT_GT(v->Position.w, 5.0f);
            for (PlanePart part : {PlanePart::Whole, PlanePart::HalfA, PlanePart::HalfB}) {
                EXPECT_FALSE(IsVertexSent(*v, part, 1.0f, 0.0f));
            }
        }
    }
    // Inside, the whole disc is what is sent: a vertex is sent exactly when r <= 5.
    int sent = 0;
    for (const PlaneVertex& v : plane.Vertices) {
        const bool inDisc = v.Position.w <= 5.0f;
        EXPECT_EQ(IsVertexSent(v, PlanePart::Whole, 1.0f, 0.0f), inDisc);
        sent += inDisc;
    }
    // pi r^2 / spacing^2 = pi * 25 / (10/127)^2, about 12668 vertices.
    EXPECT_NEAR(sent, 12668, 150);
}

TEST(PlaneMesh, TwoPlanesTakeOneDrawPerVertexEach) {
    PseudoRandom& shared = SharedRandom();
    shared.SetSeed(987654321u);
    PseudoRandom expected;
    expected.SetSeed(987654321u);
    // Two planes of 128 * 128 = 16384 vertices should take 32768 draws, so this generator is moved
    // on by the same number.
    for (int n = 0; n < 32768; ++n) expected.Uniform();

    {
        // The planes are gone before the seed is read, so a draw made while destroying them would
        // show up too.
        Tnapis first;
        Tnapis second;
    }
    EXPECT_EQ(shared.Seed(), expected.Seed());

    PseudoRandom withoutPlanes;
    withoutPlanes.SetSeed(987654321u);
    // Shows that the draws really changed the sequence. It has to follow the seed comparison,
    // because Uniform moves the shared generator on.
    EXPECT_NE(shared.Uniform(), withoutPlanes.Uniform());
}

// (dx, dy) points from a dividing line through the centre towards HalfA. The name becomes part of
// the test's name, so it must be unique and made of letters, digits or underscores.
struct HalfCase {
    float dx, dy;
    const char* name;
};

class PlaneHalves : public ::testing::TestWithParam<HalfCase> {};

TEST_P(PlaneHalves, HalvesCoverTheDiscAndMeetOnlyOnTheLine) {
    const auto [dx, dy, name] = GetParam();
    const Tnapis plane;
    for (const PlaneVertex& v : plane.Vertices) {
        const bool a = IsVertexSent(v, PlanePart::HalfA, dx, dy);
        const bool b = IsVertexSent(v, PlanePart::HalfB, dx, dy);
        const bool whole = IsVertexSent(v, PlanePart::Whole, dx, dy);
        // The sign tells the side of the line: for (1, 0) it is that of x. For (0, 0) the result
        // is 0 at each vertex, so both halves equal the whole disc.
        const float side = dx * v.Position.x + dy * v.Position.y;
        EXPECT_EQ(a || b, whole);
        EXPECT_EQ(a && b, whole && side == 0.0f);
        if (whole) {
            EXPECT_EQ(a, side >= 0.0f);
            EXPECT_EQ(b, side <= 0.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Directions, PlaneHalves,
                         ::testing::Values(HalfCase{1.0f, 0.0f, "x"}, HalfCase{0.0f, 1.0f, "y"},
                                           HalfCase{0.7071068f, 0.7071068f, "diagonal"},
                                           HalfCase{-0.5f, 0.8660254f, "120deg"},
                                           HalfCase{0.0f, 0.0f, "none"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlaneMesh, SplitAlongXPutsPositiveXInHalfAAndNegativeInHalfB) {
    const Tnapis plane;
    int inA = 0, inB = 0;
    for (const PlaneVertex& v : plane.Vertices) {
        if (v.Position.w > 5.0f) continue;
        // With 128 points across, indices 63 and 64 lie at about -0.039 and 0.039, so no vertex is
        // shared by the two halves here.
        ASSERT_NE(v.Position.x, 0.0f);  // no grid coordinate is 0
        EXPECT_EQ(IsVertexSent(v, PlanePart::HalfA, 1.0f, 0.0f), v.Position.x > 0.0f);
        EXPECT_EQ(IsVertexSent(v, PlanePart::HalfB, 1.0f, 0.0f), v.Position.x < 0.0f);
        inA += v.Position.x > 0.0f;
        inB += v.Position.x < 0.0f;
    }
    EXPECT_EQ(inA, inB);  // the grid is symmetric about x = 0
    // A vertex exactly on the dividing line belongs to both halves.
    PlaneVertex onLine;
    // w is set by hand and has to agree with the coordinates: sqrt(0 * 0 + 2 * 2) = 2.
    onLine.Position = {0.0f, 2.0f, 0.0f, 2.0f};
    EXPECT_TRUE(IsVertexSent(onLine, PlanePart::HalfA, 1.0f, 0.0f));
    EXPECT_TRUE(IsVertexSent(onLine, PlanePart::HalfB, 1.0f, 0.0f));
    // r = 5 exactly is inside.
    PlaneVertex onRim;
    onRim.Position = {5.0f, 0.0f, 0.0f, 5.0f};
    EXPECT_TRUE(IsVertexSent(onRim, PlanePart::Whole, 1.0f, 0.0f));
}

}  // namespace
}  // namespace didactics
