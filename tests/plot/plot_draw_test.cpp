// The Plot Editor's draw functions on a real context: each leaves the OpenGL
// state as it found it.
#include "plot/plot_draw.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <memory>
#include <vector>

#include "gl/gl_owner.h"
#include "gl/gl_util.h"
#include "gl/ogl_panel.h"
#include "plot/plot_editor_window.h"
#include "plot/plot_scene.h"
#include "plot/plot_tables.h"
#include "tests/support/gl_state.h"
#include "tests/support/gui_test_support.h"

namespace {

using testing_support::DrawCase;

// One window for the whole table (made by the suite) with the cloudy sky
// plotted, isolines on, and the spherical plot's scene beside its own.
std::unique_ptr<TPlot_ed> gWindow;
didactics::PlotScene gSpherical;

TPlot_ed& Window() {
    return *gWindow;
}

GLuint Labels() {
    return Window().PanelGl.Texture(plot_draw::kLabelTexture);
}

const DrawCase kDrawCases[] = {
    {"plot",
     [](const gl::Blending&) { plot_draw::DrawPlot(Window().PanelGl.List(plot_draw::kPlotList)); }},
    {"normal_stand", [](const gl::Blending&) { plot_draw::DrawStand(Window().Scene, Labels()); }},
    {"stand_without_labels",
     [](const gl::Blending&) { plot_draw::DrawStand(gSpherical, Labels(), false); }},
    {"flat_labels",
     [](const gl::Blending&) {
         plot_draw::DrawFlatLabels(gSpherical.Labels, Labels(), gSpherical.Panel, 12.0f, 60);
     }},
    {"spherical_stand", [](const gl::Blending&) { plot_draw::DrawStand(gSpherical, Labels()); }},
    {"scene",
     [](const gl::Blending&) { plot_draw::DrawPlotScene(Window().Scene, Window().PanelGl); }},
    {"picture_tiles",
     [](const gl::Blending&) {
         std::vector<uint32_t> readBuffer;
         QImage picture;
         plot_draw::RenderPictureTiles(
             didactics::PlotPictureCamera(60, -30),
             [] { plot_draw::DrawPlotScene(Window().Scene, Window().PanelGl); }, readBuffer,
             picture);
     }},
    // Not drawing, but made between frames in the same context.
    {"label_texture_upload",
     [](const gl::Blending&) {
         gl::GlOwner owner;
         plot_draw::CompilePlotScene(gSpherical, owner);
         owner.FreeAll();
     }},
};

class PlotDrawState : public ::testing::TestWithParam<testing_support::DrawStateParam> {
public:
    static void SetUpTestSuite() {
        gWindow = std::make_unique<TPlot_ed>();
        gWindow->ComboBox1->setCurrentIndex(3);
        gWindow->ComboBox1Change();
        didactics::PlotEditorSettings spherical;
        spherical.Example = 4;
        spherical.PlotType = 1;
        static didactics::TMDatas data;
        didactics::LoadPlotMeasurement(data, spherical);
        gSpherical = didactics::MakePlotScene(spherical, data);
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(*gWindow, gWindow->OGLPanel1));
    }
    static void TearDownTestSuite() { gWindow.reset(); }
};

TEST_P(PlotDrawState, LeavesTheStateItFound) {
    const auto& [drawCase, withEquation] = GetParam();
    testing_support::ExpectStateKept(Window().OGLPanel1, drawCase, withEquation);
}

INSTANTIATE_TEST_SUITE_P(Elements, PlotDrawState, testing_support::DrawStateCases(kDrawCases),
                         testing_support::DrawStateName);

}  // namespace
