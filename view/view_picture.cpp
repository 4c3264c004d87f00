#include "view/view_picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QLocale>
#include <QPainter>

namespace didactics {

// The image must be as wide as the map and hold 32-bit pixels, since its width also serves as the
// row stride in Cells.
void PaintFromCells(const TFast_depth_2& view, QImage& image) {
    const int side = image.width();  // the map's, square
    for (int y = 0; y < side; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        const TViewCell* cells = &view.Cells[static_cast<size_t>(y) * side];
        for (int x = 0; x < side; ++x) {
            const int grey = CellGrey(cells[x]);
            row[x] = qRgb(grey, grey, grey);
        }
    }
}

// Five significant digits hide the float rounding of the inputs: 0.1f prints as 0.1. Without group
// separators 1234.56 prints as 1234.6 in an English locale, not 1,234.6.
QString General5(double value) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 5);
}

QStringList CaptionLines(const ViewSettings& settings) {
    const TRenderSettings& render = settings.Render;
    // The values as the surface was built from them: rounded to float, and c
    // through the 0.7 of its roughness and back.
    const float a = static_cast<float>(render.a);
    const float b = static_cast<float>(render.b);
    const float shapeC = static_cast<float>(render.c * kRoughnessFactor);
    // Under a decimal comma the items stand between semicolons ("a = 0,1;
    // b = 0,2"), so that no comma is read as two.
    return {QCoreApplication::translate("ViewPicture", "a = %1 b = %2 c = %3")
                .arg(General5(a), General5(b), General5(shapeC / 0.7)),
            QCoreApplication::translate("ViewPicture", "SZA = %1°, SHA = %2°, VZA = %3°, VHA = %4°")
                .arg(render.sunZenithDeg)
                .arg(render.sunAzimuthDeg)
                .arg(render.viewZenithDeg)
                .arg(render.viewAzimuthDeg),
            QCoreApplication::translate("ViewPicture", "Arrow shows the North direction")};
}

namespace {

void DrawCaption(const QStringList& lines, QImage& picture) {
    // The height 490 suits a picture of 512 rows.
    const QPoint places[] = {{10, 490}, {10, 0}, {10, 20}};
    QPainter painter(&picture);
    QFont font("Liberation Serif");
    font.setPointSize(14);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int i = 0; i < 3; ++i) {
        // Opaque white behind the text, as the text's own background.
        const QRect box = painter.fontMetrics().boundingRect(
            QRect(places[i], picture.size()), Qt::AlignLeft | Qt::AlignTop, lines[i]);
        painter.fillRect(box, Qt::white);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, lines[i]);
    }
}

}  // namespace

ViewPicture RenderViewPicture(const ViewSettings& settings, TViewRender& renderer) {
    renderer.Prepare(settings.Render);
    renderer.Run();
    // This refers to the renderer's own map, which the next run may change; the result keeps its
    // own pixels.
    const TFast_depth_2& view = *renderer.Calc.View;
    ViewPicture result;
    const int side = 1 << view.SizeExp;
    result.Picture = QImage(side, side, QImage::Format_RGB32);
    PaintFromCells(view, result.Picture);
    if (settings.Caption) {
        result.Caption = CaptionLines(settings);
        DrawCaption(result.Caption, result.Picture);
    }
    result.MeanGrey = MeanGrey(view);
    result.MeanSurfaceGrey = MeanSurfaceGrey(view);
    return result;
}

}  // namespace didactics
