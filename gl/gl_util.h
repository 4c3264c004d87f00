// Small OpenGL helpers shared by the 3D windows.
#pragma once

#include <QtGui/qopengl.h>

namespace gl {

// Takes every pending OpenGL error of the current context and reports each
// as a warning naming `where`; returns how many there were. Nothing happens
// without a current context.
int ReportErrors(const char* where);

// Reports OpenGL errors with the place that found them (debug builds only).
void CheckErrors(const char* file, int line);

// Saves the attribute groups in `mask` (glPushAttrib) and restores them when
// it goes out of scope, so a drawing step can change colour, line width,
// switches, blending or depth writes without its caller seeing it.
class AttribScope {
public:
    explicit AttribScope(GLbitfield mask) { glPushAttrib(mask); }
    ~AttribScope() { glPopAttrib(); }
    AttribScope(const AttribScope&) = delete;
    AttribScope& operator=(const AttribScope&) = delete;
};

// Saves the projection and model-view matrices and the matrix mode, and
// restores all three when it goes out of scope.
class MatrixScope {
public:
    MatrixScope();
    ~MatrixScope();
    MatrixScope(const MatrixScope&) = delete;
    MatrixScope& operator=(const MatrixScope&) = delete;

private:
    GLint mode_ = GL_MODELVIEW;
};

}  // namespace gl

#ifndef NDEBUG
#define DIDACTICS_GL_CHECK() ::gl::CheckErrors(__FILE__, __LINE__)
#else
#define DIDACTICS_GL_CHECK() ((void)0)
#endif
