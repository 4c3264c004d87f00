#include "hdr/hdr_images.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <utility>
#include <vector>

#include "hdr/glyph_atlas.h"

namespace {

namespace atlas = didactics::glyph_atlas;

QFont SerifFont(int pixelSize, bool bold = true) {
    QFont font("DejaVu Serif");
    // A size in pixels rather than points keeps the text the same at any screen resolution, as the
    // glyph rectangles are counted in texels.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Text centred in a glyph's ink rectangle, kept one texel inside it.
void Centred(QPainter& painter, const atlas::Glyph& glyph, const QString& text, const QFont& font) {
    // X1 and Y1 are the last texels inside, so a rectangle from 10 to 20 leaves 11 to 19 here, 9
    // texels wide. drawText clips to it: a font too large is cut off and does not run into the
    // neighbouring glyph.
    const atlas::TexelRect& r = glyph.Ink;
    painter.setFont(font);
    painter.drawText(QRect(r.X0 + 1, r.Y0 + 1, r.X1 - r.X0 - 1, r.Y1 - r.Y0 - 1), Qt::AlignCenter,
                     text);
}

// The font at its size, or smaller until a translated word fits the width
// the glyph's cell leaves it. The English words keep the size the image was
// first drawn with, whatever they overhang.
QFont Fitting(const atlas::Glyph& glyph, const QString& text, const QString& english, QFont font) {
    if (text == english) return font;
    const int width = glyph.Ink.X1 - glyph.Ink.X0 - 1;
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

// Text at the left of a glyph's ink rectangle, centred up and down.
void LeftAligned(QPainter& painter, const atlas::Glyph& glyph, const QString& text,
                 const QFont& font) {
    const atlas::TexelRect& r = glyph.Ink;
    painter.setFont(font);
    painter.drawText(QRect(r.X0, r.Y0, r.X1 - r.X0 + 1, r.Y1 - r.Y0 + 1),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
}

// Copies row by row because QImage may pad its lines to a multiple of four bytes, and padding must
// not reach the file. A 256 x 256 image gives 768 bytes a row, 196608 in all.
didactics::DataFolderFile Raw(const QImage& image, const std::string& fileName) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::string bytes;
    const size_t row = static_cast<size_t>(rgb.width()) * 3;
    bytes.reserve(row * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {  // the first row is the top
        const auto* line = reinterpret_cast<const char*>(rgb.constScanLine(y));
        bytes.append(line, row);
    }
    return {fileName, std::move(bytes)};
}

QImage Black(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; the fill is what makes the background black.
    image.fill(Qt::black);
    return image;
}

// The four words of the digit image, each in its cell.
void DrawWords(QPainter& painter, const didactics::examples::GlyphWords& words) {
    const didactics::examples::GlyphWords english;
    painter.setPen(Qt::white);
    Centred(painter, atlas::kFirstTitle, words.FirstTitle,
            Fitting(atlas::kFirstTitle, words.FirstTitle, english.FirstTitle, SerifFont(26)));
    Centred(painter, atlas::kSecondTitle, words.SecondTitle,
            Fitting(atlas::kSecondTitle, words.SecondTitle, english.SecondTitle, SerifFont(26)));
    LeftAligned(painter, atlas::kZenithCaption, words.Zenith,
                Fitting(atlas::kZenithCaption, words.Zenith, english.Zenith, SerifFont(13)));
    LeftAligned(painter, atlas::kAzimuthCaption, words.Azimuth,
                Fitting(atlas::kAzimuthCaption, words.Azimuth, english.Azimuth, SerifFont(11)));
}

QImage Digits() {
    QImage image = Black(256, 256);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    for (int d = 0; d < 10; ++d) {
        Centred(painter, atlas::Digit(d), QString::number(d), SerifFont(30));
    }
    Centred(painter, atlas::kComma, ",", SerifFont(30));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.5));
    const atlas::TexelRect& ring = atlas::kDegreeSign.Ink;
    painter.drawEllipse(QRectF(ring.X0 + 0.5, ring.Y0 + 0.5, ring.X1 - ring.X0, ring.Y1 - ring.Y0));
    painter.setPen(Qt::white);
    DrawWords(painter, didactics::examples::GlyphWords{});
    return image;
}

QImage DegreeLabels() {
    QImage image = Black(256, 256);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    const QFont font = SerifFont(40);
    const QString degree = QString(QChar(0x00B0));
    Centred(painter, atlas::kLabel0, "0" + degree, font);
    Centred(painter, atlas::kLabel45, "45" + degree, font);
    Centred(painter, atlas::kLabel90, "90" + degree, font);
    Centred(painter, atlas::kLabel135, "135" + degree, font);
    Centred(painter, atlas::kLabel180, "180" + degree, font);
    Centred(painter, atlas::kLabel315, "315" + degree, SerifFont(34));
    return image;
}

QImage ColourBar() {
    QImage image(512, 32, QImage::Format_RGB32);
    // The hue falls from 0.66 at x = 0 through about 0.33 in the middle to 0 at x = 511; dividing
    // by 511 makes the last column pure red.
    for (int x = 0; x < 512; ++x) {
        // Blue through green to red, like the three wavebands of the data.
        const QColor colour = QColor::fromHsvF(0.66 * (1.0 - x / 511.0), 1.0, 1.0);
        for (int y = 0; y < 32; ++y) image.setPixelColor(x, y, colour);
    }
    return image;
}

}  // namespace

namespace didactics::examples {

void RedrawGlyphWords(std::vector<uint8_t>& rgb, const GlyphWords& words) {
    constexpr int kSide = atlas::kImageSide;
    if (rgb.size() < static_cast<size_t>(kSide) * kSide * 3) return;
    QImage image(rgb.data(), kSide, kSide, kSide * 3, QImage::Format_RGB888);
    {
        QPainter painter(&image);
        // The words' cells emptied (they hold nothing but the word; the rows
        // the titles share are black in both).
        for (const atlas::Glyph* glyph : {&atlas::kFirstTitle, &atlas::kSecondTitle,
                                          &atlas::kZenithCaption, &atlas::kAzimuthCaption}) {
            const atlas::TexelRect& r = glyph->Cell;
            painter.fillRect(QRect(r.X0, r.Y0, r.X1 - r.X0 + 1, r.Y1 - r.Y0 + 1), Qt::black);
        }
        painter.setRenderHint(QPainter::TextAntialiasing);
        DrawWords(painter, words);
    }
}

std::vector<DataFolderFile> HdrImageFiles() {
    return {Raw(Digits(), "cyfry.raw"), Raw(DegreeLabels(), "stopnie.raw"),
            Raw(ColourBar(), "pasek.raw")};
}

}  // namespace didactics::examples
