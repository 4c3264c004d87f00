#include "hdr/hdr_scene_draw.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "common/random.h"
#include "gl/gl_util.h"
#include "hdr/hdr_images.h"
#include "hdr/image_lookup.h"
#include "hdr/raw_image.h"
#include "hdr/raw_texture.h"
#include "relief/plane_draw.h"

namespace didactics {

namespace {

// The window's own texts, translated where the window's are (the marks name
// the window's context for the translation tools).
QString WindowText(const char* text) {
    return QCoreApplication::translate("Tform_hdr", text);
}

// A text in the digits image's look: bold serif, light on black, rows from
// the top, cut short with an ellipsis where too long.
QImage TextImage(const QString& title, QSize size, int fontPx) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Serif");
    font.setPixelSize(fontPx);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect room(2, 0, image.width() - 4, image.height());
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(title, Qt::ElideRight, room.width()));
    return image;
}

GLuint RgbTexture(gl::GlOwner& owner, std::string_view name, const uint8_t* pixels, int width,
                  int height, bool clampT) {
    return owner.MakeTexture(name, [&](GLuint) { FillRgbTexture(pixels, width, height, clampT); });
}

// The texture of a text under `name`, made again only when the text changes.
GLuint TextTexture(gl::GlOwner& owner, std::string_view name, QString& held, const QString& text,
                   QSize size, int fontPx) {
    if (owner.Texture(name) && text == held) return owner.Texture(name);
    const QImage image = TextImage(text, size, fontPx);
    held = text;
    return RgbTexture(owner, name, image.constBits(), image.width(), image.height(), true);
}

double Aspect(const HdrScene& scene) {
    return scene.WidthPx / std::max(1.0, scene.HeightPx);
}

}  // namespace

void HdrPictureGl::Load(Relief& relief, const std::string& dataFolder,
                        const std::string& exampleFolder) {
    const auto image = [&](const char* name) {
        return FindWindowImage(name, dataFolder, exampleFolder);
    };
    if (!Digits()) {
        // The image's words are English; in another language they are drawn
        // again in the same look, the digits kept as the folder has them.
        std::vector<uint8_t> digits = ReadRawImage(image("cyfry.raw"), kGlyphImageBytes);
        const examples::GlyphWords english;
        const examples::GlyphWords words{
            WindowText(QT_TRANSLATE_NOOP("Tform_hdr", "Ridged relief")),
            WindowText(QT_TRANSLATE_NOOP("Tform_hdr", "Crossed relief")),
            WindowText(QT_TRANSLATE_NOOP("Tform_hdr", "Zenith")),
            WindowText(QT_TRANSLATE_NOOP("Tform_hdr", "Azimuth"))};
        if (words.FirstTitle != english.FirstTitle || words.SecondTitle != english.SecondTitle ||
            words.Zenith != english.Zenith || words.Azimuth != english.Azimuth) {
            examples::RedrawGlyphWords(digits, words);
        }
        DigitsPixels = std::move(digits);
        RgbTexture(Owner, "digits", DigitsPixels.data(), 256, 256, false);
    }
    // A new plane takes its draws from the shared generator before the bumps do.
    if (!Plane) Plane = std::make_unique<Tnapis>();
    // Without glBlendEquation darkening falls back to multiplication; the
    // lookup says so once.
    Owner.WithContext([&] { BlendEquation = gl::LookUpBlendEquation(); });
    relief.FillBumpTable(SharedRandom());
    BuildRelief(relief);
    if (!DegreeLabels()) {
        const std::vector<uint8_t> labels = ReadRawImage(image("stopnie.raw"), kGlyphImageBytes);
        RgbTexture(Owner, "degree labels", labels.data(), 256, 256, false);
    }
    BarPixels = ReadRawImage(image("pasek.raw"), kBarImageBytes);
    if (!Bar()) RgbTexture(Owner, "bar", BarPixels.data(), 512, 32, true);
    if (!Pin()) Owner.CompileList("pin", [] { CompilePin(); });
    DIDACTICS_GL_CHECK();
}

void HdrPictureGl::BuildRelief(const Relief& relief) {
    if (!Plane) return;
    relief.WriteHeights(*Plane);
    BuiltRelief = relief;
    // One list call per frame instead of some 64 000 immediate-mode vertices.
    Owner.CompileList("relief", [&] { DrawSurface(*Plane); });
}

void HdrPictureGl::EnsureRelief(const Relief& relief) {
    const bool same =
        BuiltRelief && BuiltRelief->ReliefAmplitude == relief.ReliefAmplitude &&
        BuiltRelief->ReliefCross == relief.ReliefCross &&
        BuiltRelief->BumpAmplitude == relief.BumpAmplitude &&
        BuiltRelief->VGrooves == relief.VGrooves &&
        std::memcmp(&BuiltRelief->BumpTable, &relief.BumpTable, sizeof relief.BumpTable) == 0;
    if (!same) BuildRelief(relief);
}

void HdrPictureGl::Release() {
    Owner.FreeAll();
    PinsList.Forget();
    OwnTitleText.clear();
    ScaleNameText.clear();
    DigitsPixels.clear();
    BarPixels.clear();
    Plane.reset();
    BuiltRelief.reset();
}

void DrawHdrScene(const HdrScene& scene, HdrPictureGl& gl, bool fastFrames) {
    if (scene.HasData && scene.ShowsRelief()) gl.EnsureRelief(scene.LitRelief);
    // A framebuffer without a stencil ignores the stencil's bit.
    const GLbitfield depthClear =
        fastFrames ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_DEPTH_BUFFER_BIT;
    glClear(GL_COLOR_BUFFER_BIT | depthClear);
    if (!scene.HasData) return;
    const gl::Blending blending(gl.BlendEquation);
    const char separator = scene.DecimalSeparator;
    const GLuint digits = gl.Digits();

    gl::LoadCamera(scene.PlotCamera);
    DrawPlotSurface(scene.Plot);
    if (scene.Reference) DrawReferenceWire(*scene.Reference);
    DrawHorizon();
    if (fastFrames) {
        gl.PinsList.Draw(scene.Plot, scene.Asymmetry, gl.Pin(), gl.Owner);
    } else {
        DrawAsymmetryPins(scene.Plot, scene.Asymmetry, gl.Pin());
    }
    DrawAxisAndTicks(blending);
    DrawIncidenceWall(blending);
    DrawAzimuthLabels(blending, gl.DegreeLabels());
    if (scene.HeightScale) {
        gl::LoadCamera(scene.PixelCamera);
        DrawHeightScale(blending, gl.Bar(), digits, *scene.HeightScale, separator);
        // The ruler says what it measures: R, or R x cos of the viewing zenith.
        const QString name = scene.PhotometerReading
                                 ? WindowText(QT_TRANSLATE_NOOP("Tform_hdr", "R × cos θv"))
                                 : WindowText(QT_TRANSLATE_NOOP("Tform_hdr", "R"));
        const bool changed = !gl.Owner.Texture("scale name") || name != gl.ScaleNameText;
        const GLuint texture = TextTexture(gl.Owner, "scale name", gl.ScaleNameText, name,
                                           QSize(kScaleNameWidthPx, kScaleNameHeightPx), 18);
        if (changed) {
            QFont font("DejaVu Serif");
            font.setPixelSize(18);
            font.setBold(true);
            gl.ScaleNameWidth = QFontMetrics(font).horizontalAdvance(name) + 6;
        }
        DrawHeightScaleName(blending, texture, kScaleNameWidthPx, gl.ScaleNameWidth,
                            kScaleNameHeightPx, *scene.HeightScale);
    }

    // The angles and the title, flat and in front of the plot; where the
    // plot shows another illumination than the chosen one, that one follows.
    gl::LoadCamera(scene.OverlayCamera);
    const IllumDirection& chosen = scene.Chosen;
    DrawNumber(blending, digits, chosen.Zenith, separator, -2.5f, 1.8f);
    if (scene.PlottedZenith) {
        DrawPlottedNumber(blending, digits, chosen.Zenith, *scene.PlottedZenith, separator, -2.5f,
                          1.8f);
    }
    DrawCaptionsAndTitle(blending, digits, scene.Heading == HdrHeading::RidgedRelief,
                         scene.ShowsRelief());
    if (!scene.ShowsRelief()) {
        const GLuint title =
            TextTexture(gl.Owner, "own title", gl.OwnTitleText,
                        QString::fromStdString(scene.OwnTitle), QSize(512, 64), 34);
        DrawOwnTitle(blending, title);
    }
    DrawNumber(blending, digits, chosen.Azimuth, separator, -2.5f, 1.3f);
    if (scene.PlottedAzimuth) {
        DrawPlottedNumber(blending, digits, chosen.Azimuth, *scene.PlottedAzimuth, separator, -2.5f,
                          1.3f);
    }
    DrawAzimuthCaption(blending, digits);

    // The lit relief at the left, in front of everything drawn so far. What
    // is drawn so far goes to the rasterizer now: the renderer's threads fill
    // its pixels while this one sends the relief's many small triangles.
    if (fastFrames) glFlush();
    glClear(depthClear);
    SetReliefCamera(Aspect(scene), scene.ReliefAngles.TiltDegrees, scene.ReliefAngles.SpinDegrees,
                    scene.ReliefAngles.AzimuthDegrees);
    if (scene.ShowsRelief()) {
        DrawSurfaceView(blending, gl.ReliefList(), scene.LightPosition, scene.LightAzimuthDegrees);
    }
    DIDACTICS_GL_CHECK();
}

}  // namespace didactics
