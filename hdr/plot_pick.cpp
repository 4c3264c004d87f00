#include "hdr/plot_pick.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/angles.h"

namespace didactics {

namespace {

using Vec3 = std::array<double, 3>;

// These must match the drawing camera, or picks and ticks drift off the drawn plot.
constexpr double kFieldOfViewDegrees = 50.0;
constexpr double kPullBack = 3.6;
constexpr double kShiftX = 0.3, kShiftY = -0.6;

// Plot frame to eye space: spin about Z, tilt about X, shift, pull back - the
// model-view and the projection's translation of SetPlotCamera.
Vec3 ToEye(const PlotCamera& camera, const Vec3& p) {
    const double spin = Radians(camera.SpinDegrees), tilt = Radians(camera.TiltDegrees);
    const double cs = std::cos(spin), ss = std::sin(spin);
    const double x1 = cs * p[0] - ss * p[1], y1 = ss * p[0] + cs * p[1], z1 = p[2];
    const double ct = std::cos(tilt), st = std::sin(tilt);
    const double y2 = ct * y1 - st * z1, z2 = st * y1 + ct * z1;
    return {x1 + kShiftX, y2 + kShiftY, z2 - kPullBack};
}

// The inverse of ToEye.
Vec3 FromEye(const PlotCamera& camera, const Vec3& e) {
    // Undoes the steps in reverse order: shift and pull-back, then tilt, then spin. A rotation's
    // inverse is its transpose, so only the signs of the sine terms change.
    const double spin = Radians(camera.SpinDegrees), tilt = Radians(camera.TiltDegrees);
    const double x2 = e[0] - kShiftX, y2 = e[1] - kShiftY, z2 = e[2] + kPullBack;
    const double ct = std::cos(tilt), st = std::sin(tilt);
    const double y1 = ct * y2 + st * z2, z1 = -st * y2 + ct * z2;
    const double cs = std::cos(spin), ss = std::sin(spin);
    return {cs * x2 + ss * y1, -ss * x2 + cs * y1, z1};
}

// Directions in eye space: a plot-frame direction turned like its points.
Vec3 DirectionFromEye(const PlotCamera& camera, const Vec3& d) {
    const Vec3 origin = FromEye(camera, {0.0, 0.0, 0.0});
    const Vec3 tip = FromEye(camera, d);
    return {tip[0] - origin[0], tip[1] - origin[1], tip[2] - origin[2]};
}

double HalfHeightSlope() {
    return std::tan(Radians(kFieldOfViewDegrees / 2.0));
}

// Zero marks a node without a value, and NaN fails the comparison with itself. Infinity passes, so
// callers test for it separately.
bool HasValue(float value) {
    return value == value && value != 0.0f;
}

}  // namespace

std::optional<PanelPoint> ProjectToPanel(const PlotCamera& camera, const PlotFramePoint& point) {
    const Vec3 e = ToEye(camera, {point.X, point.Y, point.Z});
    // The eye looks along negative z. The negated test turns NaN away too and leaves a positive
    // divisor below.
    if (!(e[2] < 0.0)) return std::nullopt;
    const double slope = HalfHeightSlope();
    const double ndcX = e[0] / (-e[2] * slope * camera.Aspect());
    const double ndcY = e[1] / (-e[2] * slope);
    return PanelPoint{(ndcX + 1.0) / 2.0 * camera.WidthPx, (1.0 - ndcY) / 2.0 * camera.HeightPx};
}

std::optional<double> PlotSurfaceHeight(const PlotGrid& plot, double x, double y) {
    const double fi = (x + 1.0) * 32.0, fj = (y + 1.0) * 32.0;
    if (!(fi >= 0.0 && fi <= 64.0 && fj >= 0.0 && fj <= 64.0)) return std::nullopt;
    // At the far edge x = 1 gives fi = 64; taking cell 63 with u = 1 keeps i + 1 inside the grid
    // and returns node 64's value.
    const int i = std::min(static_cast<int>(fi), 63), j = std::min(static_cast<int>(fj), 63);
    const float v00 = plot[i][j].Value, v10 = plot[i + 1][j].Value;
    const float v01 = plot[i][j + 1].Value, v11 = plot[i + 1][j + 1].Value;
    if (!HasValue(v00) || !HasValue(v10) || !HasValue(v01) || !HasValue(v11)) return std::nullopt;
    const double u = fi - i, v = fj - j;
    return (1.0 - u) * ((1.0 - v) * v00 + v * v01) + u * ((1.0 - v) * v10 + v * v11);
}

std::optional<PlotFramePoint> PickPlotSurface(const PlotCamera& camera, const PlotGrid& plot,
                                              const PanelPoint& cursor) {
    float top = 0.0f;
    for (const auto& row : plot) {
        for (const PlotPoint& p : row) {
            if (HasValue(p.Value)) top = std::max(top, p.Value);
        }
    }
    // Without values there is no surface to hit, and an infinite top would make the march steps
    // infinite.
    if (!(top > 0.0f) || !std::isfinite(top)) return std::nullopt;

    // The ray from the eye through the cursor, in the plot frame.
    const double slope = HalfHeightSlope();
    const double ndcX = 2.0 * cursor.X / camera.WidthPx - 1.0;
    const double ndcY = 1.0 - 2.0 * cursor.Y / camera.HeightPx;
    const Vec3 eye = FromEye(camera, {0.0, 0.0, 0.0});
    const Vec3 dir = DirectionFromEye(camera, {ndcX * slope * camera.Aspect(), ndcY * slope, -1.0});

    // Clip the ray to the box the surface stands in.
    double enter = 0.0, leave = 1e9;
    // A little above the highest value, so the march starts above a surface
    // that is flat at its top.
    const double ceiling = 1.01 * top + 0.01;
    const double low[3] = {-1.0, -1.0, 0.0}, high[3] = {1.0, 1.0, ceiling};
    for (int k = 0; k < 3; ++k) {
        // A ray parallel to this pair of faces stays between them for its whole length or never,
        // and dividing by zero is avoided.
        if (dir[k] == 0.0) {
            if (eye[k] < low[k] || eye[k] > high[k]) return std::nullopt;
            continue;
        }
        double a = (low[k] - eye[k]) / dir[k], b = (high[k] - eye[k]) / dir[k];
        if (a > b) std::swap(a, b);
        // The ray is inside the box from its last entry to its first exit. Starting enter at 0
        // leaves out what lies behind the eye.
        enter = std::max(enter, a);
        leave = std::min(leave, b);
    }
    if (!(enter < leave)) return std::nullopt;

    const auto at = [&](double t) {
        return Vec3{eye[0] + t * dir[0], eye[1] + t * dir[1], eye[2] + t * dir[2]};
    };
    // Above (positive), below (negative) or beside the surface (nothing).
    const auto clearance = [&](double t) -> std::optional<double> {
        const Vec3 p = at(t);
        const std::optional<double> h = PlotSurfaceHeight(plot, p[0], p[1]);
        if (!h) return std::nullopt;
        return p[2] - *h;
    };
    // March in steps well below a grid cell, then halve the step that went
    // from above the surface to below it.
    constexpr int kSteps = 2048;
    // Inside the box the ray moves at most 2.83 units sideways, so under 0.0014 a step, against a
    // cell of 0.031.
    const double step = (leave - enter) / kSteps;
    std::optional<double> before = clearance(enter);
    for (int n = 1; n <= kSteps; ++n) {
        const double t = enter + n * step;
        const std::optional<double> now = clearance(t);
        // Both neighbouring samples need a height, so the edge of a hole is not taken for a
        // crossing; passing from below to above does not count either.
        if (before && now && *before > 0.0 && *now <= 0.0) {
            double above = t - step, below = t;
            for (int k = 0; k < 40; ++k) {
                const double middle = 0.5 * (above + below);
                const std::optional<double> c = clearance(middle);
                // A middle without a height counts as below.
                if (c && *c > 0.0) {
                    above = middle;
                } else {
                    below = middle;
                }
            }
            const Vec3 p = at(below);
            const std::optional<double> h = PlotSurfaceHeight(plot, p[0], p[1]);
            return PlotFramePoint{p[0], p[1], h ? *h : p[2]};
        }
        before = now;
    }
    return std::nullopt;
}

PlotDirection DirectionOfPlotPoint(double x, double y) {
    // The cap keeps asin in its domain; points off the disc read 90 degrees. For (0, -0.5), r =
    // 0.5 gives zenith 30 and atan2(0.5, 0) gives azimuth 90.
    const double r = std::min(std::sqrt(x * x + y * y), 1.0);
    PlotDirection direction;
    direction.ZenithDegrees = Degrees(std::asin(r));
    // The labels stand at (cos a, -sin a) for azimuth a.
    double azimuth = r == 0.0 ? 0.0 : Degrees(std::atan2(-y, x));
    if (azimuth < 0.0) azimuth += 360.0;
    // A tiny negative angle plus 360 can round to exactly 360, which has to read as 0.
    if (azimuth >= 360.0) azimuth -= 360.0;
    direction.AzimuthDegrees = azimuth;
    return direction;
}

namespace {

float HighestValue(const PlotGrid& plot) {
    float highest = 0.0f;
    for (const auto& row : plot) {
        for (const PlotPoint& p : row) {
            if (HasValue(p.Value) && std::isfinite(p.Value)) highest = std::max(highest, p.Value);
        }
    }
    return highest;
}

// The ruler's top: the highest value rounded up to a half, at least the
// axis' own length, capped so that a stray value cannot make thousands of
// ticks.
float ScaleTop(float highest) {
    return std::clamp(std::ceil(highest * 2.0f) / 2.0f, 1.5f, 50.0f);
}

}  // namespace

std::optional<HeightScaleLayout> LayOutHeightScale(const PlotCamera& camera, const PlotGrid& plot,
                                                   float heightFactor) {
    HeightScaleLayout layout;
    layout.Top = ScaleTop(HighestValue(plot));
    const std::optional<PanelPoint> base = ProjectToPanel(camera, {0.0, 0.0, 0.0});
    const std::optional<PanelPoint> top =
        ProjectToPanel(camera, {0.0, 0.0, layout.Top * heightFactor});
    if (!base || !top) return std::nullopt;
    layout.Base = *base;
    layout.TopEnd = *top;
    const int halves = static_cast<int>(std::lround(layout.Top * 2.0f));
    for (int k = 0; k <= halves; ++k) {
        const float height = 0.5f * static_cast<float>(k);
        const std::optional<PanelPoint> at =
            ProjectToPanel(camera, {0.0, 0.0, height * heightFactor});
        if (!at) return std::nullopt;
        layout.Ticks.push_back({*at, height, k % 2 == 0});
    }
    return layout;
}

float PlotHeightFactor(const PlotCamera& camera, std::initializer_list<const PlotGrid*> plots) {
    // Everything drawn is kept below the margin: each plot's nodes and the
    // height scale's top on the axis.
    const auto fits = [&](float factor) {
        const auto inside = [&](double x, double y, double z) {
            const std::optional<PanelPoint> at = ProjectToPanel(camera, {x, y, z * factor});
            return !at || at->Y >= kPlotTopMarginPx;
        };
        for (const PlotGrid* plot : plots) {
            if (!plot) continue;
            if (!inside(0.0, 0.0, ScaleTop(HighestValue(*plot)))) return false;
            for (const auto& row : *plot) {
                for (const PlotPoint& p : row) {
                    if (HasValue(p.Value) && std::isfinite(p.Value) && !inside(p.X, p.Y, p.Value))
                        return false;
                }
            }
        }
        return true;
    };
    if (fits(1.0f)) return 1.0f;
    // Lower heights come lower on the panel, so the largest factor that
    // fits is found by halving the interval; a picture never flattens
    // below a tenth.
    float low = 0.1f, high = 1.0f;
    if (!fits(low)) return low;
    for (int step = 0; step < 24; ++step) {
        const float middle = 0.5f * (low + high);
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

PlotGrid ScaledPlotHeights(const PlotGrid& plot, float factor) {
    PlotGrid scaled = plot;
    if (factor == 1.0f) return scaled;
    for (auto& row : scaled) {
        for (PlotPoint& p : row) {
            if (HasValue(p.Value)) p.Value *= factor;
        }
    }
    return scaled;
}

}  // namespace didactics
