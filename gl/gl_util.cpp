#include "gl/gl_util.h"

#include <QOpenGLContext>
#include <QtGlobal>
#include <string>

namespace gl {

int ReportErrors(const char* where) {
    if (!QOpenGLContext::currentContext()) return 0;
    int count = 0;
    // A lost context reports the same error for ever; a bounded loop still
    // says it and goes on.
    for (GLenum error = glGetError(); error != GL_NO_ERROR && count < 32; error = glGetError()) {
        qWarning("OpenGL error 0x%04x %s", error, where);
        ++count;
    }
    return count;
}

void CheckErrors(const char* file, int line) {
    const std::string where = "at " + std::string(file) + ":" + std::to_string(line);
    ReportErrors(where.c_str());
}

MatrixScope::MatrixScope() {
    glGetIntegerv(GL_MATRIX_MODE, &mode_);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

MatrixScope::~MatrixScope() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode_));
}

}  // namespace gl
