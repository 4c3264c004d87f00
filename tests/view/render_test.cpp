// The render operation of the View Editor as a whole: typed values of every
// kind, including infinite, NaN and huge ones, render to the end, and the
// fast and plain kernels agree on them; sizes beyond the model's caps are
// refused with the program's error.
#include "view/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "common/errors.h"
#include "tests/view/plain_render.h"

namespace didactics {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ExtremeCase {
    const char* name;
    TRenderSettings settings;
};

const ExtremeCase kExtremeCases[] = {
    // Values typed in the window that used to crash the render.
    {"HugeNegativeC", {0.1, 0.1, -1e39, 45, 45, 45, 45}},
    {"HugeAWithNegativeViewZenith", {1e39, 0.1, 0.1, 45, 45, -45, 45}},
    {"OppositeHugeAAndB", {1e20, -1e20, 0.1, 45, 45, 45, 45}},
    // Infinite and NaN values through the model's interface.
    {"InfiniteA", {kInf, 1.0, 0.1, 30, 200, 60, 10}},
    {"NegativeInfiniteB", {0.6, -kInf, 0.5, 45, 45, 45, 45}},
    {"NaNC", {0.6, 1.0, kNaN, 45, 45, 45, 45}},
    {"AllNaN", {kNaN, kNaN, kNaN, 90, 360, -90, 0}},
    // Finite but far past the map: blobs that cover it many times over.
    {"LargeFiniteA", {1e10, 1.0, 0.1, 45, 45, 45, 45}},
    {"LargestFloatA", {3.4e38, 1.0, 0.1, 0, 0, 0, 0}},
    {"LargeNegativeC", {0.6, 1.0, -1e12, 80, 300, 10, 90}},
    // Tiny values: subnormal radii and roughness.
    {"SubnormalC", {0.0, 0.0, 1e-44, 45, 45, 45, 45}},
    {"TinyNegativeA", {-1e-300, 1.0, 1e-300, -90, 0, 90, 360}},
    // Sliders at their ends.
    {"SlidersAtTheirEnds", {1.0, 0.0, 1.0, -90, 360, 90, 0}},
};

class ExtremeInputs : public ::testing::TestWithParam<ExtremeCase> {};

template <class T>
bool SameBits(const std::vector<T>& a, const std::vector<T>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

bool InertOrWithinExtent(const TFrameBlob& b) {
    const TFrameBlob inert{};
    if (std::memcmp(&b, &inert, sizeof b) == 0) return true;
    for (float v : {b.X, b.Y, b.Z, b.Radius}) {
        if (!(std::fabs(v) <= kMaxBlobExtent)) return false;
    }
    return b.Col0 >= 0 && b.Row0 >= 0 && b.Cols >= 0 && b.Rows >= 0;
}

TEST_P(ExtremeInputs, RenderFinishesAndFastMatchesPlain) {
    const ExtremeCase& c = GetParam();
    constexpr int kSizeExp = 6;
    auto fast = std::make_unique<TViewRender>(kSizeExp);
    auto plain = std::make_unique<TViewRender>(kSizeExp);
    fast->Prepare(c.settings);
    fast->Run();
    plain->Prepare(c.settings);
    plain->Run(plain::PlainKernels());

    for (const TDepthMapFrame* map :
         {static_cast<const TDepthMapFrame*>(fast->Calc.View.get()),
          static_cast<const TDepthMapFrame*>(fast->Calc.Suns[0].get())}) {
        for (const TFrameBlob& b : map->FrameBlobs) ASSERT_TRUE(InertOrWithinExtent(b));
        EXPECT_TRUE(SameBits(plain::FrameBlobs(*map, map->Source, map->Count), map->FrameBlobs));
    }
    EXPECT_TRUE(SameBits(fast->Calc.Suns[0]->Cells, plain->Calc.Suns[0]->Cells));
    EXPECT_TRUE(SameBits(fast->Calc.View->Cells, plain->Calc.View->Cells));
    // Every view cell reads as a grey level.
    for (const TViewCell& cell : fast->Calc.View->Cells) {
        const int grey = CellGrey(cell);
        ASSERT_TRUE(grey >= 0 && grey <= 255);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ExtremeInputs, ::testing::ValuesIn(kExtremeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExtremeInputs, BlobsWithNonFiniteCentresAreLeftOutOthersStay) {
    // One blob with an infinite centre among sound ones: the sound ones still
    // make the picture.
    TFast_depth_2 view;
    view.SetResolution(6);
    const std::vector<TBlob> blobs = {{0.0f, 0.0f, 0.0f, 0.5f},
                                      {std::numeric_limits<float>::infinity(), 0.0f, 0.0f, 0.5f},
                                      {0.2f, 0.0f, 0.0f, 1e30f}};
    view.SetElements(blobs);
    view.ClearMarkers();
    view.SetDirection(0.0f, 0.0f);
    EXPECT_GT(view.FrameBlobs[0].Cols, 0);
    const TFrameBlob inert{};
    EXPECT_EQ(std::memcmp(&view.FrameBlobs[1], &inert, sizeof inert), 0);
    EXPECT_EQ(std::memcmp(&view.FrameBlobs[2], &inert, sizeof inert), 0);
    view.Rasterise();
    EXPECT_LT(view.Cells[32 * 64 + 32].Marker, 0);
}

TEST(SizeCaps, OutOfRangeSizesAreRefusedWithTheProgramsError) {
    EXPECT_THROW(TJedPod(0), Error);
    EXPECT_THROW(TJedPod(-5), Error);
    EXPECT_THROW(TJedPod(kMaxUnitSide + 1), Error);
    EXPECT_THROW(TJedPod(1 << 30), Error);  // N² · 16 bytes would wrap
    EXPECT_NO_THROW(TJedPod(1));

    TJedPod unit(10);
    TMetaJed composite(10);
    composite.BasicUnit = &unit;
    for (int a : {0, -1, 205, 1 << 16, 1 << 30, std::numeric_limits<int>::max()}) {
        EXPECT_THROW(composite.Assemble(a), Error) << a;
    }
    EXPECT_NO_THROW(composite.Assemble(204));  // 204² · 100 blobs, under the cap
    EXPECT_EQ(composite.Blobs.size(), size_t{204} * 204 * 100);

    for (int s : {0, -1, kMaxSizeExp + 1, 31, 32, 64, 1 << 20}) {
        EXPECT_THROW(TFast_Calc(1, 900, s, 1.0f), Error) << s;
    }
    EXPECT_THROW(TFast_Calc(-1, 900, 5, 1.0f), Error);
    EXPECT_THROW(TFast_Calc(kMaxSuns + 1, 900, 5, 1.0f), Error);
    EXPECT_THROW(TFast_Calc(1, -1, 5, 1.0f), Error);
    EXPECT_THROW(TFast_Calc(1, kMaxBlobCount + 1, 5, 1.0f), Error);
    EXPECT_NO_THROW(TFast_Calc(1, 900, 1, 1.0f));
    EXPECT_THROW(TViewRender(0), Error);

    TFast_depth_1 sun;
    EXPECT_THROW(sun.SetResolution(31), Error);
    EXPECT_THROW(sun.SetResolution(-3), Error);
    const std::vector<TBlob> none;
    EXPECT_THROW(sun.SetElements(none.data(), -1), Error);
}

TEST(SizeCaps, RefusedSizesLeaveTheUnitAsItWas) {
    TJedPod unit(10);
    const std::vector<TBlob> grid = unit.Grid;
    EXPECT_THROW(unit.Generate(kMaxUnitSide + 1), Error);
    EXPECT_EQ(unit.N, 10);
    EXPECT_TRUE(SameBits(unit.Grid, grid));
}

TEST(MeanGrey, AveragesThePicturesGreysWithWhiteWhereNothingWasFound) {
    TFast_depth_2 view;
    EXPECT_EQ(MeanGrey(view), 0.0);  // no cells
    view.Cells.resize(4);
    for (TViewCell& cell : view.Cells) cell.Marker = 7;  // nothing found: white
    EXPECT_EQ(MeanGrey(view), 255.0);
    view.Cells[0] = {-1, {}, {}, 0};           // shadow: 0
    view.Cells[1] = {-1, {}, {}, 100 << 7};    // grey 100
    view.Cells[2] = {-1, {}, {}, (300 << 7)};  // brightness past white wraps as painted: 44
    EXPECT_EQ(MeanGrey(view), (0 + 100 + 44 + 255) / 4.0);
    EXPECT_EQ(MeanSurfaceGrey(view), (0 + 100 + 44) / 3.0);
    view.Cells.assign(2, {5, {}, {}, 0});
    EXPECT_EQ(MeanSurfaceGrey(view), 0.0);  // no surface found
}

}  // namespace
}  // namespace didactics
