// The scene's draw functions on a real context: each leaves the OpenGL state
// its header promises, whichever blending the driver offers.
#include "geom/geom_scene_draw.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QTest>
#include <array>
#include <functional>
#include <ostream>
#include <string>

#include "geom/geom_window.h"
#include "geom/plane_draw.h"
#include "gl/blend.h"
#include "gl/gl_util.h"
#include "gl/ogl_panel.h"
#include "tests/support/gui_test_support.h"

namespace didactics {
namespace {

// The state a draw function could disturb.
struct GlState {
    std::array<GLfloat, 16> projection{}, modelView{};
    GLint projectionDepth = 0, modelViewDepth = 0, matrixMode = 0;
    GLfloat lineWidth = 0;
    std::array<GLfloat, 4> colour{};
    GLint equation = 0, source = 0, destination = 0, texture = 0, depthFunc = 0;
    GLboolean blend = 0, depthTest = 0, texture2D = 0, lighting = 0, depthMask = 0;
    std::array<GLboolean, 4> colourMask{};
    bool operator==(const GlState&) const = default;
};

void PrintTo(const GlState& s, std::ostream* os) {
    *os << "line width " << s.lineWidth << ", colour " << s.colour[0] << " " << s.colour[1] << " "
        << s.colour[2] << ", equation 0x" << std::hex << s.equation << std::dec << ", function "
        << s.source << "/" << s.destination << ", depths " << s.projectionDepth << "/"
        << s.modelViewDepth << ", mode " << s.matrixMode << ", modelview[12] " << s.modelView[12]
        << ", projection[0] " << s.projection[0] << ", blend " << int(s.blend) << ", depth test "
        << int(s.depthTest) << ", texture " << int(s.texture2D) << "/" << s.texture << ", lighting "
        << int(s.lighting) << ", depth mask " << int(s.depthMask) << ", alpha mask "
        << int(s.colourMask[3]);
}

GlState ReadState() {
    GlState s;
    glGetFloatv(GL_PROJECTION_MATRIX, s.projection.data());
    glGetFloatv(GL_MODELVIEW_MATRIX, s.modelView.data());
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &s.projectionDepth);
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &s.modelViewDepth);
    glGetIntegerv(GL_MATRIX_MODE, &s.matrixMode);
    glGetFloatv(GL_LINE_WIDTH, &s.lineWidth);
    glGetFloatv(GL_CURRENT_COLOR, s.colour.data());
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &s.equation);
    glGetIntegerv(GL_BLEND_SRC_RGB, &s.source);
    glGetIntegerv(GL_BLEND_DST_RGB, &s.destination);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &s.texture);
    glGetIntegerv(GL_DEPTH_FUNC, &s.depthFunc);
    s.blend = glIsEnabled(GL_BLEND);
    s.depthTest = glIsEnabled(GL_DEPTH_TEST);
    s.texture2D = glIsEnabled(GL_TEXTURE_2D);
    s.lighting = glIsEnabled(GL_LIGHTING);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &s.depthMask);
    glGetBooleanv(GL_COLOR_WRITEMASK, s.colourMask.data());
    return s;
}

// Unusual values everywhere, so that a function that sets a default on its
// way out instead of restoring what it found is caught too.
void SetUnusualState(gl::BlendEquationProc equation) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 3, -1, 4, 1, 9);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.25f, -0.5f, -3.0f);
    glRotatef(20.0f, 1.0f, 0.0f, 0.0f);
    glLineWidth(1.5f);
    glColor4f(0.2f, 0.4f, 0.6f, 0.8f);
    if (equation) equation(GL_MAX);
    glBlendFunc(GL_SRC_ALPHA, GL_DST_COLOR);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

struct DrawCase {
    const char* name;
    std::function<void(TKier_geom&, const gl::Blending&)> draw;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneDrawState : public ::testing::TestWithParam<std::tuple<DrawCase, bool>> {};

TEST_P(SceneDrawState, LeavesTheStateItFound) {
    const auto& [drawCase, withEquation] = GetParam();
    TKier_geom window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !window.OGLPanel1->FirstPaint; }));
    TOGLPanel::MakeSharedContextCurrent();
    CompileHalfLists(*window.Plane, window.HalfListA, window.HalfListB, 0.6f, 0.8f);
    window.Model.History.fill(0.2f);
    window.Model.Profile.fill(0.1f);

    window.OGLPanel1->makeCurrent();
    const gl::BlendEquationProc equation = withEquation ? window.BlendEquation : nullptr;
    if (withEquation) {
        ASSERT_NE(equation, nullptr);
    }
    gl::ReportErrors("before the test");
    SetUnusualState(window.BlendEquation);
    const GlState before = ReadState();
    drawCase.draw(window, gl::Blending(equation));
    const GlState after = ReadState();
    EXPECT_EQ(gl::ReportErrors("in the draw function"), 0);
    window.OGLPanel1->doneCurrent();
    EXPECT_EQ(after, before);
}

const DrawCase kDrawCases[] = {
    {"plane_whole",
     [](TKier_geom& w, const gl::Blending&) {
         DrawPlane({w.SurfaceList, w.HalfListA, w.HalfListB}, false, 0.0f, 1.0f, 0.0f);
     }},
    {"plane_split",
     [](TKier_geom& w, const gl::Blending&) {
         DrawPlane({w.SurfaceList, w.HalfListA, w.HalfListB}, true, 4.0f, 0.6f, 0.8f);
     }},
    {"range_band", [](TKier_geom&, const gl::Blending&) { DrawRangeBand(0.1f, 0.4f); }},
    {"ground_shadow", [](TKier_geom&, const gl::Blending& b) { DrawGroundShadow(b); }},
    {"cut_plane", [](TKier_geom&, const gl::Blending& b) { DrawCutPlane(b, 0.6f, 0.8f); }},
    {"profile",
     [](TKier_geom& w, const gl::Blending&) { DrawProfile(w.Model.Profile, 0.6f, 0.8f); }},
    {"mean_and_roughness",
     [](TKier_geom&, const gl::Blending&) { DrawMeanAndRoughness(0.1f, 0.2f, 0.6f, 0.8f); }},
    {"roughness_ring",
     [](TKier_geom& w, const gl::Blending&) { DrawRoughnessRing(w.Model.History); }},
    {"legend", [](TKier_geom& w, const gl::Blending& b) { DrawLegend(b, 1.4f, w.LabelTexture); }},
};

INSTANTIATE_TEST_SUITE_P(Elements, SceneDrawState,
                         ::testing::Combine(::testing::ValuesIn(kDrawCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_subtracting" : "_multiplying");
                         });

}  // namespace
}  // namespace didactics
