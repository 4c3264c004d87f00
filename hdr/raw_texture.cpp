#include "hdr/raw_texture.h"

#include <GL/glu.h>

#include "gl/gl_util.h"
#include "hdr/raw_image.h"

namespace didactics {

GLuint MakeRgbTexture(const uint8_t* pixels, int width, int height, bool clampT) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // A plain linear minification filter: the mipmap levels are built but not
    // sampled.
    gl::TextureImage image;
    image.Pixels = pixels;
    image.Width = width;
    image.Height = height;
    image.Mipmaps = true;
    if (clampT) image.WrapT = GL_CLAMP;
    return gl::MakeTexture(image);
}

void FillRgbTexture(const uint8_t* pixels, int width, int height, bool clampT) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    // As gl::MakeTexture uploads: tightly packed rows whatever another step
    // left in the unpack state, linear filters, mipmap levels built but not
    // sampled.
    const gl::PixelStoreScope keepPixelStore;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, GL_FALSE);
    glPixelStorei(GL_UNPACK_LSB_FIRST, GL_FALSE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, clampT ? GL_CLAMP : GL_REPEAT);
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels);
}

TTex::TTex(const std::string& fileName) : TTex(ReadRawImage(fileName, kGlyphImageBytes)) {}

TTex::TTex(std::vector<uint8_t> pixels) : Pixels(std::move(pixels)) {
    Pixels.resize(kGlyphImageBytes);
    // The upload works from a copy; Pixels stays as read.
    const std::vector<uint8_t> copy = Pixels;
    TextureName = MakeRgbTexture(copy.data(), 256, 256, false);
}

}  // namespace didactics
