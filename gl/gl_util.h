// Small OpenGL helpers shared by the 3D windows.
#pragma once

#include <QOpenGLContext>
#include <QtGui/qopengl.h>

namespace gl {

// glBlendEquation belongs to the imaging subset of OpenGL 1.2 and is looked up
// by name; nullptr when the driver does not offer it.
using BlendEquationProc = void (*)(GLenum mode);
BlendEquationProc LookUpBlendEquation();

// Reports OpenGL errors with the place that found them (debug builds only).
void CheckErrors(const char* file, int line);

}  // namespace gl

#ifndef NDEBUG
#define DIDACTICS_GL_CHECK() ::gl::CheckErrors(__FILE__, __LINE__)
#else
#define DIDACTICS_GL_CHECK() ((void)0)
#endif
