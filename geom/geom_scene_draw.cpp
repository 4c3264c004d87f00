#include "geom/geom_scene_draw.h"

#include <GL/glu.h>

#include "gl/gl_util.h"
#include "relief/plane_draw.h"

#include <cmath>
#include <numbers>

namespace didactics {

namespace {

constexpr int kCircleSegments = 128;
constexpr float kBarRadius = 7.0f;  // bars, ring and range band
constexpr float kShadowRadius = 7.5f;
constexpr float kShadowHeight = -0.55f;
constexpr float kMeanLineHalfLength = 5.25f;
constexpr float kCutPlaneHalfWidth = 5.5f;
constexpr float kCutPlaneBottom = -0.75f, kCutPlaneTop = 1.75f;
constexpr float kBaseHeight = -0.5f;  // the surface's zero level
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Blending that darkens, with depth writes off so what lies behind still
// shows through later drawing. Runs inside a gl::DrawingScope.
void BeginDarkening(const gl::Blending& blending) {
    gl::Blending::EnableKeepingAlpha();
    blending.UseDarkening();
    glDepthMask(GL_FALSE);
}

void CirclePoint(int i, float radius, float height) {
    const double angle = kTwoPi * i / kCircleSegments;
    glVertex3f(static_cast<float>(radius * std::cos(angle)),
               static_cast<float>(radius * std::sin(angle)), height);
}

}  // namespace

void SetUpLighting() {
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    const GLfloat ambient[] = {0.0f, 0.0f, 0.1f, 1.0f};
    const GLfloat diffuse[] = {1.0f, 1.0f, 0.5f, 1.0f};
    const GLfloat specular[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat position[] = {10.0f, 10.0f, 10.0f, 0.0f};  // directional
    // With the identity model-view matrix the light stays fixed to the viewer.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glLightfv(GL_LIGHT0, GL_AMBIENT, ambient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, specular);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();

    SetUpLitPlaneMaterial();
}

void SetSceneCamera(float aspect, float distance, float tiltDegrees) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, aspect, 0.1, 25.0);
    glTranslatef(0.0f, 0.0f, -distance);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(tiltDegrees, 1.0f, 0.0f, 0.0f);
}

void DrawPlane(const PlaneLists& lists, bool split, float offset, float cutCos, float cutSin) {
    // The lists set colours, line width, lighting and the depth test function.
    const gl::DrawingScope keep;
    if (!split) {
        glCallList(lists.Surface);
        return;
    }
    glLineWidth(2.0f);
    glCallList(lists.HalfA);
    glPushMatrix();
    glTranslatef(-offset * cutCos, -offset * cutSin, 0.0f);
    glCallList(lists.HalfB);
    glPopMatrix();
}

void DrawRangeBand(float rangeMin, float rangeMax) {
    const gl::DrawingScope keep;
    const float low = rangeMin + kBaseHeight, high = rangeMax + kBaseHeight;
    glLineWidth(2.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    for (const float height : {low, high}) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i <= kCircleSegments; ++i) CirclePoint(i, kBarRadius, height);
        glEnd();
    }
    glColor3f(0.0f, 1.0f, 0.0f);
    glBegin(GL_TRIANGLE_STRIP);
    for (int i = 0; i <= kCircleSegments; ++i) {
        CirclePoint(i, kBarRadius, low);
        CirclePoint(i, kBarRadius, high);
    }
    glEnd();
}

void DrawGroundShadow(const gl::Blending& blending) {
    const gl::DrawingScope keep;
    BeginDarkening(blending);
    glColor3f(0.3f, 0.3f, 0.3f);
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, kShadowHeight);
    for (int i = 0; i <= kCircleSegments; ++i) CirclePoint(i, kShadowRadius, kShadowHeight);
    glEnd();
}

void DrawCutPlane(const gl::Blending& blending, float cutCos, float cutSin) {
    const gl::DrawingScope keep;
    BeginDarkening(blending);
    const float x = kCutPlaneHalfWidth * cutSin, y = -kCutPlaneHalfWidth * cutCos;
    glColor3f(0.4f, 0.4f, 0.4f);
    glBegin(GL_QUADS);
    glVertex3f(x, y, kCutPlaneBottom);
    glVertex3f(x, y, kCutPlaneTop);
    glVertex3f(-x, -y, kCutPlaneTop);
    glVertex3f(-x, -y, kCutPlaneBottom);
    glEnd();
}

void DrawProfile(const std::array<float, RoughSurface::kProfileSamples>& profile, float cutCos,
                 float cutSin, SceneColour colour) {
    const gl::DrawingScope keep;
    glLineWidth(5.0f);
    glColor3f(colour.R, colour.G, colour.B);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < RoughSurface::kProfileSamples; ++i) {
        const float t = static_cast<float>(i / 128.0 - 1.0);
        glVertex3f(5.0f * t * cutSin, -5.0f * t * cutCos, profile[i]);
    }
    glEnd();
}

void DrawMeanAndRoughness(float mean, float roughness, float cutCos, float cutSin) {
    const float ex = kMeanLineHalfLength * cutSin, ey = -kMeanLineHalfLength * cutCos;
    const float bx = kBarRadius * cutSin, by = -kBarRadius * cutCos;
    const float top = mean + roughness;
    const gl::DrawingScope keep;
    glLineWidth(5.0f);
    glBegin(GL_LINES);
    glColor3f(1.0f, 1.0f, 1.0f);
    glVertex3f(ex, ey, mean);
    glVertex3f(-ex, -ey, mean);
    glColor3f(0.75f, 0.75f, 0.75f);
    glVertex3f(ex, ey, top);
    glVertex3f(-ex, -ey, top);
    glColor3f(0.0f, 0.0f, 0.75f);
    glVertex3f(bx, by, kBaseHeight);
    glVertex3f(bx, by, roughness + kBaseHeight);
    glVertex3f(-bx, -by, kBaseHeight);
    glVertex3f(-bx, -by, roughness + kBaseHeight);
    glEnd();
    glBegin(GL_QUADS);
    glVertex3f(ex, ey, mean);
    glVertex3f(ex, ey, top);
    glVertex3f(-ex, -ey, top);
    glVertex3f(-ex, -ey, mean);
    glEnd();
}

void DrawRoughnessRing(const std::array<float, RoughSurface::kHistorySlots>& history,
                       SceneColour colour) {
    const auto ringPoint = [&](int k) {
        const double angle = k / 4.0 * (std::numbers::pi / 180.0);
        glVertex3f(static_cast<float>(-kBarRadius * std::sin(angle)),
                   static_cast<float>(kBarRadius * std::cos(angle)), history[k] + kBaseHeight);
    };
    const gl::DrawingScope keep;
    glLineWidth(3.0f);
    glColor3f(colour.R, colour.G, colour.B);
    glBegin(GL_LINES);
    for (int k = 0; k + 1 < RoughSurface::kHistorySlots; ++k) {
        if (history[k] == 0.0f || history[k + 1] == 0.0f) continue;
        ringPoint(k);
        ringPoint(k + 1);
    }
    glEnd();
}

void DrawReferenceProfile(const std::array<float, RoughSurface::kProfileSamples>& profile,
                          float cutCos, float cutSin) {
    const gl::DrawingScope keep;
    glLineWidth(3.0f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(kReferenceDashFactor, kReferenceDashes);
    glColor3f(kReferenceColour.R, kReferenceColour.G, kReferenceColour.B);
    glBegin(GL_LINE_STRIP);
    for (int i = 0; i < RoughSurface::kProfileSamples; ++i) {
        const float t = static_cast<float>(i / 128.0 - 1.0);
        glVertex3f(5.0f * t * cutSin, -5.0f * t * cutCos, profile[i]);
    }
    glEnd();
}

void DrawReferenceRing(const std::array<float, RoughSurface::kHistorySlots>& history) {
    const gl::DrawingScope keep;
    glLineWidth(2.0f);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(kReferenceDashFactor, kReferenceDashes);
    glColor3f(kReferenceColour.R, kReferenceColour.G, kReferenceColour.B);
    // One strip per run of measured slots: the dashes run on along a strip,
    // where separate segments would each start a dash afresh.
    bool open = false;
    for (int k = 0; k < RoughSurface::kHistorySlots; ++k) {
        if (history[k] == 0.0f) {
            if (open) glEnd();
            open = false;
            continue;
        }
        if (!open) glBegin(GL_LINE_STRIP);
        open = true;
        const double angle = k / 4.0 * (std::numbers::pi / 180.0);
        glVertex3f(static_cast<float>(-kBarRadius * std::sin(angle)),
                   static_cast<float>(kBarRadius * std::cos(angle)), history[k] + kBaseHeight);
    }
    if (open) glEnd();
}

namespace {

// The legend's own space: a perspective of its own whatever the camera, the
// legend panel's top left corner at the origin, darkening blending. The caller
// keeps the matrices and the drawing state.
void EnterLegendSpace(const gl::Blending& blending, float aspect) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, aspect, 0.1, 25.0);
    glTranslatef(0.0f, 0.0f, -5.0f);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    gl::Blending::EnableKeepingAlpha();
    blending.UseDarkening();
    glTranslatef(-1.75f, 1.7f, 0.0f);
}

}  // namespace

void DrawLegend(const gl::Blending& blending, float aspect, GLuint labelTexture) {
    const gl::MatrixScope keepMatrices;
    const gl::DrawingScope keep;
    EnterLegendSpace(blending, aspect);

    glColor3f(0.6f, 0.6f, 0.6f);
    glBegin(GL_QUADS);
    glVertex3f(-1.0f, -0.5f, 0.0f);
    glVertex3f(-1.0f, 0.25f, 0.0f);
    glVertex3f(0.25f, 0.25f, 0.0f);
    glVertex3f(0.25f, -0.5f, 0.0f);
    glEnd();

    // Each label quad: its colour, its texture rows (t) and its place.
    struct LabelQuad {
        GLfloat r, g, b;
        GLfloat tTop, tBottom;
        GLfloat left, right, top, bottom;
    };
    static constexpr LabelQuad kLabels[] = {
        {1.0f, 1.0f, 1.0f, 0.0f, 0.25f, -1.0f, 0.0f, 0.25f, 0.0f},
        {0.1f, 0.1f, 1.0f, 0.25f, 0.5f, -1.0f, 0.0f, 0.0f, -0.25f},
        {0.0f, 1.0f, 0.0f, 0.5f, 0.68359375f, -0.97f, 0.0f, -0.25f, -0.43f},
        {0.0f, 1.0f, 0.0f, 0.671875f, 0.84375f, 0.02f, 0.99f, -0.25f, -0.43f},
    };
    blending.UseAdding();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, labelTexture);
    glBegin(GL_QUADS);
    for (const LabelQuad& q : kLabels) {
        glColor3f(q.r, q.g, q.b);
        glTexCoord2f(0.0f, q.tBottom);
        glVertex3f(q.left, q.bottom, 0.0f);
        glTexCoord2f(0.0f, q.tTop);
        glVertex3f(q.left, q.top, 0.0f);
        glTexCoord2f(1.0f, q.tTop);
        glVertex3f(q.right, q.top, 0.0f);
        glTexCoord2f(1.0f, q.tBottom);
        glVertex3f(q.right, q.bottom, 0.0f);
    }
    glEnd();
}

void DrawReferenceLegend(const gl::Blending& blending, float aspect, GLuint labelTexture) {
    const gl::MatrixScope keepMatrices;
    const gl::DrawingScope keep;
    // Just below the legend's panel, as wide as the label's shape asks.
    EnterLegendSpace(blending, aspect);
    constexpr float kLeft = -1.0f, kTop = -0.52f, kHeight = 0.2f;
    constexpr float kRight = kLeft + kHeight * kReferenceLabelWidth / kReferenceLabelHeight;
    glColor3f(0.6f, 0.6f, 0.6f);
    glBegin(GL_QUADS);
    glVertex3f(kLeft, kTop - kHeight, 0.0f);
    glVertex3f(kLeft, kTop, 0.0f);
    glVertex3f(kRight, kTop, 0.0f);
    glVertex3f(kRight, kTop - kHeight, 0.0f);
    glEnd();

    blending.UseAdding();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, labelTexture);
    glColor3f(kReferenceColour.R, kReferenceColour.G, kReferenceColour.B);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 1.0f);
    glVertex3f(kLeft, kTop - kHeight, 0.0f);
    glTexCoord2f(0.0f, 0.0f);
    glVertex3f(kLeft, kTop, 0.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex3f(kRight, kTop, 0.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex3f(kRight, kTop - kHeight, 0.0f);
    glEnd();
}

}  // namespace didactics
