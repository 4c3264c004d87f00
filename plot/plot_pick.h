// What lies under the cursor in a Plot Editor plot: the point of the plot's
// surface that the cursor's line of sight meets first, with its sweep
// azimuth, zenith angle and calibrated value.
//
// The surface is the plot's height function (the same lookups the plot's
// nodes are built from) times the plot's height scale, seen through the
// panel's own camera (plot_camera.h), the one the panel is drawn with. The spherical plot has a
// surface only inside the unit disc where its height is above 0, as drawn.
#pragma once

#include <optional>

#include "common/camera.h"
#include "plot/measurements.h"

namespace didactics {

// The plot's surface as built: its type, the channel and measurement it
// shows and the height scale it was built with (what a pick looks at).
struct PlotShape {
    int PlotType = 0;  // 0 normal, 1 spherical
    int Channel = 0;
    int Measurement = 0;
    float HeightScale = 1.0f;
};

struct PickedPoint {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;  // on the surface, plot coordinates
    double AzimuthDeg = 0.0;             // of the sweep, counter-clockwise from N
    double ZenithDeg = 0.0;              // 0 at the zenith, 90 at the horizon
    float Value = 0.0f;                  // calibrated, in kCalibratedUnit
    bool Saturated = false;              // a reading blended there is at the top of the range
};

// Zenith angle of the point at v (0..1 along the plotted stretch of a sweep,
// the plots' radius or X) of measurement 0 or 1: the first reads from the
// zenith (v = 0) to the horizon, the second the other way round.
double ZenithAngleDeg(float v, int measurement);

// Azimuth, zenith angle and value of the plot at (x, y) of plot coordinates,
// whether or not the surface is drawn there; nothing when (x, y) lies outside
// the plot's square (normal) or disc (spherical).
std::optional<PickedPoint> PlotPointAt(const TMDatas& data, const PlotShape& plot, float x,
                                       float y);

// The surface point under the cursor at (x, y) pixels of the camera's panel;
// nothing when the line of sight meets no surface of the plot or nothing is
// loaded.
std::optional<PickedPoint> PickPoint(const TMDatas& data, const PlotShape& plot,
                                     const Camera& camera, double x, double y);

}  // namespace didactics
