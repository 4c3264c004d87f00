#include "plot/plot_scene.h"

#include <cmath>
#include <numbers>

namespace didactics {

std::vector<PlotVertex> StandLines(int plotType) {
    std::vector<PlotVertex> lines;
    if (plotType == 0) {
        // Twelve lines across the sweeps' axis, reaching a little beyond the
        // plot on the side of its labels.
        for (int i = 0; i <= 11; ++i) {
            const float y = static_cast<float>(2 * i) / 11.0f - 1.0f;
            lines.push_back({-1.0f, y, 0.0f});
            lines.push_back({1.05f, y, 0.0f});
        }
    } else if (plotType == 1) {
        // Diameters every 15 degrees, a little beyond the rim.
        for (int i = 0; i <= 24; ++i) {
            const double theta = 2.0 * std::numbers::pi * i / 24.0;
            const float c = static_cast<float>(1.05 * std::cos(theta));
            const float s = static_cast<float>(1.05 * std::sin(theta));
            lines.push_back({c, s, 0.0f});
            lines.push_back({-c, -s, 0.0f});
        }
    }
    return lines;
}

PlotScene MakePlotScene(const PlotEditorSettings& settings, TMDatas& data,
                        const std::optional<PlotReference>& reference, double panelWidthPx,
                        double panelHeightPx) {
    PlotScene scene;
    data.Maximum = settings.Maximum;
    data.Minimum = settings.Minimum;
    scene.Loaded = data.Loaded;
    scene.StandLines = StandLines(settings.PlotType);
    scene.Labels = StandLabels(settings.PlotType);
    scene.Key = IsolineKey(settings.Minimum, settings.Maximum, settings.Isolines);
    scene.Panel =
        PlotPanelCamera(settings.TurnDegrees, settings.TiltDegrees, panelWidthPx, panelHeightPx);
    scene.Picture = PlotPictureCamera(settings.TurnDegrees, settings.TiltDegrees);
    const float scale = PlotHeightScale(settings.FitHeight, data, settings.PlotType,
                                        settings.Channel, settings.Measurement);
    scene.Plot = {settings.PlotType, settings.Channel, settings.Measurement, scale};
    if (!data.Loaded) return scene;
    if (settings.PlotType == 0) {
        BuildNormalPlot(data, scene.Surface, settings.Channel, settings.Isolines,
                        settings.Measurement, scale);
    } else {
        BuildSphericalPlot(data, scene.Surface, settings.Channel, settings.Isolines,
                           settings.Measurement, scale);
    }
    if (reference) {
        scene.Reference = reference;
        BuildReferenceWire(data, scene.ReferenceWire, settings.PlotType, *reference, scale);
    }
    return scene;
}

}  // namespace didactics
