// The stand under the Plot Editor's plots: where its direction labels stand
// and what they say, in plot coordinates, without any drawing.
//
// Azimuth convention (the same in both plots, the help page and the example
// generator): azimuth grows counter-clockwise seen from above, starting at
// "N" along the first sweep. The plots spread the sweeps over one full turn
// with the last sweep closing it (Part of the plot geometry: u = sweep /
// (Rows - 1)), so sweep i of Rows lies at 360 * i / (Rows - 1) degrees; with
// 24 sweeps that is 15.65 degrees a sweep and the last sweep at 360 degrees,
// the direction of the first.
//   - Spherical plot: azimuth a lies at the angle a counter-clockwise from +X;
//     labels every 30 degrees around the rim.
//   - Normal plot: the sweep axis Y runs from -1 (azimuth 0, "N") to +1
//     (360 degrees); labels every 60 degrees beside the right edge.
#pragma once

#include <string_view>
#include <vector>

namespace didactics {

enum class PlotType : int { Normal = 0, Spherical = 1 };

// Azimuth in degrees of a (fractional) sweep of a measurement of `rows` sweeps.
double SweepAzimuthDeg(double sweep, int rows);

// The label texture: 16 text cells of 128 x 32 texels, cells 0 to 7 down the
// left half, 8 to 15 down the right half.
inline constexpr int kLabelCellCount = 16;
// The text of a cell (UTF-8): "N", "30°" … "330°", "360°", then three spares.
std::string_view LabelCellText(int cell);
// Top-left texture coordinates of a cell.
struct LabelCellCorner {
    float U, V;
};
LabelCellCorner LabelCellOf(int cell);

// One direction label of the stand. The label is drawn at Anchor, turned by
// TurnDeg about the vertical, as an upright quad facing outwards.
struct StandLabel {
    int Cell;        // text cell of the label texture
    int AzimuthDeg;  // the azimuth the label names
    float X, Y, Z;   // anchor: the middle of the label
    float TurnDeg;   // about +Z, counter-clockwise
};

// The labels of the stand of a plot type (0 normal, 1 spherical); none for
// any other type.
std::vector<StandLabel> StandLabels(int plotType);

}  // namespace didactics
