// A measured reflectance brought into the HDR window's data-set form.
//
// The input (a MERL BRDF file or a reflectance table) is resampled onto the
// data set's 74 illumination x 297 viewing directions as one parameter node,
// one component per waveband: component 0 blue, 1 green, 2 red for a MERL
// BRDF; a table's bands in order, its last band repeated into the components
// it has none for (one band: the same value in all three). The stored value
// is the reflectance factor pi x BRDF: 1 for a white Lambertian surface
// towards every direction, so the window's relative reflectance of any
// Lambertian material is 1 everywhere.
//
// Resampling. MERL: the direction pair's half and difference angles are
// looked up in the file's cells; the pair counts as measured when the cell
// that holds it was measured, and its value is interpolated linearly along
// the three axes of the format's index coordinates between the centres of
// the measured cells around it (phi_diff wraps round). Table: the pair counts
// as measured when a measurement lies within kCoverDegrees of it, the
// distance of two pairs being sqrt(c_l^2 + c_v^2) with c_l, c_v the chords
// between their illuminations and between their views (about the angle in
// radians for small angles); its value is the inverse-square-distance mean
// of the kNeighbours nearest measurements (a measurement at the pair itself
// is taken as it is).
//
// Filling. A pair that is not measured - beyond the input's coverage, or with
// its illumination or view below the horizon (the mesh reaches 5 degrees
// below it) - takes the inverse-square-distance mean of the kNeighbours
// nearest measured pairs, by the same distance. The count of filled pairs is
// kept and written into the title line. When a pair lies further than
// kFillReachDegrees from every measured pair the input is refused: too few
// directions to fill the grid.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reflectance/measured_brdf.h"
#include "reflectance/reflectance_table.h"

namespace didactics {

struct MeasuredDataSet {
    static constexpr int kPairs = 74 * 297;
    std::string Title;
    std::vector<float> Block;  // [c][s][v] as TDatas holds a block
    int Filled = 0;            // pairs filled from measured neighbours
};

constexpr int kNeighbours = 4;
constexpr double kCoverDegrees = 10.0;
constexpr double kFillReachDegrees = 30.0;

// Told after each step of the resampling (74 illumination rows, then the
// fill): how many of how many.
using ImportProgress = std::function<void(int done, int total)>;

MeasuredDataSet ResampleMerl(const MerlBrdf& brdf, const std::string& sourceName,
                             const ImportProgress& progress = {});
MeasuredDataSet ResampleTable(const ReflectanceTable& table, const std::string& sourceName,
                              const ImportProgress& progress = {});

// Reads a MERL BRDF (a file named *.binary, or one whose first bytes are not
// text) or a reflectance table and resamples it. Raises didactics::Error
// naming the file.
MeasuredDataSet ImportMeasuredFile(const std::string& fileName,
                                   const ImportProgress& progress = {});

// The marker file of an imported data set's folder, which the window opens.
inline constexpr char kMeasuredMarker[] = "Measured.Example";

// Writes the data set as the window reads it: both index files (the window's
// two sets show the same material), the sample folder and the marker. The
// folder is made when missing; an existing one must be empty or hold an
// earlier import, which is replaced. Written whole or not at all: everything
// goes to a new folder beside it first, which then takes its place.
void WriteMeasuredDataSet(const MeasuredDataSet& data, const std::string& folder);

// Where an import goes when no folder is chosen: beside the file, named
// after it ("gold.binary" -> "gold-reflectance").
std::string DefaultImportFolder(const std::string& fileName);

}  // namespace didactics
