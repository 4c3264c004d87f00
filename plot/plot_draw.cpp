#include "plot/plot_draw.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "gl/gl_util.h"
#include "plot/plot_stand.h"
#include "plot/plot_view.h"

namespace plot_draw {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kTileSize = 256;
constexpr int kTilesPerSide = 4;

// One upright label in the plane x = 0 of its own frame, 4 units along y and
// 2 along z; the cell is widened a little to the left so the text's first
// pixels are not cut.
void LabelQuad(const didactics::LabelCellCorner& cell) {
    glBegin(GL_QUADS);
    glTexCoord2f(cell.U - 0.1f, cell.V + 0.125f);
    glVertex3f(0.0f, -2.0f, -1.0f);
    glTexCoord2f(cell.U + 0.27f, cell.V + 0.125f);
    glVertex3f(0.0f, 2.0f, -1.0f);
    glTexCoord2f(cell.U + 0.27f, cell.V);
    glVertex3f(0.0f, 2.0f, 1.0f);
    glTexCoord2f(cell.U - 0.1f, cell.V);
    glVertex3f(0.0f, -2.0f, 1.0f);
    glEnd();
}

// The texts are black texels with alpha; the magenta vertex colour keeps them
// black, and transparent texels leave what lies behind. Runs inside a
// gl::DrawingScope, which ends it.
void BeginLabels(GLuint labelTexture) {
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, labelTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 0.0f, 1.0f, 1.0f);
}

// The direction labels at their anchors (plot_stand.h), each turned to face
// outwards.
void Labels(int plotType) {
    for (const didactics::StandLabel& label : didactics::StandLabels(plotType)) {
        glPushMatrix();
        glTranslatef(label.X, label.Y, label.Z);
        glRotatef(label.TurnDeg, 0.0f, 0.0f, 1.0f);
        glScalef(0.05f, 0.05f, 0.05f);
        LabelQuad(didactics::LabelCellOf(label.Cell));
        glPopMatrix();
    }
}

// The stand's lines and labels lie in the plot's depth.
void BeginStand() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
}

void NormalStand(GLuint labelTexture, bool withLabels) {
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    for (int i = 0; i <= 11; ++i) {
        const float y = static_cast<float>(2 * i) / 11.0f - 1.0f;
        glVertex3f(-1.0f, y, 0.0f);
        glVertex3f(1.05f, y, 0.0f);
    }
    glEnd();
    if (!withLabels) return;
    BeginLabels(labelTexture);
    Labels(0);
}

void SphericalStand(GLuint labelTexture, bool withLabels) {
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    for (int i = 0; i <= 24; ++i) {
        const double theta = 2.0 * kPi * i / 24.0;
        const float c = static_cast<float>(1.05 * std::cos(theta));
        const float s = static_cast<float>(1.05 * std::sin(theta));
        glVertex3f(c, s, 0.0f);
        glVertex3f(-c, -s, 0.0f);
    }
    glEnd();
    glDepthMask(GL_FALSE);
    if (!withLabels) return;
    BeginLabels(labelTexture);
    Labels(1);
}

void EmitVertices(GLenum mode, const didactics::PlotCommands& commands,
                  const didactics::PlotCommand& c) {
    glBegin(mode);
    for (uint32_t k = c.First; k < c.First + c.Count; ++k) {
        const didactics::PlotVertex& v = commands.Vertices[k];
        glVertex3f(v.X, v.Y, v.Z);
    }
    glEnd();
}

}  // namespace

void EmitPlotCommands(const didactics::PlotCommands& commands) {
    using didactics::PlotOp;
    for (const didactics::PlotCommand& c : commands.Commands) {
        switch (c.Op) {
            case PlotOp::DepthLessOrEqual:
                glDepthFunc(GL_LEQUAL);
                break;
            case PlotOp::DepthLess:
                glDepthFunc(GL_LESS);
                break;
            case PlotOp::PolygonLines:
                glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
                break;
            case PlotOp::PolygonFill:
                glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
                break;
            case PlotOp::Color:
                glColor3f(c.Values[0], c.Values[1], c.Values[2]);
                break;
            case PlotOp::PushMatrix:
                glPushMatrix();
                break;
            case PlotOp::PopMatrix:
                glPopMatrix();
                break;
            case PlotOp::Translate:
                glTranslatef(c.Values[0], c.Values[1], c.Values[2]);
                break;
            case PlotOp::LineStrip:
                EmitVertices(GL_LINE_STRIP, commands, c);
                break;
            case PlotOp::TriangleStrip:
                EmitVertices(GL_TRIANGLE_STRIP, commands, c);
                break;
            case PlotOp::Lines:
                EmitVertices(GL_LINES, commands, c);
                break;
            case PlotOp::Dashed:
                glEnable(GL_LINE_STIPPLE);
                glLineStipple(didactics::kPlotReferenceDashFactor, didactics::kPlotReferenceDashes);
                break;
            case PlotOp::Solid:
                glDisable(GL_LINE_STIPPLE);
                break;
        }
    }
}

void CompilePlotList(GLuint& list, const didactics::PlotCommands& commands) {
    if (list != 0) glDeleteLists(list, 1);
    list = glGenLists(1);
    glNewList(list, GL_COMPILE);
    EmitPlotCommands(commands);
    glEndList();
    DIDACTICS_GL_CHECK();
}

void DrawPlot(GLuint list) {
    if (list == 0) return;
    const gl::DrawingScope keep;
    // The list sets the depth function and polygon mode it needs, but not at
    // its very start: it starts from the test the panel keeps.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glCallList(list);
}

void DrawStand(int plotType, GLuint labelTexture, bool withLabels) {
    const gl::DrawingScope keep;
    BeginStand();
    if (plotType == 0) {
        NormalStand(labelTexture, withLabels);
    } else if (plotType == 1) {
        SphericalStand(labelTexture, withLabels);
    }
}

void DrawFlatLabels(int plotType, GLuint labelTexture, const didactics::PlotView& view,
                    float textPx, int everyDeg) {
    const gl::DrawingScope keep(GL_VIEWPORT_BIT);
    const gl::MatrixScope keepMatrices;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double width = viewport[2], height = viewport[3];
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    BeginLabels(labelTexture);
    // The cell's quad as the scene draws it: 0.37 of the texture wide, one
    // 32-texel cell high.
    const float cellPx = textPx * 32.0f / kLabelTextTexels;
    const float halfHeight = cellPx / 2.0f;
    const float halfWidth = cellPx * (0.37f * 256.0f / 32.0f) / 2.0f;
    glBegin(GL_QUADS);
    for (const didactics::StandLabel& label : didactics::StandLabels(plotType)) {
        if (everyDeg > 0 && label.AzimuthDeg % everyDeg != 0) continue;
        const didactics::ScreenPoint at =
            didactics::ProjectToScreen(view, width, height, {label.X, label.Y, label.Z});
        // Whole in the panel: a label near its edge moves in.
        const auto x = std::clamp(static_cast<float>(std::round(at.X)), halfWidth * 0.5f,
                                  static_cast<float>(width) - halfWidth);
        const auto y = static_cast<float>(std::round(at.Y));
        const didactics::LabelCellCorner cell = didactics::LabelCellOf(label.Cell);
        glTexCoord2f(cell.U - 0.1f, cell.V);
        glVertex2f(x - halfWidth, y - halfHeight);
        glTexCoord2f(cell.U + 0.27f, cell.V);
        glVertex2f(x + halfWidth, y - halfHeight);
        glTexCoord2f(cell.U + 0.27f, cell.V + 0.125f);
        glVertex2f(x + halfWidth, y + halfHeight);
        glTexCoord2f(cell.U - 0.1f, cell.V + 0.125f);
        glVertex2f(x - halfWidth, y + halfHeight);
    }
    glEnd();
}

GLuint MakeLabelTexture(const std::vector<uint32_t>& labelPixels) {
    gl::TextureImage image;
    image.Pixels = labelPixels.data();
    image.Width = image.Height = 256;
    image.Format = GL_RGBA;
    image.Components = 4;
    const GLuint texture = gl::MakeTexture(image);
    DIDACTICS_GL_CHECK();
    return texture;
}

void RenderPictureTiles(int verticalDeg, int horizontalDeg, const std::function<void()>& drawScene,
                        std::vector<uint32_t>& readBuffer, QImage& picture) {
    const gl::DrawingScope keep(GL_VIEWPORT_BIT);
    const gl::MatrixScope keepMatrices;
    const gl::PixelStoreScope keepPixelStore;
    readBuffer.resize(static_cast<size_t>(kTileSize) * kTileSize);
    const int side = kTileSize * kTilesPerSide;
    if (picture.width() != side || picture.height() != side ||
        picture.format() != QImage::Format_RGB32) {
        picture = QImage(side, side, QImage::Format_RGB32);
    }
    const float scale = static_cast<float>(didactics::PlotView::Picture(0.0, 0.0).Scale);
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glViewport(0, 0, kTileSize, kTileSize);
    glLineWidth(2.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glMatrixMode(GL_MODELVIEW);
    for (int a = 0; a < kTilesPerSide; ++a) {
        for (int b = 0; b < kTilesPerSide; ++b) {
            glPushMatrix();
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            glOrtho(a - 2, a - 1, b - 2, b - 1, -2, 2);
            glMatrixMode(GL_MODELVIEW);
            glLoadIdentity();
            glRotatef(static_cast<float>(verticalDeg), 1.0f, 0.0f, 0.0f);
            glRotatef(static_cast<float>(horizontalDeg), 0.0f, 0.0f, 1.0f);
            glScalef(scale, scale, scale);
            drawScene();
            glFlush();
            glReadPixels(0, 0, kTileSize, kTileSize, GL_RGBA, GL_UNSIGNED_BYTE, readBuffer.data());
            // OpenGL rows count upwards, picture rows downwards; tile (0, 0)
            // is the bottom-left one.
            for (int y = 0; y < kTileSize; ++y) {
                auto* row =
                    reinterpret_cast<QRgb*>(picture.scanLine(side - 1 - (b * kTileSize + y)));
                const auto* source = reinterpret_cast<const uint8_t*>(
                    readBuffer.data() + static_cast<size_t>(y) * kTileSize);
                for (int x = 0; x < kTileSize; ++x, source += 4) {
                    row[a * kTileSize + x] = qRgb(source[0], source[1], source[2]);
                }
            }
            glPopMatrix();
        }
    }
    DIDACTICS_GL_CHECK();
}

}  // namespace plot_draw
