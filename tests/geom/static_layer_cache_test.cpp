// The plane layer cache on the panel's own context: OpenGL errors left by the
// layer's drawing are reported, not swallowed, and the copy still happens.
#include "geom/static_layer_cache.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "tests/support/gui_test_support.h"

namespace didactics {
namespace {

std::vector<std::string>* g_warnings = nullptr;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (g_warnings && type == QtWarningMsg) g_warnings->push_back(message.toStdString());
}

// Collects the program's warnings for the life of the object.
struct WarningRecorder {
    std::vector<std::string> messages;
    QtMessageHandler previous;
    WarningRecorder() {
        g_warnings = &messages;
        previous = qInstallMessageHandler(KeepWarning);
    }
    ~WarningRecorder() {
        qInstallMessageHandler(previous);
        g_warnings = nullptr;
    }
};

TEST(StaticLayerCache, ErrorsOfTheLayerAreReportedAndTheLayerStillShows) {
    TKier_geom window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !window.OGLPanel1->FirstPaint; }));
    window.OGLPanel1->makeCurrent();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    while (glGetError() != GL_NO_ERROR) {
    }

    StaticLayerCache cache;
    StaticLayerKey key;
    key.WidthPx = viewport[2];
    key.HeightPx = viewport[3];
    const auto drawLayer = [] {
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(0x7fff);  // not a switch: GL_INVALID_ENUM
    };
    ASSERT_FALSE(cache.Present(key, drawLayer));  // a new layer: the caller draws it
    WarningRecorder warnings;
    const bool presented = cache.Present(key, drawLayer);
    GLubyte centre[4] = {};
    glReadPixels(viewport[2] / 2, viewport[3] / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
    cache.Release();
    window.OGLPanel1->doneCurrent();

    EXPECT_TRUE(presented);
    EXPECT_EQ(centre[0], 0);
    EXPECT_EQ(centre[1], 255);
    ASSERT_EQ(warnings.messages.size(), 1u);
    EXPECT_NE(warnings.messages[0].find("0x0500"), std::string::npos) << warnings.messages[0];
}

TEST(StaticLayerCache, KeepsALayerFromItsSecondFrameAndNotWhileTheViewMoves) {
    TKier_geom window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !window.OGLPanel1->FirstPaint; }));
    window.OGLPanel1->makeCurrent();
    StaticLayerCache cache;
    StaticLayerKey key;
    key.WidthPx = 64;
    key.HeightPx = 48;
    int drawn = 0;
    const auto drawLayer = [&] {
        ++drawn;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    };
    // A view turning every frame: each layer is new, none is drawn aside.
    for (int frame = 0; frame < 5; ++frame) {
        key.SceneCamera.View = Rotated(Matrix4{}, 0.5f * frame, 0.0f, 0.0f, 1.0f);
        EXPECT_FALSE(cache.Present(key, drawLayer)) << frame;
    }
    EXPECT_EQ(drawn, 0);
    // The view stops: kept on the second frame, copied after that.
    EXPECT_TRUE(cache.Present(key, drawLayer));
    EXPECT_TRUE(cache.Present(key, drawLayer));
    EXPECT_TRUE(cache.Present(key, drawLayer));
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(cache.Redraws(), 1);
    // It moves once and stops again: one frame drawn by the caller, then kept.
    key.SceneCamera.View = Rotated(key.SceneCamera.View, 1.0f, 0.0f, 0.0f, 1.0f);
    EXPECT_FALSE(cache.Present(key, drawLayer));
    EXPECT_TRUE(cache.Present(key, drawLayer));
    EXPECT_EQ(drawn, 2);
    cache.Release();
    window.OGLPanel1->doneCurrent();
}

}  // namespace
}  // namespace didactics
