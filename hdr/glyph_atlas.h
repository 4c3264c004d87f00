// Where each glyph lies in the HDR Directivity window's two 256 x 256 label
// images ("cyfry.raw" and "stopnie.raw"): one table for the writer that draws
// the images and for the window that cuts the glyphs out of them.
//
// A glyph has two rectangles of texels (columns X0..X1, rows Y0..Y1, both
// inclusive, row 0 at the top of the image): the cell the window cuts out as
// a texture quad, and the ink rectangle inside it where the writer puts the
// text. Cells may share rows with a neighbour (the two titles, the 180° and
// 315° labels); the ink keeps clear of what it shares.
#pragma once

namespace didactics::glyph_atlas {

inline constexpr int kImageSide = 256;

struct TexelRect {
    int X0, Y0, X1, Y1;
    // The texture coordinates of the rectangle's outer edges.
    constexpr float U0() const { return static_cast<float>(X0) / kImageSide; }
    constexpr float U1() const { return static_cast<float>(X1 + 1) / kImageSide; }
    constexpr float V0() const { return static_cast<float>(Y0) / kImageSide; }
    constexpr float V1() const { return static_cast<float>(Y1 + 1) / kImageSide; }
};

struct Glyph {
    TexelRect Cell;
    TexelRect Ink;
};

// --- "cyfry.raw"
// The digit d, 0..9, in a row of 24-texel cells.
constexpr Glyph Digit(int d) {
    return {{24 * d, 0, 24 * d + 23, 35}, {24 * d, 0, 24 * d + 23, 35}};
}
// The comma: its cell runs past the right edge (and wraps on to column 0,
// which the glyph does not reach), its ink sits low.
inline constexpr Glyph kComma{{241, 0, 264, 35}, {241, 4, 255, 35}};
// The raised degree sign, a ring in the bottom right corner.
inline constexpr Glyph kDegreeSign{{241, 241, 255, 255}, {243, 243, 253, 253}};
// The titles of the two data sets share rows 82..83, which both leave black.
inline constexpr Glyph kFirstTitle{{0, 49, 255, 83}, {0, 49, 255, 81}};
inline constexpr Glyph kSecondTitle{{0, 82, 255, 116}, {0, 84, 255, 116}};
// The captions end well left of their quads' right edge, where the overlay's
// numbers begin.
inline constexpr Glyph kZenithCaption{{0, 160, 59, 204}, {1, 161, 52, 203}};
inline constexpr Glyph kAzimuthCaption{{0, 205, 59, 255}, {1, 206, 52, 254}};

// --- "stopnie.raw": the plot's azimuth labels.
inline constexpr Glyph kLabel0{{0, 0, 127, 63}, {0, 0, 127, 63}};
inline constexpr Glyph kLabel45{{128, 0, 255, 63}, {128, 0, 255, 63}};
inline constexpr Glyph kLabel90{{0, 64, 127, 134}, {0, 64, 127, 134}};
inline constexpr Glyph kLabel135{{128, 64, 255, 134}, {128, 64, 255, 134}};
// 180° and 315° share a corner of texels (columns 128..139, rows 198..204):
// each one's ink keeps clear of it.
inline constexpr Glyph kLabel180{{0, 135, 139, 204}, {0, 135, 127, 197}};
inline constexpr Glyph kLabel315{{128, 198, 255, 255}, {140, 205, 255, 255}};

}  // namespace didactics::glyph_atlas
