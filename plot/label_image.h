// The direction labels of the Plot Editor's stand as a picture and as the
// words of its texture.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace plot_labels {

// 256 x 256, RGB32, white, with the black texts of didactics::LabelCellText
// in 32-pixel cells: "N", "30°" … "210°" down the left half, "240°" … "360°"
// (then three spares) down the right half.
QImage MakeLabelBitmap();

// One word per pixel, row by row: 0 (transparent) where the bitmap is pure
// white, 0xFF000000 (opaque black, read as RGBA bytes) elsewhere.
std::vector<uint32_t> LabelPixelsOf(const QImage& bitmap);

}  // namespace plot_labels
