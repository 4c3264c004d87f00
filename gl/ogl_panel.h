// TOGLPanel: the OpenGL drawing surface of the 3D tool windows.
//
// The panel draws nothing itself. Its owner assigns two handlers:
//   UstawienieRC  - set-up, delivered exactly once, on the first OpenGL paint,
//                   after the viewport has been set and before the first redraw;
//   Odrysowanie   - redraw, delivered on every paint.
// After each redraw the panel asks for the next paint, so every visible panel
// redraws continuously while the program is idle and anything a redraw reads
// shows on the next frame without the owner asking for it.
//
// Painting with OpenGL is on only while WriteME is true (owners switch it on in
// their creation code). The constructor makes the application's shared OpenGL
// context current, so the owner may create display lists and textures before
// the panel is ever shown; they are shared with the panel's own context.
// Per-context state (enable switches, texture bindings, the blend equation)
// is not shared and belongs in the set-up or redraw handler.
#pragma once

#include <QOpenGLWidget>
#include <QSurfaceFormat>
#include <functional>
#include <memory>

class QOffscreenSurface;

class TOGLPanel : public QOpenGLWidget {
    Q_OBJECT
public:
    using Handler = std::function<void(TOGLPanel* sender)>;

    explicit TOGLPanel(QWidget* owner);
    ~TOGLPanel() override;

    Handler UstawienieRC;
    Handler Odrysowanie;
    bool WriteME = false;
    bool FirstPaint = true;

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

    // Viewport of the last paint, in device pixels.
    int ViewportWidth() const { return viewportWidth_; }
    int ViewportHeight() const { return viewportHeight_; }

protected:
    void paintGL() override;

private:
    int viewportWidth_ = 0;
    int viewportHeight_ = 0;
};
