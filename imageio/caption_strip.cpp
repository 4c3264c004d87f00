#include "imageio/caption_strip.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <charconv>

#include "common/translatable.h"

namespace imageio {

namespace {

constexpr int kMarginPx = 8;

// Readable on a projector and in print: a sixtieth of the picture's width,
// never below 11 px.
QFont CaptionFont(int widthPx) {
    QFont font("Liberation Sans");
    // The division is whole: a width of 1920 gives 32 px, and widths up to 719 give 11 px.
    font.setPixelSize(std::max(11, widthPx / 60));
    return font;
}

// The names and the fixed values of the notes, for the catalogue: the strip
// speaks the program's language (in English, the names as the data files
// write them).
[[maybe_unused]] constexpr const char* kCaptionWords[] = {
    // The settings (the option names).
    DIDACTICS_TR_NOOP("CaptionStrip", "a"),
    DIDACTICS_TR_NOOP("CaptionStrip", "b"),
    DIDACTICS_TR_NOOP("CaptionStrip", "c"),
    DIDACTICS_TR_NOOP("CaptionStrip", "azimuth"),
    DIDACTICS_TR_NOOP("CaptionStrip", "split"),
    DIDACTICS_TR_NOOP("CaptionStrip", "turning"),
    DIDACTICS_TR_NOOP("CaptionStrip", "tilt"),
    DIDACTICS_TR_NOOP("CaptionStrip", "turn"),
    DIDACTICS_TR_NOOP("CaptionStrip", "distance"),
    DIDACTICS_TR_NOOP("CaptionStrip", "cut-plane"),
    DIDACTICS_TR_NOOP("CaptionStrip", "range"),
    DIDACTICS_TR_NOOP("CaptionStrip", "sun-zenith"),
    DIDACTICS_TR_NOOP("CaptionStrip", "sun-azimuth"),
    DIDACTICS_TR_NOOP("CaptionStrip", "view-zenith"),
    DIDACTICS_TR_NOOP("CaptionStrip", "view-azimuth"),
    DIDACTICS_TR_NOOP("CaptionStrip", "caption"),
    DIDACTICS_TR_NOOP("CaptionStrip", "example"),
    DIDACTICS_TR_NOOP("CaptionStrip", "file"),
    DIDACTICS_TR_NOOP("CaptionStrip", "type"),
    DIDACTICS_TR_NOOP("CaptionStrip", "channel"),
    DIDACTICS_TR_NOOP("CaptionStrip", "measurement"),
    DIDACTICS_TR_NOOP("CaptionStrip", "isolines"),
    DIDACTICS_TR_NOOP("CaptionStrip", "maximum"),
    DIDACTICS_TR_NOOP("CaptionStrip", "minimum"),
    DIDACTICS_TR_NOOP("CaptionStrip", "fit"),
    DIDACTICS_TR_NOOP("CaptionStrip", "folder"),
    DIDACTICS_TR_NOOP("CaptionStrip", "set"),
    DIDACTICS_TR_NOOP("CaptionStrip", "zenith"),
    DIDACTICS_TR_NOOP("CaptionStrip", "spin"),
    // The quantities and the other notes.
    DIDACTICS_TR_NOOP("CaptionStrip", "directivity_factor_D_R"),
    DIDACTICS_TR_NOOP("CaptionStrip", "mean_square_f"),
    DIDACTICS_TR_NOOP("CaptionStrip", "mean_value_d_R"),
    DIDACTICS_TR_NOOP("CaptionStrip", "unit"),
    DIDACTICS_TR_NOOP("CaptionStrip", "data_set"),
    DIDACTICS_TR_NOOP("CaptionStrip", "plotted_illumination_azimuth"),
    DIDACTICS_TR_NOOP("CaptionStrip", "plotted_illumination_zenith"),
    DIDACTICS_TR_NOOP("CaptionStrip", "title"),
    DIDACTICS_TR_NOOP("CaptionStrip", "date"),
    DIDACTICS_TR_NOOP("CaptionStrip", "sweeps"),
    DIDACTICS_TR_NOOP("CaptionStrip", "positions"),
    DIDACTICS_TR_NOOP("CaptionStrip", "mean_grey_picture"),
    DIDACTICS_TR_NOOP("CaptionStrip", "mean_grey_surface"),
    DIDACTICS_TR_NOOP("CaptionStrip", "reference"),
    // Values that are words.
    DIDACTICS_TR_NOOP("CaptionStrip", "true"),
    DIDACTICS_TR_NOOP("CaptionStrip", "false"),
    DIDACTICS_TR_NOOP("CaptionStrip", "first"),
    DIDACTICS_TR_NOOP("CaptionStrip", "second"),
    DIDACTICS_TR_NOOP("CaptionStrip", "normal"),
    DIDACTICS_TR_NOOP("CaptionStrip", "spherical"),
    DIDACTICS_TR_NOOP("CaptionStrip", "scene units (the patch is 10 across)"),
    DIDACTICS_TR_NOOP("CaptionStrip", "reflectance factor R (1 towards the zenith)"),
    DIDACTICS_TR_NOOP("CaptionStrip", "photometer reading R × cos θv (1 towards the zenith)"),
    DIDACTICS_TR_NOOP("CaptionStrip", "grey level, 0 black .. 255 white"),
    DIDACTICS_TR_NOOP("CaptionStrip",
                      "Ridged relief: reflectance factor over relief amplitude, bump amplitude "
                      "and shininess"),
    DIDACTICS_TR_NOOP("CaptionStrip",
                      "Crossed relief: reflectance factor over relief amplitude, bump amplitude "
                      "and shininess"),
    // The decimal separator of the numbers (a comma in Polish).
    DIDACTICS_TR_NOOP("CaptionStrip", "."),
};

QString Translated(const std::string& text) {
    return QCoreApplication::translate("CaptionStrip", text.c_str());
}

// A value that is a number takes the language's decimal separator; any other
// value is looked up whole (a word or a unit) and kept as it is otherwise.
QString ShownValue(const std::string& value) {
    double number = 0.0;
    const char* end = value.data() + value.size();
    const auto read = std::from_chars(value.data(), end, number);
    if (!value.empty() && read.ec == std::errc() && read.ptr == end) {
        return QString::fromStdString(value).replace('.', Translated("."));
    }
    return Translated(value);
}

}  // namespace

QStringList CaptionItems(const CaptionNotes& notes) {
    QStringList items;
    for (const auto& [name, value] : notes) {
        QString text = ShownValue(value);
        text.replace('\r', ' ').replace('\n', ' ');
        // A note without a name is a sentence for students, written as it is.
        items << (name.empty() ? text : Translated(name) + " = " + text);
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
    // Without notes there is no strip, not even its margins. Two lines at a spacing of 20 px would
    // take 2 * 8 + 2 * 20 = 56 rows.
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
    // The rule takes the strip's first row, inside the top margin. With no notes that row lies
    // outside the image and nothing is drawn.
    painter.drawLine(0, picture.height(), width - 1, picture.height());
    const QFont font = CaptionFont(width);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font);
    // drawText places text by its baseline, so the ascent is added to keep the glyph tops below
    // the margin.
    int baseline = picture.height() + kMarginPx + metrics.ascent();
    for (const QString& line : CaptionLines(notes, width)) {
        painter.drawText(kMarginPx, baseline, line);
        baseline += metrics.lineSpacing();
    }
    return captioned;
}

}  // namespace imageio
