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

#include <vector>

#include "hdr/data_set_writer.h"

namespace didactics::examples {

// The three images as files of a data folder, to be written with its data
// sets. Needs a QGuiApplication for the fonts (the offscreen platform is
// enough).
std::vector<DataFolderFile> HdrImageFiles();

}  // namespace didactics::examples
