// How the Plot Editor looks at its plots: the orthographic box and the two
// turns of the panel (and of the picture export), as plain numbers, so that
// points of the plot can be found on the screen and the cursor in the plot
// without OpenGL. The matrices are the ones the window gives OpenGL:
//   projection  orthographic, -HalfExtent to HalfExtent in x, y and z
//   model-view  rotate VerticalDeg about x, then HorizontalDeg about z, then
//               scale by Scale on all axes.
// Screen positions are in pixels from the top-left corner of a viewport of
// the given size; depth grows away from the viewer (-1 nearest, 1 farthest).
#pragma once

#include <array>

namespace didactics {

struct PlotView {
    double HorizontalDeg = 0.0;
    double VerticalDeg = 0.0;
    double HalfExtent = 1.7;
    double Scale = 1.0;

    // The panel's view: the box from -1.7 to 1.7, no scale.
    static PlotView Panel(double horizontalDeg, double verticalDeg);
    // The picture's view, drawn in tiles as one box from -2 to 2 with the
    // plot scaled so that every point within kPictureReach of the plot's
    // centre lies inside it, whatever the turns.
    static PlotView Picture(double horizontalDeg, double verticalDeg);
    // The farthest point of a plot lies sqrt(3) from its centre (a top corner
    // of a plot of height 1); the rest is the picture's white margin, which
    // keeps the corners, the frame and the labels (out to about 1.56) whole.
    static constexpr double kPictureReach = 1.8;
};

using Vec3 = std::array<double, 3>;

struct ScreenPoint {
    double X = 0.0, Y = 0.0, Depth = 0.0;
};

ScreenPoint ProjectToScreen(const PlotView& view, double widthPx, double heightPx, const Vec3& p);

// The line of sight through a screen position, in plot coordinates: from the
// nearest point of the box (Near) to its farthest (Far).
struct SightLine {
    Vec3 Near{}, Far{};
};
SightLine SightLineAt(const PlotView& view, double widthPx, double heightPx, double x, double y);

}  // namespace didactics
