// The Plot Editor's draw functions on a real context: each leaves the OpenGL
// state as it found it.
#include "plot/plot_draw.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <memory>
#include <vector>

#include "gl/ogl_panel.h"
#include "plot/plot_editor_window.h"
#include "tests/support/gl_state.h"
#include "tests/support/gui_test_support.h"

namespace {

using testing_support::DrawCase;

// One window for the whole table (made by the suite) with the cloudy sky
// plotted, isolines on.
std::unique_ptr<TPlot_ed> gWindow;

TPlot_ed& Window() {
    return *gWindow;
}

const DrawCase kDrawCases[] = {
    {"plot", [](const gl::Blending&) { plot_draw::DrawPlot(Window().PlotList); }},
    {"normal_stand", [](const gl::Blending&) { plot_draw::DrawStand(0, Window().LabelTexture); }},
    {"stand_without_labels",
     [](const gl::Blending&) { plot_draw::DrawStand(1, Window().LabelTexture, false); }},
    {"flat_labels",
     [](const gl::Blending&) {
         plot_draw::DrawFlatLabels(1, Window().LabelTexture,
                                   didactics::PlotView::Panel(-45.0, -45.0), 12.0f, 60);
     }},
    {"spherical_stand",
     [](const gl::Blending&) { plot_draw::DrawStand(1, Window().LabelTexture); }},
    {"picture_tiles",
     [](const gl::Blending&) {
         std::vector<uint32_t> readBuffer;
         QImage picture;
         plot_draw::RenderPictureTiles(
             -30, 60, [] { Window().DrawScene(); }, readBuffer, picture);
     }},
    // Not drawing, but made between frames in the same context.
    {"label_texture_upload",
     [](const gl::Blending&) {
         GLuint texture = plot_draw::MakeLabelTexture(Window().LabelPixels);
         glDeleteTextures(1, &texture);
     }},
};

class PlotDrawState : public ::testing::TestWithParam<testing_support::DrawStateParam> {
public:
    static void SetUpTestSuite() {
        gWindow = std::make_unique<TPlot_ed>();
        gWindow->ComboBox1->setCurrentIndex(3);
        gWindow->ComboBox1Change();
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
