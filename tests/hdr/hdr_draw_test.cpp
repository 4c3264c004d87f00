// The HDR window's draw functions on a real context: each leaves the OpenGL
// state as it found it, whichever blending the driver offers; and the numbers
// of the overlay.
#include "hdr/hdr_draw.h"

#include <gtest/gtest.h>

#include <GL/glu.h>

#include <clocale>
#include <cstring>
#include <memory>
#include <utility>

#include "gl/gl_util.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "shell/file_chooser.h"
#include "tests/support/gl_state.h"
#include "tests/support/gui_test_support.h"

namespace didactics {
namespace {

using testing_support::DrawCase;

// One started window for the whole table (made by the suite): its textures,
// pin and relief lists and grids are what the functions draw.
std::unique_ptr<Tform_hdr> gWindow;

Tform_hdr& Window() {
    return *gWindow;
}

const DrawCase kDrawCases[] = {
    {"plot_surface", [](const gl::Blending&) { DrawPlotSurface(Window().State.Plot); }},
    {"reference_wire", [](const gl::Blending&) { DrawReferenceWire(Window().State.Plot); }},
    {"horizon", [](const gl::Blending&) { DrawHorizon(); }},
    {"asymmetry_pins",
     [](const gl::Blending&) {
         DrawAsymmetryPins(Window().State.Plot, Window().State.Asymmetry, Window().Gl.Pin());
     }},
    {"asymmetry_pins_list",
     [](const gl::Blending&) {
         Window().Gl.PinsList.Draw(Window().State.Plot, Window().State.Asymmetry,
                                   Window().Gl.Pin(), Window().Gl.Owner);
     }},
    {"axis_and_ticks", [](const gl::Blending& b) { DrawAxisAndTicks(b); }},
    {"incidence_wall", [](const gl::Blending& b) { DrawIncidenceWall(b); }},
    {"azimuth_labels",
     [](const gl::Blending& b) { DrawAzimuthLabels(b, Window().Gl.DegreeLabels()); }},
    {"number",
     [](const gl::Blending& b) { DrawNumber(b, Window().Gl.Digits(), 42.5f, ',', -2.5f, 1.8f); }},
    {"captions_and_title",
     [](const gl::Blending& b) { DrawCaptionsAndTitle(b, Window().Gl.Digits(), false); }},
    {"azimuth_caption", [](const gl::Blending& b) { DrawAzimuthCaption(b, Window().Gl.Digits()); }},
    {"plotted_number",
     [](const gl::Blending& b) {
         DrawPlottedNumber(b, Window().Gl.Digits(), 90.0f, 75.0f, ',', -2.5f, 1.3f);
     }},
    {"height_scale",
     [](const gl::Blending& b) {
         const auto scale = LayOutHeightScale(Window().State.Camera(800, 581), Window().State.Plot);
         ASSERT_TRUE(scale.has_value());
         DrawHeightScale(b, Window().Gl.Bar(), Window().Gl.Digits(), *scale, ',');
     }},
    {"surface_view",
     [](const gl::Blending& b) {
         DrawSurfaceView(b, Window().Gl.ReliefList(), Window().State.LightPosition(), 30.0f);
     }},
    {"whole_scene",
     [](const gl::Blending&) {
         const gl::MatrixScope keepMatrices;
         DrawHdrScene(Window().Scene(800, 581), Window().Gl);
     }},
};

class HdrDrawState : public ::testing::TestWithParam<testing_support::DrawStateParam> {
public:
    static void SetUpTestSuite() {
        const testing_support::WorkingFolderGuard folder;
        gWindow = std::make_unique<Tform_hdr>();
        gWindow->Chooser = std::make_unique<ScriptedFileChooser>(
            [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
        ASSERT_TRUE(gWindow->start_aplikacji());
        ASSERT_TRUE(gWindow->DataReady);
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(*gWindow, gWindow->OGLPanel1));
    }
    static void TearDownTestSuite() { gWindow.reset(); }
};

TEST_P(HdrDrawState, LeavesTheStateItFound) {
    const auto& [drawCase, withEquation] = GetParam();
    testing_support::ExpectStateKept(Window().OGLPanel1, drawCase, withEquation);
}

INSTANTIATE_TEST_SUITE_P(Elements, HdrDrawState, testing_support::DrawStateCases(kDrawCases),
                         testing_support::DrawStateName);

// The plot's camera in OpenGL and in plain arithmetic put a point of the
// plot on the same pixel: picking and the height scale use the latter.
TEST(HdrDraw, ThePlotCameraProjectsAsThePickingArithmetic) {
    TOGLPanel panel(nullptr);  // makes the shared context current
    for (const auto& [tilt, spin] : {std::pair{-70.0f, 0.0f}, std::pair{-35.0f, 123.0f}}) {
        glPushAttrib(GL_TRANSFORM_BIT);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPushMatrix();
        SetPlotCamera(800.0 / 581.0, tilt, spin);
        GLdouble model[16], projection[16];
        glGetDoublev(GL_MODELVIEW_MATRIX, model);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
        glPopAttrib();
        const GLint viewport[4] = {0, 0, 800, 581};
        for (const PlotFramePoint p : {PlotFramePoint{0, 0, 0}, PlotFramePoint{0.4, -0.7, 1.3},
                                       PlotFramePoint{-0.9, 0.2, 0.5}}) {
            GLdouble wx = 0, wy = 0, wz = 0;
            ASSERT_TRUE(gluProject(p.X, p.Y, p.Z, model, projection, viewport, &wx, &wy, &wz));
            const PanelPoint at = *ProjectToPanel({800, 581, tilt, spin}, p);
            EXPECT_NEAR(at.X, wx, 1e-3);
            EXPECT_NEAR(at.Y, 581.0 - wy, 1e-3);  // panel rows from the top
        }
    }
}

// The scene's cameras are the matrices the GL's own calls leave, bit for
// bit, so a camera loaded whole draws the same pixels.
TEST(HdrDraw, TheScenesCamerasAreTheMatricesOfTheGlCalls) {
    TOGLPanel panel(nullptr);  // makes the shared context current
    const gl::MatrixScope keep;
    const auto expectCurrent = [](const Camera& camera, const char* name) {
        float projection[16], view[16];
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetFloatv(GL_MODELVIEW_MATRIX, view);
        EXPECT_EQ(std::memcmp(projection, camera.Projection.M.data(), sizeof projection), 0)
            << name;
        EXPECT_EQ(std::memcmp(view, camera.View.M.data(), sizeof view), 0) << name;
    };
    struct View {
        double width, height;
        float tilt, spin, azimuth;
    };
    for (const View v : {View{800, 581, -70, 0, 0}, View{800, 581, -45, 33.3f, 15},
                         View{640, 480, -123.5f, 271.1f, 87}, View{1, 1, 10, -359.9f, 42}}) {
        const double aspect = v.width / v.height;
        SetPlotCamera(aspect, v.tilt, v.spin);
        expectCurrent(HdrPlotCamera(v.width, v.height, v.tilt, v.spin), "plot");
        SetOverlayCamera(aspect);
        expectCurrent(HdrOverlayCamera(v.width, v.height), "overlay");
        SetReliefCamera(aspect, v.tilt, v.spin, v.azimuth);
        expectCurrent(HdrReliefCamera(v.width, v.height, v.tilt, v.spin, v.azimuth), "relief");
        SetPanelPixelCamera(v.width, v.height);
        expectCurrent(PanelPixelCamera(v.width, v.height), "pixels");
    }
}

TEST(HdrDraw, NumbersAsTheOverlayPrintsThem) {
    struct Case {
        float value;
        char separator;
        const char* text;
    };
    const Case cases[] = {{70, '.', "70"},      {0, '.', "0"},       {45, ',', "45"},
                          {2.5f, ',', "2,5"},   {0.1f, ',', "0,1"},  {12345678, '.', "12345678"},
                          {47.5f, '.', "47.5"}, {1e9f, '.', "1E+09"}};
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value, c.separator), c.text);
    // The person's separator decides, not the C library's locale (a program
    // started in a comma locale with English numbers chosen).
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "pl_PL.UTF-8")) {
        EXPECT_EQ(NumberText(47.5f, '.'), "47.5");
        std::setlocale(LC_NUMERIC, before.c_str());
    }
    EXPECT_TRUE(HasGlyph('7') && HasGlyph(','));
    EXPECT_FALSE(HasGlyph('.') || HasGlyph('-') || HasGlyph('E'));
}

}  // namespace
}  // namespace didactics
