// Small OpenGL helpers shared by the 3D windows.
#pragma once

#include <QtGui/qopengl.h>

#include "common/camera.h"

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

// Everything a drawing step of the 3D windows may change: the current colour
// (and with GL_COLOR_MATERIAL the material it drives), line width, switches,
// blending, colour and depth write masks and the depth function, lights and
// material, texture binding and environment, polygon mode.
inline constexpr GLbitfield kDrawingState = GL_CURRENT_BIT | GL_LINE_BIT | GL_ENABLE_BIT |
                                            GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT |
                                            GL_LIGHTING_BIT | GL_TEXTURE_BIT | GL_POLYGON_BIT;

// The contract of every draw function: what it changes of kDrawingState (and
// of the groups in `more`) is restored when it returns.
//
// Save everything a function changes with one scope at its start. Mesa's
// software driver forgets a change made while a second scope, opened after
// the first, is still open: closing the second then leaves the first unable
// to restore it. A draw function called inside another opens its own scope
// after the caller's changes, which is safe.
class DrawingScope : public AttribScope {
public:
    explicit DrawingScope(GLbitfield more = 0) : AttribScope(kDrawingState | more) {}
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

// Saves how pixels are packed and unpacked (glPixelStorei) and restores it
// when it goes out of scope, for a step that uploads or reads pixels.
class PixelStoreScope {
public:
    PixelStoreScope() { glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT); }
    ~PixelStoreScope() { glPopClientAttrib(); }
    PixelStoreScope(const PixelStoreScope&) = delete;
    PixelStoreScope& operator=(const PixelStoreScope&) = delete;
};

// The pixels of a 2D texture, bytes in rows from the bottom up.
struct TextureImage {
    const void* Pixels = nullptr;
    int Width = 0, Height = 0;
    GLenum Format = GL_RGB;  // of the pixels: GL_RGB or GL_RGBA
    GLint Components = 3;    // kept per texel
    int RowAlignment = 4;    // the pixels' rows start at multiples of this
    bool Mipmaps = false;    // levels built by GLU, as the label pictures have
    GLint WrapT = GL_REPEAT;
};

// A new texture in the current context with linear filtering, repeated along
// s. The pixel-store state and the 2D texture binding it changes are as they
// were when it returns, so an upload between two draws changes neither.
GLuint MakeTexture(const TextureImage& image);
// Gives the texture bound to GL_TEXTURE_2D the image's pixels and MakeTexture's
// parameters (for a texture a gl::GlOwner generated and bound); the
// pixel-store state is as it was when it returns.
void FillTexture(const TextureImage& image);

// Loads a camera's two matrices whole (glLoadMatrixf) and leaves the
// model-view matrix current.
void LoadCamera(const didactics::Camera& camera);

}  // namespace gl

#ifndef NDEBUG
#define DIDACTICS_GL_CHECK() ::gl::CheckErrors(__FILE__, __LINE__)
#else
#define DIDACTICS_GL_CHECK() ((void)0)
#endif
