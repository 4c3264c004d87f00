/*
 * Sets up OpenGL on a machine without a screen, in two steps. PrepareHeadlessApplication chooses
 * Qt's platform through environment variables, and StartHeadlessContext then creates an EGL
 * context, wraps it for Qt and makes it the panels' shared one. The second returns a reason as
 * soon as a step fails.
 */
#include "gl/headless.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <QOpenGLContext>

#include "gl/ogl_panel.h"

namespace gl {

// Call this before the application object is constructed: Qt reads the platform settings then, and
// a later change has no effect.
void PrepareHeadlessApplication() {
    qputenv("QT_QPA_PLATFORM", "eglfs");
    qputenv("QT_QPA_EGLFS_INTEGRATION", "none");
    // The platform insists on opening a framebuffer device it then only
    // asks for a screen size; an empty one is enough.
    qputenv("QT_QPA_EGLFS_FB", "/dev/null");
    qputenv("QT_QPA_EGLFS_DISABLE_INPUT", "1");
    qputenv("QT_QPA_EGLFS_HIDECURSOR", "1");
    qputenv("EGL_PLATFORM", "surfaceless");
    QSurfaceFormat::setDefaultFormat(TOGLPanel::PanelFormat());
}

std::string StartHeadlessContext() {
    EGLDisplay display = EGL_NO_DISPLAY;
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay) {
        display = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    }
    // Covers both a missing extension function and one that found no display.
    if (display == EGL_NO_DISPLAY) display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr)) {
        return "no EGL display without a screen (Mesa's surfaceless platform)";
    }
    // EGL starts with OpenGL ES as its current API, so desktop OpenGL must be bound before the
    // context is created.
    if (!eglBindAPI(EGL_OPENGL_API)) return "EGL has no desktop OpenGL";
    // No configuration: the context draws into framebuffer objects only.
    const EGLint attributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                 EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    const EGLContext native =
        eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (native == EGL_NO_CONTEXT) return "no OpenGL compatibility context without a screen";
    QOpenGLContext* context = QNativeInterface::QEGLContext::fromNative(native, display);
    if (!context) return "Qt cannot use the EGL context";
    TOGLPanel::SetSharedContext(context);
    TOGLPanel::MakeSharedContextCurrent();
    // Compares the contexts to learn whether the call above succeeded.
    if (QOpenGLContext::currentContext() != context)
        return "the OpenGL context cannot be made current";
    return {};
}

}  // namespace gl
