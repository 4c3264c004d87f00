#include "plot/plot_draw.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "gl/gl_owner.h"
#include "gl/gl_util.h"
#include "gl/offscreen.h"
#include "plot/isoline_key.h"
#include "plot/label_image.h"
#include "plot/plot_stand.h"

namespace plot_draw {
namespace {

constexpr int kTileSize = didactics::kPlotPictureTileSide;
constexpr int kTilesPerSide = didactics::kPlotPictureTiles;

// One upright label in the plane x = 0 of its own frame, 4 units along y and
// 2 along z; the cell is widened a little to the left so the text's first
// pixels are not cut.
void LabelQuad(const didactics::LabelCellCorner& cell) {
    // V grows downwards in the label image, so the lower edge (z = -1) takes V + 0.125, which is
    // 32 of 256 texels. From U - 0.1 to U + 0.27 the quad spans 0.37 of the texture, about 95
    // texels; where U is below 0.1 the coordinate goes negative and the repeat wrap reads from the
    // right edge.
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
    // The source factor is GL_ONE because a transparent texel is zero in colour as well as alpha:
    // it adds nothing and keeps the background whole, while a text texel with alpha 1 replaces the
    // background with black.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 0.0f, 1.0f, 1.0f);
}

// The direction labels at their anchors (plot_stand.h), each turned to face
// outwards.
void Labels(const std::vector<didactics::StandLabel>& labels) {
    for (const didactics::StandLabel& label : labels) {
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

// First and Count select a run in the vertex array that all commands share; the run must lie
// inside that array, as nothing is checked here.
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

bool CompilePlotScene(const didactics::PlotScene& scene, gl::GlOwner& owner) {
    return owner.WithContext([&] {
        if (!owner.Texture(kLabelTexture)) {
            const std::vector<uint32_t> pixels =
                plot_labels::LabelPixelsOf(plot_labels::MakeLabelBitmap());
            // The owner leaves its new texture bound; the binding before is kept.
            GLint bound = 0;
            glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
            owner.MakeTexture(kLabelTexture, [&](GLuint) { FillLabelTexture(pixels); });
            glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
        }
        owner.CompileList(kPlotList, [&] { EmitPlotCommands(scene.Surface); });
        if (scene.Reference) {
            owner.CompileList(kReferenceList, [&] { EmitPlotCommands(scene.ReferenceWire); });
        } else {
            owner.Free(kReferenceList);
        }
        DIDACTICS_GL_CHECK();
    });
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

void DrawStand(const didactics::PlotScene& scene, GLuint labelTexture, bool withLabels) {
    const gl::DrawingScope keep;
    BeginStand();
    const int type = scene.Plot.PlotType;
    if (type != 0 && type != 1) return;
    glColor3f(0.5f, 0.5f, 0.5f);
    glBegin(GL_LINES);
    for (const didactics::PlotVertex& v : scene.StandLines) glVertex3f(v.X, v.Y, v.Z);
    glEnd();
    // The spherical stand's labels stand round the rim, in front of and behind
    // the plot: they write no depth, so none hides another's transparent edge.
    if (type == 1) glDepthMask(GL_FALSE);
    if (!withLabels) return;
    BeginLabels(labelTexture);
    Labels(scene.Labels);
}

void DrawPlotScene(const didactics::PlotScene& scene, const gl::GlOwner& owner, bool standLabels) {
    // The reference first: where it lies on the plot's own grid, the plot's
    // grid wins; where it lies under the plot's surface, the surface hides it.
    if (scene.Reference) DrawPlot(owner.List(kReferenceList));
    DrawPlot(owner.List(kPlotList));
    DrawStand(scene, owner.Texture(kLabelTexture), standLabels);
}

void DrawFlatLabels(const std::vector<didactics::StandLabel>& labels, GLuint labelTexture,
                    const didactics::Camera& camera, float textPx, int everyDeg) {
    const gl::DrawingScope keep(GL_VIEWPORT_BIT);
    const gl::MatrixScope keepMatrices;
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    const double width = viewport[2], height = viewport[3];
    // The camera's matrices over the viewport's device pixels.
    didactics::Camera onViewport = camera;
    onViewport.WidthPx = width;
    onViewport.HeightPx = height;
    // The labels themselves in the viewport's pixels, y down.
    gl::LoadCamera(
        {didactics::Orthographic(0.0, width, height, 0.0, -1.0, 1.0), {}, width, height});
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    BeginLabels(labelTexture);
    // The cell's quad as the scene draws it: 0.37 of the texture wide, one
    // 32-texel cell high.
    const float cellPx = textPx * 32.0f / kLabelTextTexels;
    const float halfHeight = cellPx / 2.0f;
    const float halfWidth = cellPx * (0.37f * 256.0f / 32.0f) / 2.0f;
    glBegin(GL_QUADS);
    for (const didactics::StandLabel& label : labels) {
        if (everyDeg > 0 && label.AzimuthDeg % everyDeg != 0) continue;
        const auto at = didactics::ProjectToPanel(onViewport, {label.X, label.Y, label.Z});
        if (!at) continue;
        // Whole in the panel: a label near its edge moves in.
        const auto x = std::clamp(static_cast<float>(std::round(at->X)), halfWidth * 0.5f,
                                  static_cast<float>(width) - halfWidth);
        const auto y = static_cast<float>(std::round(at->Y));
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

void DrawPlotPanel(const didactics::PlotScene& scene, const gl::GlOwner& owner, float flatLabelPx,
                   int everyDeg) {
    gl::LoadCamera(scene.Panel);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3f(0.0f, 0.0f, 0.0f);
    if (!scene.Loaded) return;
    const bool flat = flatLabelPx > 0.0f;
    DrawPlotScene(scene, owner, !flat);
    if (flat) {
        DrawFlatLabels(scene.Labels, owner.Texture(kLabelTexture), scene.Panel, flatLabelPx,
                       everyDeg);
    }
}

void FillLabelTexture(const std::vector<uint32_t>& labelPixels) {
    gl::TextureImage image;
    image.Pixels = labelPixels.data();
    image.Width = image.Height = 256;
    image.Format = GL_RGBA;
    image.Components = 4;
    gl::FillTexture(image);
    DIDACTICS_GL_CHECK();
}

void RenderPictureTiles(const didactics::Camera& picture, const std::function<void()>& drawScene,
                        std::vector<uint32_t>& readBuffer, QImage& picture1024) {
    const gl::DrawingScope keep(GL_VIEWPORT_BIT);
    const gl::MatrixScope keepMatrices;
    const gl::PixelStoreScope keepPixelStore;
    readBuffer.resize(static_cast<size_t>(kTileSize) * kTileSize);
    const int side = kTileSize * kTilesPerSide;
    if (picture1024.width() != side || picture1024.height() != side ||
        picture1024.format() != QImage::Format_RGB32) {
        picture1024 = QImage(side, side, QImage::Format_RGB32);
    }
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glViewport(0, 0, kTileSize, kTileSize);
    glLineWidth(2.0f);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    for (int a = 0; a < kTilesPerSide; ++a) {
        for (int b = 0; b < kTilesPerSide; ++b) {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            gl::LoadCamera(didactics::PlotPictureTileCamera(picture, a, b));
            drawScene();
            glFlush();
            glReadPixels(0, 0, kTileSize, kTileSize, GL_RGBA, GL_UNSIGNED_BYTE, readBuffer.data());
            // OpenGL rows count upwards, picture rows downwards; tile (0, 0)
            // is the bottom-left one.
            for (int y = 0; y < kTileSize; ++y) {
                auto* row =
                    reinterpret_cast<QRgb*>(picture1024.scanLine(side - 1 - (b * kTileSize + y)));
                const auto* source = reinterpret_cast<const uint8_t*>(
                    readBuffer.data() + static_cast<size_t>(y) * kTileSize);
                for (int x = 0; x < kTileSize; ++x, source += 4) {
                    row[a * kTileSize + x] = qRgb(source[0], source[1], source[2]);
                }
            }
        }
    }
    DIDACTICS_GL_CHECK();
}

QImage RenderPlotPicture(const didactics::PlotScene& scene, const gl::GlOwner& owner,
                         const PictureOptions& options) {
    QImage picture(didactics::kPlotPictureSide, didactics::kPlotPictureSide, QImage::Format_RGB32);
    std::vector<uint32_t> readBuffer;
    // Off screen: the picture does not depend on the window being shown or
    // uncovered.
    const QImage drawn = gl::RenderOffscreen(QSize(kTileSize, kTileSize), [&] {
        RenderPictureTiles(
            scene.Picture, [&] { DrawPlotScene(scene, owner, !options.FlatLabels); }, readBuffer,
            picture);
    });
    if (drawn.isNull()) return {};
    if (options.FlatLabels) DrawPictureLabels(scene, picture);
    if (options.Key) DrawPictureKey(scene, picture);
    return picture;
}

void DrawPictureLabels(const didactics::PlotScene& scene, QImage& picture) {
    if (picture.isNull()) return;
    didactics::Camera camera = scene.Picture;
    camera.WidthPx = picture.width();
    camera.HeightPx = picture.height();
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(PictureOptions::kLabelFontPx);
    font.setBold(true);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int margin = 12;
    for (const didactics::StandLabel& label : scene.Labels) {
        const std::string_view cellText = didactics::LabelCellText(label.Cell);
        const QString text =
            QString::fromUtf8(cellText.data(), static_cast<qsizetype>(cellText.size()));
        const auto at = didactics::ProjectToPanel(camera, {label.X, label.Y, label.Z});
        if (!at) continue;
        const int width = metrics.horizontalAdvance(text) + 6;
        const int height = metrics.height();
        // Whole in the picture with its margin.
        const int left = std::clamp(static_cast<int>(std::lround(at->X)) - width / 2, margin,
                                    picture.width() - margin - width);
        const int top = std::clamp(static_cast<int>(std::lround(at->Y)) - height / 2, margin,
                                   picture.height() - margin - height);
        const QRect box(left, top, width, height);
        // A white rim keeps the text readable over the plot's wires.
        painter.setPen(Qt::white);
        for (int dx = -2; dx <= 2; ++dx) {
            for (int dy = -2; dy <= 2; ++dy) {
                if (dx == 0 && dy == 0) continue;
                painter.drawText(box.translated(dx, dy), Qt::AlignCenter, text);
            }
        }
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, text);
    }
}

void DrawPictureKey(const didactics::PlotScene& scene, QImage& picture) {
    const std::vector<didactics::IsolineStyle>& key = scene.Key;
    if (key.empty() || picture.isNull()) return;
    // At most kRows levels: a key of many is shown every so many, the last
    // (the upper bound) always.
    constexpr int kRows = 21;
    const size_t step = (key.size() + kRows - 1) / kRows;
    std::vector<size_t> shown;
    for (size_t k = 0; k < key.size(); k += step) shown.push_back(k);
    if (shown.back() != key.size() - 1) shown.push_back(key.size() - 1);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(PictureOptions::kKeyFontPx);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString heading = QCoreApplication::translate("TPlot_ed", "Isoline levels in %1")
                                .arg(QString::fromUtf8(didactics::kCalibratedUnit));
    const int row = metrics.height() + 4;
    int width = metrics.horizontalAdvance(heading);
    for (size_t k : shown) {
        width =
            std::max(width, 48 + metrics.horizontalAdvance(TIsolineKey::LevelText(key[k].Level)));
    }
    const int margin = PictureOptions::kKeyMarginPx;
    const QRect box(margin, margin, width + 16, row * static_cast<int>(shown.size() + 1) + 12);
    painter.setPen(QPen(QColor(160, 160, 160), 1));
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.setPen(Qt::black);
    int y = box.top() + 6;
    painter.drawText(QRect(box.left() + 8, y, width, row), Qt::AlignVCenter | Qt::AlignLeft,
                     heading);
    // Highest level first, as a reader looks for the peak.
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) {
        y += row;
        const didactics::IsolineStyle& style = key[*it];
        const QColor colour = QColor::fromRgbF(style.Red, style.Green, style.Blue);
        painter.setPen(QPen(colour, 4));
        painter.drawLine(box.left() + 10, y + row / 2, box.left() + 44, y + row / 2);
        painter.setPen(Qt::black);
        painter.drawText(QRect(box.left() + 56, y, width, row), Qt::AlignVCenter | Qt::AlignLeft,
                         TIsolineKey::LevelText(style.Level));
    }
}

}  // namespace plot_draw
