// A data set written as a MERL BRDF file (measured_brdf.h), the inverse of
// the import (measured_import.h), so a relief's, a model's or an imported
// reflectance opens in renderers and viewers that read the format.
//
// For every cell of the format its centre angles give an illumination and a
// view (the half vector at azimuth 0). Both are turned together about the
// normal until the illumination lies at azimuth 0: an isotropic BRDF depends
// on the difference of the azimuths only, and a relief that is not isotropic
// is read in its plane of azimuth 0 (the window's start). The value there is
// the data set's, interpolated as the window interpolates it: barycentric
// between the three illuminations of the data set around the light, then
// between the three viewing crossings around the view, per component (red
// from component 2, green 1, blue 0). It is the reflectance factor R (the
// relief's sets hold R cos(theta_v) and are divided by it), stored as
// R / pi / the channel's scale. A cell whose light or view lies below the
// horizon, or whose light the data set's illuminations do not surround, is
// marked not measured (-1).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace didactics {

class TDatas;
struct MeasuredDataSet;

struct MerlExport {
    std::vector<double> Samples;  // [channel][offset], as MerlBrdf::Encode takes them
    size_t Measured = 0;          // cells with a value
};

// The cells of a loaded data set (its Reduced components).
MerlExport MerlSamplesOf(const TDatas& data);

// Writes them to fileName through the safe writer (whole or not at all).
// Raises didactics::Error naming the file.
MerlExport WriteMerlFile(const TDatas& data, const std::string& fileName);

// The same for a data set made in memory (an import, a model).
MerlExport WriteMerlFile(const MeasuredDataSet& set, const std::string& fileName);

}  // namespace didactics
