// The directivity plot's camera as plain arithmetic, for what the window
// places on or reads off the drawn plot without OpenGL: where a point of the
// plot lands in the panel (the height scale's ticks) and which point of the
// drawn surface lies under the cursor.
//
// PlotCamera is the camera SetPlotCamera sets (hdr_draw.h): gluPerspective of
// 50 degrees at the panel's aspect, pulled back 3.6 units, the plot shifted by
// (0.3, -0.6), tilted about X and spun about Z. Panel positions are in the
// panel's own (logical) pixels, x to the right and y down from the top, as
// the mouse gives them; the plot frame is that of PlotGrid (X along rows, Y
// along columns, Z the height).
#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "hdr/directivity_data.h"

namespace didactics {

struct PlotCamera {
    double WidthPx = 800.0, HeightPx = 581.0;  // the panel
    float TiltDegrees = 0.0f, SpinDegrees = 0.0f;

    double Aspect() const { return WidthPx / HeightPx; }
};

struct PanelPoint {
    double X = 0.0, Y = 0.0;
};

struct PlotFramePoint {
    double X = 0.0, Y = 0.0, Z = 0.0;
};

// Where a point of the plot frame is drawn; nothing when it lies behind the
// camera.
std::optional<PanelPoint> ProjectToPanel(const PlotCamera& camera, const PlotFramePoint& point);

// The first point of the drawn surface that the ray through a panel position
// meets from the camera's side: the surface over every grid cell whose four
// corners have values, bilinear between them (the grid lines run through its
// nodes). Nothing when the ray misses it: beside the plot, over the ring
// without values, or through the surface's open underside only.
std::optional<PlotFramePoint> PickPlotSurface(const PlotCamera& camera, const PlotGrid& plot,
                                              const PanelPoint& cursor);

// The drawn surface's height at (x, y): bilinear in the grid cell, nothing
// where the cell has a corner without a value or lies outside the grid.
std::optional<double> PlotSurfaceHeight(const PlotGrid& plot, double x, double y);

// The viewing direction a plot point stands for, in degrees: its zenith angle
// (0 in the middle, about 71.8 at the edge of the values) and its azimuth as
// the plot's labels count it (0 towards the "0" label, 90 towards the "90"
// one), in [0, 360).
struct PlotDirection {
    double ZenithDegrees = 0.0, AzimuthDegrees = 0.0;
};
PlotDirection DirectionOfPlotPoint(double x, double y);

// The height scale beside the plot: a ruler up the plot's vertical axis from
// the base (height 0) to Top, the highest value rounded up to a half and at
// least 1.5 (the axis' own length). Heights are relative reflectance, 1 at the
// zenith direction, the middle of the plot. A tick every half; whole ones
// carry their number.
struct HeightScaleTick {
    PanelPoint At;
    float Height = 0.0f;
    bool Labelled = false;  // a whole number
};
struct HeightScaleLayout {
    float Top = 1.5f;
    PanelPoint Base, TopEnd;
    std::vector<HeightScaleTick> Ticks;
};
// Nothing when the axis is behind the camera. The ruler stands for the
// plot's values, its ticks drawn at heightFactor times them (as the plot is,
// see PlotHeightFactor).
std::optional<HeightScaleLayout> LayOutHeightScale(const PlotCamera& camera, const PlotGrid& plot,
                                                   float heightFactor = 1.0f);

// Grazing reflectance factors can rise far above the zenith's value, beyond
// the top of the panel. The plots are then drawn with their heights times
// this factor (1 while every plot given and its height scale stay
// kPlotTopMarginPx below the panel's top, room for the scale's name; less
// when they would not), so the whole of them is seen; the height scale
// keeps their values.
inline constexpr double kPlotTopMarginPx = 14.0;
float PlotHeightFactor(const PlotCamera& camera, std::initializer_list<const PlotGrid*> plots);
// The plot's heights times factor (the values without a height stay so).
PlotGrid ScaledPlotHeights(const PlotGrid& plot, float factor);

}  // namespace didactics
