/*
 * Each test shows a real TOGLPanel in its own window, runs the event loop and judges the panel by
 * what its handlers recorded. PanelHost hooks set-up and redraw, which log their order and read
 * back the viewport; WaitUntil pumps events until a condition holds, and RedrawsDuring counts the
 * frames of a fixed time. The tests cover set-up order, pacing, stopping while out of sight,
 * shared display lists and the reporting of redraws that throw. Handlers that must be there for
 * the first paint are set before the window is shown.
 */
#include "gl/ogl_panel.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "tests/support/gui_test_support.h"

using testing_support::WaitUntil;

namespace {

// Filled by the handlers PanelHost installs. The set-up viewport has its own field because each
// redraw overwrites lastViewport.
struct Recorded {
    std::vector<std::string> events;
    std::array<GLint, 4> setupViewport{};
    std::array<GLint, 4> lastViewport{};
    int redraws = 0;
};

// A window holding one panel that records its events.
struct PanelHost {
    QWidget window;
    // A child of window, which deletes it; the host must not.
    TOGLPanel* panel;
    Recorded recorded;
    std::unique_ptr<QWidget> cover;  // another window over this one

    explicit PanelHost(bool writeMe, int width = 160, int height = 120) {
        window.resize(width, height);
        panel = new TOGLPanel(&window);
        panel->setGeometry(0, 0, width, height);
        panel->WriteME = writeMe;
        // Both handlers capture this, so the host has to stay where it was built for as long as
        // the panel can paint.
        panel->UstawienieRC = [this](TOGLPanel*) {
            recorded.events.push_back("setup");
            glGetIntegerv(GL_VIEWPORT, recorded.setupViewport.data());
        };
        panel->Odrysowanie = [this](TOGLPanel*) {
            recorded.events.push_back("redraw");
            glGetIntegerv(GL_VIEWPORT, recorded.lastViewport.data());
            ++recorded.redraws;
            glClearColor(0, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        };
    }
};

// Animating keeps frames coming without a request, so a second set-up would have several redraws
// in which to show itself.
TEST(TOGLPanel, SetUpOnceOnFirstPaintAfterViewportBeforeFirstRedraw) {
    PanelHost host(true);
    host.panel->Animating = [] { return true; };
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 5; }));
    const auto& events = host.recorded.events;
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "setup");
    EXPECT_EQ(std::count(events.begin(), events.end(), "setup"), 1);
    EXPECT_FALSE(host.panel->FirstPaint);
    // The viewport is in device pixels while the widget is sized in logical ones: at a ratio of
    // 1.5, 160 x 120 becomes 240 x 180. Reading it in the set-up handler shows that it was already
    // in place then.
    const qreal ratio = host.panel->devicePixelRatioF();
    const std::array<GLint, 4> whole = {0, 0, qRound(160 * ratio), qRound(120 * ratio)};
    EXPECT_EQ(host.recorded.setupViewport, whole);
}

// Redraws delivered while the event loop runs for `ms` milliseconds.
int RedrawsDuring(PanelHost& host, int ms) {
    const int before = host.recorded.redraws;
    QElapsedTimer clock;
    // Each pass handles events for at most about 5 ms, so the loop overruns the asked time only
    // slightly unless a single handler is slow.
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return host.recorded.redraws - before;
}

TEST(TOGLPanel, AStillPictureDrawsOnceAndThenOnlyWhenAsked) {
    PanelHost host(true);
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 1; }));
    RedrawsDuring(host, 100);  // the window system's own first paints
    // With neither Animating nor a request, half a second must pass without a frame.
    EXPECT_EQ(RedrawsDuring(host, 500), 0);
    // Requests within one frame's time come as one frame.
    for (int i = 0; i < 5; ++i) host.panel->RequestFrame();
    // The five requests are made without returning to the event loop, so none can be served before
    // the last one is in.
    EXPECT_EQ(RedrawsDuring(host, 300), 1);
    host.panel->RequestFrame();
    EXPECT_EQ(RedrawsDuring(host, 300), 1);
}

TEST(TOGLPanel, AnAnimatingPanelDrawsSixtyFramesASecondUntilItStops) {
    PanelHost host(true);
    bool moving = true;
    host.panel->Animating = [&] { return moving; };
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 5; }));
    const int frames = RedrawsDuring(host, 1000);
    // The band around 60 leaves room for a busy machine below and for frames at the edges of the
    // second above.
    EXPECT_GE(frames, 50);
    EXPECT_LE(frames, 62);
    moving = false;
    // Lets a frame already under way when moving turned false arrive before the silence is
    // measured.
    RedrawsDuring(host, 100);
    EXPECT_EQ(RedrawsDuring(host, 400), 0);
}

TEST(TOGLPanel, WriteMEFalseDeliversNeitherEvent) {
    PanelHost host(false);
    host.window.show();
    // No redraw can be waited for here, so the test waits for the window to be exposed and then
    // gives any wrong event 300 ms to appear.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    QTest::qWait(300);
    EXPECT_TRUE(host.recorded.events.empty());
    EXPECT_TRUE(host.panel->FirstPaint);
    // Switching it on later starts the events, set-up first.
    host.panel->WriteME = true;
    // Setting the flag does not by itself paint a still picture; update() asks Qt for the paint
    // that delivers both events.
    host.panel->update();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 1; }));
    EXPECT_EQ(host.recorded.events.front(), "setup");
}

TEST(TOGLPanel, WithoutSetUpHandlerFirstPaintStaysTrue) {
    PanelHost host(true);
    // FirstPaint is cleared only along with a set-up call. The second redraw shows that drawing
    // frames alone does not clear it.
    host.panel->UstawienieRC = nullptr;
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 1; }));
    host.panel->RequestFrame();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 2; }));
    EXPECT_TRUE(host.panel->FirstPaint);
}

TEST(TOGLPanel, ViewportFollowsAResize) {
    PanelHost host(true);
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 1; }));
    host.window.resize(300, 200);
    // No layout ties the panel to the window, so each is resized by hand.
    host.panel->resize(300, 200);
    const qreal ratio = host.panel->devicePixelRatioF();
    const std::array<GLint, 4> whole = {0, 0, qRound(300 * ratio), qRound(200 * ratio)};
    // lastViewport changes only inside a redraw, so this also shows that the resize brings a frame
    // of its own without RequestFrame.
    EXPECT_TRUE(WaitUntil([&] { return host.recorded.lastViewport == whole; }));
}

TEST(TOGLPanel, DisplayListsMadeAtConstructionDrawInEveryPanel) {
    // Two panels open at once; the list is made before either is shown, as the
    // windows do in their creation code.
    PanelHost first(true), second(true);
    // Side by side: a panel wholly covered by the other would not draw.
    first.window.move(0, 0);
    second.window.move(400, 0);
    // List names belong to the current context and those sharing with it, so the shared context
    // must be current before glGenLists.
    TOGLPanel::MakeSharedContextCurrent();
    const GLuint list = glGenLists(1);
    ASSERT_NE(list, 0u);
    // GL_COMPILE records the calls without executing them; nothing is drawn until glCallList.
    glNewList(list, GL_COMPILE);
    glColor3f(1, 0, 0);
    glBegin(GL_QUADS);
    glVertex2f(-1, -1);
    glVertex2f(1, -1);
    glVertex2f(1, 1);
    glVertex2f(-1, 1);
    glEnd();
    glEndList();
    for (PanelHost* host : {&first, &second}) {
        // This replaces the recording handler, so it counts redraws itself. It copies the host
        // pointer because the loop variable ends with each pass.
        host->panel->Odrysowanie = [host, list](TOGLPanel*) {
            ++host->recorded.redraws;
            glClearColor(1, 1, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            // With both matrices at identity the quad from -1 to 1 fills the viewport. The centre
            // pixel is then red if the list ran and the white of the clear if it did not.
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glCallList(list);
        };
        host->window.show();
    }
    ASSERT_TRUE(
        WaitUntil([&] { return first.recorded.redraws >= 1 && second.recorded.redraws >= 1; }));
    for (PanelHost* host : {&first, &second}) {
        const QImage frame = host->panel->grabFramebuffer();
        ASSERT_FALSE(frame.isNull());
        EXPECT_EQ(frame.pixelColor(frame.width() / 2, frame.height() / 2), QColor(255, 0, 0));
    }
}

TEST(TOGLPanel, UnpacedContinuousPanelDrawsAsFastAsItCan) {
    // The switches the benchmarks use: a redraw this cheap goes well past 60.
    PanelHost host(true);
    host.panel->SetPaced(false);
    host.panel->SetContinuous(true);
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 5; }));
    // 90 is well above the paced ceiling of 62 used below, so a panel that is still paced cannot
    // pass.
    EXPECT_GT(RedrawsDuring(host, 1000), 90);
    // And back on, the pace returns; continuous off, the frames stop.
    host.panel->SetPaced(true);
    // Frames queued at the old rate are let through before the paced rate is counted.
    RedrawsDuring(host, 100);
    EXPECT_LE(RedrawsDuring(host, 1000), 62);
    host.panel->SetContinuous(false);
    RedrawsDuring(host, 100);
    EXPECT_EQ(RedrawsDuring(host, 300), 0);
}

// Ways of taking a shown panel out of sight, and of bringing it back.
struct UnseenCase {
    const char* name;
    // Both steps take the host because some act on the window, some on the panel, and the cover
    // has to be kept between the two calls.
    std::function<void(PanelHost&)> takeAway;
    std::function<void(PanelHost&)> bringBack;
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const UnseenCase& c, std::ostream* os) {
    *os << c.name;
}

// Holds no state; it only hands the test its UnseenCase.
class UnseenPanel : public ::testing::TestWithParam<UnseenCase> {};

TEST_P(UnseenPanel, DrawsNothingUntilItCanBeSeenAgain) {
    PanelHost host(true);
    host.panel->Animating = [] { return true; };
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 3; }));
    GetParam().takeAway(host);
    // Hiding, covering and minimising can reach the panel later through the window system, so the
    // test waits until the panel itself knows.
    ASSERT_TRUE(WaitUntil([&] { return !host.panel->CanBeSeen(); }));
    RedrawsDuring(host, 50);  // a frame already asked for may still come
    // Animating still returns true: at sixty frames a second about 36 would come in this time if
    // being unseen did not stop them.
    EXPECT_EQ(RedrawsDuring(host, 600), 0);
    GetParam().bringBack(host);
    EXPECT_TRUE(WaitUntil([&] { return host.panel->CanBeSeen(); }));
    // More than 10 frames means that the animation resumed, not that the window was merely
    // repainted once on its return.
    EXPECT_GT(RedrawsDuring(host, 500), 10);
}

TEST(TOGLPanel, AFrameAskedForWhileCoveredIsDrawnWhenUncovered) {
    PanelHost host(true);
    host.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host.window));
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 1; }));
    host.cover = std::make_unique<QWidget>();
    // Without a frame the cover's geometry is its whole extent. Grown by 20 on each side, it is
    // 200 x 160 over a window of 160 x 120.
    host.cover->setWindowFlag(Qt::FramelessWindowHint);
    host.cover->setGeometry(host.window.geometry().adjusted(-20, -20, 20, 20));
    host.cover->show();
    host.cover->raise();
    ASSERT_TRUE(WaitUntil([&] { return !host.panel->CanBeSeen(); }));
    RedrawsDuring(host, 50);
    const int before = host.recorded.redraws;
    // The request must neither draw now nor be lost: nothing comes while the cover is up, and the
    // count rises once it is gone.
    host.panel->RequestFrame();
    EXPECT_EQ(RedrawsDuring(host, 400), 0);
    host.cover.reset();
    EXPECT_TRUE(WaitUntil([&] { return host.recorded.redraws > before; }));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnseenPanel,
    ::testing::Values(UnseenCase{"hidden_window", [](PanelHost& h) { h.window.hide(); },
                                 [](PanelHost& h) { h.window.show(); }},
                      UnseenCase{"hidden_panel", [](PanelHost& h) { h.panel->hide(); },
                                 [](PanelHost& h) { h.panel->show(); }},
                      UnseenCase{"covered",
                                 [](PanelHost& h) {
                                     // Kept in the host so that the cover outlives this call;
                                     // destroying it is what brings the panel back.
                                     h.cover = std::make_unique<QWidget>();
                                     h.cover->setWindowFlag(Qt::FramelessWindowHint);
                                     h.cover->setGeometry(
                                         h.window.geometry().adjusted(-20, -20, 20, 20));
                                     h.cover->show();
                                     h.cover->raise();
                                 },
                                 [](PanelHost& h) { h.cover.reset(); }},
                      UnseenCase{"minimised", [](PanelHost& h) { h.window.showMinimized(); },
                                 [](PanelHost& h) { h.window.showNormal(); }}),
    testing_support::CaseName());

TEST(TOGLPanel, AFailingRedrawIsReportedOnceNotOnEveryFrame) {
    // Declared before the host, so it is still there while the panel is being destroyed.
    testing_support::ErrorRecorder errors;
    PanelHost host(true);
    bool failing = true;
    int attempts = 0;
    // A copy of the recording handler, taken before the next statement replaces it; the new one
    // calls it when it is not failing.
    const auto draw = host.panel->Odrysowanie;
    host.panel->Odrysowanie = [&](TOGLPanel* sender) {
        ++attempts;
        // Throws before draw is called, so redraws counts successful frames only while attempts
        // counts them all.
        if (failing) throw didactics::Error("the redraw failed");
        draw(sender);
    };
    host.panel->Animating = [] { return true; };  // a moving picture fails on every frame
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return attempts >= 10; }));
    // Ten failed frames in a row give a single message.
    ASSERT_EQ(errors.messages, std::vector<std::string>{"the redraw failed"});
    // A frame that draws ends the run; the next failure is news again.
    failing = false;
    ASSERT_TRUE(WaitUntil([&] { return host.recorded.redraws >= 2; }));
    failing = true;
    const int attemptsBefore = attempts;
    // Ten more failures make up a second run and add one message, two in all.
    ASSERT_TRUE(WaitUntil([&] { return attempts >= attemptsBefore + 10; }));
    EXPECT_EQ(errors.messages.size(), 2u);
}

TEST(TOGLPanel, AReportThatRunsTheEventLoopIsNotReopenedByTheFramesBehindIt) {
    // The program's reporter shows a modal box, which keeps the event loop and
    // so the continuous redraw running while it is open.
    PanelHost host(true);
    int attempts = 0, reports = 0;
    // Every frame fails, so the run of failures is never broken and one report is all that is due.
    host.panel->Odrysowanie = [&](TOGLPanel*) {
        ++attempts;
        throw didactics::Error("the redraw failed");
    };
    host.panel->Animating = [] { return true; };
    const didactics::ErrorReporter previous = didactics::SetErrorReporter([&](const std::string&) {
        ++reports;
        const int seen = attempts;
        // Stays inside the reporter until five more redraws have failed. If any of them reported,
        // this lambda would be entered again and reports would pass 1.
        WaitUntil([&] { return attempts >= seen + 5; }, 3000);
    });
    host.window.show();
    ASSERT_TRUE(WaitUntil([&] { return attempts >= 20; }));
    // The reporter refers to this test's local counters, so the earlier one is put back before
    // they go out of scope.
    didactics::SetErrorReporter(previous);
    EXPECT_EQ(reports, 1);
}

}  // namespace
