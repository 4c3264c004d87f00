/*
 * Converts between plot coordinates and viewport pixels with plain arithmetic. ProjectToScreen
 * turns a point with ToEye and then maps the box to pixels; SightLineAt undoes both steps, using
 * FromEye. The two directions must stay exact inverses, so a change to one needs the matching
 * change in the other.
 */
#include "plot/plot_view.h"

#include <cmath>
#include <numbers>

namespace didactics {
namespace {

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

// Plot coordinates to eye coordinates: Rx(vertical) Rz(horizontal) S.
Vec3 ToEye(const PlotView& view, const Vec3& p) {
    const double x = p[0] * view.Scale, y = p[1] * view.Scale, z = p[2] * view.Scale;
    const double ch = std::cos(Radians(view.HorizontalDeg));
    const double sh = std::sin(Radians(view.HorizontalDeg));
    const double x1 = ch * x - sh * y;
    const double y1 = sh * x + ch * y;
    const double cv = std::cos(Radians(view.VerticalDeg));
    const double sv = std::sin(Radians(view.VerticalDeg));
    return {x1, cv * y1 - sv * z, sv * y1 + cv * z};
}

// The inverse turn and scale.
Vec3 FromEye(const PlotView& view, const Vec3& e) {
    // Each turn is undone by its transpose, in reverse order: first the one about x, then the one
    // about z. Scale must not be 0.
    const double cv = std::cos(Radians(view.VerticalDeg));
    const double sv = std::sin(Radians(view.VerticalDeg));
    const double y1 = cv * e[1] + sv * e[2];
    const double z = -sv * e[1] + cv * e[2];
    const double ch = std::cos(Radians(view.HorizontalDeg));
    const double sh = std::sin(Radians(view.HorizontalDeg));
    const double x = ch * e[0] + sh * y1;
    const double y = -sh * e[0] + ch * y1;
    return {x / view.Scale, y / view.Scale, z / view.Scale};
}

}  // namespace

PlotView PlotView::Panel(double horizontalDeg, double verticalDeg) {
    return {horizontalDeg, verticalDeg, 1.7, 1.0};
}

PlotView PlotView::Picture(double horizontalDeg, double verticalDeg) {
    // A point 1.8 from the centre lands at 1.8 * 2 / 1.8 = 2, exactly the edge of the box.
    return {horizontalDeg, verticalDeg, 2.0, 2.0 / kPictureReach};
}

ScreenPoint ProjectToScreen(const PlotView& view, double widthPx, double heightPx, const Vec3& p) {
    const Vec3 e = ToEye(view, p);
    const double ex = view.HalfExtent;
    // Eye y points up but pixels count down, hence the flip: in an 800 x 600 viewport, eye (0,
    // HalfExtent) lands at (400, 0).
    return {(e[0] / ex + 1.0) / 2.0 * widthPx, (1.0 - e[1] / ex) / 2.0 * heightPx, -e[2] / ex};
}

SightLine SightLineAt(const PlotView& view, double widthPx, double heightPx, double x, double y) {
    const double ex = view.HalfExtent;
    const double eyeX = (2.0 * x / widthPx - 1.0) * ex;
    const double eyeY = (1.0 - 2.0 * y / heightPx) * ex;
    // The viewer looks along -z, so +ex is the near end. Width and height must not be 0.
    return {FromEye(view, {eyeX, eyeY, ex}), FromEye(view, {eyeX, eyeY, -ex})};
}

}  // namespace didactics
