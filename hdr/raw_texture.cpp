#include "hdr/raw_texture.h"

#include <GL/glu.h>

#include "hdr/raw_image.h"

namespace didactics {

GLuint MakeRgbTexture(const uint8_t* pixels, int width, int height, bool clampT) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // A plain linear minification filter: the mipmap levels are built but not
    // sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    if (clampT) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    }
    // Rows of 768 or 1536 bytes suit any unpack alignment another window left.
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
    return name;
}

TTex::TTex(const std::string& fileName) : Pixels(ReadRawImage(fileName, kGlyphImageBytes)) {
    // The upload works from a copy; Pixels stays as read.
    const std::vector<uint8_t> copy = Pixels;
    TextureName = MakeRgbTexture(copy.data(), 256, 256, false);
}

}  // namespace didactics
