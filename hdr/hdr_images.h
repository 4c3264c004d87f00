// The HDR Directivity window's three raw images, drawn with the program's
// font; every data folder the window opens holds them beside its data sets:
//   "cyfry.raw"   256 x 256: the digits, the comma, the degree sign, the two
//                 data-set titles and the zenith and azimuth captions;
//   "stopnie.raw" 256 x 256: the six azimuth labels of the plot;
//   "pasek.raw"   512 x 32:  a colour bar.
// The window draws the glyphs subtracted from white, so they are light on
// black here: white becomes black ink, black leaves the paper untouched. Each
// glyph stays inside the rectangle of texels the window cuts out for it.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "hdr/data_set_writer.h"

namespace didactics::examples {

// The words of "cyfry.raw": the two data sets' titles and the two captions.
struct GlyphWords {
    QString FirstTitle = "Ridged relief";
    QString SecondTitle = "Crossed relief";
    QString Zenith = "Zenith";
    QString Azimuth = "Azimuth";
};

// The words of a "cyfry.raw" image (256 x 256 RGB, rows from the top) drawn
// again in another language, in the look the image was made with: the same
// font and weight, a smaller size only where a word would not fit its cell.
// The digits, the comma and the degree sign stay as they were read.
void RedrawGlyphWords(std::vector<uint8_t>& rgb, const GlyphWords& words);

// The three images as files of a data folder, to be written with its data
// sets. Needs a QGuiApplication for the fonts (the offscreen platform is
// enough).
std::vector<DataFolderFile> HdrImageFiles();

}  // namespace didactics::examples
