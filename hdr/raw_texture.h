// TTex: a 256 x 256 raw RGB image (raw_image.h) made into an OpenGL texture
// with linear filters and its mipmap levels. Construction needs a current
// context (the panel's shared one) and leaves the new texture bound.
#pragma once

#include <GL/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace didactics {

class TTex {
public:
    // Raises didactics::Error naming the file when it cannot be opened or holds
    // fewer than 196 608 bytes.
    explicit TTex(const std::string& fileName);
    // From an image already read (kGlyphImageBytes of it).
    explicit TTex(std::vector<uint8_t> pixels);

    std::vector<uint8_t> Pixels;  // the image as read, kept for the object's life
    GLuint TextureName = 0;
};

// Uploads an RGB image with linear filters and mipmap levels to a new texture
// name, bound on return; the wrap modes stay at their defaults unless clampT.
GLuint MakeRgbTexture(const uint8_t* pixels, int width, int height, bool clampT);
// The same upload into the texture bound to GL_TEXTURE_2D (one a gl::GlOwner
// made), which stays bound.
void FillRgbTexture(const uint8_t* pixels, int width, int height, bool clampT);

}  // namespace didactics
