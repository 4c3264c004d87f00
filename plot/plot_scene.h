// The Plot Editor's picture as plain data: everything the panel and the saved
// picture draw for one settings value, made by MakePlotScene from the
// settings and the measurement, without any drawing. plot_draw.h turns a
// scene into pixels; the window, its saved picture and the figure command
// all draw the scene this makes.
#pragma once

#include <optional>
#include <vector>

#include "common/camera.h"
#include "plot/measurements.h"
#include "plot/plot_camera.h"
#include "plot/plot_geometry.h"
#include "plot/plot_pick.h"
#include "plot/plot_settings.h"
#include "plot/plot_stand.h"

namespace didactics {

// The panel's design size, in logical pixels, square.
inline constexpr int kPlotPanelSidePx = 256;

struct PlotScene {
    // Whether a measurement is loaded; without one there is no plot, and the
    // panel shows nothing while the picture shows the stand alone.
    bool Loaded = false;
    // What the plot was built from (type, channel, measurement, height
    // scale): what the point under the cursor is read from.
    PlotShape Plot;
    // The plot: white surface, wire grid, frame and isolines.
    PlotCommands Surface;
    // The kept reference and its dashed wire (empty without one).
    std::optional<PlotReference> Reference;
    PlotCommands ReferenceWire;
    // The stand under the plot: grey lines, two vertices each, and its
    // direction labels (their texts and anchors).
    std::vector<PlotVertex> StandLines;
    std::vector<StandLabel> Labels;
    // The isolines' key, in drawing order (empty without isolines).
    std::vector<IsolineStyle> Key;
    // The panel's camera (at the panel's size) and the saved picture's.
    Camera Panel;
    Camera Picture;
};

// The scene of the settings' plot of data (which must hold the settings'
// measurement; see LoadPlotMeasurement), with the reference's wire when one
// is kept, for a panel of the given size. The bounds are set in data as the
// settings give them and the node heights left in data.Nodes, as the plot
// builders do. Settings are taken as Validate accepts them.
PlotScene MakePlotScene(const PlotEditorSettings& settings, TMDatas& data,
                        const std::optional<PlotReference>& reference = std::nullopt,
                        double panelWidthPx = kPlotPanelSidePx,
                        double panelHeightPx = kPlotPanelSidePx);

// The lines of the stand of a plot type (0 normal, 1 spherical; none for any
// other), two vertices a line.
std::vector<PlotVertex> StandLines(int plotType);

}  // namespace didactics
