// How the Plot Editor looks at its plots, as cameras (common/camera.h): one
// value per panel and one for the saved picture, used both to draw and to
// find the point under the cursor or where a label lands.
//   projection  orthographic, the box from -half extent to half extent in
//               x, y and z (1.7 for the panel, 2 for the picture)
//   view        rotate the tilt about x, then the turn about z; the picture
//               then scales the plot so that everything within
//               kPlotPictureReach of its centre lies inside the box.
// The picture is drawn in kPlotPictureTiles x kPlotPictureTiles tiles, each
// with the picture's view and a quarter of its box as projection.
#pragma once

#include "common/camera.h"

namespace didactics {

inline constexpr double kPlotPanelHalfExtent = 1.7;
inline constexpr double kPlotPictureHalfExtent = 2.0;
// The farthest point of a plot lies sqrt(3) from its centre (a top corner of
// a plot of height 1); the rest is the picture's white margin, which keeps
// the corners, the frame and the labels (out to about 1.56) whole.
inline constexpr double kPlotPictureReach = 1.8;
inline constexpr int kPlotPictureTileSide = 256;
inline constexpr int kPlotPictureTiles = 4;
inline constexpr int kPlotPictureSide = kPlotPictureTileSide * kPlotPictureTiles;  // 1024

// The scale of the picture's view.
float PlotPictureScale();

Camera PlotPanelCamera(int turnDegrees, int tiltDegrees, double widthPx, double heightPx);
// The whole picture, kPlotPictureSide pixels square.
Camera PlotPictureCamera(int turnDegrees, int tiltDegrees);
// Tile (column, row) of the picture, counted from its bottom-left corner,
// kPlotPictureTileSide pixels square.
Camera PlotPictureTileCamera(const Camera& picture, int column, int row);

}  // namespace didactics
