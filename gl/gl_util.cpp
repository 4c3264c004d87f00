#include "gl/gl_util.h"

#include <GL/glu.h>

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
    // The mode is read before the pushes below change it.
    glGetIntegerv(GL_MATRIX_MODE, &mode_);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
}

MatrixScope::~MatrixScope() {
    // glPopMatrix acts on the stack of the current mode, so each pop selects its own; the caller's
    // mode can return only after both.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(static_cast<GLenum>(mode_));
}

void FillTexture(const TextureImage& image) {
    const PixelStoreScope keepPixelStore;
    // The pixels are tightly packed rows; anything another step left in the
    // unpack state would read them differently.
    glPixelStorei(GL_UNPACK_ALIGNMENT, image.RowAlignment);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, image.WrapT);
    if (image.Mipmaps) {
        gluBuild2DMipmaps(GL_TEXTURE_2D, image.Components, image.Width, image.Height, image.Format,
                          GL_UNSIGNED_BYTE, image.Pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, image.Components, image.Width, image.Height, 0, image.Format,
                     GL_UNSIGNED_BYTE, image.Pixels);
    }
}

GLuint MakeTexture(const TextureImage& image) {
    GLint boundBefore = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &boundBefore);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    FillTexture(image);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(boundBefore));
    return name;
}

void LoadCamera(const didactics::Camera& camera) {
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(camera.Projection.M.data());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(camera.View.M.data());
}

}  // namespace gl
