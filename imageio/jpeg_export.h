// JPEG export of the windows' pictures.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <string>

namespace imageio {

// Pad bytes that make a row of width * 3 bytes a multiple of 4 bytes long.
constexpr int RowPadding(int width) {
    return (width * 3) % 4 == 0 ? 0 : 4 - (width * 3) % 4;
}

// Encodes top-down 32-bit pixels (bytes blue, green, red, unused) as a
// baseline JPEG file at quality 75 with 4:2:0 chroma, through
// didactics::WriteFileSafely. True only when the whole file was written; on
// any failure a file that was there before stays as it was, and no partial
// file is left behind.
bool SavePixelsAsJpeg(const uint8_t* bgrx, int width, int height, int bytesPerLine,
                      const std::string& fileName);

}  // namespace imageio

// Writes the bitmap as a JPEG file, upright. The bitmap is converted to 32 bits
// per pixel in place first and stays so. True only when the file was written.
bool SaveBitmapAsJpeg(QImage& bitmap, const QString& fileName);
