/*
 * Drives Qt windows from a test and reads back what their OpenGL panels drew. The waiting helpers
 * rest on WaitUntil, which keeps the event loop turning so that painting and signals can happen.
 * ExpectStillThenNextFrameShows joins the parts: FrameCounter tells when drawing has stopped, and
 * LastFramePixels compares the picture before and after an input.
 */
#include "tests/support/gui_test_support.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "gl/ogl_panel.h"

namespace testing_support {

// The installed reporter holds this object's address, so the destructor must put the previous one
// back. Recorders that overlap must end in reverse order.
ErrorRecorder::ErrorRecorder() {
    previous_ =
        didactics::SetErrorReporter([this](const std::string& m) { messages.push_back(m); });
}

ErrorRecorder::~ErrorRecorder() {
    didactics::SetErrorReporter(previous_);
}

bool WaitUntil(const std::function<bool()>& condition, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds returns true without
    // processing events.
    while (!condition()) {
        if (timer.elapsed() > limitMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QTest::qWait(1);
    }
    return true;
}

void WhenModalShows(const std::function<void(QWidget* dialog)>& act, int limitMs) {
    auto* poll = new QTimer;
    auto* waited = new QElapsedTimer;
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act, limitMs] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && waited->elapsed() < limitMs) return;
        // The timer is stopped and the clock deleted before act runs, because act may process
        // events and a further tick would use the deleted clock. deleteLater is used because this
        // code runs inside the timer's own signal.
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (dialog) act(dialog);
    });
    poll->start(20);
}

bool ShowAndWaitForPainting(QWidget& window, TOGLPanel* panel) {
    window.show();
    return QTest::qWaitForWindowExposed(&window) && WaitUntil([&] { return !panel->FirstPaint; });
}

QImage LastFramePixels(TOGLPanel* panel) {
    return FramePixels(panel, [] {});
}

QImage FramePixels(TOGLPanel* panel, const std::function<void()>& redraw) {
    panel->makeCurrent();
    redraw();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    QImage pixels(viewport[2], viewport[3], QImage::Format_RGBA8888);
    // A row of RGBA bytes is 4 * width long, so alignment 4 adds no padding and matches QImage's
    // rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, viewport[2], viewport[3], GL_RGBA, GL_UNSIGNED_BYTE, pixels.bits());
    panel->doneCurrent();
    // glReadPixels delivers the bottom row first, QImage keeps the top row first.
    return pixels.mirrored();
}

FrameCounter::FrameCounter(TOGLPanel* panel) {
    QObject::connect(panel, &TOGLPanel::FrameDrawn, &context_, [this] { ++frames_; });
}

bool FrameCounter::WaitForMore(int more) {
    const int target = frames_ + more;
    return WaitUntil([&] { return frames_ >= target; });
}

void ExpectStillThenNextFrameShows(TOGLPanel* panel, const std::function<void()>& act) {
    FrameCounter frames(panel);
    // The frames asked for by showing and setting up come first (late on a
    // slow build); a picture that keeps drawing never falls quiet.
    constexpr int kQuietMs = 300;
    bool quiet = false;
    QElapsedTimer waited;
    waited.start();
    // A round counts as quiet when no frame arrives within 300 ms; new rounds start for up to 10
    // seconds.
    while (!quiet && waited.elapsed() < 10000) {
        const int before = frames.Frames();
        QTest::qWait(kQuietMs);
        quiet = frames.Frames() == before;
    }
    EXPECT_TRUE(quiet) << "a still picture kept drawing";
    const QImage before = LastFramePixels(panel);
    act();
    ASSERT_TRUE(frames.WaitForMore(1));
    EXPECT_NE(LastFramePixels(panel), before);
}

int ColourPixelsDiffering(const QImage& frame, const QImage& picture) {
    int different = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            // Setting the alpha byte of both pixels to 255 leaves colour to decide. The picture
            // must be at least as large as the frame.
            different += (frame.pixel(x, y) | 0xFF000000u) != (picture.pixel(x, y) | 0xFF000000u);
        }
    }
    return different;
}

void Drag(QWidget* widget, QPoint from, QPoint to) {
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    // A move names no button as its cause but reports the left one as held, which is how a widget
    // recognises a drag.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), widget->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

}  // namespace testing_support
