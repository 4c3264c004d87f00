#include "plot/label_image.h"

#include <QFont>
#include <QPainter>

#include "plot/plot_stand.h"

namespace plot_labels {

QImage MakeLabelBitmap() {
    QImage bitmap(256, 256, QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    QPainter painter(&bitmap);
    // A serif of 32-pixel cells; the stand-in for the label font on this
    // platform.
    QFont font("Liberation Serif");
    font.setPixelSize(32);
    font.setStyleStrategy(QFont::NoAntialias);  // the mask is black or white
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBackground(Qt::white);
    painter.setBackgroundMode(Qt::OpaqueMode);
    // A one-pixel frame in the background colour, so the edge texels that the
    // repeat wrap blends with are always transparent.
    painter.save();
    painter.setPen(Qt::white);
    painter.drawRect(0, 0, 255, 255);
    painter.restore();
    for (int cell = 0; cell < didactics::kLabelCellCount; ++cell) {
        const QRect box(cell < 8 ? 0 : 128, 32 * (cell % 8), 128, 32);
        const std::string_view text = didactics::LabelCellText(cell);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
    return bitmap;
}

std::vector<uint32_t> LabelPixelsOf(const QImage& bitmap) {
    std::vector<uint32_t> pixels(256u * 256u, 0u);
    const QImage rgb = bitmap.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 256 && y < rgb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < 256 && x < rgb.width(); ++x) {
            const bool white = (row[x] & 0xFFFFFFu) == 0xFFFFFFu;
            pixels[static_cast<size_t>(y) * 256 + x] = white ? 0u : 0xFF000000u;
        }
    }
    return pixels;
}

}  // namespace plot_labels
