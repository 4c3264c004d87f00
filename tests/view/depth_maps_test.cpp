// Depth maps on small rasters with hand-placed blobs, on the plain oracle and
// on the product's kernels alike.
#include "view/depth_maps.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "tests/view/plain_render.h"

namespace didactics {
namespace {

// Fast lets the rasteriser take its widest lanes; FastFourLanes forces the four-lane kernels, so
// both widths face the same expectations as the plain oracle.
enum class Path { Plain, Fast, FastFourLanes };

std::string PathName(const ::testing::TestParamInfo<Path>& info) {
    switch (info.param) {
        case Path::Plain:
            return "Plain";
        case Path::Fast:
            return "Fast";
        default:
            return "FastFourLanes";
    }
}

// Two maps of 128 x 128 pixels (a pixel is 1/64 wide) over the given blobs.
class DepthMapTest : public ::testing::TestWithParam<Path> {
protected:
    static constexpr int kSizeExp = 7, kSize = 128;

    DepthMapTest() {
        sun.SetResolution(kSizeExp);
        view.SetResolution(kSizeExp);
    }

    // The list is copied into the member first, because the maps keep a pointer to the blobs and
    // the argument is often a temporary. Clearing matters when a test calls this repeatedly: a
    // marker left by an earlier call is negative, and slicing skips such cells. The directions are
    // set before rasterising, which works from the blobs in each map's frame.
    void Rasterise(const std::vector<TBlob>& list, float p1 = 0.0f, float p2 = 0.0f) {
        blobs = list;
        sun.SetElements(blobs);
        view.SetElements(blobs);
        sun.Clear();
        view.ClearMarkers();
        sun.SetDirection(p1, p2);
        view.SetDirection(p1, p2);
        if (GetParam() == Path::Plain) {
            plain::Rasterise(sun);
            plain::Rasterise(view);
        } else {
            const LaneWidth lanes =
                GetParam() == Path::FastFourLanes ? LaneWidth::Four : LaneWidth::Widest;
            sun.Rasterise(lanes);
            view.Rasterise(lanes);
        }
    }

    int32_t Word(int column, int row) const { return sun.Cells[row * kSize + column]; }
    // Frame coordinate of a column or row: index 0 gives -1, 64 gives 0 and 127 gives 0.984375, so
    // +1 is never sampled.
    static float Sample(int index) { return static_cast<float>(index - kSize / 2) / (kSize / 2); }
    // Marker of the first slice level at or below z.
    static int32_t MarkerAtOrBelow(float z) {
        // Levels fall by 1/64 from 1, and slice k writes marker -(k + 1). For z = 0.2 the first
        // level not above it is 1 - 52/64 = 0.1875, which gives -53. The last of the 127 levels is
        // -0.96875; a z below that gives 0, the word of an unfound cell.
        float level = 1.0f;
        for (int k = 0; k < kSize - 1; ++k, level -= 2.0f / kSize) {
            if (level <= z) return -(k + 1);
        }
        return 0;
    }

    std::vector<TBlob> blobs;
    TFast_depth_1 sun;
    TFast_depth_2 view;
};

// The falloff 2t³ - 3t² + 1 is exactly 0.5 at t = 0.5, so a single blob reaches the threshold at
// half its radius.
TEST_P(DepthMapTest, LoneBlobShowsAsADiscOfHalfItsRadius) {
    const float r = 0.4f;
    Rasterise({{0.0f, 0.0f, 0.0f, r}});
    int found = 0;
    for (int row = 0; row < kSize; ++row) {
        for (int col = 0; col < kSize; ++col) {
            const float rho = std::hypot(Sample(col), Sample(row));
            const bool hit = Word(col, row) < 0;
            found += hit;
            // One pixel (2/128) on either side of the rim is left unjudged, since rounding decides
            // those cells.
            if (rho < r / 2 - 2.0f / kSize) {
                EXPECT_TRUE(hit) << col << "," << row;
            }
            if (rho > r / 2 + 2.0f / kSize) {
                EXPECT_FALSE(hit) << col << "," << row;
            }
            EXPECT_EQ(view.Cells[row * kSize + col].Marker, hit ? Word(col, row) : 0);
        }
    }
    // In pixels the disc's radius is 0.4 * 128 / 4 = 12.8, so about 515 cells are expected, give
    // or take 41.
    const double discPixels = 3.14159265 * (r * kSize / 4) * (r * kSize / 4);
    EXPECT_NEAR(found, discPixels, 0.08 * discPixels);
    // The top of the sphere of radius r/2: first level at or below Z + r/2.
    EXPECT_EQ(Word(kSize / 2, kSize / 2), MarkerAtOrBelow(r / 2));
}

TEST_P(DepthMapTest, SumOfExactlyHalfCountsAsFound) {
    // At level 0.25 the centre sample is r/2 from the centre: f = 0.5 exactly.
    Rasterise({{0.0f, 0.0f, 0.0f, 0.5f}});
    // Here t² = 0.25 and t = 0.5, so the sum is 0.25 * (1 - 3) + 1 = 0.5 with no rounding. Only a
    // sum below 0.5 stays partial, so this slice must claim the cell.
    EXPECT_EQ(Word(kSize / 2, kSize / 2), MarkerAtOrBelow(0.25f));
    // Pins the helper itself: 0.25 lies 48 steps of 1/64 below 1, so k is 48.
    EXPECT_EQ(MarkerAtOrBelow(0.25f), -49);
}

TEST_P(DepthMapTest, BlobsThatCannotBeDrawnLeaveTheMapUntouched) {
    // The tiny blob's edges, 64 ± 0.064, both round to 64, which leaves no columns. The blob at X
    // = 3 has both column edges clamped to 127, and the one at Y = -3 both row edges to 0. The two
    // displaced in Z do have rectangles, but no slice level falls between their bottom and top.
    const std::vector<TBlob> cases = {
        {0.0f, 0.0f, 0.0f, 0.001f},  // rectangle of zero width
        {0.0f, 0.0f, 1.5f, 0.4f},    // wholly above the top level
        {0.0f, 0.0f, -1.6f, 0.4f},   // wholly below the lowest level
        {3.0f, 0.0f, 0.0f, 0.4f},    // right of the raster
        {0.0f, -3.0f, 0.0f, 0.4f},   // below the raster
    };
    for (const TBlob& b : cases) {
        Rasterise({b});
        int touched = 0;
        for (int32_t word : sun.Cells) touched += word != 0;
        for (const TViewCell& cell : view.Cells) touched += cell.Marker != 0;
        EXPECT_EQ(touched, 0) << b.X << " " << b.Y << " " << b.Z << " " << b.Radius;
    }
    Rasterise({{3.0f, 0.0f, 0.0f, 0.4f}});
    EXPECT_EQ(sun.FrameBlobs[0].Cols, 0);
}

// A blob's rectangle excludes its upper edge, and that edge is clamped to 127, so even a blob
// covering the whole raster stops at index 126.
TEST_P(DepthMapTest, LastColumnAndRowAreNeverFound) {
    Rasterise({{0.0f, 0.0f, 0.0f, 3.0f}});
    for (int i = 0; i < kSize; ++i) {
        EXPECT_EQ(Word(kSize - 1, i), 0);
        EXPECT_EQ(Word(i, kSize - 1), 0);
    }
    EXPECT_LT(Word(0, 0), 0);
    EXPECT_LT(Word(kSize - 2, kSize - 2), 0);
}

TEST_P(DepthMapTest, ZeroAnglesFrameIsTheWorldFrame) {
    Rasterise({{-0.5f, 0.5f, 0.0f, 0.2f}});
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_EQ(sun.Matrix[i][j], i == j ? 1.0f : 0.0f);
    }
    const TFrameBlob& f = sun.FrameBlobs[0];
    EXPECT_EQ(f.X, -0.5f);
    EXPECT_EQ(f.Y, 0.5f);
    EXPECT_EQ(f.Z, 0.0f);
    // Column follows X and row follows Y, row 0 at Y = -1.
    EXPECT_LT(Word(32, 96), 0);
    // The mirrored cell must stay empty; swapped axes or a flipped row order would fill it.
    EXPECT_EQ(Word(96, 32), 0);
    const TViewCell& top = view.Cells[96 * kSize + 32];
    EXPECT_NEAR(top.Normal[2], 1.0f, 1e-6);
    EXPECT_NEAR(top.Position[0], -0.5f, 1e-6);
    EXPECT_NEAR(top.Position[1], 0.5f, 1e-6);
}

TEST_P(DepthMapTest, NormalsPointAwayFromTheBlob) {
    Rasterise({{0.0f, 0.0f, 0.0f, 0.5f}});
    // Column 76 is x = 12/64 = 0.1875 and row 52 is y = -0.1875, both inside the found disc of
    // radius 0.25.
    const TViewCell& east = view.Cells[64 * kSize + 76];
    const TViewCell& south = view.Cells[52 * kSize + 64];
    ASSERT_LT(east.Marker, 0);
    ASSERT_LT(south.Marker, 0);
    EXPECT_GT(east.Normal[0], 0.3f);
    EXPECT_NEAR(east.Normal[1], 0.0f, 1e-6);
    EXPECT_LT(south.Normal[1], -0.3f);
    for (const TViewCell* cell : {&east, &south}) {
        EXPECT_NEAR(std::hypot(cell->Normal[0], cell->Normal[1], cell->Normal[2]), 1.0, 1e-6);
    }
}

TEST_P(DepthMapTest, PositionRotatedBackGivesTheFramePoint) {
    std::vector<TBlob> grid;
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j)
            grid.push_back({0.2f * j - 0.4f, 0.2f * i - 0.4f, 0.03f * i, 0.15f});
    }
    Rasterise(grid, 0.7f, 0.9f);
    int hits = 0;
    for (int index = 0; index < kSize * kSize; ++index) {
        const TViewCell& cell = view.Cells[index];
        // Unfound cells have their position zeroed, so they hold no point to rotate back.
        if (cell.Marker >= 0) continue;
        ++hits;
        // The third coordinate undoes the marker numbering: -1 gives 65 - 1 = 64 steps of 1/64,
        // the top level 1, and -49 gives 0.25.
        const float frame[3] = {Sample(index % kSize), Sample(index / kSize),
                                static_cast<float>(cell.Marker + kSize / 2 + 1) / (kSize / 2)};
        for (int a = 0; a < 3; ++a) {
            const float back = view.Matrix[a][0] * cell.Position[0] +
                               view.Matrix[a][1] * cell.Position[1] +
                               view.Matrix[a][2] * cell.Position[2];
            ASSERT_NEAR(back, frame[a], 1e-5) << "cell " << index << " axis " << a;
        }
    }
    // Without enough hits the loop above could pass having checked almost nothing.
    EXPECT_GT(hits, 1000);
}

// The centre, -1 + 4/128 = -0.96875, is the level of the last slice, so no later slice resets the
// sums it leaves.
TEST_P(DepthMapTest, UnfoundViewCellsEndAtZeroWhileSunCellsKeepPartialSums) {
    // Centred on the lowest level: the last slice leaves partial sums in the
    // ring between r/2 and r.
    Rasterise({{0.0f, 0.0f, -1.0f + 4.0f / kSize, 0.5f}});
    int partial = 0;
    for (int index = 0; index < kSize * kSize; ++index) {
        const int32_t word = sun.Cells[index];
        const TViewCell& cell = view.Cells[index];
        // The sign tells the states apart: a positive word is the bit pattern of a partial sum, a
        // negative one is a marker, and zero means nothing was added.
        if (word > 0) {
            ++partial;
            const float sum = std::bit_cast<float>(word);
            EXPECT_GT(sum, 0.0f);
            EXPECT_LT(sum, 0.5f);
            EXPECT_EQ(cell.Marker, 0);
            EXPECT_EQ(cell.Normal[2], 0.0f);
        } else {
            EXPECT_EQ(cell.Marker, word);
        }
    }
    // The ring runs from 16 to 32 pixels, roughly 2400 cells, far above this floor.
    EXPECT_GT(partial, 100);
}

// Source is the caller's own pointer, so the vector must stay alive and must not reallocate while
// a map still reads through it.
TEST_P(DepthMapTest, MapsShareTheCallersBlobs) {
    Rasterise({{0.0f, 0.0f, 0.0f, 0.3f}});
    EXPECT_EQ(sun.Source, blobs.data());
    EXPECT_EQ(view.Source, blobs.data());
    EXPECT_EQ(sun.Count, 1);
    EXPECT_EQ(sun.Size, kSize);
    EXPECT_EQ(sun.Cells.size(), static_cast<size_t>(kSize * kSize));
}

INSTANTIATE_TEST_SUITE_P(Paths, DepthMapTest,
                         ::testing::Values(Path::Plain, Path::Fast, Path::FastFourLanes), PathName);

TEST(DepthMap, SunIntensityAndDirection) {
    TFast_depth_1 sun;
    sun.SetResolution(9);
    sun.SetCapacity(900);
    EXPECT_EQ(sun.Count, 900);
    sun.SetIntensity(1.0f);
    EXPECT_EQ(sun.Intensity, 32767.0f);
    sun.SetDirection(0.3f, 0.8f);
    // The sun's direction is the third row of its matrix, the axis along which frame Z is
    // measured; plain::ShadeAll rotates this vector into the view frame to light the normals.
    for (int j = 0; j < 3; ++j) EXPECT_EQ(sun.SunDirection[j], sun.Matrix[2][j]);
    EXPECT_NEAR(sun.SunDirection[2], std::cos(0.8), 1e-7);
}

}  // namespace
}  // namespace didactics
