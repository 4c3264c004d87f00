// OpenGL without any display: for commands that draw a picture over ssh or in
// CI with DISPLAY unset, with the same drawing code as the windows.
//
// Mesa's EGL surfaceless platform gives a desktop OpenGL compatibility
// context on its software rasteriser with no display server at all. Qt's own
// EGL platform (eglfs) is used for the application object only; its contexts
// would be OpenGL ES, since the surfaceless platform offers no window
// configurations (and the attribute AA_ShareOpenGLContexts would make Qt
// create its shared context that way). So the context is made here, through
// EGL directly, and handed to the panels as their shared context
// (TOGLPanel::SetSharedContext): every panel's MakeSharedContextCurrent,
// every offscreen picture (gl/offscreen.h) and every framebuffer object then
// use it, as in a window.
//
// Order: PrepareHeadlessApplication() before the application object exists,
// StartHeadlessContext() after.
#pragma once

#include <string>

namespace gl {

// Chooses Qt's EGL platform without screen, input or framebuffer device, and
// Mesa's surfaceless EGL platform.
void PrepareHeadlessApplication();

// Creates the context and makes it the shared one. Empty on success, else
// what failed.
std::string StartHeadlessContext();

}  // namespace gl
