// Shading of single hand-made view cells against a small sun map, and of
// whole renders, on the plain oracle and on the product alike.
#include "view/shading.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "tests/view/plain_render.h"
#include "view/render.h"

namespace didactics {
namespace {

enum class Path { Plain, Fast };

std::string PathName(const ::testing::TestParamInfo<Path>& info) {
    return info.param == Path::Plain ? "Plain" : "Fast";
}

void Shade(TFast_Calc& calc, Path path) {
    if (path == Path::Plain) {
        plain::ShadeAll(calc);
    } else {
        calc.ShadeAll();
    }
}

// One found view cell (index 0) in an 8 x 8 view seen from straight above,
// and an 8 x 8 sun map; h = 4 and the shadow tolerance is 3 + 3 slices.
class OnePointTest : public ::testing::TestWithParam<Path> {
protected:
    OnePointTest() : calc(1, 0, 3, 1.0f) {
        calc.View->SetDirection(0.0f, 0.0f);
        calc.View->ClearMarkers();
        calc.Suns[0]->Clear();
        calc.Suns[0]->SetIntensity(1.0f);
        SetSun(0.0f, 0.0f);
    }

    void SetSun(float p1, float p2) { calc.Suns[0]->SetDirection(p1, p2); }
    void SetPoint(float x, float y, float z, float nx = 0.0f, float ny = 0.0f, float nz = 1.0f) {
        TViewCell& cell = calc.View->Cells[0];
        cell.Marker = -1;
        cell.Position[0] = x;
        cell.Position[1] = y;
        cell.Position[2] = z;
        cell.Normal[0] = nx;
        cell.Normal[1] = ny;
        cell.Normal[2] = nz;
    }
    int32_t Brightness(float gloss) {
        calc.SetGloss(gloss);
        Shade(calc, GetParam());
        return calc.View->Cells[0].Brightness;
    }
    // The overhead sun's map cell that the point (0, 0, z) projects into.
    int32_t& CentreSunCell() { return calc.Suns[0]->Cells[4 * 8 + 4]; }

    TFast_Calc calc;
};

TEST_P(OnePointTest, FlatMaskGivesFullIntensityToLitPoints) {
    SetPoint(0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);  // normal away from the sun
    EXPECT_EQ(Brightness(0.0f), 32767);
}

TEST_P(OnePointTest, ShadowToleranceBelowTheFirstSurface) {
    // A marker of slice 0 (level 1): lit down to 1 - 6 slice widths = -0.5.
    CentreSunCell() = -1;
    const struct {
        float z;
        int32_t expected;
    } cases[] = {{1.0f, 32767}, {-0.5f, 32767}, {-0.5625f, 0}, {-0.9f, 0}};
    for (const auto& c : cases) {
        SetPoint(0.0f, 0.0f, c.z);
        EXPECT_EQ(Brightness(0.0f), c.expected) << "z " << c.z;
    }
}

TEST_P(OnePointTest, EmptySunCellLightsOnlyPointsNearTheTop) {
    // 0 in the sun cell: lit when z·h >= h - s - 2, i.e. z >= -0.25.
    SetPoint(0.0f, 0.0f, -0.25f);
    EXPECT_EQ(Brightness(0.0f), 32767);
    SetPoint(0.0f, 0.0f, -0.3f);
    EXPECT_EQ(Brightness(0.0f), 0);
}

TEST_P(OnePointTest, PartialSumInTheSunCellShadows) {
    CentreSunCell() = std::bit_cast<int32_t>(0.3f);
    SetPoint(0.0f, 0.0f, 1.0f);
    EXPECT_EQ(Brightness(0.0f), 0);
}

TEST_P(OnePointTest, ProjectionOutsideTheSunMapAddsNothing) {
    // Column x·4 + 4 rounded half to even must lie in 0 .. 7.
    const struct {
        float x, y;
        int32_t expected;
    } cases[] = {
        {-1.2f, 0.0f, 0},        // -0.8 -> -1
        {-1.125f, 0.0f, 32767},  // -0.5 -> -0, column 0
        {0.85f, 0.0f, 32767},    // 7.4 -> 7
        {0.875f, 0.0f, 0},       // 7.5 -> 8
        {0.625f, 0.0f, 32767},   // 6.5 -> 6
        {0.0f, 0.9f, 0},         // row 7.6 -> 8
        {0.0f, -1.1f, 32767},    // row -0.4 -> -0
        {5.0f, 5.0f, 0},
    };
    for (const auto& c : cases) {
        SetPoint(c.x, c.y, 0.0f);
        EXPECT_EQ(Brightness(0.0f), c.expected) << c.x << ", " << c.y;
    }
}

TEST_P(OnePointTest, HalfwayBrightnessRoundsToEven) {
    SetPoint(0.0f, 0.0f, 0.0f);
    const struct {
        float intensity;
        int32_t expected;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {2.75f, 3}};
    for (const auto& c : cases) {
        calc.Suns[0]->Intensity = c.intensity;
        EXPECT_EQ(Brightness(0.0f), c.expected) << c.intensity;
    }
}

TEST_P(OnePointTest, MirrorTowardsTheViewerGivesFullIntensityAtGlossOne) {
    for (const float zenithDeg : {10.0f, 35.0f, 60.0f, 80.0f}) {
        const float p2 = zenithDeg * std::numbers::pi_v<float> / 180.0f;
        SetSun(0.4f, p2);
        // Half-way vector between the sun and the viewer (+Z).
        const float* l = calc.Suns[0]->SunDirection;
        const float n[3] = {l[0], l[1], l[2] + 1.0f};
        const float length = std::hypot(n[0], n[1], n[2]);
        // Lit whatever the sun map: the point sits on the sun's top level.
        const auto& R = calc.Suns[0]->Matrix;
        const float top[3] = {R[2][0], R[2][1], R[2][2]};
        SetPoint(top[0], top[1], top[2], n[0] / length, n[1] / length, n[2] / length);
        EXPECT_EQ(Brightness(1.0f), 32767) << zenithDeg;
    }
}

TEST_P(OnePointTest, GlossOneAtGrazingSunGivesTheHighlightOnly) {
    SetPoint(0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f);
    SetSun(0.0f, std::numbers::pi_v<float>);  // from straight below: mirror image is +Z
    EXPECT_EQ(Brightness(1.0f), 32767);
    SetSun(0.0f, 0.0f);  // from above: mirror image is -Z, no highlight
    EXPECT_EQ(Brightness(1.0f), 0);
}

TEST_P(OnePointTest, PureHighlightFallsToZeroBeyondThirtyDegrees) {
    // Normal straight up: the mirror image of the sun lies at the sun's own
    // zenith angle from the viewer, and the lobe there is cos 3θ.
    const struct {
        float zenithDeg;
        bool lit;
    } cases[] = {{5.0f, true}, {15.0f, true}, {25.0f, true}, {31.0f, false}, {60.0f, false}};
    for (const auto& c : cases) {
        SetSun(0.0f, c.zenithDeg * std::numbers::pi_v<float> / 180.0f);
        SetPoint(0.0f, 0.0f, 0.0f);
        const int32_t b = Brightness(2.0f);
        if (c.lit) {
            const double expected = 32767 * std::cos(3 * c.zenithDeg * std::numbers::pi / 180);
            EXPECT_NEAR(b, expected, 2.0) << c.zenithDeg;
        } else {
            EXPECT_EQ(b, 0) << c.zenithDeg;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, OnePointTest, ::testing::Values(Path::Plain, Path::Fast), PathName);

// Whole renders at 256 x 256 with the product's fast path.
class RenderShadingTest : public ::testing::Test {
protected:
    void Render(const TRenderSettings& settings, float gloss) {
        model->Prepare(settings);
        model->Calc.SetGloss(gloss);
        model->Run();
    }
    std::unique_ptr<TViewRender> model = std::make_unique<TViewRender>(8);
};

TEST_F(RenderShadingTest, SunAtTheViewCastsNoShadows) {
    Render(TRenderSettings{}, 0.0f);
    int found = 0;
    for (const TViewCell& cell : model->Calc.View->Cells) {
        if (cell.Marker >= 0) continue;
        ++found;
        ASSERT_EQ(cell.Brightness, 32767);
    }
    EXPECT_GT(found, 5000);
}

TEST_F(RenderShadingTest, SteepSunGivesLitAndShadowedPointsOnly) {
    Render(TRenderSettings{0.6, 1.0, 0.8, 75, 200, 30, 10}, 0.0f);
    std::set<int32_t> values;
    for (const TViewCell& cell : model->Calc.View->Cells) {
        if (cell.Marker < 0) values.insert(cell.Brightness);
    }
    EXPECT_EQ(values, (std::set<int32_t>{0, 32767}));
}

TEST_F(RenderShadingTest, ShadingTwiceGivesTheSame) {
    Render(TRenderSettings{}, 1.0f);
    const auto first = model->Calc.View->Cells;
    model->Calc.ShadeAll();
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(model->Calc.View->Cells[i].Brightness, first[i].Brightness) << i;
    }
}

TEST_F(RenderShadingTest, BothFormulasAgreeAtGlossOne) {
    Render(TRenderSettings{0.6, 1.0, 0.8, 50, 120, 30, 10}, 1.0f);
    TFast_depth_2& view = *model->Calc.View;
    model->Calc.ShadeAll();
    const auto matte = view.Cells;
    view.ClearBrightness();
    model->Calc.ShadeGlossy(0);
    int lit = 0;
    for (size_t i = 0; i < matte.size(); ++i) {
        ASSERT_NEAR(view.Cells[i].Brightness, matte[i].Brightness, 1) << i;
        lit += matte[i].Brightness > 0;
    }
    EXPECT_GT(lit, 1000);
}

}  // namespace
}  // namespace didactics
