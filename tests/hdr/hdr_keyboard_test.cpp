// Everything the mouse does in HDR Directivity, by keys alone, beside the
// arrows that move the light: Shift+arrows turn and tilt the view, T starts
// and stops the spin, Ctrl+arrows move a reading point whose value the status
// line tells; the plot's description follows the light.
#include <gtest/gtest.h>

#include <QStatusBar>
#include <QTest>
#include <functional>

#include "gl/ogl_panel.h"
#include "hdr/hdr_accessible.h"
#include "hdr/hdr_window.h"
#include "shell/accessible.h"
#include "shell/file_chooser.h"
#include "tests/support/gui_test_support.h"

namespace {

struct View {
    float Spin, Tilt, Zenith, Azimuth;
    bool AutoSpin;
    static View Of(const Tform_hdr& w) {
        return {w.State.Spin, w.State.Tilt, w.State.IllumZenith, w.State.IllumAzimuth,
                w.State.AutoSpin};
    }
};

struct KeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    std::function<bool(const View& before, const View& after)> Changed;
};

class HdrKeyboard : public testing::Test {
protected:
    void SetUp() override {
        window.Chooser = std::make_unique<ScriptedFileChooser>(
            [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
        window.Terminate = [] {};
        ASSERT_TRUE(window.PrepareToShow());
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
        window.OGLPanel1->setFocus();
    }
    Tform_hdr window;
};

TEST_F(HdrKeyboard, TheViewAndTheSpinHaveKeysBesideTheLightsArrows) {
    const auto light = [](auto& b, auto& a) { return a.Spin == b.Spin && a.Tilt == b.Tilt; };
    const KeyCase cases[] = {
        {"Shift+Left turns the view", Qt::Key_Left, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Spin < b.Spin && a.Azimuth == b.Azimuth; }},
        {"Shift+Right turns it back", Qt::Key_Right, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Spin > b.Spin && a.Azimuth == b.Azimuth; }},
        {"Shift+Up tilts the view", Qt::Key_Up, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Tilt < b.Tilt && a.Zenith == b.Zenith; }},
        {"Shift+Down tilts it back", Qt::Key_Down, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Tilt > b.Tilt && a.Zenith == b.Zenith; }},
        {"Right still moves the light", Qt::Key_Right, Qt::NoModifier,
         [light](auto& b, auto& a) { return a.Azimuth > b.Azimuth && light(b, a); }},
        {"Up still raises it", Qt::Key_Up, Qt::NoModifier,
         [light](auto& b, auto& a) { return a.Zenith < b.Zenith && light(b, a); }},
        {"T starts the spin", Qt::Key_T, Qt::NoModifier,
         [](auto& b, auto& a) { return !b.AutoSpin && a.AutoSpin; }},
        {"T stops it", Qt::Key_T, Qt::NoModifier,
         [](auto& b, auto& a) { return b.AutoSpin && !a.AutoSpin; }},
    };
    for (const KeyCase& c : cases) {
        const View before = View::Of(window);
        QTest::keyClick(window.OGLPanel1, c.Key, c.Modifiers);
        EXPECT_TRUE(c.Changed(before, View::Of(window))) << c.Name;
    }
}

TEST_F(HdrKeyboard, CtrlArrowsReadTheValueUnderAReadingPoint) {
    // From the panel's middle (the plot's zenith direction, value 1) a few
    // steps to the right: the status line reads the plot there, as under the
    // mouse pointer at the same place.
    QTest::keyClick(window.OGLPanel1, Qt::Key_Right, Qt::ControlModifier);
    const QString first = window.statusBar()->currentMessage();
    EXPECT_FALSE(first.isEmpty());
    QTest::keyClick(window.OGLPanel1, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    const QString second = window.statusBar()->currentMessage();
    EXPECT_NE(second, first);
    const int x = window.OGLPanel1->width() / 2 + shell::ReadingPoint::kStepPx +
                  shell::ReadingPoint::kLargeStepPx;
    window.ShowReading(x, window.OGLPanel1->height() / 2);
    EXPECT_EQ(window.statusBar()->currentMessage(), second);
    // The light did not move.
    EXPECT_EQ(window.State.IllumAzimuth, 0.0f);
}

TEST_F(HdrKeyboard, ThePlotsDescriptionFollowsTheLight) {
    const QString before = shell::PictureDescription(window.OGLPanel1);
    EXPECT_TRUE(before.contains(QString::fromUtf8("70°"))) << before.toStdString();
    QTest::keyClick(window.OGLPanel1, Qt::Key_Up);  // the light rises by 2 degrees
    const QString after = shell::PictureDescription(window.OGLPanel1);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, DescribeHdrPlot(window));
    EXPECT_TRUE(after.contains(QString::fromUtf8("68°"))) << after.toStdString();
}

}  // namespace
