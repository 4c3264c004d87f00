#include "plot/plot_camera.h"

namespace didactics {
namespace {

// The plot turns about its own value axis first, then tilts.
Matrix4 TurnedView(int turnDegrees, int tiltDegrees) {
    const Matrix4 tilted = Rotated(Matrix4{}, static_cast<float>(tiltDegrees), 1.0f, 0.0f, 0.0f);
    return Rotated(tilted, static_cast<float>(turnDegrees), 0.0f, 0.0f, 1.0f);
}

}  // namespace

float PlotPictureScale() {
    return static_cast<float>(kPlotPictureHalfExtent / kPlotPictureReach);
}

Camera PlotPanelCamera(int turnDegrees, int tiltDegrees, double widthPx, double heightPx) {
    const double e = kPlotPanelHalfExtent;
    return {Orthographic(-e, e, -e, e, -e, e), TurnedView(turnDegrees, tiltDegrees), widthPx,
            heightPx};
}

Camera PlotPictureCamera(int turnDegrees, int tiltDegrees) {
    const double e = kPlotPictureHalfExtent;
    const float s = PlotPictureScale();
    return {Orthographic(-e, e, -e, e, -e, e),
            Scaled(TurnedView(turnDegrees, tiltDegrees), s, s, s), kPlotPictureSide,
            kPlotPictureSide};
}

Camera PlotPictureTileCamera(const Camera& picture, int column, int row) {
    // Tile (a, b) is the box's unit square [a - 2, a - 1] x [b - 2, b - 1].
    const double left = column - kPlotPictureTiles / 2, bottom = row - kPlotPictureTiles / 2;
    const double e = kPlotPictureHalfExtent;
    return {Orthographic(left, left + 1.0, bottom, bottom + 1.0, -e, e), picture.View,
            kPlotPictureTileSide, kPlotPictureTileSide};
}

}  // namespace didactics
