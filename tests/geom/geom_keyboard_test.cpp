// Everything the mouse does in Geometric Directivity, by keys alone: the
// panel takes the focus, Shift+arrows turn and tilt the view, + and - zoom,
// [ and ] turn the cut (measuring as it goes), T starts and stops its turning;
// the picture's description follows.
#include <gtest/gtest.h>

#include <QTest>
#include <functional>

#include "geom/geom_accessible.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "shell/accessible.h"

namespace {

// What the keys change.
struct View {
    float Spin, Tilt, Distance, Azimuth;
    bool AutoRotate;
    static View Of(const TKier_geom& w) {
        const didactics::GeometricSettings s = w.Settings();
        return {s.ViewTurnDegrees, s.ViewTiltDegrees, s.CameraDistance, s.CutAzimuthDegrees,
                s.Turning};
    }
};

struct KeyCase {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    std::function<bool(const View& before, const View& after)> Changed;
};

TEST(GeomKeyboard, EveryMouseInteractionHasKeys) {
    const KeyCase cases[] = {
        {"Shift+Left turns the view", Qt::Key_Left, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Spin < b.Spin; }},
        {"Shift+Right turns it back", Qt::Key_Right, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Spin > b.Spin; }},
        {"Shift+Up tilts the view", Qt::Key_Up, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Tilt < b.Tilt; }},
        {"Shift+Down tilts it back", Qt::Key_Down, Qt::ShiftModifier,
         [](auto& b, auto& a) { return a.Tilt > b.Tilt; }},
        {"- zooms out", Qt::Key_Minus, Qt::NoModifier,
         [](auto& b, auto& a) { return a.Distance > b.Distance; }},
        {"+ zooms in", Qt::Key_Plus, Qt::NoModifier,
         [](auto& b, auto& a) { return a.Distance < b.Distance; }},
        {"] turns the cut on by a degree", Qt::Key_BracketRight, Qt::NoModifier,
         [](auto& b, auto& a) { return a.Azimuth == b.Azimuth + 1.0f; }},
        {"[ turns it back", Qt::Key_BracketLeft, Qt::NoModifier,
         [](auto& b, auto& a) { return a.Azimuth == b.Azimuth - 1.0f; }},
        {"T starts the cut's turning", Qt::Key_T, Qt::NoModifier,
         [](auto& b, auto& a) { return !b.AutoRotate && a.AutoRotate; }},
        {"T stops it", Qt::Key_T, Qt::NoModifier,
         [](auto& b, auto& a) { return b.AutoRotate && !a.AutoRotate; }},
    };
    TKier_geom window;
    window.Terminate = [] {};
    didactics::GeometricSettings settings;
    settings.CameraDistance = 11.0f;  // room to zoom both ways
    window.Apply(settings);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The panel is the window's one control that takes the focus.
    EXPECT_EQ(window.OGLPanel1->focusPolicy(), Qt::StrongFocus);
    window.OGLPanel1->setFocus();
    for (const KeyCase& c : cases) {
        const View before = View::Of(window);
        QTest::keyClick(window.OGLPanel1, c.Key, c.Modifiers);
        EXPECT_TRUE(c.Changed(before, View::Of(window))) << c.Name;
    }
}

TEST(GeomKeyboard, TurningTheCutMeasuresTheRingAndTheDescriptionFollows) {
    TKier_geom window;
    window.Terminate = [] {};
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QString before = shell::PictureDescription(window.OGLPanel1);
    EXPECT_FALSE(before.isEmpty());
    for (int i = 0; i < 10; ++i) QTest::keyClick(window.OGLPanel1, Qt::Key_BracketRight);
    // Ten degrees, every quarter degree measured (and the opposite direction).
    int measured = 0;
    for (float value : window.Model.History) measured += value > 0.0f ? 1 : 0;
    EXPECT_GE(measured, 2 * 40);
    const QString after = shell::PictureDescription(window.OGLPanel1);
    EXPECT_NE(after, before);
    EXPECT_EQ(after, DescribeGeometricScene(window.Scene()));
    EXPECT_TRUE(after.contains(QLocale().toString(10.0, 'f', 2) + QString::fromUtf8("°")))
        << after.toStdString();
}

}  // namespace
