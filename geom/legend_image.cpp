#include "geom/legend_image.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

namespace didactics {

namespace {

constexpr int kLeftMargin = 4;
constexpr int kRightLimit = kLegendSize - 4;

// One piece of a label: text with its own slant and size, raised or lowered
// from the baseline.
struct Run {
    QString Text;
    bool Italic = false;
    bool Subscript = false;
    bool Tilde = false;  // a tilde accent above the run
};

QFont SerifFont(qreal pixelSize, bool italic) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setFamilies({QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    // Pixel sizes are whole and must be above 0, hence the rounding and the floor of 1. Sizes 29.3
    // and 28.8 both give 29, so a half-pixel step in DrawLabel need not change the font.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setItalic(italic);
    return font;
}

qreal RunSize(const Run& run, qreal size) {
    return run.Subscript ? size * 0.6 : size;
}

// Adds up advances in the same fonts DrawLabel uses, so the width tested is the width drawn.
qreal LabelWidth(const std::vector<Run>& runs, qreal size) {
    qreal width = 0;
    for (const Run& run : runs) {
        width +=
            QFontMetricsF(SerifFont(RunSize(run, size), run.Italic)).horizontalAdvance(run.Text);
    }
    return width;
}

// Draws one label left-aligned in its band, as large as fits both the band's
// height and the picture's width.
void DrawLabel(QPainter& painter, const LegendBand& band, const std::vector<Run>& runs) {
    // Both end rows belong to the band: 20..53 is 34 rows, which starts the size at about 29.3. It
    // then falls until the label fits 248 pixels or the size reaches 6, whichever comes first.
    const qreal bandHeight = band.LastRow - band.FirstRow + 1;
    // DejaVu Serif's ascent plus descent is about 1.16 em.
    qreal size = bandHeight / 1.16;
    while (size > 6 && LabelWidth(runs, size) > kRightLimit - kLeftMargin) size -= 0.5;

    const QFontMetricsF metrics(SerifFont(size, false));
    // Centres ascent plus descent in the band. For 34 rows from 20, an ascent of 24 and a descent
    // of 6 give 20 + 2 + 24 = 46.
    const qreal baseline = band.FirstRow +
                           (bandHeight - (metrics.ascent() + metrics.descent())) / 2 +
                           metrics.ascent();
    qreal x = kLeftMargin;
    for (const Run& run : runs) {
        const QFont font = SerifFont(RunSize(run, size), run.Italic);
        painter.setFont(font);
        // y grows downwards, so adding lowers the subscript: at size 20 it is 12 pixels high and
        // sits 4 lower.
        const qreal y = run.Subscript ? baseline + size * 0.2 : baseline;
        painter.drawText(QPointF(x, y), run.Text);
        const qreal advance = QFontMetricsF(font).horizontalAdvance(run.Text);
        if (run.Tilde) {
            // The accent sits just above the ascender of the letter, shifted
            // right with the slant.
            const QFont accentFont = SerifFont(size * 0.8, false);
            const QFontMetricsF accentMetrics(accentFont);
            const qreal accentWidth = accentMetrics.horizontalAdvance(QStringLiteral("~"));
            painter.setFont(accentFont);
            painter.drawText(QPointF(x + (advance - accentWidth) / 2 + size * 0.12,
                                     baseline - metrics.ascent() * 0.62),
                             QStringLiteral("~"));
        }
        x += advance;
    }
}

}  // namespace

QImage MakeLegendPicture() {
    QImage picture(kLegendSize, kLegendSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    // The names in the program's language; the symbols are the same in all.
    const auto name = [](const char* text) { return QCoreApplication::translate("Legend", text); };
    // The space ending the name is the only gap before the symbol, so a translation has to keep
    // it.
    DrawLabel(painter, kLegendBands[0],
              {{name(QT_TRANSLATE_NOOP("Legend", "Mean square "))}, {"f", true, false, true}});
    DrawLabel(painter, kLegendBands[1],
              {{name(QT_TRANSLATE_NOOP("Legend", "Mean value "))}, {"d", true}, {"R", true, true}});
    DrawLabel(painter, kLegendBands[2],
              {{name(QT_TRANSLATE_NOOP("Legend", "Directivity factor"))}});
    DrawLabel(painter, kLegendBands[3], {{"D", true}, {"R", true, true}});
    painter.end();
    return picture;
}

QImage MakeLegendValuesPicture(const QString& meanSquare, const QString& meanValue,
                               const QString& directivity) {
    QImage picture(kLegendSize, kLegendSize, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    DrawLabel(painter, kLegendBands[0], {{"= " + meanSquare}});
    DrawLabel(painter, kLegendBands[1], {{"= " + meanValue}});
    DrawLabel(painter, kLegendBands[2], {{"= " + directivity}});
    painter.end();
    return picture;
}

std::vector<uint8_t> MakeLegendImage() {
    const QImage picture = MakeLegendPicture();
    std::vector<uint8_t> bytes;
    bytes.reserve(kLegendSize * kLegendSize * 3);
    for (int row = 0; row < kLegendSize; ++row) {
        const QRgb* line = reinterpret_cast<const QRgb*>(picture.constScanLine(row));
        for (int column = 0; column < kLegendSize; ++column) {
            // Equal channels pass through qGray unchanged; coloured edges from text smoothing, if
            // the font engine makes them, become grey here.
            const uint8_t grey = static_cast<uint8_t>(qGray(line[column]));
            bytes.insert(bytes.end(), {grey, grey, grey});
        }
    }
    return bytes;
}

QImage MakeReferenceLabelPicture(const QString& text, int widthPx, int heightPx) {
    QImage picture(widthPx, heightPx, QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::white);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    qreal size = heightPx * 0.62;
    font.setPixelSize(qRound(size));
    // Starts at 0.62 of the height, 31 for 50 rows, and shrinks by whole pixels to fit between
    // equal margins.
    while (size > 6 && QFontMetricsF(font).horizontalAdvance(text) > widthPx - 2 * kLeftMargin) {
        size -= 1;
        font.setPixelSize(qRound(size));
    }
    painter.setFont(font);
    painter.drawText(QRect(kLeftMargin, 0, widthPx - 2 * kLeftMargin, heightPx),
                     Qt::AlignLeft | Qt::AlignVCenter, text);
    return picture;
}

}  // namespace didactics
