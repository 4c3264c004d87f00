// The raw textures of the HDR window: the file's rows as texture rows, short
// or missing files named, and the upload into a texture a GL owner made is
// the same texture as a texture of its own.
#include "hdr/raw_texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "gl/gl_owner.h"
#include "gl/ogl_panel.h"
#include "tests/support/file_faults.h"

using namespace didactics;
namespace fs = std::filesystem;

namespace {

// A raw image in a scratch folder of the test's own.
fs::path RawFile(const test_support::ScratchFolder& folder, const std::string& name, size_t size,
                 bool redFirstRow) {
    const fs::path path = folder.Path() / name;
    std::string bytes(size, '\0');
    if (redFirstRow) {
        for (size_t x = 0; x < 256 && 3 * x < size; ++x) bytes[3 * x] = static_cast<char>(255);
    }
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

TEST(HdrTexture, FirstRowOfTheFileIsTextureRowZero) {
    const test_support::ScratchFolder scratch("hdr_texture_test");
    for (const size_t size : {size_t{196608}, size_t{200000}}) {
        const fs::path file = RawFile(scratch, "hdr_tex_red.raw", size, true);
        TOGLPanel panel(nullptr);  // a panel makes the shared context current
        TTex texture(file.string());
        // The upload leaves the binding as it found it.
        GLint bound = -1;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        EXPECT_EQ(bound, 0);
        glBindTexture(GL_TEXTURE_2D, texture.TextureName);
        EXPECT_EQ(texture.Pixels.size(), 196608u);
        std::vector<uint8_t> level(196608);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, level.data());
        EXPECT_EQ(level[0], 255);
        EXPECT_EQ(level[1], 0);
        EXPECT_EQ(level[3 * 255], 255);
        EXPECT_EQ(level[768], 0);  // row 1 is black
        GLint filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(filter, GL_LINEAR);
        glDeleteTextures(1, &texture.TextureName);
        fs::remove(file);
    }
}

TEST(HdrTexture, ShortOrMissingFilesFailNamingTheFile) {
    const test_support::ScratchFolder scratch("hdr_texture_test");
    const fs::path file = RawFile(scratch, "hdr_tex_short.raw", 196607, false);
    TOGLPanel panel(nullptr);
    try {
        TTex texture(file.string());
        ADD_FAILURE() << "a short file loaded";
    } catch (const didactics::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Read beyond end of file " + file.string() +
                                             ": it holds 196607 bytes, the image 196608");
    }
    try {
        TTex texture("/nonexistent/cyfry.raw");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const didactics::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file /nonexistent/cyfry.raw");
    }
    fs::remove(file);
}

// The pixels of every mipmap level of the texture bound to GL_TEXTURE_2D.
std::vector<uint8_t> Levels() {
    std::vector<uint8_t> all;
    for (int level = 0;; ++level) {
        GLint width = 0, height = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
        if (width == 0 || height == 0) break;
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, level, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
        all.insert(all.end(), pixels.begin(), pixels.end());
        if (width == 1 && height == 1) break;
    }
    return all;
}

TEST(HdrTexture, AnOwnersTextureIsTheSameTextureAsOneOfItsOwn) {
    TOGLPanel panel(nullptr);  // a panel makes the shared context current
    // A bar's size and a glyph image's, with rows that differ.
    for (const auto& [width, height, clampT] :
         {std::tuple{512, 32, true}, std::tuple{256, 256, false}}) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3);
        for (size_t k = 0; k < pixels.size(); ++k) pixels[k] = static_cast<uint8_t>(k * 7 % 251);
        const GLuint own = MakeRgbTexture(pixels.data(), width, height, clampT);
        glBindTexture(GL_TEXTURE_2D, own);
        const std::vector<uint8_t> expected = Levels();
        GLint wrapExpected = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrapExpected);
        gl::GlOwner owner;
        const GLuint owned = owner.MakeTexture(
            "image", [&](GLuint) { FillRgbTexture(pixels.data(), width, height, clampT); });
        ASSERT_NE(owned, 0u);
        glBindTexture(GL_TEXTURE_2D, owned);
        EXPECT_EQ(Levels(), expected) << width << " x " << height;
        GLint wrap = 0, filter = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        EXPECT_EQ(wrap, wrapExpected);
        EXPECT_EQ(filter, GL_LINEAR);
        glBindTexture(GL_TEXTURE_2D, 0);
        glDeleteTextures(1, &own);
    }
}

}  // namespace
