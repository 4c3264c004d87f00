#include "geom/geom_scene_draw.h"

#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <cmath>
#include <numbers>
#include <vector>

#include "geom/legend_image.h"
#include "gl/gl_util.h"
#include "relief/plane_draw.h"

namespace didactics {

namespace {

constexpr int kCircleSegments = 128;
constexpr float kBarRadius = 7.0f;  // bars, ring and range band
constexpr float kShadowRadius = 7.5f;
constexpr float kShadowHeight = -0.55f;
constexpr float kMeanLineHalfLength = 5.25f;
constexpr float kCutPlaneHalfWidth = 5.5f;
constexpr float kCutPlaneBottom = -0.75f, kCutPlaneTop = 1.75f;
// Roughness is a length measured up from this level, so bars, ring and range band add it. The
// profile and the mean are drawn at their own heights without it.
constexpr float kBaseHeight = -0.5f;  // the surface's zero level
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Blending that darkens, with depth writes off so what lies behind still
// shows through later drawing. Runs inside a gl::DrawingScope.
void BeginDarkening(const gl::Blending& blending) {
    gl::Blending::EnableKeepingAlpha();
    blending.UseDarkening();
    glDepthMask(GL_FALSE);
}

// The profile's samples along the cut, as one strip (between glBegin and
// glEnd of the caller's).
void ProfileVertices(const std::array<float, RoughSurface::kProfileSamples>& profile, float cutCos,
                     float cutSin) {
    for (int i = 0; i < RoughSurface::kProfileSamples; ++i) {
        const float t = static_cast<float>(i / 128.0 - 1.0);
        glVertex3f(5.0f * t * cutSin, -5.0f * t * cutCos, profile[i]);
    }
}

// Slot k of the ring: at k/4 degrees on its circle, at the height recorded.
void RingVertex(const std::array<float, RoughSurface::kHistorySlots>& history, int k) {
    const double angle = k / 4.0 * (std::numbers::pi / 180.0);
    glVertex3f(static_cast<float>(-kBarRadius * std::sin(angle)),
               static_cast<float>(kBarRadius * std::cos(angle)), history[k] + kBaseHeight);
}

// Callers run i from 0 to kCircleSegments inclusive, so the last point falls on the first and
// closes the circle. For example, i = 32 is 90 degrees, the point (0, radius).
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
    // OpenGL transforms the position by the model-view matrix current at this call, so it has to
    // come between the load of the identity and the pop. The fourth component, 0, makes it a
    // direction.
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glPopMatrix();

    SetUpLitPlaneMaterial();
}

void SetUpGeometricContext() {
    SetUpLighting();
    // The labels are tinted by the quads' colours.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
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
    // Half A stays put and half B moves along the cut plane's normal, which opens a gap of width
    // offset. With the cut direction (1, 0) and offset 10 it moves to x = -10.
    glTranslatef(-offset * cutCos, -offset * cutSin, 0.0f);
    glCallList(lists.HalfB);
    glPopMatrix();
}

void DrawRangeBand(float rangeMin, float rangeMax) {
    const gl::DrawingScope keep;
    // A recorded roughness of 0.2 is drawn at height -0.3, level with the top of a bar of the same
    // roughness.
    const float low = rangeMin + kBaseHeight, high = rangeMax + kBaseHeight;
    glLineWidth(2.0f);
    glColor3f(0.0f, 0.0f, 0.0f);
    for (const float height : {low, high}) {
        glBegin(GL_LINE_STRIP);
        for (int i = 0; i <= kCircleSegments; ++i) CirclePoint(i, kBarRadius, height);
        glEnd();
    }
    glColor3f(0.0f, 1.0f, 0.0f);
    // Alternating low and high points make each pair of neighbouring positions one upright quad of
    // the band.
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
    // The centre and 129 rim points, the last repeating the first, give 128 triangles.
    glBegin(GL_TRIANGLE_FAN);
    glVertex3f(0.0f, 0.0f, kShadowHeight);
    for (int i = 0; i <= kCircleSegments; ++i) CirclePoint(i, kShadowRadius, kShadowHeight);
    glEnd();
}

void DrawCutPlane(const gl::Blending& blending, float cutCos, float cutSin) {
    const gl::DrawingScope keep;
    BeginDarkening(blending);
    // Perpendicular to the cut direction: at azimuth 0 the direction is (1, 0) and the plane
    // stands along y, from -5.5 to 5.5. The opposite edge is this point negated.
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
    ProfileVertices(profile, cutCos, cutSin);
    glEnd();
}

// With mean 0.5 and roughness 0.25 the white line is at 0.5, the grey one at 0.75, and the bars
// run from -0.5 to -0.25. The bars stand at radius 7, clear of the lines, which end at 5.25.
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
    // Also colours the quad below, which sets no colour of its own, so the bars must stay the last
    // lines drawn.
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
    const gl::DrawingScope keep;
    glLineWidth(3.0f);
    glColor3f(colour.R, colour.G, colour.B);
    glBegin(GL_LINES);
    for (int k = 0; k + 1 < RoughSurface::kHistorySlots; ++k) {
        if (history[k] == 0.0f || history[k + 1] == 0.0f) continue;
        RingVertex(history, k);
        RingVertex(history, k + 1);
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
    ProfileVertices(profile, cutCos, cutSin);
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
        RingVertex(history, k);
    }
    if (open) glEnd();
}

namespace {

// The legend's own space: its camera, whatever the scene's, with the legend
// panel's top left corner at the origin, and darkening blending. The caller
// keeps the matrices and the drawing state.
void EnterLegendSpace(const gl::Blending& blending, const Camera& legendCamera) {
    gl::LoadCamera(legendCamera);
    gl::Blending::EnableKeepingAlpha();
    blending.UseDarkening();
}

}  // namespace

void DrawLegend(const gl::Blending& blending, const Camera& legendCamera, GLuint labelTexture) {
    const gl::MatrixScope keepMatrices;
    const gl::DrawingScope keep;
    EnterLegendSpace(blending, legendCamera);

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

void DrawReferenceLegend(const gl::Blending& blending, const Camera& legendCamera,
                         GLuint labelTexture) {
    const gl::MatrixScope keepMatrices;
    const gl::DrawingScope keep;
    // Just below the legend's panel, as wide as the label's shape asks.
    EnterLegendSpace(blending, legendCamera);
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

void DrawLegendValues(const gl::Blending& blending, const Camera& legendCamera,
                      GLuint valuesTexture) {
    const gl::MatrixScope keepMatrices;
    const gl::DrawingScope keep;
    EnterLegendSpace(blending, legendCamera);
    constexpr float kLeft = 0.25f, kRight = 1.1f;
    glColor3f(0.6f, 0.6f, 0.6f);
    glBegin(GL_QUADS);
    glVertex3f(kLeft, -0.5f, 0.0f);
    glVertex3f(kLeft, 0.25f, 0.0f);
    glVertex3f(kRight, 0.25f, 0.0f);
    glVertex3f(kRight, -0.5f, 0.0f);
    glEnd();
    // As the names' quads: the same rows of the picture, the same colours
    // and as many texture pixels to a unit (the names' quads are 1 wide).
    struct ValueQuad {
        GLfloat r, g, b;
        GLfloat tTop, tBottom;
        GLfloat top, bottom;
    };
    static constexpr ValueQuad kValues[] = {
        {1.0f, 1.0f, 1.0f, 0.0f, 0.25f, 0.25f, 0.0f},
        {0.1f, 0.1f, 1.0f, 0.25f, 0.5f, 0.0f, -0.25f},
        {0.0f, 1.0f, 0.0f, 0.5f, 0.68359375f, -0.25f, -0.43f},
    };
    constexpr float kWidth = kRight - kLeft - 0.02f;
    blending.UseAdding();
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, valuesTexture);
    glBegin(GL_QUADS);
    for (const ValueQuad& q : kValues) {
        const float right = kLeft + 0.02f + kWidth;
        glColor3f(q.r, q.g, q.b);
        glTexCoord2f(0.0f, q.tBottom);
        glVertex3f(kLeft + 0.02f, q.bottom, 0.0f);
        glTexCoord2f(0.0f, q.tTop);
        glVertex3f(kLeft + 0.02f, q.top, 0.0f);
        glTexCoord2f(kWidth, q.tTop);
        glVertex3f(right, q.top, 0.0f);
        glTexCoord2f(kWidth, q.tBottom);
        glVertex3f(right, q.bottom, 0.0f);
    }
    glEnd();
}

QString GeometricReferenceText(const GeometricReference& reference) {
    const QLocale locale;
    const auto number = [&](float value) {
        return locale.toString(static_cast<double>(value), 'g', 4);
    };
    return QCoreApplication::translate("TKier_geom", "Reference: A = %1, B = %2, C = %3")
        .arg(number(reference.A), number(reference.B), number(reference.C));
}

namespace {

// A texture of the owner made from a picture (RGBA bytes, kept as RGB), the
// 2D binding as it was.
void MakePictureTexture(gl::GlOwner& owner, const char* name, const QImage& picture, bool mipmaps) {
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    gl::TextureImage image;
    image.Pixels = rgba.constBits();
    image.Width = rgba.width();
    image.Height = rgba.height();
    image.Format = GL_RGBA;
    image.Components = GL_RGB;
    image.Mipmaps = mipmaps;
    GLint bound = 0;
    owner.WithContext([&] { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound); });
    owner.MakeTexture(name, [&](GLuint) { gl::FillTexture(image); });
    owner.WithContext([&] { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound)); });
}

}  // namespace

void GeometricSceneGl::Prepare(const GeometricScene& scene) {
    const Tnapis* plane = scene.Plane.get();
    if (plane && (!Owner.List(kSurface) || surfacePlane_ != plane ||
                  surfaceParameters_ != scene.PlaneParameters)) {
        Owner.CompileList(kSurface, [&] { DrawSurface(*plane); });
        surfacePlane_ = plane;
        surfaceParameters_ = scene.PlaneParameters;
        ++listsGeneration_;
    }
    const CutDirection line = scene.Split.Line;
    if (plane && scene.Split.Shown &&
        (!Owner.List(kHalfA) || halvesPlane_ != plane ||
         halvesParameters_ != scene.PlaneParameters || halvesCos_ != line.Cos ||
         halvesSin_ != line.Sin)) {
        // Two lists compiled together, as CompileHalfLists records them.
        GLuint halfA = 0;
        Owner.CompileList(kHalfA, [&] {});
        Owner.CompileList(kHalfB, [&] {});
        halfA = Owner.List(kHalfA);
        const GLuint halfB = Owner.List(kHalfB);
        if (halfA && halfB) {
            Owner.WithContext([&] { CompileHalfLists(*plane, halfA, halfB, line.Cos, line.Sin); });
        }
        halvesPlane_ = plane;
        halvesParameters_ = scene.PlaneParameters;
        halvesCos_ = line.Cos;
        halvesSin_ = line.Sin;
        ++listsGeneration_;
    }
    if (!Owner.Texture(kLegend)) {
        const std::vector<uint8_t> legend = MakeLegendImage();
        gl::TextureImage image;
        image.Pixels = legend.data();
        image.Width = image.Height = kLegendSize;
        image.RowAlignment = 1;
        image.Mipmaps = true;
        GLint bound = 0;
        Owner.WithContext([&] { glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound); });
        Owner.MakeTexture(kLegend, [&](GLuint) { gl::FillTexture(image); });
        Owner.WithContext([&] { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound)); });
    }
    if (scene.LegendValues) {
        const QLocale locale;
        const auto number = [&](float value) {
            return locale.toString(static_cast<double>(value), 'f', 4);
        };
        const QString meanSquare = number(scene.LegendValues->MeanSquare),
                      meanValue = number(scene.LegendValues->MeanValue),
                      directivity = number(scene.LegendValues->Directivity);
        const QString text = meanSquare + "|" + meanValue + "|" + directivity;
        if (!Owner.Texture(kValues) || text != valuesText_) {
            MakePictureTexture(Owner, kValues,
                               MakeLegendValuesPicture(meanSquare, meanValue, directivity), true);
            valuesText_ = text;
        }
    }
    if (scene.Reference) {
        const QString text = GeometricReferenceText(*scene.Reference);
        if (!Owner.Texture(kReference) || text != referenceText_) {
            MakePictureTexture(
                Owner, kReference,
                MakeReferenceLabelPicture(text, kReferenceLabelWidth, kReferenceLabelHeight),
                false);
            referenceText_ = text;
        }
    }
    DIDACTICS_GL_CHECK();
}

StaticLayerKey LayerKeyOf(const GeometricScene& scene, const GeometricSceneGl& resources) {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    StaticLayerKey key;
    key.WidthPx = viewport[2];
    key.HeightPx = viewport[3];
    key.SceneCamera = scene.SceneCamera;
    key.Split = scene.Split.Shown;
    if (scene.Split.Shown) {
        key.SplitOffset = scene.Split.Offset;
        key.SplitCos = scene.Cut.Cos;
        key.SplitSin = scene.Cut.Sin;
    }
    key.ShowRange = scene.ShowRange;
    if (scene.ShowRange) {
        key.RangeMin = scene.Range.Min;
        key.RangeMax = scene.Range.Max;
    }
    key.ListsGeneration = resources.ListsGeneration();
    key.Subtracting = resources.BlendEquation != nullptr;
    return key;
}

void DrawGeometricScene(const GeometricScene& scene, GeometricSceneGl& resources,
                        bool useLayerCache) {
    resources.Prepare(scene);
    const gl::Blending blending(resources.BlendEquation);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glLineWidth(1.0f);
    gl::LoadCamera(scene.SceneCamera);

    glEnable(GL_DEPTH_TEST);
    const CutDirection cut = scene.Cut;
    // The plane, the range band and the ground shadow over a cleared frame.
    const auto drawLayer = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawPlane({resources.SurfaceList(), resources.HalfListA(), resources.HalfListB()},
                  scene.Split.Shown, scene.Split.Offset, cut.Cos, cut.Sin);
        if (scene.ShowRange) DrawRangeBand(scene.Range.Min, scene.Range.Max);
        DrawGroundShadow(blending);
    };
    if (!useLayerCache || !resources.LayerCache.Present(LayerKeyOf(scene, resources), drawLayer))
        drawLayer();
    if (scene.ShowCutPlane) DrawCutPlane(blending, cut.Cos, cut.Sin);
    DrawProfile(scene.Profile, cut.Cos, cut.Sin, scene.ProfileColour);
    DrawMeanAndRoughness(scene.ProfileMean, scene.Roughness, cut.Cos, cut.Sin);
    DrawRoughnessRing(scene.Ring, scene.RingColour);
    if (scene.Reference) {
        DrawReferenceProfile(scene.Reference->Profile, scene.Reference->CutCos,
                             scene.Reference->CutSin);
        DrawReferenceRing(scene.Reference->History);
    }
    glDisable(GL_DEPTH_TEST);

    DrawLegend(blending, scene.LegendCamera, resources.LabelTexture());
    if (scene.LegendValues)
        DrawLegendValues(blending, scene.LegendCamera, resources.ValuesTexture());
    if (scene.Reference)
        DrawReferenceLegend(blending, scene.LegendCamera, resources.ReferenceTexture());
    DIDACTICS_GL_CHECK();
}

}  // namespace didactics
