#include "imageio/caption_strip.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace imageio {

namespace {

constexpr int kMarginPx = 8;

// Readable on a projector and in print: a sixtieth of the picture's width,
// never below 11 px.
QFont CaptionFont(int widthPx) {
    QFont font("Liberation Sans");
    font.setPixelSize(std::max(11, widthPx / 60));
    return font;
}

}  // namespace

QStringList CaptionItems(const CaptionNotes& notes) {
    QStringList items;
    for (const auto& [name, value] : notes) {
        QString text = QString::fromStdString(value);
        text.replace('\r', ' ').replace('\n', ' ');
        // A note without a name is a sentence for students, written as it is.
        items << (name.empty() ? text : QString::fromStdString(name) + " = " + text);
    }
    return items;
}

namespace {

// An item wider than a whole line (a long folder name) in lines that fit:
// broken at its spaces, or anywhere in a word that alone is too wide.
QStringList BrokenItem(const QString& item, const QFontMetrics& metrics, int room) {
    QStringList pieces;
    QString piece;
    for (const QString& word : item.split(' ')) {
        const QString wider = piece.isEmpty() ? word : piece + " " + word;
        if (metrics.horizontalAdvance(wider) <= room) {
            piece = wider;
            continue;
        }
        if (!piece.isEmpty()) pieces << piece;
        piece = word;
        while (piece.size() > 1 && metrics.horizontalAdvance(piece) > room) {
            qsizetype fits = 1;
            while (fits + 1 < piece.size() &&
                   metrics.horizontalAdvance(piece.left(fits + 1)) <= room)
                ++fits;
            pieces << piece.left(fits);
            piece = piece.mid(fits);
        }
    }
    if (!piece.isEmpty()) pieces << piece;
    return pieces;
}

}  // namespace

QStringList CaptionLines(const CaptionNotes& notes, int widthPx) {
    const QFontMetrics metrics(CaptionFont(widthPx));
    const int room = widthPx - 2 * kMarginPx;
    QStringList lines;
    QString line;
    for (const QString& item : CaptionItems(notes)) {
        if (metrics.horizontalAdvance(item) > room) {
            // Nothing is cut off at the picture's edge: the item takes lines
            // of its own.
            if (!line.isEmpty()) lines << line;
            line.clear();
            lines << BrokenItem(item, metrics, room);
            continue;
        }
        const QString longer = line.isEmpty() ? item : line + "; " + item;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > room) {
            lines << line;
            line = item;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty()) lines << line;
    return lines;
}

int CaptionStripHeight(const CaptionNotes& notes, int widthPx) {
    const QFontMetrics metrics(CaptionFont(widthPx));
    const auto lines = static_cast<int>(CaptionLines(notes, widthPx).size());
    return lines == 0 ? 0 : 2 * kMarginPx + lines * metrics.lineSpacing();
}

QImage WithCaptionStrip(const QImage& picture, const CaptionNotes& notes) {
    const int width = picture.width();
    const int strip = CaptionStripHeight(notes, width);
    QImage captioned(width, picture.height() + strip, QImage::Format_RGB32);
    captioned.setDevicePixelRatio(1.0);
    captioned.fill(Qt::white);
    QPainter painter(&captioned);
    // The picture's own pixels, one for one, whatever its pixel ratio.
    QImage plain = picture.convertToFormat(QImage::Format_RGB32);
    plain.setDevicePixelRatio(1.0);
    painter.drawImage(QPoint(0, 0), plain);
    painter.setPen(QColor(90, 90, 90));
    painter.drawLine(0, picture.height(), width - 1, picture.height());
    const QFont font = CaptionFont(width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    int baseline = picture.height() + kMarginPx + metrics.ascent();
    for (const QString& line : CaptionLines(notes, width)) {
        painter.drawText(kMarginPx, baseline, line);
        baseline += metrics.lineSpacing();
    }
    return captioned;
}

}  // namespace imageio
