// The legend picture of the Geometric Directivity window, drawn by the program
// itself: 256 x 256 grey levels (white anti-aliased serif text on black),
// stored as RGB bytes with all three equal, rows from texture t = 0 downwards.
//
// Four bands, each used by one textured quad of the legend:
//   rows  20..53   "Mean square" and an italic f with a tilde above it
//   rows  74..106  "Mean value" and an italic d with subscript R
//   rows 134..167  "Directivity factor"
//   rows 178..210  an italic D with subscript R
#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace didactics {

inline constexpr int kLegendSize = 256;

struct LegendBand {
    int FirstRow;
    int LastRow;
};
inline constexpr LegendBand kLegendBands[4] = {{20, 53}, {74, 106}, {134, 167}, {178, 210}};

// The picture as a QImage (Format_RGB32), for inspection.
QImage MakeLegendPicture();

// The texture bytes: kLegendSize * kLegendSize * 3, row 0 first.
std::vector<uint8_t> MakeLegendImage();

// The values beside the legend's names, as the window shows them: "= f~" in
// band 0, "= d_R" in band 1 and "= D_R" in band 2, white serif on black, in a
// picture as large as the legend's (Format_RGB32).
QImage MakeLegendValuesPicture(const QString& meanSquare, const QString& meanValue,
                               const QString& directivity);

// The reference's legend line: the text in white sans serif on black, as large
// as fits, left-aligned, in a picture widthPx x heightPx (Format_RGB32).
QImage MakeReferenceLabelPicture(const QString& text, int widthPx, int heightPx);

}  // namespace didactics
