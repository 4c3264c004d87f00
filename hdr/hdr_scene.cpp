#include "hdr/hdr_scene.h"

#include <algorithm>

namespace didactics {

namespace {

// The reliefs' data sets are titled by their relief ("Ridged relief: ...").
bool TitledBy(const std::string& title, const char* relief) {
    return title.rfind(relief, 0) == 0;
}

double Aspect(double widthPx, double heightPx) {
    return widthPx / std::max(1.0, heightPx);
}

Matrix4 PanelPerspective(double widthPx, double heightPx) {
    return Perspective(50.0, Aspect(widthPx, heightPx), 0.1, 20.0);
}

}  // namespace

HdrHeading HeadingOf(const HdrState& state) {
    const TDatas* data = state.ActiveData();
    if (!data) return state.FirstSet ? HdrHeading::RidgedRelief : HdrHeading::CrossedRelief;
    if (TitledBy(data->Title, "Ridged relief")) return HdrHeading::RidgedRelief;
    if (TitledBy(data->Title, "Crossed relief")) return HdrHeading::CrossedRelief;
    return HdrHeading::OwnTitle;
}

std::string OwnHeadingOf(const HdrState& state) {
    const TDatas* data = state.ActiveData();
    if (!data) return {};
    const size_t bracket = data->Title.find(" (");
    return bracket != std::string::npos && bracket > 0 ? data->Title.substr(0, bracket)
                                                       : data->Title;
}

Camera HdrPlotCamera(double widthPx, double heightPx, float tiltDegrees, float spinDegrees) {
    Camera camera;
    camera.Projection = Translated(PanelPerspective(widthPx, heightPx), 0.0f, 0.0f, -3.6f);
    camera.View =
        Rotated(Rotated(Translated(Matrix4{}, 0.3f, -0.6f, 0.0f), tiltDegrees, 1.0f, 0.0f, 0.0f),
                spinDegrees, 0.0f, 0.0f, 1.0f);
    camera.WidthPx = widthPx;
    camera.HeightPx = heightPx;
    return camera;
}

Camera HdrOverlayCamera(double widthPx, double heightPx) {
    Camera camera;
    camera.Projection = Translated(PanelPerspective(widthPx, heightPx), 0.0f, 0.0f, -6.0f);
    camera.WidthPx = widthPx;
    camera.HeightPx = heightPx;
    return camera;
}

Camera HdrReliefCamera(double widthPx, double heightPx, float tiltDegrees, float spinDegrees,
                       float azimuthDegrees) {
    Camera camera;
    camera.Projection = Translated(PanelPerspective(widthPx, heightPx), -1.5f, 0.0f, -3.6f);
    camera.View = Scaled(Rotated(Rotated(Matrix4{}, tiltDegrees, 1.0f, 0.0f, 0.0f),
                                 spinDegrees + 90.0f + azimuthDegrees, 0.0f, 0.0f, 1.0f),
                         0.1f, 0.1f, 0.1f);
    camera.WidthPx = widthPx;
    camera.HeightPx = heightPx;
    return camera;
}

Camera PanelPixelCamera(double widthPx, double heightPx) {
    Camera camera;
    camera.Projection = Orthographic(0.0, widthPx, heightPx, 0.0, -1.0, 1.0);
    camera.WidthPx = widthPx;
    camera.HeightPx = heightPx;
    return camera;
}

HdrScene MakeHdrScene(const HdrState& state, const HdrView& view) {
    HdrScene scene;
    scene.WidthPx = view.WidthPx;
    scene.HeightPx = view.HeightPx;
    scene.HasData = state.ActiveData() != nullptr;
    if (!scene.HasData) return scene;
    const double w = view.WidthPx, h = view.HeightPx;
    scene.PlotCamera = HdrPlotCamera(w, h, state.Tilt, state.Spin);
    scene.OverlayCamera = HdrOverlayCamera(w, h);
    scene.ReliefCamera = HdrReliefCamera(w, h, state.Tilt, state.Spin, state.IllumAzimuth);
    scene.ReliefAngles = {state.Tilt, state.Spin, state.IllumAzimuth};
    scene.PixelCamera = PanelPixelCamera(w, h);

    // Drawn lower as a whole where grazing values would leave the panel.
    const float heightFactor = state.PlotHeightFactor(state.Camera(w, h));
    scene.Plot = ScaledPlotHeights(state.Plot, heightFactor);
    scene.Asymmetry = ScaledPlotHeights(state.Asymmetry, heightFactor);
    if (state.Reference) scene.Reference = ScaledPlotHeights(state.Reference->Plot, heightFactor);

    scene.Chosen = state.ChosenIllumination();
    if (view.ShowPlottedAngles) {
        if (const std::optional<IllumDirection> plotted = state.PlottedIllumination()) {
            if (plotted->Zenith != scene.Chosen.Zenith) scene.PlottedZenith = plotted->Zenith;
            if (plotted->Azimuth != scene.Chosen.Azimuth) scene.PlottedAzimuth = plotted->Azimuth;
        }
    }
    scene.DecimalSeparator = view.DecimalSeparator;

    scene.Heading = HeadingOf(state);
    if (scene.Heading == HdrHeading::OwnTitle) scene.OwnTitle = OwnHeadingOf(state);

    if (view.ShowHeightScale)
        scene.HeightScale = LayOutHeightScale(state.Camera(w, h), state.Plot, heightFactor);
    scene.PhotometerReading = state.PhotometerReading;

    scene.LitRelief = state.Surface;
    scene.LightPosition = state.LightPosition();
    scene.LightAzimuthDegrees = state.IllumAzimuth;
    return scene;
}

}  // namespace didactics
