#include "gl/gl_util.h"

#include <QDebug>
#include <GL/gl.h>

namespace gl {

BlendEquationProc LookUpBlendEquation() {
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) context = QOpenGLContext::globalShareContext();
    if (!context) return nullptr;
    return reinterpret_cast<BlendEquationProc>(context->getProcAddress("glBlendEquation"));
}

void CheckErrors(const char* file, int line) {
    if (!QOpenGLContext::currentContext()) return;
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        qWarning("OpenGL error 0x%04x at %s:%d", error, file, line);
    }
}

}  // namespace gl
