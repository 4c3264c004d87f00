#include "hdr/hdr_draw.h"

#include <GL/glu.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <string>

#include "common/angles.h"
#include "gl/gl_util.h"
#include "hdr/glyph_atlas.h"
#include "relief/plane_draw.h"

namespace didactics {

namespace atlas = glyph_atlas;

namespace {

constexpr double kPi = std::numbers::pi;
// Pins stand on every fourth grid node, 4 * 2/64 = 0.125 apart, so two neighbouring rims leave
// 0.125 - 0.07 = 0.055 between them.
constexpr float kPinRadius = 0.035f;
constexpr int kPinSegments = 64;
// The plotted angles stand back from the chosen ones in lighter ink.
constexpr float kPlottedInk = 0.55f;
// The height scale's ruler and numbers, in panel pixels.
constexpr double kScaleBarHalfWidthPx = 4.0;
// Close to the shape of the 24 by 36 texel digit cell: 15/22 = 0.68 against 24/36 = 0.67.
constexpr float kScaleDigitWidthPx = 15.0f, kScaleDigitHeightPx = 22.0f;

// NaN differs from itself, so the first test drops it; zero is the grid's mark for a point without
// a value. Negative values pass.
bool HasValue(float value) {
    return value == value && value != 0.0f;
}

void Grey(float g) {
    glColor3f(g, g, g);
}

// Point i of the rim at height z. Loops run to i = kPinSegments inclusive, because that point
// falls on point 0 again and closes the circle.
void PinRim(int i, float z) {
    const double a = 2.0 * kPi * i / kPinSegments;
    glVertex3f(static_cast<float>(kPinRadius * std::cos(a)),
               static_cast<float>(kPinRadius * std::sin(a)), z);
}

void PlotVertex(const PlotPoint& p) {
    glVertex3f(p.X, p.Y, p.Value);
}

// A quad of a texture region, corner by corner: texture (s, t) at (x, y, z).
struct Corner {
    float s, t, x, y, z;
};
// Emits vertices only, so it must be called between glBegin(GL_QUADS) and glEnd with the texture
// bound. Corners go round the quad in order; a crossed order would fold it.
void TexturedQuad(const Corner (&corners)[4]) {
    for (const Corner& c : corners) {
        glTexCoord2f(c.s, c.t);
        glVertex3f(c.x, c.y, c.z);
    }
}

// The drawing of pass one: the plot's grey strokes lie on top of what is
// behind them (depth test with equal depths passing), opaque.
void BeginPlotStrokes() {
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass so that the wide middle line can cover the thin line already drawn
    // through the same points.
    glDepthFunc(GL_LEQUAL);
    // Blending and texturing go off here, so a caller that wants ink or a texture has to switch
    // them on after this call, not before.
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
}

// Ink: what is drawn is taken away from the white paper. Alpha is taken
// away too; the panel is opaque, and pictures are read without it.
void BeginInk(const gl::Blending& blending) {
    // In ink a larger grey is darker: on white paper Grey(0.1f) leaves 0.9 and Grey(0.8f) leaves
    // 0.2.
    glEnable(GL_BLEND);
    blending.UseDarkening();
}

// A region of a texture drawn flat and over everything, in its own colours.
void BeginOverlayTexture(GLuint texture) {
    // Without the depth test, the order of the calls alone decides what ends up on top.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Texels are multiplied by the current colour. White leaves them as they are, and a darker
    // Grey set afterwards weakens the ink, as NumberInk does.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(1.0f, 1.0f, 1.0f);
}

// A region of a texture drawn as ink, flat and over everything.
void BeginOverlayInk(const gl::Blending& blending, GLuint texture) {
    BeginOverlayTexture(texture);
    BeginInk(blending);
}

}  // namespace

// Vertices meet these calls in reverse: spin about the upright axis, then tilt, then the shift. At
// distance 3.6 the 50 degree field shows 3.6 * tan 25 = 1.68 units above and below the centre.
void SetPlotCamera(double aspect, float tiltDegrees, float spinDegrees) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(50.0, aspect, 0.1, 20.0);
    glTranslatef(0.0f, 0.0f, -3.6f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(0.3f, -0.6f, 0.0f);
    glRotatef(tiltDegrees, 1.0f, 0.0f, 0.0f);
    glRotatef(spinDegrees, 0.0f, 0.0f, 1.0f);
}

// Overlay units: from 6 units away the view reaches 6 * tan 25 = 2.8 up and down, so the title's
// top at 2.6 fits. Its left edge at -3.3 needs an aspect of about 1.18 or more.
void SetOverlayCamera(double aspect) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(50.0, aspect, 0.1, 20.0);
    glTranslatef(0.0f, 0.0f, -6.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void SetReliefCamera(double aspect, float tiltDegrees, float spinDegrees, float azimuthDegrees) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(50.0, aspect, 0.1, 20.0);
    glTranslatef(-1.5f, 0.0f, -3.6f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(tiltDegrees, 1.0f, 0.0f, 0.0f);
    // DrawSurfaceView lays the plane of incidence at 90 - azimuth degrees. Adding 90 + azimuth
    // brings it to 180 for every azimuth, so the plane keeps its place on screen while the relief
    // turns beneath it.
    glRotatef(spinDegrees + 90.0f + azimuthDegrees, 0.0f, 0.0f, 1.0f);
    glScalef(0.1f, 0.1f, 0.1f);
}

// Emits a pin of height 1 standing on z = 0, so that scaling z by a value gives its height and
// leaves the radius alone. It opens no display list itself; the caller must have one open to
// record it. It sets its own colours, which override any set before the list is called.
void CompilePin() {
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= kPinSegments; ++i) PinRim(i, 1.0f);
    glEnd();
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, 1.0f);
    for (int i = 0; i <= kPinSegments; ++i) PinRim(i, 1.0f);
    glEnd();
    glBegin(GL_TRIANGLE_STRIP);
    // Each step adds a foot and a top vertex, 130 in all, which makes 128 triangles. The foot is
    // darker, so smooth shading runs lighter towards the top.
    for (int i = 0; i <= kPinSegments; ++i) {
        Grey(0.5f);
        PinRim(i, 0.0f);
        Grey(0.75f);
        PinRim(i, 1.0f);
    }
    glEnd();
}

namespace {

// The wire of a plot grid: a strip along every rowStep-th row and every
// rowStep-th column, through every second node of it, and, wider, its section
// in the plane of incidence (column 32). Points without a value are left out
// of the strips.
void PlotWire(const PlotGrid& plot, int rowStep, float lineWidth, float sectionWidth) {
    glLineWidth(lineWidth);
    for (int i = 0; i <= 64; i += rowStep) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j <= 64; j += 2) {
            if (HasValue(plot[i][j].Value)) PlotVertex(plot[i][j]);
        }
        glEnd();
    }
    for (int j = 0; j <= 64; j += rowStep) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i <= 64; i += 2) {
            if (HasValue(plot[i][j].Value)) PlotVertex(plot[i][j]);
        }
        glEnd();
    }
    glLineWidth(sectionWidth);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 64; i += 2) {
        if (HasValue(plot[i][32].Value)) PlotVertex(plot[i][32]);
    }
    glEnd();
}

}  // namespace

void DrawPlotSurface(const PlotGrid& plot) {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    Grey(0.4f);
    PlotWire(plot, 2, 2.0f, 4.0f);
}

void DrawReferenceWire(const PlotGrid& plot) {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    glColor3fv(kHdrReferenceColour);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(kHdrReferenceDashFactor, kHdrReferenceDashes);
    PlotWire(plot, 4, 1.5f, 3.0f);
}

// The unit circle at height 0 is where directions 90 degrees from the zenith project. Point 128
// repeats point 0 to close it.
void DrawHorizon() {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    glLineWidth(3.0f);
    Grey(0.4f);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 128; ++i) {
        const double a = 2.0 * kPi * i / 128;
        glVertex3f(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f);
    }
    glEnd();
}

// Sets pins on every fourth node with j up to 32, so only on the half with Y <= 0, its edge
// included: at most 17 * 9 = 153. The plot decides whether a pin stands; the asymmetry grid gives
// its place and height. A zero asymmetry still draws, as a flat disc.
void DrawAsymmetryPins(const PlotGrid& plot, const PlotGrid& asymmetry, GLuint pinList) {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    Grey(0.4f);
    glPushMatrix();
    // A negative height mirrors the pin and reverses its winding, so with culling on, the wrong
    // faces would vanish.
    glDisable(GL_CULL_FACE);
    glLineWidth(1.0f);
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 8; ++j) {
            if (!HasValue(plot[4 * i][4 * j].Value)) continue;
            const PlotPoint& a = asymmetry[4 * i][4 * j];
            glPushMatrix();
            glTranslatef(a.X, a.Y, 0.0f);
            glScalef(1.0f, 1.0f, a.Value);
            glCallList(pinList);
            glPopMatrix();
        }
    }
    glPopMatrix();
}

void AsymmetryPinsList::Draw(const PlotGrid& plot, const PlotGrid& asymmetry, GLuint pinList,
                             gl::GlOwner& owner) {
    std::vector<float> pins;
    pins.reserve(3 * 17 * 9);
    for (int i = 0; i <= 16; ++i) {
        for (int j = 0; j <= 8; ++j) {
            if (!HasValue(plot[4 * i][4 * j].Value)) continue;
            const PlotPoint& a = asymmetry[4 * i][4 * j];
            pins.insert(pins.end(), {a.X, a.Y, a.Value});
        }
    }
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    Grey(0.4f);
    glDisable(GL_CULL_FACE);
    glLineWidth(1.0f);
    // The pins are compared bit for bit with those the list holds.
    const bool same = owner.List("pins") != 0 && pins.size() == pins_.size() &&
                      std::memcmp(pins.data(), pins_.data(), pins.size() * sizeof(float)) == 0;
    if (!same) {
        pins_ = std::move(pins);
        // Each pin as the plain drawing places it: the same matrices, so the
        // same pixels.
        owner.CompileList("pins", [&] {
            glPushMatrix();
            for (size_t k = 0; k < pins_.size(); k += 3) {
                glPushMatrix();
                glTranslatef(pins_[k], pins_[k + 1], 0.0f);
                glScalef(1.0f, 1.0f, pins_[k + 2]);
                glCallList(pinList);
                glPopMatrix();
            }
            glPopMatrix();
        });
    }
    glCallList(owner.List("pins"));
}

void DrawAxisAndTicks(const gl::Blending& blending) {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    BeginInk(blending);
    glLineWidth(3.0f);
    glBegin(GL_LINES);
    Grey(0.4f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 1.5f);
    Grey(0.8f);
    for (int k = 0; k < 8; ++k) {
        const double a = Radians(45.0 * k);
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        // The minus sign makes azimuth run clockwise seen from above: 90 degrees lies at y = -1.
        // DrawAzimuthLabels uses the same sense, and the two must change together.
        glVertex3f(c, -s, 0.0f);
        glVertex3f(1.05f * c, -1.05f * s, 0.0f);
    }
    Grey(0.4f);
    glEnd();
}

// Stands in the plane y = 0, through the axis and column 32 of the plot. It is depth tested, so
// nearer strokes hide it. While depth writes are on, it also hides what is drawn behind it later,
// so draw it after whatever should show through.
void DrawIncidenceWall(const gl::Blending& blending) {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    BeginInk(blending);
    Grey(0.1f);
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, 0.0f, 0.0f);
    glVertex3f(-1.0f, 0.0f, 2.0f);
    glVertex3f(1.0f, 0.0f, 2.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glEnd();
}

void DrawAzimuthLabels(const gl::Blending& blending, GLuint degreeLabels) {
    const gl::DrawingScope keep;
    BeginPlotStrokes();
    BeginInk(blending);
    // BeginPlotStrokes has just switched texturing off, so this cannot move above it.
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, degreeLabels);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor3f(1.0f, 1.0f, 1.0f);
    const auto quad = [](const Corner(&corners)[4]) {
        glBegin(GL_QUADS);
        TexturedQuad(corners);
        glEnd();
    };
    // A label standing on the plot's rim between x0 and x1 at depth y.
    const auto standing = [&](const atlas::Glyph& label, float x0, float x1, float y) {
        const atlas::TexelRect& t = label.Cell;
        // Image row 0 is the top of a glyph, so V1, the lower edge, goes to z = 0 and V0 to z =
        // 0.2.
        quad({{t.U0(), t.V1(), x0, y, 0},
              {t.U0(), t.V0(), x0, y, 0.2f},
              {t.U1(), t.V0(), x1, y, 0.2f},
              {t.U1(), t.V1(), x1, y, 0}});
    };
    standing(atlas::kLabel0, 1, 1.4f, 0);
    standing(atlas::kLabel180, -1.45f, -1.05f, 0);
    standing(atlas::kLabel90, -0.2f, 0.2f, -1.3f);
    // Centres a label at the given radius and azimuth without turning it. For 45 degrees at 1.25,
    // c = 0.88 and d = -0.88, so it spans x from 0.68 to 1.08.
    const auto tilted = [&](const atlas::Glyph& label, double radius, double degrees) {
        const float c = static_cast<float>(radius * std::cos(Radians(degrees)));
        const float d = static_cast<float>(-radius * std::sin(Radians(degrees)));
        standing(label, c - 0.2f, c + 0.2f, d);
    };
    tilted(atlas::kLabel45, 1.25, 45.0);
    tilted(atlas::kLabel135, 1.3, 135.0);
    tilted(atlas::kLabel315, 1.3, 315.0);
}

void DrawCaptionsAndTitle(const gl::Blending& blending, GLuint digits, bool firstSet,
                          bool reliefTitle) {
    const gl::DrawingScope keep;
    BeginOverlayInk(blending, digits);
    glBegin(GL_QUADS);
    const atlas::TexelRect& zenith = atlas::kZenithCaption.Cell;
    TexturedQuad({{zenith.U0(), zenith.V1(), -3.3f, 1.7f, 0},
                  {zenith.U0(), zenith.V0(), -3.3f, 2.1f, 0},
                  {zenith.U1(), zenith.V0(), -2.5f, 2.1f, 0},
                  {zenith.U1(), zenith.V1(), -2.5f, 1.7f, 0}});
    if (reliefTitle) {
        const atlas::TexelRect& title = (firstSet ? atlas::kFirstTitle : atlas::kSecondTitle).Cell;
        TexturedQuad({{title.U0(), title.V1(), -3.3f, 2.2f, 0},
                      {title.U0(), title.V0(), -3.3f, 2.6f, 0},
                      {title.U1(), title.V0(), -0.7f, 2.6f, 0},
                      {title.U1(), title.V1(), -0.7f, 2.2f, 0}});
    }
    glEnd();
}

void DrawOwnTitle(const gl::Blending& blending, GLuint title) {
    const gl::DrawingScope keep;
    BeginOverlayInk(blending, title);
    glBegin(GL_QUADS);
    // The texture's rows run from the top; 8 : 1 as its 512 x 64 texels.
    TexturedQuad({{0.0f, 1.0f, -3.3f, 2.2f, 0},
                  {0.0f, 0.0f, -3.3f, 2.6f, 0},
                  {1.0f, 0.0f, -0.1f, 2.6f, 0},
                  {1.0f, 1.0f, -0.1f, 2.2f, 0}});
    glEnd();
}

// Its top at 1.65 stays just below the zenith caption's lower edge at 1.7, so the two can be shown
// together.
void DrawAzimuthCaption(const gl::Blending& blending, GLuint digits) {
    const gl::DrawingScope keep;
    BeginOverlayInk(blending, digits);
    glBegin(GL_QUADS);
    const atlas::TexelRect& azimuth = atlas::kAzimuthCaption.Cell;
    TexturedQuad({{azimuth.U0(), azimuth.V1(), -3.26f, 1.2f, 0},
                  {azimuth.U0(), azimuth.V0(), -3.26f, 1.65f, 0},
                  {azimuth.U1(), azimuth.V0(), -2.46f, 1.65f, 0},
                  {azimuth.U1(), azimuth.V1(), -2.46f, 1.2f, 0}});
    glEnd();
}

// GlyphQuad does not check its character, so its callers test here first: '-' would give
// Digit(-3), left of the image.
bool HasGlyph(char c) {
    return (c >= '0' && c <= '9') || c == ',';
}

std::string NumberText(float value, char decimalSeparator) {
    // Eight significant digits, as printf's %.8G would write them in the C
    // locale: the C library's own locale (a comma in many) must not decide
    // the separator, the person's does.
    char text[32];
    // Trailing zeros are dropped: 32.5 gives "32.5", and 0.1f gives "0.1" although the float is
    // slightly larger. The longest result, such as "-0.00012345678", has 14 characters, so the
    // buffer suffices.
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                       std::chars_format::general, 8);
    std::string result(text, written.ptr);
    for (char& c : result) {
        if (c == '.') c = decimalSeparator;
        // A value of 1e8 needs more than eight digits before the point and comes out as "1E+08".
        if (c == 'e') c = 'E';
    }
    return result;
}

namespace {

// One character cell of the digits image: the glyph of c between left and
// right, its top row at `top` and its bottom row at `bottom`.
void GlyphQuad(char c, float left, float right, float bottom, float top) {
    // Must run between glBegin(GL_QUADS) and glEnd. The digit 7 takes columns 168..191, so u runs
    // from 168/256 = 0.656 to 192/256 = 0.75.
    const atlas::TexelRect& t = (c == ',' ? atlas::kComma : atlas::Digit(c - '0')).Cell;
    glTexCoord2f(t.U0(), t.V1());
    glVertex3f(left, bottom, 0.0f);
    glTexCoord2f(t.U0(), t.V0());
    glVertex3f(left, top, 0.0f);
    glTexCoord2f(t.U1(), t.V0());
    glVertex3f(right, top, 0.0f);
    glTexCoord2f(t.U1(), t.V1());
    glVertex3f(right, bottom, 0.0f);
}

// The drawn decimal point: half its side and its height above the cell's
// bottom, in the overlay's units (a digit cell is 0.25 square).
constexpr float kPointHalf = 0.022f;
constexpr float kPointBottom = 0.03f;

// DrawNumber in ink of the given strength (1 black, less lighter).
void NumberInk(const gl::Blending& blending, GLuint digits, float value, char decimalSeparator,
               float x, float y, float ink) {
    const gl::DrawingScope keep;
    BeginOverlayInk(blending, digits);
    Grey(ink);
    const std::string text = NumberText(value, decimalSeparator);
    const float n = static_cast<float>(text.size());
    glBegin(GL_QUADS);
    for (size_t k = 0; k < text.size(); ++k) {
        // Only digits and the comma have glyphs; any other character keeps its
        // cell empty rather than reading outside the digit row.
        if (!HasGlyph(text[k])) continue;
        const float left = x + static_cast<float>(k) * 0.25f, right = x + (k + 1) * 0.25f;
        GlyphQuad(text[k], left, right, y, y + 0.25f);
    }
    // The raised degree sign.
    const float at = x + n * 0.25f;
    const atlas::TexelRect& ring = atlas::kDegreeSign.Cell;
    glTexCoord2f(ring.U0(), ring.V1());
    glVertex3f(at, y + 0.2f, 0.0f);
    glTexCoord2f(ring.U0(), ring.V0());
    glVertex3f(at, y + 0.3f, 0.0f);
    glTexCoord2f(ring.U1(), ring.V0());
    glVertex3f(at + 0.1f, y + 0.3f, 0.0f);
    glTexCoord2f(ring.U1(), ring.V1());
    glVertex3f(at + 0.1f, y + 0.2f, 0.0f);
    glEnd();
    // The digits image has no decimal point (a folder's own image need not
    // have one either): a small square of the same ink sits on the digits'
    // baseline in the point's cell, so 47.5 does not read as 47 5.
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    for (size_t k = 0; k < text.size(); ++k) {
        if (text[k] != '.') continue;
        const float middle = x + (static_cast<float>(k) + 0.5f) * 0.25f;
        glVertex3f(middle - kPointHalf, y + kPointBottom, 0.0f);
        glVertex3f(middle - kPointHalf, y + kPointBottom + 2.0f * kPointHalf, 0.0f);
        glVertex3f(middle + kPointHalf, y + kPointBottom + 2.0f * kPointHalf, 0.0f);
        glVertex3f(middle + kPointHalf, y + kPointBottom, 0.0f);
    }
    glEnd();
}

}  // namespace

void DrawNumber(const gl::Blending& blending, GLuint digits, float value, char decimalSeparator,
                float x, float y) {
    NumberInk(blending, digits, value, decimalSeparator, x, y, 1.0f);
}

// Draws only the arrow and the plotted number; the chosen number comes from DrawNumber at the same
// x and y. The end computed here must match NumberInk's cell and ring widths. For "30" it is x +
// 0.6, so the arrow runs from x + 0.7 to x + 1.0 and the plotted number starts at x + 1.1.
void DrawPlottedNumber(const gl::Blending& blending, GLuint digits, float chosen, float plotted,
                       char decimalSeparator, float x, float y) {
    // Where the chosen number's degree sign ends.
    const float end =
        x + static_cast<float>(NumberText(chosen, decimalSeparator).size()) * 0.25f + 0.1f;
    {
        const gl::DrawingScope keep;
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        // Texturing must be off, or the lines would take their colour from a texel of whatever
        // image is bound.
        glDisable(GL_TEXTURE_2D);
        BeginInk(blending);
        Grey(kPlottedInk);
        glLineWidth(2.0f);
        const float from = end + 0.1f, to = end + 0.4f, middle = y + 0.12f;
        glBegin(GL_LINES);
        glVertex3f(from, middle, 0.0f);
        glVertex3f(to, middle, 0.0f);
        glVertex3f(to, middle, 0.0f);
        glVertex3f(to - 0.08f, middle + 0.06f, 0.0f);
        glVertex3f(to, middle, 0.0f);
        glVertex3f(to - 0.08f, middle - 0.06f, 0.0f);
        glEnd();
    }
    NumberInk(blending, digits, plotted, decimalSeparator, end + 0.5f, y, kPlottedInk);
}

void DrawHeightScaleName(const gl::Blending& blending, GLuint name, int textureWidthPx,
                         int usedWidthPx, int heightPx, const HeightScaleLayout& scale) {
    const gl::DrawingScope keep;
    const int used = std::clamp(usedWidthPx, 1, std::max(1, textureWidthPx));
    const float s = static_cast<float>(used) / static_cast<float>(std::max(1, textureWidthPx));
    const float left = static_cast<float>(scale.TopEnd.X + kScaleBarHalfWidthPx + 8.0);
    const float top = static_cast<float>(scale.TopEnd.Y) - static_cast<float>(heightPx) / 2.0f;
    const float right = left + static_cast<float>(used);
    const float bottom = top + static_cast<float>(heightPx);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glVertex3f(left, top, 0.0f);
    glVertex3f(right, top, 0.0f);
    glVertex3f(right, bottom, 0.0f);
    glVertex3f(left, bottom, 0.0f);
    glEnd();
    BeginOverlayInk(blending, name);
    glBegin(GL_QUADS);
    // Pixel rows run down, as the texture's rows.
    TexturedQuad({{0.0f, 0.0f, left, top, 0},
                  {s, 0.0f, right, top, 0},
                  {s, 1.0f, right, bottom, 0},
                  {0.0f, 1.0f, left, bottom, 0}});
    glEnd();
}

void SetPanelPixelCamera(double widthPx, double heightPx) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Passing the height as the bottom puts the origin at the top left with y running down. Both
    // sizes must be above zero, as glOrtho rejects an empty range and would leave the identity.
    glOrtho(0.0, widthPx, heightPx, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Needs SetPanelPixelCamera, because the layout is in pixels. Nothing is depth tested, so the
// order builds the picture: bar, ticks, paper patches, then digits.
void DrawHeightScale(const gl::Blending& blending, GLuint barTexture, GLuint digits,
                     const HeightScaleLayout& scale, char decimalSeparator) {
    const gl::DrawingScope keep;
    const double dx = scale.TopEnd.X - scale.Base.X, dy = scale.TopEnd.Y - scale.Base.Y;
    const double length = std::sqrt(dx * dx + dy * dy);
    // Seen nearly end-on, the axis shrinks to a point and has no usable direction. This also
    // prevents a division by zero, and the negated test catches NaN.
    if (!(length > 1.0)) return;
    // Across the ruler, one pixel long.
    const double ax = -dy / length, ay = dx / length;
    const auto at = [](double x, double y) {
        glVertex3f(static_cast<float>(x), static_cast<float>(y), 0.0f);
    };

    // The colour bar up the axis, in its own colours (not as ink), from the
    // base to the top.
    BeginOverlayTexture(barTexture);
    // BeginOverlayTexture leaves blending as it was, so it is switched off here to keep the bar's
    // own colours.
    glDisable(GL_BLEND);
    const double half = kScaleBarHalfWidthPx;
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.5f);
    at(scale.Base.X + half * ax, scale.Base.Y + half * ay);
    glTexCoord2f(1.0f, 0.5f);
    at(scale.TopEnd.X + half * ax, scale.TopEnd.Y + half * ay);
    glTexCoord2f(1.0f, 0.5f);
    at(scale.TopEnd.X - half * ax, scale.TopEnd.Y - half * ay);
    glTexCoord2f(0.0f, 0.5f);
    at(scale.Base.X - half * ax, scale.Base.Y - half * ay);
    glEnd();

    // Ticks across it, as ink: longer at the whole numbers.
    glDisable(GL_TEXTURE_2D);
    BeginInk(blending);
    Grey(1.0f);
    glLineWidth(2.0f);
    glBegin(GL_LINES);
    for (const HeightScaleTick& tick : scale.Ticks) {
        // Half-lengths measured from the axis: 4 + 5 = 9 pixels at a labelled tick, 6 at the
        // others.
        const double reach = tick.Labelled ? half + 5.0 : half + 2.0;
        at(tick.At.X - reach * ax, tick.At.Y - reach * ay);
        at(tick.At.X + reach * ax, tick.At.Y + reach * ay);
    }
    glEnd();

    // The whole numbers right of their ticks, each on a patch of paper so
    // that the plot's lines behind do not break it up.
    const auto labelBox = [&](const HeightScaleTick& tick, size_t characters) {
        const float left = static_cast<float>(tick.At.X + half + 8.0);
        const float top = static_cast<float>(tick.At.Y - kScaleDigitHeightPx / 2.0);
        return std::array<float, 4>{left, top,
                                    left + static_cast<float>(characters) * kScaleDigitWidthPx,
                                    top + kScaleDigitHeightPx};
    };
    glDisable(GL_BLEND);
    // With blending off this white is paper, not ink.
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    // The patches come in a pass of their own, so no patch can cover a neighbour's digits, and the
    // texture and blending state can change between the two passes.
    for (const HeightScaleTick& tick : scale.Ticks) {
        if (!tick.Labelled) continue;
        const auto box = labelBox(tick, NumberText(tick.Height, decimalSeparator).size());
        glVertex3f(box[0] - 1.0f, box[1], 0.0f);
        glVertex3f(box[2] + 1.0f, box[1], 0.0f);
        glVertex3f(box[2] + 1.0f, box[3], 0.0f);
        glVertex3f(box[0] - 1.0f, box[3], 0.0f);
    }
    glEnd();
    BeginOverlayInk(blending, digits);
    glBegin(GL_QUADS);
    for (const HeightScaleTick& tick : scale.Ticks) {
        if (!tick.Labelled) continue;
        const std::string text = NumberText(tick.Height, decimalSeparator);
        const auto box = labelBox(tick, text.size());
        for (size_t k = 0; k < text.size(); ++k) {
            if (!HasGlyph(text[k])) continue;
            const float x0 = box[0] + static_cast<float>(k) * kScaleDigitWidthPx;
            GlyphQuad(text[k], x0, x0 + kScaleDigitWidthPx, box[3], box[1]);
        }
    }
    glEnd();
}

// Needs SetReliefCamera with the same azimuth. The opaque relief goes first and fills the depth
// buffer; the plane of incidence and the ray are then tested against it.
void DrawSurfaceView(const gl::Blending& blending, GLuint surfaceList,
                     const std::array<float, 4>& lightPosition, float azimuthDegrees) {
    const gl::DrawingScope keep;
    const double phi = Radians(azimuthDegrees);
    const GLfloat ambient[] = {0.1f, 0.1f, 0.1f, 1.0f};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.0f, 1.0f};  // yellow light
    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    // OpenGL transforms the position by the current modelview matrix, so the camera must already
    // be set. The light then turns with the relief and agrees with the ray drawn below.
    glLightfv(GL_LIGHT0, GL_POSITION, lightPosition.data());
    SetUpLitPlaneMaterial();
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);

    // The wire grid goes through the lighting too, with no normals of its
    // own: it is lit as a face looking straight up.
    glNormal3f(0.0f, 0.0f, 1.0f);
    glCallList(surfaceList);  // DrawSurface of the current relief

    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    // The plane of incidence is tested against the relief but leaves no depth of its own, so it
    // cannot hide the ray drawn after it.
    glDepthMask(GL_FALSE);
    BeginInk(blending);
    // The plane of incidence: an upright half disc through the Z axis and the
    // horizontal direction of the light.
    Grey(0.3f);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, -0.5f);
    // The arc has radius 5 about the hub at z = -0.5. At azimuth 90 it starts at (5, 0, -0.5),
    // peaks at (0, 0, 4.5) for i = 64 and ends at (-5, 0, -0.5).
    for (int i = 0; i <= 128; ++i) {
        const double t = i * kPi / 128;
        glVertex3f(static_cast<float>(5.0 * std::sin(phi) * std::cos(t)),
                   static_cast<float>(5.0 * std::cos(phi) * std::cos(t)),
                   static_cast<float>(5.0 * std::sin(t) - 0.5));
    }
    glEnd();
    // Left on, ink blending would subtract the ray's yellow from the picture instead of showing
    // it.
    glDisable(GL_BLEND);
    // The light ray.
    glColor3f(0.8f, 0.8f, 0.0f);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(lightPosition[0], lightPosition[1], lightPosition[2]);
    glEnd();
}

}  // namespace didactics
