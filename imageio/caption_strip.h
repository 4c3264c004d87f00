// The caption strip a saved picture may carry below it: the settings that
// made the picture, the quantities measured on it, their unit and (where the
// tool has one) the channel, as "name = value" items in lines of text on a
// white strip. The picture itself is left as it is; the strip only adds rows.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

namespace imageio {

// "name = value" pairs, in the order the strip shows them (a table's notes).
using CaptionNotes = std::vector<std::pair<std::string, std::string>>;

// Each note as the strip writes it: "name = value" (a note without a name:
// its value alone, a sentence), the value's line breaks made spaces so every
// item stays on one line.
QStringList CaptionItems(const CaptionNotes& notes);

// The items set into lines no wider than widthPx in the strip's font for a
// picture that wide (items are separated by "; " and broken only where one
// alone is wider than a line: then it takes lines of its own, so nothing is
// cut off at the picture's edge).
QStringList CaptionLines(const CaptionNotes& notes, int widthPx);

// How many rows the strip of these notes adds below a picture that wide.
int CaptionStripHeight(const CaptionNotes& notes, int widthPx);

// The picture with the strip below it: as wide, CaptionStripHeight rows
// taller, the picture's own rows unchanged above the strip (RGB32).
QImage WithCaptionStrip(const QImage& picture, const CaptionNotes& notes);

}  // namespace imageio
