#include "hdr/hdr_images.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>
#include <string>
#include <utility>
#include <vector>

namespace {

QFont SerifFont(int pixelSize, bool bold = true) {
    QFont font("DejaVu Serif");
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Text centred in a rectangle of texel columns x0..x1 and rows y0..y1
// (inclusive), kept one texel inside it.
void Centred(QPainter& painter, int x0, int y0, int x1, int y1, const QString& text,
             const QFont& font) {
    painter.setFont(font);
    painter.drawText(QRect(x0 + 1, y0 + 1, x1 - x0 - 1, y1 - y0 - 1), Qt::AlignCenter, text);
}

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
    image.fill(Qt::black);
    return image;
}

QImage Digits() {
    QImage image = Black(256, 256);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    for (int d = 0; d < 10; ++d) {
        Centred(painter, 24 * d, 0, 24 * d + 23, 35, QString::number(d), SerifFont(30));
    }
    // The comma sits low in columns 241..255 (its cell wraps on to column 0,
    // which the glyph does not reach).
    Centred(painter, 241, 4, 255, 35, ",", SerifFont(30));
    // The raised degree sign: a ring in the bottom right corner.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::white, 2.5));
    painter.drawEllipse(QRectF(243.5, 243.5, 10.0, 10.0));
    painter.setPen(Qt::white);
    // Titles of the two data sets; their rows 82..83 are shared, left black.
    Centred(painter, 0, 49, 255, 81, "Ridged relief", SerifFont(26));
    Centred(painter, 0, 84, 255, 116, "Crossed relief", SerifFont(26));
    // The captions end well left of their quads' right edge, where the
    // overlay's numbers begin.
    painter.setFont(SerifFont(13));
    painter.drawText(QRect(1, 161, 52, 43), Qt::AlignLeft | Qt::AlignVCenter, "Zenith");
    painter.setFont(SerifFont(11));
    painter.drawText(QRect(1, 206, 52, 49), Qt::AlignLeft | Qt::AlignVCenter, "Azimuth");
    return image;
}

QImage DegreeLabels() {
    QImage image = Black(256, 256);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    const QFont font = SerifFont(40);
    const QString degree = QString(QChar(0x00B0));
    Centred(painter, 0, 0, 127, 63, "0" + degree, font);
    Centred(painter, 128, 0, 255, 63, "45" + degree, font);
    Centred(painter, 0, 64, 127, 134, "90" + degree, font);
    Centred(painter, 128, 64, 255, 134, "135" + degree, font);
    // 180 and 315 share a corner of texels (columns 128..139, rows 198..204):
    // each keeps clear of it.
    Centred(painter, 0, 135, 127, 197, "180" + degree, font);
    Centred(painter, 140, 205, 255, 255, "315" + degree, SerifFont(34));
    return image;
}

QImage ColourBar() {
    QImage image(512, 32, QImage::Format_RGB32);
    for (int x = 0; x < 512; ++x) {
        // Blue through green to red, like the three wavebands of the data.
        const QColor colour = QColor::fromHsvF(0.66 * (1.0 - x / 511.0), 1.0, 1.0);
        for (int y = 0; y < 32; ++y) image.setPixelColor(x, y, colour);
    }
    return image;
}

}  // namespace

namespace didactics::examples {

std::vector<DataFolderFile> HdrImageFiles() {
    return {Raw(Digits(), "cyfry.raw"), Raw(DegreeLabels(), "stopnie.raw"),
            Raw(ColourBar(), "pasek.raw")};
}

}  // namespace didactics::examples
