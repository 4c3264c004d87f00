// Helpers shared by the window tests.
#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "common/errors.h"

class QWidget;
class TOGLPanel;

// Test messages show Qt's strings as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace testing_support {

// Replaces the error reporter for the life of the object and keeps every
// message, so a test can check what the person would have been shown.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    std::vector<std::string> messages;

private:
    didactics::ErrorReporter previous_;
};

// Processes events until condition holds or the time limit passes (a limit
// for hangs, not a speed check). Returns the condition's last value.
bool WaitUntil(const std::function<bool()>& condition, int limitMs = 10000);

// Acts on the next modal dialog as soon as it shows (looking every 20 ms for
// up to limitMs), so a test can answer a dialog that a call opens and waits
// on. If none shows in time, nothing is done.
void WhenModalShows(const std::function<void(QWidget* dialog)>& act, int limitMs = 10000);

// Shows the window and waits until it is exposed and the panel has run its
// set-up (its first frame). True when both happened.
[[nodiscard]] bool ShowAndWaitForPainting(QWidget& window, TOGLPanel* panel);

// Runs redraw once with the panel's own context current, without running the
// event loop (so no other frame slips in), and returns the pixels it left in
// the panel's framebuffer as RGBA bytes, rows from the top.
QImage FramePixels(TOGLPanel* panel, const std::function<void()>& redraw);

// The pixels of the frame the panel drew last, as FramePixels gives them,
// read without drawing (grabFramebuffer would draw a new frame first).
QImage LastFramePixels(TOGLPanel* panel);

// Counts the frames a panel draws from its creation on.
class FrameCounter {
public:
    explicit FrameCounter(TOGLPanel* panel);
    int Frames() const { return frames_; }
    // Waits until `more` frames beyond the present count are drawn.
    [[nodiscard]] bool WaitForMore(int more);

private:
    int frames_ = 0;
    QObject context_;  // ends the counting with the counter
};

// The panel's window contract for one input: a still picture draws no frames,
// and after `act` the next frame differs from the last one before it.
void ExpectStillThenNextFrameShows(TOGLPanel* panel, const std::function<void()>& act);

// One row of a window's input table: what the person does, one input at a
// time, to the window's test host.
template <class Host>
struct InputCase {
    const char* name;
    std::function<void(Host&)> act;
};

template <class Host>
void PrintTo(const InputCase<Host>& c, std::ostream* os) {
    *os << c.name;
}

// The test name of a table row: its name.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        return std::string(info.param.name);
    }
};

// How many pixels of a picture differ from a frame's in colour (alpha left
// out: frames read back carry the panel's, saved pictures none).
int ColourPixelsDiffering(const QImage& frame, const QImage& picture);

// A left-button drag on a widget from one point to another, one move between.
void Drag(QWidget* widget, QPoint from, QPoint to);

// Puts the working folder back as it was when the guard goes out of scope
// (the HDR start-up moves it to the chosen data set's folder).
class WorkingFolderGuard {
public:
    WorkingFolderGuard() : before_(QDir::currentPath()) {}
    ~WorkingFolderGuard() { QDir::setCurrent(before_); }
    WorkingFolderGuard(const WorkingFolderGuard&) = delete;
    WorkingFolderGuard& operator=(const WorkingFolderGuard&) = delete;

private:
    QString before_;
};

}  // namespace testing_support
