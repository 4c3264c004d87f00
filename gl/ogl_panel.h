// TOGLPanel: the OpenGL drawing surface of the 3D tool windows.
//
// The panel draws nothing itself. Its owner assigns two handlers:
//   UstawienieRC  - set-up, delivered exactly once, on the first OpenGL paint,
//                   after the viewport has been set and before the first redraw;
//   Odrysowanie   - redraw, delivered on every paint.
// The panel asks for its next paint by itself, so every visible panel redraws
// continuously while the program is idle and anything a redraw reads shows on
// the next frame without the owner asking for it.
//
// Frames are paced: at most kFramesPerSecond of them a second, counted on a
// steady clock, and no more than the display's refresh where the buffer swap
// waits for it. A panel that cannot be seen (hidden, its window minimised or
// fully covered) draws nothing and only looks a few times a second whether it
// has come back. Animations that advance once per frame therefore run at the
// same speed on a fast machine as on a 60 Hz one. Paced off, the next frame is
// asked for as soon as one ends (the benchmarks measure frames that way).
//
// A redraw or set-up that raises an error is reported once; the frames that
// fail after it in a row are not reported again (the continuous redraw would
// otherwise show a message box for every frame). The first frame that draws
// without an error ends the run of failures.
//
// Painting with OpenGL is on only while WriteME is true (owners switch it on in
// their creation code). The constructor makes the application's shared OpenGL
// context current, so the owner may create display lists and textures before
// the panel is ever shown; they are shared with the panel's own context.
// Per-context state (enable switches, texture bindings, the blend equation)
// is not shared and belongs in the set-up or redraw handler.
#pragma once

#include <QElapsedTimer>
#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <functional>

class QTimer;

class TOGLPanel : public QOpenGLWidget {
    Q_OBJECT
public:
    using Handler = std::function<void(TOGLPanel* sender)>;

    static constexpr int kFramesPerSecond = 60;
    // How often a panel that cannot be seen looks whether it can again.
    static constexpr int kUnseenPollMs = 100;

    explicit TOGLPanel(QWidget* owner);
    ~TOGLPanel() override;

    Handler UstawienieRC;
    Handler Odrysowanie;
    bool WriteME = false;
    bool FirstPaint = true;

    // Frame pacing on (the default) or off; see above.
    void SetPaced(bool paced);
    bool Paced() const { return paced_; }

    // Whether a frame drawn now could be seen: the panel is visible, its window
    // is not minimised, the window system reports the window exposed, and (on
    // X11, where exposed windows may still be hidden behind others) not wholly
    // covered.
    bool CanBeSeen() const;

    // The surface every panel asks for: RGBA 8/8/8/8, 16-bit depth, no
    // stencil, double buffered, desktop OpenGL with the compatibility profile
    // (immediate mode, display lists and GLU).
    static QSurfaceFormat PanelFormat();

    // Must run before the QApplication exists: shares display lists and
    // textures between all panels and makes PanelFormat the default.
    static void PrepareApplication();

    // Makes the shared context current for OpenGL work done outside the two
    // handlers (display lists rebuilt by a key press, textures made at
    // creation). Inside the handlers the panel's own context is current.
    static void MakeSharedContextCurrent();

signals:
    // A redraw handler ran to its end (observers count frames with it).
    void FrameDrawn();

protected:
    void paintGL() override;
    void showEvent(QShowEvent* event) override;

private:
    // The pacing clock's tick: asks for a frame when one could be seen and
    // sets the next tick.
    void Tick();

    QTimer* frameTimer_ = nullptr;
    QElapsedTimer clock_;
    qint64 nextTickNs_ = 0;
    bool paced_ = true;
    bool polling_ = false;  // the clock ticks slowly: the panel could not be seen
    bool failing_ = false;  // the last frame raised an error, already reported
};
