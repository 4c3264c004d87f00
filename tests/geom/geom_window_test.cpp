#include "geom/geom_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "common/random.h"
#include "geom/geom_tables.h"
#include "gl/ogl_panel.h"
#include "imageio/caption_strip.h"
#include "shell/help_window.h"
#include "tests/support/gui_test_support.h"

using didactics::SharedRandom;
using testing_support::WaitUntil;

namespace {

// A window with the clock and the program's end under the test's control.
struct GeomWindowHost {
    TKier_geom window;
    // What the window's clock hook returns. It stands still until a test assigns it, so several
    // frames can be drawn at the very same moment of the animation.
    uint32_t nowMs = 5000;
    int terminated = 0;

    // Both hooks capture this, so a host has to stay at the address where it was built; a copy's
    // hooks would still refer to the first host.
    GeomWindowHost() {
        window.NowMs = [this] { return nowMs; };
        window.Terminate = [this] { ++terminated; };
    }

    // Changes the settings as code does (links, lessons, the figure command).
    void Set(const std::function<void(didactics::GeometricSettings&)>& change) {
        didactics::GeometricSettings settings = window.Settings();
        change(settings);
        window.Apply(settings);
    }

    // An ASSERT leaves only this function. The test that called it goes on after a failure here,
    // with the failure recorded.
    void ShowAndWaitForPainting() {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        ASSERT_TRUE(WaitUntil([&] { return !window.OGLPanel1->FirstPaint; }));
    }

    // One redraw with the panel's own context current, without running the
    // event loop (so no other frame slips in).
    void Frame() {
        // rysowanie is called directly, not from a paint event, so the context has to be made
        // current by hand first: OpenGL calls act on whichever context is current.
        window.OGLPanel1->makeCurrent();
        window.rysowanie(window.OGLPanel1);
        window.OGLPanel1->doneCurrent();
    }

    // One redraw and the pixels it left in the panel's framebuffer, rows
    // from the top.
    QImage FramePixels() {
        return testing_support::FramePixels(window.OGLPanel1,
                                            [&] { window.rysowanie(window.OGLPanel1); });
    }

    // Qt counts 120 for one notch of a common wheel; a positive value zooms in here. sendEvent
    // delivers the event at once, so the new distance can be read as soon as this returns.
    void Wheel(int angleDelta) {
        const QPointF at(400, 300);
        QWheelEvent event(at, window.OGLPanel1->mapToGlobal(at), QPoint(), QPoint(0, angleDelta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(window.OGLPanel1, &event);
    }

    // Whether the surface was rebuilt since the generator was given a marker
    // seed (a rebuild leaves the seed at 0).
    static void MarkSeed() { SharedRandom().SetSeed(4242u); }
    // Tells something only after MarkSeed: creating the window already leaves the seed at 0, which
    // would read as a rebuild.
    static bool Rebuilt() { return SharedRandom().Seed() == 0u; }
};

TEST(GeomWindow, CreationSetsUpTheSurfaceAndTheWindow) {
    SharedRandom().SetSeed(99);
    GeomWindowHost host;
    TKier_geom& w = host.window;
    EXPECT_EQ(w.windowTitle(), "Geometric Directivity");
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));
    EXPECT_TRUE(w.OGLPanel1->WriteME);
    EXPECT_EQ(w.HelpItem->text(), "About Geometric Directivity");
    EXPECT_EQ(w.HelpPage(), "/Helps/G_dir.htm");
    EXPECT_EQ(w.Model.ParamA, 1.0f);
    EXPECT_EQ(w.Model.ParamB, 0.0f);
    EXPECT_EQ(w.Model.ParamC, 0.25f);
    EXPECT_EQ(w.Settings().CameraDistance, 15.0f);
    EXPECT_TRUE(w.Settings().ShowCutPlane);
    EXPECT_FALSE(w.Settings().Turning || w.Tool.SplitShown() || w.Tool.Closing ||
                 w.Settings().ShowRange || w.Dragging);
    EXPECT_NE(w.SceneGl.SurfaceList(), 0u);
    // The halves' lists are made when the surface first splits.
    EXPECT_EQ(w.SceneGl.HalfListA(), 0u);
    EXPECT_NE(w.SceneGl.LabelTexture(), 0u);
    EXPECT_NE(w.SceneGl.BlendEquation, nullptr);
    // The rebuild of the creation leaves the generator at 0 and the plane
    // carrying the rough surface.
    EXPECT_EQ(SharedRandom().Seed(), 0u);
    const didactics::PlaneVertex& v = w.Model.Plane->At(70, 40);
    EXPECT_EQ(v.Position.z, w.Model.SurfaceHeight(v.Position.x, v.Position.y));
    EXPECT_EQ(w.Model.RoughnessTable[13][27], w.Model.RoughnessTable[3][7]);
}

TEST(GeomWindow, HelpItemOpensTheGeometricDirectivityPage) {
    GeomWindowHost host;
    TAbout help;
    host.window.HelpWindow = &help;
    // The page's address is this folder followed directly by HelpPage(), which brings its own
    // leading slash.
    host.window.StartDir = "/opt/didactics";
    host.window.HelpItem->trigger();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Brows->source().toLocalFile(), "/opt/didactics/Helps/G_dir.htm");
}

// One key press with the three parameters before and after it. With autoRotate set the same press
// is made while the cut is turning, when the parameter keys have no effect.
struct KeyCase {
    const char* name;
    bool autoRotate;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    float a, b, c;                    // parameters before
    float expectA, expectB, expectC;  // and after
    const char* expectCaption;
    bool expectRebuild;  // a key that changes nothing rebuilds nothing
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KeyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const KeyCase& k, std::ostream* os) {
    *os << k.name;
}

class GeomWindowKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(GeomWindowKeys, ParameterKeysChangeCaptionValueAndSurface) {
    const KeyCase& k = GetParam();
    GeomWindowHost host;
    TKier_geom& w = host.window;
    didactics::GeometricSettings before;
    before.A = k.a;
    before.B = k.b;
    before.C = k.c;
    before.Turning = k.autoRotate;
    w.Apply(before);
    GeomWindowHost::MarkSeed();
    QTest::keyClick(&w, k.key, k.modifiers);
    EXPECT_EQ(w.Model.ParamA, k.expectA);
    EXPECT_EQ(w.Model.ParamB, k.expectB);
    EXPECT_EQ(w.Model.ParamC, k.expectC);
    EXPECT_EQ(w.windowTitle(), k.expectCaption);
    EXPECT_EQ(GeomWindowHost::Rebuilt(), k.expectRebuild);
    EXPECT_EQ(w.Settings().Turning, k.autoRotate);
    if (k.expectRebuild) {  // the plane carries the heights of the new parameters
        const didactics::PlaneVertex& v = w.Model.Plane->At(40, 90);
        EXPECT_EQ(v.Position.z, w.Model.SurfaceHeight(v.Position.x, v.Position.y));
    }
}

// The caption that stays when a key does not reach the parameters. A press at a limit is
// different: it still puts the letter in the caption although the value does not move.
const char* const kTitle = "Geometric Directivity";

INSTANTIATE_TEST_SUITE_P(
    Keys, GeomWindowKeys,
    ::testing::Values(KeyCase{"A_up", false, Qt::Key_A, Qt::NoModifier, 1, 0, 0.25f, 1.0625f, 0,
                              0.25f, kTitle, true},
                      KeyCase{"A_down", false, Qt::Key_A, Qt::ShiftModifier, 1, 0, 0.25f, 0.9375f,
                              0, 0.25f, kTitle, true},
                      KeyCase{"A_at_top", false, Qt::Key_A, Qt::NoModifier, 1.5f, 0, 0.25f, 1.5f, 0,
                              0.25f, kTitle, false},
                      KeyCase{"B_up", false, Qt::Key_B, Qt::NoModifier, 1, 0, 0.25f, 1, 0.0625f,
                              0.25f, kTitle, true},
                      KeyCase{"B_down_at_0", false, Qt::Key_B, Qt::ShiftModifier, 1, 0, 0.25f, 1, 0,
                              0.25f, kTitle, false},
                      KeyCase{"C_up", false, Qt::Key_C, Qt::NoModifier, 1, 0, 0.25f, 1, 0, 0.3125f,
                              kTitle, true},
                      KeyCase{"C_down_at_least", false, Qt::Key_C, Qt::ShiftModifier, 1, 0, 0.0625f,
                              1, 0, 0.0625f, kTitle, false},
                      KeyCase{"A_while_turning", true, Qt::Key_A, Qt::NoModifier, 1, 0, 0.25f, 1, 0,
                              0.25f, kTitle, false},
                      KeyCase{"B_while_turning", true, Qt::Key_B, Qt::ShiftModifier, 1, 0.5f, 0.25f,
                              1, 0.5f, 0.25f, kTitle, false},
                      KeyCase{"C_while_turning", true, Qt::Key_C, Qt::NoModifier, 1, 0, 0.25f, 1, 0,
                              0.25f, kTitle, false}),
    testing_support::CaseName());

TEST(GeomWindow, RangeCutPlaneSplitAndEscapeWorkWhileTurning) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.Set([](auto& s) { s.Turning = true; });
    QTest::keyClick(&w, Qt::Key_D);
    EXPECT_TRUE(w.Settings().ShowRange);
    QTest::keyClick(&w, Qt::Key_1);
    EXPECT_FALSE(w.Settings().ShowCutPlane);
    QTest::keyClick(&w, Qt::Key_1, Qt::KeypadModifier);  // the keypad's 1 is not the key
    EXPECT_FALSE(w.Settings().ShowCutPlane);
    QTest::keyClick(&w, Qt::Key_1);
    EXPECT_TRUE(w.Settings().ShowCutPlane);
    EXPECT_EQ(host.terminated, 0);
    host.nowMs = 777;
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_FALSE(w.Settings().Turning);
    EXPECT_TRUE(w.Tool.SplitShown());
    EXPECT_EQ(w.Tool.StartTick, 777u);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(host.terminated, 1);
    EXPECT_EQ(w.windowTitle(), kTitle);
}

TEST(GeomWindow, WheelZoomsByQuarterUnitsBetweenSevenAndFifteen) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    for (int n = 0; n < 8; ++n) host.Wheel(120);
    EXPECT_EQ(w.Settings().CameraDistance, 13.0f);
    for (int n = 0; n < 40; ++n) host.Wheel(120);
    EXPECT_EQ(w.Settings().CameraDistance, 7.0f);
    host.Wheel(-240);  // two notches in one event
    EXPECT_EQ(w.Settings().CameraDistance, 7.5f);
    host.Wheel(-60);  // half notches add up
    EXPECT_EQ(w.Settings().CameraDistance, 7.5f);
    host.Wheel(-60);
    EXPECT_EQ(w.Settings().CameraDistance, 7.75f);
    for (int n = 0; n < 40; ++n) host.Wheel(-120);
    EXPECT_EQ(w.Settings().CameraDistance, 15.0f);
}

TEST(GeomWindow, LeftDragTurnsTheViewRightClickTogglesTurningAndJoins) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    // From the view straight above, whose angles the drags below count from.
    host.Set([](auto& s) { s.ViewTurnDegrees = s.ViewTiltDegrees = 0.0f; });
    TOGLPanel* panel = w.OGLPanel1;
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    EXPECT_TRUE(w.Dragging);
    QTest::mouseMove(panel, QPoint(110, 93));
    EXPECT_EQ(w.Settings().ViewTurnDegrees, 5.0f);
    EXPECT_EQ(w.Settings().ViewTiltDegrees, -3.5f);
    QTest::mouseMove(panel, QPoint(111, 93));
    EXPECT_EQ(w.Settings().ViewTurnDegrees, 5.5f);
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(111, 93));
    EXPECT_FALSE(w.Dragging);
    QTest::mouseMove(panel, QPoint(300, 300));
    EXPECT_EQ(w.Settings().ViewTurnDegrees, 5.5f);
    EXPECT_EQ(w.Settings().ViewTiltDegrees, -3.5f);

    QTest::keyClick(&w, Qt::Key_Space);
    QTest::keyClick(&w, Qt::Key_Space);
    ASSERT_TRUE(w.Tool.SplitShown() && w.Tool.Closing);
    QTest::mousePress(panel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(w.Settings().Turning);
    EXPECT_FALSE(w.Tool.SplitShown() || w.Tool.Closing);
    QTest::mouseRelease(panel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(panel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(w.Settings().Turning);
    QTest::mouseRelease(panel, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mousePress(panel, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_FALSE(w.Settings().Turning || w.Dragging);
    QTest::mouseRelease(panel, Qt::MiddleButton, Qt::NoModifier, QPoint(5, 5));
}

int Grey(const QImage& image, int x, int y) {
    return qGray(image.pixel(x, y));
}

// The low limit on green also keeps out the orange of a kept reference, which OrangeOnlyIn counts
// with green above 80.
bool IsProfileRed(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

class GeomWindowPicture : public ::testing::TestWithParam<bool> {};

TEST_P(GeomWindowPicture, FramesShowTheRedProfileAndTheDarkenedLegend) {
    const bool withBlendEquation = GetParam();
    GeomWindowHost host;
    TKier_geom& w = host.window;
    if (!withBlendEquation) w.SceneGl.BlendEquation = nullptr;
    // The design's legend, its names alone (the values' panel beside it is
    // checked on its own below).
    w.LegendValues = false;
    // Seen obliquely with the cut across the view, the profile runs over the
    // ridges from left to right.
    host.Set([](auto& s) {
        s.ViewTiltDegrees = -60.0f;
        s.ViewTurnDegrees = 0.0f;
        s.CutAzimuthDegrees = 90.0f;
    });
    int frames = 0;
    const auto redraw = w.OGLPanel1->Odrysowanie;
    w.OGLPanel1->Odrysowanie = [&](TOGLPanel* sender) {
        redraw(sender);
        ++frames;
    };
    host.ShowAndWaitForPainting();
    ASSERT_TRUE(WaitUntil([&] { return frames >= 1; }));
    const QImage image = w.OGLPanel1->grabFramebuffer();
    ASSERT_EQ(image.size(), QSize(800, 581) * w.OGLPanel1->devicePixelRatioF());

    int red = 0, leftmostRed = image.width(), rightmostRed = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!IsProfileRed(image.pixel(x, y))) continue;
            ++red;
            leftmostRed = std::min(leftmostRed, x);
            rightmostRed = std::max(rightmostRed, x);
        }
    }
    EXPECT_GT(red, 300);
    EXPECT_LT(leftmostRed, 300);
    EXPECT_GT(rightmostRed, 500);

    // The legend panel darkens the top left corner: just inside its right edge
    // against just outside it, over the same ground shadow.
    const int inside = Grey(image, 178, 40), outside = Grey(image, 200, 40);
    if (withBlendEquation) {
        EXPECT_NEAR(outside - inside, 153, 6);  // 0.6 subtracted
    } else {
        EXPECT_NEAR(inside, outside * 0.4, 6);  // multiplied by 1 - 0.6
    }
    // The white "Mean square" label adds light inside the panel.
    int brightInLegend = 0;
    for (int y = 17; y < 60; ++y) {
        for (int x = 15; x < 150; ++x) brightInLegend += Grey(image, x, y) > inside + 80;
    }
    EXPECT_GT(brightInLegend, 40);
}

// The legend's values stand beside their names, in their colours, as the
// readouts below the panel give them; they follow the cut.
TEST(GeomWindow, TheLegendShowsTheValuesOfItsQuantities) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.Set([](auto& s) {
        s.ViewTiltDegrees = -60.0f;
        s.CutAzimuthDegrees = 90.0f;
    });
    host.ShowAndWaitForPainting();
    host.Frame();
    const QString shown = w.MeanText->text();
    EXPECT_EQ(w.SceneGl.ValuesText(),
              w.RoughnessText->text() + "|" + shown + "|" + w.DirectivityText->text());
    const QImage image = w.OGLPanel1->grabFramebuffer();
    // Right of the names' panel: darkened ground with bright digits in it.
    const int inside = Grey(image, 210, 40), outside = Grey(image, 330, 40);
    EXPECT_LT(inside, outside - 60);
    int bright = 0;
    for (int y = 17; y < 60; ++y) {
        for (int x = 195; x < 300; ++x) bright += Grey(image, x, y) > 200;
    }
    EXPECT_GT(bright, 40);
    // Another cut, other values.
    host.Set([](auto& s) { s.CutAzimuthDegrees = 0.0f; });
    host.Frame();
    host.Frame();
    EXPECT_NE(w.MeanText->text(), shown);
    EXPECT_TRUE(w.SceneGl.ValuesText().contains(w.MeanText->text()))
        << w.SceneGl.ValuesText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Blending, GeomWindowPicture, ::testing::Values(true, false),
                         [](const auto& info) {
                             // GoogleTest appends this to the test name, where only letters,
                             // digits and underscores are allowed.
                             return std::string(info.param ? "Subtracting" : "Multiplying");
                         });

// A named change to the window's state, made between filling the cache and comparing frames. It
// gets the whole host, so it can move the clock as well.
struct LayerCase {
    const char* name;
    std::function<void(GeomWindowHost&)> arrange;
};

void PrintTo(const LayerCase& c, std::ostream* os) {
    *os << c.name;
}

class GeomWindowLayerCache : public ::testing::TestWithParam<LayerCase> {};

TEST_P(GeomWindowLayerCache, CachedFramesEqualFullyDrawnFrames) {
    GeomWindowHost host;
    host.ShowAndWaitForPainting();
    TKier_geom& w = host.window;
    // A first frame of the other kind, so a stale cache would show.
    w.UseLayerCache = true;
    host.FramePixels();
    GetParam().arrange(host);

    w.UseLayerCache = false;
    const QImage drawn = host.FramePixels();
    w.UseLayerCache = true;
    const int redrawsBefore = w.SceneGl.LayerCache.Redraws();
    const QImage first = host.FramePixels();
    const QImage second = host.FramePixels();
    const int redrawsAfterSecond = w.SceneGl.LayerCache.Redraws();
    const QImage third = host.FramePixels();
    EXPECT_LE(redrawsAfterSecond, redrawsBefore + 1);  // kept at most once, then copied
    EXPECT_EQ(w.SceneGl.LayerCache.Redraws(), redrawsAfterSecond);
    EXPECT_TRUE(first == drawn);
    EXPECT_TRUE(second == drawn);
    EXPECT_TRUE(third == drawn);
    // Something of the layer is on screen: not a blank frame.
    EXPECT_NE(drawn.pixel(400, 290), drawn.pixel(5, 575));
}

INSTANTIATE_TEST_SUITE_P(
    Views, GeomWindowLayerCache,
    ::testing::Values(LayerCase{"start", [](GeomWindowHost&) {}},
                      LayerCase{"turned_and_zoomed",
                                [](GeomWindowHost& h) {
                                    h.Set([](auto& s) {
                                        s.ViewTurnDegrees = 33.5f;
                                        s.ViewTiltDegrees = -55.0f;
                                        s.CameraDistance = 9.0f;
                                    });
                                }},
                      LayerCase{"range_band",
                                [](GeomWindowHost& h) {
                                    h.Set([](auto& s) { s.ViewTiltDegrees = -70.0f; });
                                    h.window.Model.History.fill(0.3f);
                                    QTest::keyClick(&h.window, Qt::Key_D);
                                }},
                      LayerCase{"new_surface",
                                [](GeomWindowHost& h) {
                                    h.Set([](auto& s) { s.ViewTiltDegrees = -40.0f; });
                                    QTest::keyClick(&h.window, Qt::Key_B);
                                }},
                      LayerCase{"split_open",
                                [](GeomWindowHost& h) {
                                    h.Set([](auto& s) {
                                        s.ViewTiltDegrees = -50.0f;
                                        s.CutAzimuthDegrees = 30.0f;
                                    });
                                    h.FramePixels();
                                    h.nowMs = 1000;
                                    QTest::keyClick(&h.window, Qt::Key_Space);
                                    h.nowMs = 1400;
                                }},
                      LayerCase{"multiplying_blend",
                                [](GeomWindowHost& h) {
                                    h.Set([](auto& s) { s.ViewTiltDegrees = -30.0f; });
                                    h.window.SceneGl.BlendEquation = nullptr;
                                }}),
    testing_support::CaseName());

TEST(GeomWindow, ListsAndTextureAreFreedWithTheWindow) {
    GLuint surface = 0, halves = 0, texture = 0;
    {
        GeomWindowHost host;
        surface = host.window.SceneGl.SurfaceList();
        QTest::keyClick(&host.window, Qt::Key_Space);
        halves = host.window.SceneGl.HalfListA();
        texture = host.window.SceneGl.LabelTexture();
        TOGLPanel::MakeSharedContextCurrent();
        ASSERT_TRUE(glIsList(surface));
        ASSERT_TRUE(glIsList(halves));
        ASSERT_TRUE(glIsList(host.window.SceneGl.HalfListB()));
        ASSERT_TRUE(glIsTexture(texture));
    }
    TOGLPanel::MakeSharedContextCurrent();
    EXPECT_FALSE(glIsList(surface));
    EXPECT_FALSE(glIsList(halves));
    EXPECT_FALSE(glIsTexture(texture));
}

// --- the numbers below the scene, the picture, the size

TEST(GeomWindow, NumbersBelowTheSceneFollowTheCutAndTheSurface) {
    for (const bool polish : {false, true}) {
        if (polish) QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        {
            GeomWindowHost host;
            TKier_geom& w = host.window;
            host.ShowAndWaitForPainting();
            // Turned by the keys past a whole turn.
            host.Set([](auto& s) { s.CutAzimuthDegrees = 359.5f; });
            for (int press = 0; press < 38; ++press) QTest::keyClick(&w, Qt::Key_BracketRight);
            host.Frame();
            const QLocale locale;
            EXPECT_EQ(w.CutAzimuthText->text(),
                      locale.toString(37.5, 'f', 2) + QString::fromUtf8("°"));
            EXPECT_EQ(w.MeanText->text(), locale.toString(w.Model.ProfileMean, 'f', 4));
            EXPECT_EQ(w.RoughnessText->text(), locale.toString(w.Model.Roughness, 'f', 4));
            EXPECT_GT(w.Model.Roughness, 0.0f);
            EXPECT_EQ(w.ParamAText->text(), locale.toString(1.0, 'f', 4));
            EXPECT_EQ(w.ParamCText->text(), locale.toString(0.25, 'f', 4));
            QTest::keyClick(&w, Qt::Key_B);
            host.Frame();
            EXPECT_EQ(w.ParamBText->text(), locale.toString(0.0625, 'f', 4));
            // The numbers stand below the scene, not on it.
            const QPoint numbers = w.CutAzimuthText->mapTo(&w, QPoint(0, 0));
            EXPECT_GE(numbers.y(), w.OGLPanel1->mapTo(&w, QPoint(0, w.OGLPanel1->height())).y());
        }
        QLocale::setDefault(QLocale::c());
    }
}

TEST(GeomWindow, SavedPictureIsThePanelsFrameAndSavingNeedsNoFrame) {
    QTemporaryDir dir;
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.Set([](auto& s) {
        s.ViewTiltDegrees = -55.0f;
        s.CutAzimuthDegrees = 30.0f;
    });
    host.ShowAndWaitForPainting();
    QTest::keyClick(&w, Qt::Key_D);
    const QImage frame = host.FramePixels();
    const QImage picture = w.RenderPicture();
    ASSERT_EQ(picture.size(), frame.size());
    EXPECT_EQ(testing_support::ColourPixelsDiffering(frame, picture), 0);

    // Through the menu item: the dialog's file, PNG by its extension, and the
    // split animation does not move on for the picture.
    const QString name = dir.filePath("scene.png");
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        EXPECT_EQ(filter, TToolWindow::kPictureFilter);
        return name;
    });
    testing_support::ErrorRecorder errors;
    const int slot = w.Model.HistoryIndex;
    host.Set([](auto& s) { s.Turning = true; });
    w.SavePictureItem->trigger();
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(w.Model.HistoryIndex, slot);
    QImage saved(name);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), frame.size());

    // A folder that is not there: the message names the file, nothing is written.
    const QString missing = dir.filePath("no/such/scene.jpg");
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return missing; });
    w.SavePictureItem->trigger();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(missing.toStdString()), std::string::npos);
    EXPECT_FALSE(QFile::exists(missing));
}

TEST(GeomWindow, ReadoutUsesTheLegendsNamesAndExportWritesBothTables) {
    QTemporaryDir dir;
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.ShowAndWaitForPainting();
    // The captions beside the numbers name the legend's quantities.
    QStringList captions;
    for (const QLabel* label : w.findChildren<QLabel*>()) captions << label->text();
    EXPECT_TRUE(captions.contains("Mean value <i>d</i><sub>R</sub>"))
        << captions.join("|").toStdString();
    EXPECT_TRUE(captions.contains(QString::fromUtf8("Mean square <i>f\u0303</i>")));
    EXPECT_TRUE(captions.contains("Directivity factor <i>D</i><sub>R</sub>"));
    EXPECT_FALSE(captions.contains("Roughness"));
    // D_R of the whole ring, as the exported table gives it, however little
    // of the ring is drawn: at the start, after a parameter key and after Reset.
    const auto expectRingDirectivity = [&](const char* when) {
        host.Frame();
        EXPECT_EQ(w.DirectivityText->text(),
                  QLocale().toString(static_cast<double>(didactics::RingDirectivity(w.Settings())),
                                     'f', 4))
            << when;
        EXPECT_NE(w.DirectivityText->text(), QLocale().toString(0.0, 'f', 4)) << when;
    };
    expectRingDirectivity("at the start");
    QTest::keyClick(&w, Qt::Key_A);
    expectRingDirectivity("after A");
    EXPECT_EQ(w.windowTitle(), kTitle);
    w.ResetItem->trigger();
    expectRingDirectivity("after Reset");
    EXPECT_EQ(w.windowTitle(), kTitle);

    host.Set([](auto& s) { s.CutAzimuthDegrees = 12.5f; });
    const QString name = dir.filePath("ring.csv");
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        EXPECT_EQ(filter, TToolWindow::kCsvFilter);
        return name;
    });
    testing_support::ErrorRecorder errors;
    ASSERT_NE(w.ExportDataItem, nullptr);
    w.ExportDataItem->trigger();
    EXPECT_TRUE(errors.messages.empty());
    const auto tables = didactics::MakeGeometricTables(w.Settings());
    const auto read = [](const QString& file) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll().toStdString();
    };
    EXPECT_EQ(read(name), didactics::CsvText(tables.Ring));
    EXPECT_EQ(read(dir.filePath("ring-profile.csv")), didactics::CsvText(tables.Profile));
    EXPECT_NE(read(dir.filePath("ring-profile.csv")).find("# azimuth = 12.5\n"), std::string::npos);
    // The dialog suggested a name; the status line names both files written.
    EXPECT_EQ(w.Chooser->SuggestedName, "geometric.csv");
    const QString status = w.statusBar()->currentMessage();
    EXPECT_TRUE(status.contains("ring.csv") && status.contains("ring-profile.csv") &&
                status.contains(QDir::toNativeSeparators(dir.path())))
        << status.toStdString();
}

TEST(GeomWindow, TheSceneGrowsWithTheWindow) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.ShowAndWaitForPainting();
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));
    w.resize(w.width() + 400, w.height() + 300);
    ASSERT_TRUE(WaitUntil([&] { return w.OGLPanel1->width() == 1200; }));
    EXPECT_EQ(w.OGLPanel1->height(), 881);
    const QImage frame = host.FramePixels();
    EXPECT_EQ(frame.size(), QSize(1200, 881) * w.OGLPanel1->devicePixelRatioF());
    // The profile is still in the middle of the larger frame.
    int red = 0;
    for (int y = 300; y < 600; ++y) {
        for (int x = 400; x < 800; ++x) red += IsProfileRed(frame.pixel(x, y));
    }
    EXPECT_GT(red, 50);
    // Narrower than the readout's rows, the readout takes half as many
    // values to a row, every one in sight, nothing to scroll.
    w.resize(680, w.height());
    QTest::qWait(50);
    auto* readout = qobject_cast<QScrollArea*>(
        w.findChild<QWidget*>("Readout")->parentWidget()->parentWidget());
    ASSERT_NE(readout, nullptr);
    EXPECT_FALSE(readout->horizontalScrollBar()->isVisible());
    for (const QLabel* value : {w.CutAzimuthText, w.DirectivityText, w.StandardText}) {
        EXPECT_EQ(value->visibleRegion().boundingRect(), value->rect())
            << value->text().toStdString();
    }
    EXPECT_GT(w.DirectivityText->y(), w.MeanText->y());
    // Smaller too, down to its least size (Window / Arrange windows on a
    // small screen): the frames are drawn at that size, the readout scrolls
    // across and the saved picture keeps the design size.
    const QImage design = w.RenderPicture();
    w.resize(300, 200);
    ASSERT_TRUE(WaitUntil([&] { return w.OGLPanel1->width() < 800; }));
    const QSize least = w.OGLPanel1->minimumSize();
    EXPECT_LE(least.width() * 100, 800 * 30 + 100);
    EXPECT_LE(least.height() * 100, 581 * 30 + 100);
    EXPECT_EQ(w.OGLPanel1->height(), least.height());
    EXPECT_EQ(w.OGLPanel1->width(), std::max(least.width(), w.centralWidget()->width()));
    EXPECT_EQ(w.RenderPicture(), design);
    EXPECT_EQ(w.RenderPicture().size(), QSize(800, 581) * w.OGLPanel1->devicePixelRatioF());
    const int small = w.OGLPanel1->width();
    testing_support::FrameCounter frames(w.OGLPanel1);
    w.resize(w.width() + 200, w.height() + 150);
    ASSERT_TRUE(WaitUntil([&] { return w.OGLPanel1->width() == small + 200; }));
    ASSERT_TRUE(frames.Frames() > 0 || frames.WaitForMore(1));
    EXPECT_EQ(host.FramePixels().size(), w.OGLPanel1->size() * w.OGLPanel1->devicePixelRatioF());
}

// --- frames on demand

// What the person does, one input at a time, each changing the picture.
using InputCase = testing_support::InputCase<GeomWindowHost>;

class GeomWindowInput : public ::testing::TestWithParam<InputCase> {};

// Every input shows on the next frame, with nothing else asking for one; a
// still window draws nothing more.
TEST_P(GeomWindowInput, ShowsOnTheNextFrame) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.Set([](auto& s) {
        s.ViewTiltDegrees = -50.0f;
        s.CutAzimuthDegrees = 30.0f;  // the cut plane seen from aside, not edge-on
    });
    host.ShowAndWaitForPainting();
    testing_support::ExpectStillThenNextFrameShows(w.OGLPanel1, [&] { GetParam().act(host); });
}

using testing_support::Drag;

INSTANTIATE_TEST_SUITE_P(
    Inputs, GeomWindowInput,
    ::testing::Values(
        InputCase{"key_a", [](GeomWindowHost& h) { QTest::keyClick(&h.window, Qt::Key_A); }},
        InputCase{
            "key_shift_a",
            [](GeomWindowHost& h) { QTest::keyClick(&h.window, Qt::Key_A, Qt::ShiftModifier); }},
        InputCase{"key_b", [](GeomWindowHost& h) { QTest::keyClick(&h.window, Qt::Key_B); }},
        InputCase{"key_c", [](GeomWindowHost& h) { QTest::keyClick(&h.window, Qt::Key_C); }},
        InputCase{"key_d",
                  [](GeomWindowHost& h) {
                      // Filled before the key press, which reads the history at that moment; the
                      // band then lies at 0.3.
                      h.window.Model.History.fill(0.3f);
                      QTest::keyClick(&h.window, Qt::Key_D);
                  }},
        InputCase{"key_1", [](GeomWindowHost& h) { QTest::keyClick(&h.window, Qt::Key_1); }},
        InputCase{"space_splits",
                  [](GeomWindowHost& h) {
                      // Space takes 1000 as the start, and the next frame sees 1400. Without the
                      // later time the halves would still have a gap of 0 in that frame.
                      h.nowMs = 1000;
                      QTest::keyClick(&h.window, Qt::Key_Space);
                      h.nowMs = 1400;
                  }},
        InputCase{"right_click_turns_the_cut",
                  [](GeomWindowHost& h) {
                      QTest::mouseClick(h.window.OGLPanel1, Qt::RightButton, {}, QPoint(50, 50));
                  }},
        InputCase{"left_drag",
                  [](GeomWindowHost& h) {
                      // 60 pixels to the right and 20 up: the view turns by 30 degrees and tilts
                      // by -10.
                      Drag(h.window.OGLPanel1, QPoint(300, 300), QPoint(360, 280));
                  }},
        InputCase{"wheel", [](GeomWindowHost& h) { h.Wheel(120); }}),
    testing_support::CaseName());

TEST(GeomWindow, MovingPicturesDrawByThemselvesAndStopWhenStill) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.ShowAndWaitForPainting();
    testing_support::FrameCounter frames(w.OGLPanel1);
    QTest::mouseClick(w.OGLPanel1, Qt::RightButton, {}, QPoint(50, 50));  // the cut turns
    ASSERT_TRUE(w.Settings().Turning);
    // Frame after frame with nothing else asking (how fast depends on the
    // machine: a sanitizer build beside other tests is slow).
    QTRY_VERIFY_WITH_TIMEOUT(frames.Frames() > 15, 10000);
    QTest::mouseClick(w.OGLPanel1, Qt::RightButton, {}, QPoint(50, 50));
    QTest::qWait(100);
    const int stopped = frames.Frames();
    QTest::qWait(300);
    EXPECT_EQ(frames.Frames(), stopped);
}

// Pixels of the reference's colour in a but not in b.
int ReferenceColourOnlyIn(const QImage& a, const QImage& b) {
    // The reference's reddish purple (#CC79A7), shaded a little by the scene.
    const auto inReferenceColour = [](QRgb c) {
        return qRed(c) > 150 && qGreen(c) > 70 && qGreen(c) < 160 && qBlue(c) > 110 &&
               qBlue(c) < 210 && qRed(c) > qBlue(c) && qBlue(c) > qGreen(c) + 20;
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            count += inReferenceColour(a.pixel(x, y)) && !inReferenceColour(b.pixel(x, y));
        }
    }
    return count;
}

TEST(GeomWindow, AKeptReferenceIsDrawnInItsColourUntilCleared) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    w.UseLayerCache = false;
    host.ShowAndWaitForPainting();
    didactics::GeometricSettings s;
    s.Turning = true;
    s.ViewTiltDegrees = -55.0f;
    // Not turned: the reference's legend line clear of the surface.
    s.ViewTurnDegrees = 0.0f;
    w.Apply(s);
    for (int frame = 0; frame < 60; ++frame) w.AdvanceFrame();
    // The surface to compare with, stood still, drawn without a reference.
    didactics::GeometricSettings later = w.Settings();
    later.Turning = false;
    later.A = 0.25f;
    later.C = 0.5f;
    w.Apply(later);
    const QImage plain = host.FramePixels();

    // A ring recorded on the ridged surface, kept with its profile.
    didactics::GeometricSettings first = later;
    first.A = 1.0f;
    first.C = 0.25f;
    first.Turning = true;
    w.Apply(first);
    for (int frame = 0; frame < 60; ++frame) w.AdvanceFrame();
    first.Turning = false;
    w.Apply(first);
    ASSERT_NE(w.KeepReferenceItem, nullptr);
    w.KeepReferenceItem->trigger();
    ASSERT_TRUE(w.Model.Reference.has_value());
    EXPECT_EQ(w.Model.Reference->A, 1.0f);
    EXPECT_EQ(w.Model.Reference->C, 0.25f);
    EXPECT_GT(std::count_if(w.Model.Reference->History.begin(), w.Model.Reference->History.end(),
                            [](float v) { return v != 0.0f; }),
              100);
    EXPECT_EQ(TKier_geom::ReferenceText(*w.Model.Reference),
              QString("Reference: A = %1, B = %2, C = %3")
                  .arg(QLocale().toString(1.0), QLocale().toString(0.0), QLocale().toString(0.25)));

    // The surface changes: the live ring starts afresh, the reference stays
    // in its colour (its profile, its ring and its line under the legend).
    w.Apply(later);
    EXPECT_EQ(w.Model.Reference->A, 1.0f);
    const QImage withReference = host.FramePixels();
    EXPECT_GT(ReferenceColourOnlyIn(withReference, plain), 400);
    // The legend's line, in the top left quarter.
    EXPECT_GT(ReferenceColourOnlyIn(
                  withReference.copy(0, 0, withReference.width() / 2, withReference.height() / 3),
                  plain.copy(0, 0, plain.width() / 2, plain.height() / 3)),
              50);

    // Cleared, the scene is the one without a reference, pixel for pixel.
    w.ClearReferenceItem->trigger();
    EXPECT_FALSE(w.Model.Reference.has_value());
    const QImage cleared = host.FramePixels();
    EXPECT_EQ(testing_support::ColourPixelsDiffering(cleared, plain), 0);
}

TEST(GeomWindow, CaptionedPictureNamesTheSurfaceAndItsQuantities) {
    didactics::GeometricSettings s;
    s.A = 1.0f;
    s.B = 0.0f;
    s.C = 0.0625f;
    const auto notes = didactics::GeometricCaptionNotes(s);
    // Built from the settings alone, with no window. The computed quantities are looked for by
    // name only, while a, b and c are checked with their values.
    const QString text = imageio::CaptionItems(notes).join("; ");
    for (const char* item : {"a = 1", "b = 0", "c = 0.0625", "directivity_factor_D_R = ",
                             "mean_square_f = ", "mean_value_d_R = ", "unit = scene units"}) {
        EXPECT_TRUE(text.contains(item)) << item << " in " << text.toStdString();
    }
}

}  // namespace

namespace {

// The figure command's picture (GeometricPicture) of the settings a person's
// keys, drags and wheel brought the window to is the window's panel, pixel
// for pixel.
struct PersonCase {
    const char* name;
    std::function<void(GeomWindowHost&)> act;
};

void PrintTo(const PersonCase& c, std::ostream* os) {
    *os << c.name;
}

class GeomWindowFigure : public ::testing::TestWithParam<PersonCase> {};

TEST_P(GeomWindowFigure, TheFiguresPictureIsThePanelAfterAPersonsInput) {
    GeomWindowHost host;
    TKier_geom& w = host.window;
    host.ShowAndWaitForPainting();
    w.OGLPanel1->setFocus();
    GetParam().act(host);
    // The input reached the settings (only the first case leaves them).
    EXPECT_EQ(w.Settings() == didactics::GeometricSettings{},
              std::string(GetParam().name) == "as_opened");
    const QImage panel = host.FramePixels();
    const QImage figure = GeometricPicture(w.Settings(), panel.size());
    ASSERT_EQ(figure.size(), panel.size());
    EXPECT_EQ(testing_support::ColourPixelsDiffering(panel, figure), 0);
}

void Keys(GeomWindowHost& h, Qt::Key key, int times,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) QTest::keyClick(h.window.OGLPanel1, key, modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, GeomWindowFigure,
    ::testing::Values(
        PersonCase{"as_opened", [](GeomWindowHost&) {}},
        PersonCase{"surface_keys_and_cut_turned_by_keys",
                   [](GeomWindowHost& h) {
                       Keys(h, Qt::Key_A, 3);
                       Keys(h, Qt::Key_B, 5);
                       Keys(h, Qt::Key_C, 2, Qt::ShiftModifier);
                       Keys(h, Qt::Key_BracketRight, 30);
                       // What the keys recorded is cleared: the figure's
                       // ring is the one at the start.
                       Keys(h, Qt::Key_R, 1);
                   }},
        PersonCase{"view_dragged_and_zoomed_cut_plane_off",
                   [](GeomWindowHost& h) {
                       testing_support::Drag(h.window.OGLPanel1, QPoint(300, 300),
                                             QPoint(340, 270));
                       for (int n = 0; n < 6; ++n) h.Wheel(120);
                       Keys(h, Qt::Key_1, 1);
                       // The band of a ring cleared first: the figure's
                       // band is the one of no ring recorded.
                       Keys(h, Qt::Key_R, 1);
                       Keys(h, Qt::Key_D, 1);
                   }},
        PersonCase{"view_by_keys_and_split_open",
                   [](GeomWindowHost& h) {
                       Keys(h, Qt::Key_Left, 7, Qt::ShiftModifier);
                       Keys(h, Qt::Key_Down, 2, Qt::ShiftModifier);
                       Keys(h, Qt::Key_Minus, 1);
                       Keys(h, Qt::Key_BracketLeft, 50);
                       Keys(h, Qt::Key_R, 1);
                       h.nowMs = 1000;
                       Keys(h, Qt::Key_Space, 1);
                       h.nowMs = 1000 + 2 * didactics::kClosingMs;  // fully open
                   }},
        PersonCase{"ring_quantity_from_the_menu",
                   [](GeomWindowHost& h) {
                       h.window.RingItems[static_cast<int>(didactics::RingQuantity::Rz)]->trigger();
                       Keys(h, Qt::Key_A, 2, Qt::ShiftModifier);
                   }}),
    testing_support::CaseName());

}  // namespace
