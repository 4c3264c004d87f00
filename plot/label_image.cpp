#include "plot/label_image.h"

#include <QFont>
#include <QPainter>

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
    const char* left[] = {"N", "30°", "60°", "90°", "120°", "150°", "180°", "210°"};
    const char* right[] = {"240°", "270°", "300°", "330°", "120°", "150°", "180°", "210°"};
    for (int k = 0; k < 8; ++k) {
        const QRect leftCell(0, 32 * k, 128, 32);
        const QRect rightCell(128, 32 * k, 128, 32);
        painter.drawText(leftCell, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(left[k]));
        painter.drawText(rightCell, Qt::AlignLeft | Qt::AlignTop, QString::fromUtf8(right[k]));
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
