// The product's fast render must give the plain oracle's bits: frame blobs,
// sun cell words, and every view cell (marker, normal, position, brightness).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/view/plain_render.h"
#include "view/render.h"

namespace didactics {
namespace {

struct Case {
    std::string name;
    TRenderSettings settings;
    float gloss;
    int sizeExp;
    bool expectShadows;  // with the sun away from the view, cast shadows must appear
};

std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

const Case kCases[] = {
    {"WindowDefaults", {}, kGloss, kPictureSizeExp, false},
    {"SteepSunCastsShadows", {0.6, 1.0, 0.8, 75, 200, 30, 10}, 1.0f, 9, true},
    {"LowSunGlossy", {0.3, 0.5, 0.2, 65, 100, 60, 300}, 1.5f, 9, true},
    {"TopViewMatte", {0.1, 0.1, 0.1, 0, 0, 0, 0}, 0.5f, 8, false},
    {"NegativeZenithsPureHighlight", {1.0, 0.0, 0.5, -60, 45, -30, 90}, 2.0f, 8, true},
    // Seen almost edge-on, far more blobs overlap each cell than in the other
    // cases, which takes the rasteriser's path for long blob lists.
    {"GrazingViewManyBlobsPerCell", {1.0, 1.0, 1.0, 40, 120, 80, 30}, 1.0f, 9, true},
};

class FastMatchesPlain : public ::testing::TestWithParam<Case> {};

template <class T>
size_t FirstDifference(const std::vector<T>& a, const std::vector<T>& b) {
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::memcmp(&a[i], &b[i], sizeof(T)) != 0) return i;
    }
    return a.size();
}

void ExpectFastMatchesPlain(const Case& c, LaneWidth lanes);

void Render(TViewRender& render, const Case& c, const TRenderKernels& kernels) {
    render.Prepare(c.settings);
    render.Calc.SetGloss(c.gloss);
    render.Run(kernels);
}

TEST_P(FastMatchesPlain, EveryCellBitIdentical) {
    ExpectFastMatchesPlain(GetParam(), LaneWidth::Widest);
}

// The rasteriser's narrow kernels, even where eight-lane ones are available.
TEST_P(FastMatchesPlain, EveryCellBitIdenticalWithFourLanes) {
    ExpectFastMatchesPlain(GetParam(), LaneWidth::Four);
}

void ExpectFastMatchesPlain(const Case& c, LaneWidth lanes) {
    auto plainModel = std::make_unique<TViewRender>(c.sizeExp);
    auto fastModel = std::make_unique<TViewRender>(c.sizeExp);
    Render(*plainModel, c, plain::PlainKernels());
    Render(*fastModel, c, FastKernels(lanes));
    const TFast_Calc& p = plainModel->Calc;
    const TFast_Calc& f = fastModel->Calc;

    for (const TDepthMapFrame* map : {static_cast<const TDepthMapFrame*>(f.View.get()),
                                      static_cast<const TDepthMapFrame*>(f.Suns[0].get())}) {
        const auto literal = plain::FrameBlobs(*map, map->Source, map->Count);
        ASSERT_EQ(FirstDifference(literal, map->FrameBlobs), literal.size());
    }
    EXPECT_EQ(p.Suns[0]->SliceMarker, f.Suns[0]->SliceMarker);
    EXPECT_EQ(p.View->SliceMarker, f.View->SliceMarker);

    const auto& sunP = p.Suns[0]->Cells;
    const auto& sunF = f.Suns[0]->Cells;
    const size_t sunAt = FirstDifference(sunP, sunF);
    EXPECT_EQ(sunAt, sunP.size()) << "sun cell " << sunAt << ": plain " << sunP[sunAt] << " fast "
                                  << sunF[sunAt];

    const auto& viewP = p.View->Cells;
    const auto& viewF = f.View->Cells;
    const size_t viewAt = FirstDifference(viewP, viewF);
    ASSERT_EQ(viewAt, viewP.size())
        << "view cell " << viewAt << ": marker " << viewP[viewAt].Marker << "/"
        << viewF[viewAt].Marker << " normal.x " << viewP[viewAt].Normal[0] << "/"
        << viewF[viewAt].Normal[0] << " brightness " << viewP[viewAt].Brightness << "/"
        << viewF[viewAt].Brightness;

    // The case exercises what it claims: plenty of surface, and shadows where
    // the sun is away from the view.
    int found = 0, shadowed = 0;
    for (const TViewCell& cell : viewF) {
        if (cell.Marker < 0) {
            ++found;
            if (cell.Brightness == 0) ++shadowed;
        }
    }
    const int cells = static_cast<int>(viewF.size());
    EXPECT_GT(found, cells / 20);
    if (c.expectShadows) {
        EXPECT_GT(shadowed, found / 50);
    }
}

INSTANTIATE_TEST_SUITE_P(Renders, FastMatchesPlain, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

TEST(FastRender, RepeatedRendersAreBitIdentical) {
    const TRenderSettings settings{0.6, 1.0, 0.8, 75, 200, 30, 10};
    auto first = std::make_unique<TViewRender>();
    auto second = std::make_unique<TViewRender>();
    first->Prepare(settings);
    first->Run();
    // A different render in between must leave nothing behind.
    second->Prepare(TRenderSettings{});
    second->Run();
    second->Prepare(settings);
    second->Run();
    EXPECT_EQ(FirstDifference(first->Composite.Blobs, second->Composite.Blobs),
              first->Composite.Blobs.size());
    EXPECT_EQ(first->Calc.Suns[0]->Cells, second->Calc.Suns[0]->Cells);
    EXPECT_EQ(FirstDifference(first->Calc.View->Cells, second->Calc.View->Cells),
              first->Calc.View->Cells.size());
}

}  // namespace
}  // namespace didactics
