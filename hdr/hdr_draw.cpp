#include "hdr/hdr_draw.h"

#include <GL/glu.h>

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <string>

#include "geom/plane_draw.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"

namespace didactics {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180.0;
constexpr float kPinRadius = 0.035f;
constexpr int kPinSegments = 64;

bool HasValue(float value) {
    return value == value && value != 0.0f;
}

void Grey(float g) {
    glColor3f(g, g, g);
}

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
void TexturedQuad(const Corner (&corners)[4]) {
    for (const Corner& c : corners) {
        glTexCoord2f(c.s, c.t);
        glVertex3f(c.x, c.y, c.z);
    }
}

}  // namespace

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
    for (int i = 0; i <= kPinSegments; ++i) {
        Grey(0.5f);
        PinRim(i, 0.0f);
        Grey(0.75f);
        PinRim(i, 1.0f);
    }
    glEnd();
}

void DrawPlotSurface(const PlotGrid& plot) {
    for (int i = 0; i <= 64; i += 2) {
        glBegin(GL_LINE_STRIP);
        for (int j = 0; j <= 64; j += 2) {
            if (HasValue(plot[i][j].Value)) PlotVertex(plot[i][j]);
        }
        glEnd();
    }
    for (int j = 0; j <= 64; j += 2) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i <= 64; i += 2) {
            if (HasValue(plot[i][j].Value)) PlotVertex(plot[i][j]);
        }
        glEnd();
    }
    glLineWidth(4.0f);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 64; i += 2) {
        if (HasValue(plot[i][32].Value)) PlotVertex(plot[i][32]);
    }
    glEnd();
}

void DrawHorizon() {
    glLineWidth(3.0f);
    Grey(0.4f);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i <= 128; ++i) {
        const double a = 2.0 * kPi * i / 128;
        glVertex3f(static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f);
    }
    glEnd();
}

void DrawAsymmetryPins(const PlotGrid& plot, const PlotGrid& asymmetry, GLuint pinList) {
    Grey(0.4f);
    glPushMatrix();
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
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
    glEnable(GL_BLEND);
    glPopMatrix();
}

void DrawAxisAndTicks() {
    glLineWidth(3.0f);
    glBegin(GL_LINES);
    Grey(0.4f);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(0.0f, 0.0f, 1.5f);
    Grey(0.8f);
    for (int k = 0; k < 8; ++k) {
        const double a = 45.0 * k * kDegree;
        const float c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
        glVertex3f(c, -s, 0.0f);
        glVertex3f(1.05f * c, -1.05f * s, 0.0f);
    }
    Grey(0.4f);
    glEnd();
}

void DrawIncidenceWall() {
    Grey(0.1f);
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, 0.0f, 0.0f);
    glVertex3f(-1.0f, 0.0f, 2.0f);
    glVertex3f(1.0f, 0.0f, 2.0f);
    glVertex3f(1.0f, 0.0f, 0.0f);
    glEnd();
}

void DrawAzimuthLabels(GLuint degreeLabels) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, degreeLabels);
    glColor3f(1.0f, 1.0f, 1.0f);
    const auto quad = [](const Corner(&corners)[4]) {
        glBegin(GL_QUADS);
        TexturedQuad(corners);
        glEnd();
    };
    quad({{0, 0.25f, 1, 0, 0},
          {0, 0, 1, 0, 0.2f},
          {0.5f, 0, 1.4f, 0, 0.2f},
          {0.5f, 0.25f, 1.4f, 0, 0}});
    quad({{0, 0.80078125f, -1.45f, 0, 0},
          {0, 0.52734375f, -1.45f, 0, 0.2f},
          {0.546875f, 0.52734375f, -1.05f, 0, 0.2f},
          {0.546875f, 0.80078125f, -1.05f, 0, 0}});
    quad({{0, 0.52734375f, -0.2f, -1.3f, 0},
          {0, 0.25f, -0.2f, -1.3f, 0.2f},
          {0.5f, 0.25f, 0.2f, -1.3f, 0.2f},
          {0.5f, 0.52734375f, 0.2f, -1.3f, 0}});
    const auto tilted = [&](double radius, double degrees, float t0, float t1) {
        const float c = static_cast<float>(radius * std::cos(degrees * kDegree));
        const float d = static_cast<float>(-radius * std::sin(degrees * kDegree));
        quad({{0.5f, t1, c - 0.2f, d, 0},
              {0.5f, t0, c - 0.2f, d, 0.2f},
              {1, t0, c + 0.2f, d, 0.2f},
              {1, t1, c + 0.2f, d, 0}});
    };
    tilted(1.25, 45.0, 0.0f, 0.25f);
    tilted(1.3, 135.0, 0.25f, 0.52734375f);
    tilted(1.3, 315.0, 0.7734375f, 1.0f);
    glDisable(GL_TEXTURE_2D);
}

void DrawCaptionsAndTitle(bool firstSet) {
    glBegin(GL_QUADS);
    TexturedQuad({{0, 0.80078125f, -3.3f, 1.7f, 0},
                  {0, 0.625f, -3.3f, 2.1f, 0},
                  {0.234375f, 0.625f, -2.5f, 2.1f, 0},
                  {0.234375f, 0.80078125f, -2.5f, 1.7f, 0}});
    const float bottom = firstSet ? 0.328125f : 0.45703125f;
    const float top = firstSet ? 0.19140625f : 0.3203125f;
    TexturedQuad({{0, bottom, -3.3f, 2.2f, 0},
                  {0, top, -3.3f, 2.6f, 0},
                  {1, top, -0.7f, 2.6f, 0},
                  {1, bottom, -0.7f, 2.2f, 0}});
    glEnd();
}

void DrawAzimuthCaption() {
    glBegin(GL_QUADS);
    TexturedQuad({{0, 1, -3.26f, 1.2f, 0},
                  {0, 0.80078125f, -3.26f, 1.65f, 0},
                  {0.234375f, 0.80078125f, -2.46f, 1.65f, 0},
                  {0.234375f, 1, -2.46f, 1.2f, 0}});
    glEnd();
}

bool HasGlyph(char c) {
    return (c >= '0' && c <= '9') || c == ',';
}

std::string NumberText(float value, char decimalSeparator) {
    char text[32];
    std::snprintf(text, sizeof text, "%.8G", static_cast<double>(value));
    std::string result = text;
    for (char& c : result) {
        if (c == '.') c = decimalSeparator;
    }
    return result;
}

}  // namespace didactics

using namespace didactics;

void Tform_hdr::ustawienie(TOGLPanel*) {
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_BLEND);
    // Reverse subtraction (or the Geometric window's fallback without
    // glBlendEquation); neither the equation nor the function changes again.
    gl::Blending(BlendEquation).UseDarkening();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

void Tform_hdr::rysowanie(TOGLPanel*) {
    if (!DataReady) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    const double aspect =
        static_cast<double>(OGLPanel1->width()) / std::max(1, OGLPanel1->height());

    // Pass 1: the directivity plot.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(50.0, aspect, 0.1, 20.0);
    glTranslatef(0.0f, 0.0f, -3.6f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPushMatrix();  // popped after the overlay
    glTranslatef(0.3f, -0.6f, 0.0f);
    glRotatef(State.Tilt, 1.0f, 0.0f, 0.0f);
    if (State.AutoSpin) State.Spin += 0.1f;
    glRotatef(State.Spin, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0.4f, 0.4f, 0.4f);
    glLineWidth(2.0f);
    glDepthFunc(GL_LEQUAL);
    glPushMatrix();
    DrawPlotSurface(State.Plot);
    glPopMatrix();
    DrawHorizon();
    DrawAsymmetryPins(State.Plot, State.Asymmetry, PinList);
    DrawAxisAndTicks();
    DrawIncidenceWall();
    DrawAzimuthLabels(DegreeLabels->TextureName);

    // Pass 2: the angles and the data set's title, flat.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(50.0, aspect, 0.1, 20.0);
    glTranslatef(0.0f, 0.0f, -6.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    DrawNumber(State.IllumZenith, 1.8f, -2.5f);
    DrawCaptionsAndTitle(State.FirstSet);
    DrawNumber(State.IllumAzimuth, 1.3f, -2.5f);
    DrawAzimuthCaption();
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glPopMatrix();

    // Pass 3: the lit relief at the left.
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(50.0, aspect, 0.1, 20.0);
    glTranslatef(-1.5f, 0.0f, -3.6f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(State.Tilt, 1.0f, 0.0f, 0.0f);
    glRotatef(State.Spin + 90.0f + State.IllumAzimuth, 0.0f, 0.0f, 1.0f);
    glScalef(0.1f, 0.1f, 0.1f);
    DrawSurfaceView();
    glEnable(GL_DEPTH_TEST);
    DIDACTICS_GL_CHECK();
}

void Tform_hdr::DrawNumber(float value, float y, float x) {
    glBindTexture(GL_TEXTURE_2D, Digits->TextureName);
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    const std::string text = NumberText(value, separator ? separator : '.');
    const float n = static_cast<float>(text.size());
    glBegin(GL_QUADS);
    for (size_t k = 0; k < text.size(); ++k) {
        // Only digits and the comma have glyphs; any other character keeps its
        // cell empty rather than reading outside the digit row.
        if (!HasGlyph(text[k])) continue;
        const float u = text[k] == ',' ? 0.94140625f : (text[k] - '0') * 24.0f / 256.0f;
        const float left = x + static_cast<float>(k) * 0.25f, right = x + (k + 1) * 0.25f;
        glTexCoord2f(u, 0.140625f);
        glVertex3f(left, y, 0.0f);
        glTexCoord2f(u, 0.0f);
        glVertex3f(left, y + 0.25f, 0.0f);
        glTexCoord2f(u + 0.09375f, 0.0f);
        glVertex3f(right, y + 0.25f, 0.0f);
        glTexCoord2f(u + 0.09375f, 0.140625f);
        glVertex3f(right, y, 0.0f);
    }
    // The raised degree sign.
    const float at = x + n * 0.25f;
    glTexCoord2f(0.94140625f, 1.0f);
    glVertex3f(at, y + 0.2f, 0.0f);
    glTexCoord2f(0.94140625f, 0.94140625f);
    glVertex3f(at, y + 0.3f, 0.0f);
    glTexCoord2f(1.0f, 0.94140625f);
    glVertex3f(at + 0.1f, y + 0.3f, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(at + 0.1f, y + 0.2f, 0.0f);
    glEnd();
}

void Tform_hdr::DrawSurfaceView() {
    const double phi = State.IllumAzimuth * kDegree, theta = State.IllumZenith * kDegree;
    LightPosition[0] = static_cast<float>(-5.0 * std::sin(phi) * std::sin(theta));
    LightPosition[1] = static_cast<float>(-5.0 * std::cos(phi) * std::sin(theta));
    LightPosition[2] = static_cast<float>(5.0 * std::cos(theta));
    LightPosition[3] = 0.0f;  // directional

    const GLfloat ambient[] = {0.1f, 0.1f, 0.1f, 1.0f};
    const GLfloat diffuse[] = {0.8f, 0.8f, 0.0f, 1.0f};  // yellow light
    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat grey[] = {0.7f, 0.7f, 0.7f, 1.0f};
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, LightPosition);
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, grey);
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    // The current colour drives the specular reflectance: the white surface
    // shines, the black wire grid does not.
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    glColorMaterial(GL_FRONT, GL_SPECULAR);
    glEnable(GL_COLOR_MATERIAL);
    glMaterialf(GL_FRONT, GL_SHININESS, 60.0f);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_LIGHTING);
    glDisable(GL_BLEND);
    glDepthFunc(GL_LESS);
    glEnable(GL_DEPTH_TEST);

    glCallList(SurfaceList);  // DrawSurface of the current relief

    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // The plane of incidence: an upright half disc through the Z axis and the
    // horizontal direction of the light.
    Grey(0.3f);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, -0.5f);
    for (int i = 0; i <= 128; ++i) {
        const double t = i * kPi / 128;
        glVertex3f(static_cast<float>(5.0 * std::sin(phi) * std::cos(t)),
                   static_cast<float>(5.0 * std::cos(phi) * std::cos(t)),
                   static_cast<float>(5.0 * std::sin(t) - 0.5));
    }
    glEnd();
    glDisable(GL_BLEND);
    // The light ray.
    glColor3f(0.8f, 0.8f, 0.0f);
    glBegin(GL_LINES);
    glVertex3f(0.0f, 0.0f, 0.0f);
    glVertex3f(LightPosition[0], LightPosition[1], LightPosition[2]);
    glEnd();
    glDepthMask(GL_TRUE);
}
