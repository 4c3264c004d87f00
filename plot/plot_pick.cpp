#include "plot/plot_pick.h"

#include <cmath>
#include <numbers>

#include "plot/plot_stand.h"

namespace didactics {
namespace {

// Steps along the line of sight before the crossing is narrowed down: far
// finer than the plot's grid (2/37) over the box's depth.
constexpr int kSightSteps = 2048;
constexpr int kNarrowingSteps = 40;

// The surface height at (x, y), or nothing where the plot draws no surface.
std::optional<float> SurfaceHeight(const TMDatas& data, const PlotShape& plot, float x, float y) {
    if (plot.PlotType == 1) {
        const float h = data.SphericalValueAt(plot.Channel, plot.Measurement, (y + 1.0f) / 2.0f, x);
        if (!(h > 0.0f)) return std::nullopt;  // outside the disc, or left out
        return h * plot.HeightScale;
    }
    if (!(std::fabs(x) <= 1.0f && std::fabs(y) <= 1.0f)) return std::nullopt;
    const float h =
        data.ValueAt(plot.Channel, plot.Measurement, (y + 1.0f) / 2.0f, (x + 1.0f) / 2.0f);
    if (!std::isfinite(h)) return std::nullopt;
    return h * plot.HeightScale;
}

}  // namespace

double ZenithAngleDeg(float v, int measurement) {
    return 90.0 * (measurement == 1 ? 1.0 - v : static_cast<double>(v));
}

std::optional<PickedPoint> PlotPointAt(const TMDatas& data, const PlotShape& plot, float x,
                                       float y) {
    if (!data.Loaded) return std::nullopt;
    PickedPoint point;
    point.X = x;
    point.Y = y;
    double turn = 0.0;  // the fraction of the sweeps' turn
    float v = 0.0f;     // along the plotted stretch of a sweep
    if (plot.PlotType == 1) {
        const float r = static_cast<float>(std::sqrt(static_cast<double>(x) * x + y * y));
        if (!(r <= 1.0f)) return std::nullopt;
        // As the spherical plot reads it: the angle from +X, counter-clockwise.
        double a = r == 0.0f ? 0.0 : std::acos(x / r) / (2.0 * std::numbers::pi);
        if (y < 0.0f) a = 1.0 - a;
        turn = a;
        v = r;
        point.Value = data.SphericalValueAt(plot.Channel, plot.Measurement, (y + 1.0f) / 2.0f, x);
        point.Saturated =
            data.SphericalSaturatedAt(plot.Channel, plot.Measurement, (y + 1.0f) / 2.0f, x);
    } else {
        if (!(std::fabs(x) <= 1.0f && std::fabs(y) <= 1.0f)) return std::nullopt;
        turn = (y + 1.0f) / 2.0f;
        v = (x + 1.0f) / 2.0f;
        point.Value = data.ValueAt(plot.Channel, plot.Measurement, (y + 1.0f) / 2.0f, v);
        point.Saturated = data.SaturatedAt(plot.Channel, plot.Measurement, (y + 1.0f) / 2.0f, v);
    }
    point.Z = point.Value * plot.HeightScale;
    point.AzimuthDeg = SweepAzimuthDeg(turn * (data.Rows - 1), data.Rows);
    point.ZenithDeg = ZenithAngleDeg(v, plot.Measurement);
    return point;
}

std::optional<PickedPoint> PickPoint(const TMDatas& data, const PlotShape& plot,
                                     const Camera& camera, double x, double y) {
    if (!data.Loaded || !(camera.WidthPx > 0.0) || !(camera.HeightPx > 0.0)) return std::nullopt;
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    const std::optional<CameraRay> sight = CameraRayAt(camera, {x, y});
    if (!sight) return std::nullopt;
    auto at = [&](double t) {
        return ScenePoint{sight->Near.X + t * (sight->Far.X - sight->Near.X),
                          sight->Near.Y + t * (sight->Far.Y - sight->Near.Y),
                          sight->Near.Z + t * (sight->Far.Z - sight->Near.Z)};
    };
    // Above (> 0) or below the surface at a point of the line, or nothing
    // where there is no surface.
    auto side = [&](double t) -> std::optional<double> {
        const ScenePoint p = at(t);
        const auto h = SurfaceHeight(data, plot, static_cast<float>(p.X), static_cast<float>(p.Y));
        if (!h) return std::nullopt;
        return p.Z - *h;
    };
    std::optional<double> before = side(0.0);
    for (int k = 1; k <= kSightSteps; ++k) {
        const double t = static_cast<double>(k) / kSightSteps;
        const std::optional<double> now = side(t);
        if (before && now && (*before > 0.0) != (*now > 0.0)) {
            // The first crossing, seen from the viewer: narrow it down.
            double lo = static_cast<double>(k - 1) / kSightSteps, hi = t;
            const bool loAbove = *before > 0.0;
            for (int n = 0; n < kNarrowingSteps; ++n) {
                const double mid = (lo + hi) / 2.0;
                const std::optional<double> s = side(mid);
                if (s && (*s > 0.0) == loAbove) {
                    lo = mid;
                } else {
                    hi = mid;
                }
            }
            const ScenePoint p = at((lo + hi) / 2.0);
            return PlotPointAt(data, plot, static_cast<float>(p.X), static_cast<float>(p.Y));
        }
        before = now;
    }
    return std::nullopt;
}

}  // namespace didactics
