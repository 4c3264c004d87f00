#include "hdr/raw_texture.h"

#include "gl/gl_util.h"
#include "hdr/raw_image.h"

namespace didactics {

namespace {

// A glyph or bar image as the window uploads it: RGB rows, linear filters,
// mipmap levels built but not sampled, clamped along t where asked.
gl::TextureImage RgbImage(const uint8_t* pixels, int width, int height, bool clampT) {
    gl::TextureImage image;
    image.Pixels = pixels;
    image.Width = width;
    image.Height = height;
    image.Mipmaps = true;
    if (clampT) image.WrapT = GL_CLAMP;
    return image;
}

}  // namespace

GLuint MakeRgbTexture(const uint8_t* pixels, int width, int height, bool clampT) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    return gl::MakeTexture(RgbImage(pixels, width, height, clampT));
}

void FillRgbTexture(const uint8_t* pixels, int width, int height, bool clampT) {
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl::FillTexture(RgbImage(pixels, width, height, clampT));
}

TTex::TTex(const std::string& fileName) : TTex(ReadRawImage(fileName, kGlyphImageBytes)) {}

TTex::TTex(std::vector<uint8_t> pixels) : Pixels(std::move(pixels)) {
    Pixels.resize(kGlyphImageBytes);
    // The upload works from a copy; Pixels stays as read.
    const std::vector<uint8_t> copy = Pixels;
    TextureName = MakeRgbTexture(copy.data(), 256, 256, false);
}

}  // namespace didactics
