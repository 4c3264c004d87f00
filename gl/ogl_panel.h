// TOGLPanel: the OpenGL drawing surface of the 3D tool windows.
//
// The panel draws nothing itself. Its owner assigns two handlers:
//   UstawienieRC  - set-up, delivered exactly once, on the first OpenGL paint,
//                   after the viewport has been set and before the first redraw;
//   Odrysowanie   - redraw, delivered on every paint.
//
// Frames on demand: the panel draws when its picture can change, and a
// picture that cannot change costs nothing. It draws after a resize, when it
// is shown or exposed, and when its owner asks with RequestFrame (the window
// shell asks after every handler of the window has run, so a key, a mouse
// drag, a wheel turn, a slider or a typed value shows on the next frame).
// While the owner's Animating() says true, frames follow each other by
// themselves (auto-rotation, a split opening, a spinning view), so what moves
// advances once per drawn frame.
//
// Frames are paced: at most kFramesPerSecond of them a second, counted on a
// steady clock; requests within one frame's time are drawn together in one
// frame. A panel that cannot be seen (hidden, its window minimised or fully
// covered) draws nothing; a frame asked for meanwhile is drawn when it can be
// seen again (the panel looks a few times a second while one is waiting).
// Paced off, a frame is drawn as soon as one is asked for (the benchmarks
// measure frames that way). Continuous drawing, every frame whether asked for
// or not, is the benchmarks' baseline.
//
// A redraw or set-up that raises an error is reported once; the frames that
// fail after it in a row are not reported again (an animation would otherwise
// show a message box for every frame). The first frame that draws without an
// error ends the run of failures.
//
// The panel shows its frames in a native OpenGL window of its own, embedded
// in the panel and filling it, with no composition by the toolkit: a frame is
// drawn into a framebuffer of the panel's context (colour, and the depth and
// stencil buffer the offscreen pictures of gl/offscreen.h have, so both draw
// the same pixels), copied as it is into the window's back buffer and
// swapped to the screen. It stays in the framebuffer for reading back. The panel is still an
// ordinary widget for its owner: layouts, sizes, mouse tracking, and the mouse, wheel and key
// events of the native window, which reach the panel as if they had come to it directly.
//
// Painting with OpenGL is on only while WriteME is true (owners switch it on in
// their creation code). The constructor makes the application's shared OpenGL
// context current, so the owner may create display lists and textures before
// the panel is ever shown; they are shared with the panel's own context.
// Per-context state (enable switches, texture bindings, the blend equation)
// is not shared and belongs in the set-up or redraw handler. The native window
// and the panel's own context are made when the panel is first shown; a panel
// that is never shown (pictures drawn without a display) has neither.
#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QSurfaceFormat>
#include <QWidget>
#include <functional>
#include <memory>

class QOpenGLContext;
class QOpenGLFramebufferObject;
class QTimer;
class QWindow;

class TOGLPanel : public QWidget {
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

    // The size the panel is drawn for. Its saved pictures (gl/offscreen.h)
    // keep this size whatever room the window gives the panel, so a window
    // made smaller to share the screen with others, or larger for a
    // projector, saves the same picture. The panel itself may be made
    // smaller, down to kLeastPercent of it on either side, or larger.
    void SetDesignSize(QSize size);
    QSize DesignSize() const { return designSize_; }
    static constexpr int kLeastPercent = 30;
    // The saved pictures' size: the design size where one is set, else the
    // panel's own; and the same in device pixels.
    QSize PictureSize() const;
    QSize PictureSizePx() const;
    // Their width over their height.
    float PictureAspect() const;

    // While true and the panel has the focus, the frame shown on the screen
    // carries a focus frame over its edges: drawn into the window's back
    // buffer after the copy, never into the panel's framebuffer, so nothing
    // read back or saved holds it. Off by default.
    bool ShowFocusFrame = false;
    static constexpr int kFocusFramePx = 3;
    // Okabe-Ito blue: clear against the pictures' white and greys, and for
    // every kind of colour vision.
    static constexpr float kFocusFrameRgb[3] = {0.0f, 0x72 / 255.0f, 0xB2 / 255.0f};

    // Whether the picture moves by itself; asked after every frame.
    std::function<bool()> Animating;

    // Asks for one frame: the picture may have changed.
    void RequestFrame();

    // Frame pacing on (the default) or off; see above.
    void SetPaced(bool paced);
    bool Paced() const { return paced_; }
    // Every frame drawn whether asked for or not (off by default); see above.
    void SetContinuous(bool continuous);

    // Whether a frame drawn now could be seen: the panel is visible, its window
    // is not minimised, the window system reports the window exposed, and (on
    // X11, where exposed windows may still be hidden behind others) not wholly
    // covered.
    bool CanBeSeen() const;

    // The panel's own context; null until the panel is first shown.
    QOpenGLContext* context() const { return context_; }
    // Makes the panel's own context current with the panel's framebuffer
    // bound, which holds the frame drawn last. Does nothing before the panel is
    // first shown.
    void makeCurrent();
    void doneCurrent();
    // Draws a new frame (set-up first if still due, then the redraw) and
    // returns it, rows from the top, as RGB32; the screen keeps the frame it
    // shows. Empty before the panel is first shown or while WriteME is false.
    QImage grabFramebuffer();

    // The surface every panel asks for: RGBA 8/8/8/8, 16-bit depth, no
    // stencil, double buffered, desktop OpenGL with the compatibility profile
    // (immediate mode, display lists and GLU).
    static QSurfaceFormat PanelFormat();
    // The surface of the panel's native window: PanelFormat's colour and
    // buffering, without depth or stencil (the frames are drawn in the
    // panel's framebuffer) and without alpha, so no window system shows the
    // panel see-through where a drawing leaves alpha below one.
    static QSurfaceFormat WindowFormat();

    // Must run before the QApplication exists: shares display lists and
    // textures between all panels and makes PanelFormat the default.
    static void PrepareApplication();

    // Makes the shared context current for OpenGL work done outside the two
    // handlers (display lists rebuilt by a key press, textures made at
    // creation). Inside the handlers the panel's own context is current.
    static void MakeSharedContextCurrent();

    // The context every panel shares display lists and textures with: the
    // one handed over with SetSharedContext, else the application's own
    // (made by the toolkit after PrepareApplication). Null when there is none.
    static QOpenGLContext* SharedContext();
    // Hands the panels a shared context made elsewhere (gl/headless.h makes
    // one without any display). Before any panel is shown.
    static void SetSharedContext(QOpenGLContext* context);

signals:
    // A redraw handler ran to its end (observers count frames with it).
    void FrameDrawn();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // The toolkit asks the panel to paint (update(), the window around it
    // exposed): one frame.
    void paintEvent(QPaintEvent* event) override;
    // The focus frame comes and goes with the focus.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Surface;

    // Frees the frame's framebuffer and unbinds the panel's context from the
    // native window, so the driver frees the window's buffers; before the
    // window is destroyed. The next frame binds the context again.
    void ReleaseWindow();
    // Creates the native window and its container on the first showing.
    void MakeSurface();
    // Creates the panel's own context, sharing with the application's, once
    // the native window exists. False when there is none.
    bool MakeContext();
    // With the context current: binds the frame's framebuffer, made anew at
    // the panel's size in device pixels when that changed. False when it
    // cannot be made.
    bool BindTarget();
    // The frame timer's tick: draws the waiting frame if it can be seen,
    // else looks again a little later.
    void Tick();
    // Starts the frame timer for a waiting frame, at the pace.
    void ScheduleFrame();
    // One frame into the back buffer with the context current: the viewport,
    // the set-up when due, the redraw. True when the redraw ran to its end.
    bool Render();
    // The focus frame into the window's back buffer (bound for drawing).
    void DrawFocusFrame(QSize sizePx);
    // Draws one frame and shows it; then asks for the next when animating.
    void DrawFrame();

    Surface* surface_ = nullptr;
    QWidget* container_ = nullptr;
    QOpenGLContext* context_ = nullptr;
    std::unique_ptr<QOpenGLFramebufferObject> target_;
    QTimer* frameTimer_ = nullptr;
    QElapsedTimer clock_;
    qint64 lastTickNs_ = -1;  // the pace's time of the last frame asked for; none yet
    qint64 nextTickNs_ = 0;
    bool paced_ = true;
    bool continuous_ = false;
    bool waiting_ = false;  // a frame is asked for and not drawn yet
    bool failing_ = false;  // the last frame raised an error, already reported
    QSize designSize_;
};
