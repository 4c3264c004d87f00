// The scene's draw functions on a real context: each leaves the OpenGL state
// its header promises, whichever blending the driver offers.
#include "geom/geom_scene_draw.h"

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "relief/plane_draw.h"
#include "tests/support/gl_state.h"
#include "tests/support/gui_test_support.h"

namespace didactics {
namespace {

using testing_support::DrawCase;

// One window for the whole table (made by the suite), with the half lists
// compiled and a profile and history to draw.
std::unique_ptr<TKier_geom> gWindow;

// Valid only between SetUpTestSuite and TearDownTestSuite, since outside them gWindow is null.
TKier_geom& Window() {
    return *gWindow;
}

PlaneLists Lists() {
    const GeometricSceneGl& gl = Window().SceneGl;
    return {gl.SurfaceList(), gl.HalfListA(), gl.HalfListB()};
}

const DrawCase kDrawCases[] = {
    {"plane_whole", [](const gl::Blending&) { DrawPlane(Lists(), false, 0.0f, 1.0f, 0.0f); }},
    {"plane_split", [](const gl::Blending&) { DrawPlane(Lists(), true, 4.0f, 0.6f, 0.8f); }},
    {"range_band", [](const gl::Blending&) { DrawRangeBand(0.1f, 0.4f); }},
    {"ground_shadow", [](const gl::Blending& b) { DrawGroundShadow(b); }},
    {"cut_plane", [](const gl::Blending& b) { DrawCutPlane(b, 0.6f, 0.8f); }},
    {"profile", [](const gl::Blending&) { DrawProfile(Window().Model.Profile, 0.6f, 0.8f); }},
    {"mean_and_roughness",
     [](const gl::Blending&) { DrawMeanAndRoughness(0.1f, 0.2f, 0.6f, 0.8f); }},
    {"roughness_ring", [](const gl::Blending&) { DrawRoughnessRing(Window().Model.History); }},
    {"legend",
     [](const gl::Blending& b) {
         DrawLegend(b, GeometricLegendCamera(1.4f), Window().SceneGl.LabelTexture());
     }},
    {"reference_profile",
     [](const gl::Blending&) {
         DrawProfile(Window().Model.Profile, 0.6f, 0.8f, kReferenceColour);
     }},
    {"reference_legend",
     [](const gl::Blending& b) {
         DrawReferenceLegend(b, GeometricLegendCamera(1.4f), Window().SceneGl.LabelTexture());
     }},
};

class SceneDrawState : public ::testing::TestWithParam<testing_support::DrawStateParam> {
public:
    static void SetUpTestSuite() {
        gWindow = std::make_unique<TKier_geom>();
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(*gWindow, gWindow->OGLPanel1));
        // The split's lists, cut along (0.6, 0.8).
        gWindow->Model.CutCos = 0.6f;
        gWindow->Model.CutSin = 0.8f;
        QTest::keyClick(gWindow.get(), Qt::Key_Space);
        gWindow->Model.History.fill(0.2f);
        gWindow->Model.Profile.fill(0.1f);
    }
    static void TearDownTestSuite() { gWindow.reset(); }
};

// The parameter pairs a draw case with a flag that is handed on to ExpectStateKept, which does the
// checking on the window's own panel.
TEST_P(SceneDrawState, LeavesTheStateItFound) {
    const auto& [drawCase, withEquation] = GetParam();
    testing_support::ExpectStateKept(Window().OGLPanel1, drawCase, withEquation);
}

INSTANTIATE_TEST_SUITE_P(Elements, SceneDrawState, testing_support::DrawStateCases(kDrawCases),
                         testing_support::DrawStateName);

}  // namespace
}  // namespace didactics
