// The HDR Directivity picture as plain data: everything the panel, a saved
// picture and the figure command draw, made by one function from the state
// the settings and the keys brought about, and drawn by DrawHdrScene
// (hdr_scene_draw.h) into whatever context is current.
//
// The cameras are the matrices themselves (common/camera.h), built once per
// scene and loaded whole. The textures the scene names (the digits image, the
// degree labels, the colour bar, the relief's plane) belong to the drawing
// side; texts drawn as textures are held here as their text.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "common/camera.h"
#include "hdr/hdr_state.h"
#include "hdr/plot_pick.h"
#include "hdr/relief.h"

namespace didactics {

// What the heading names: one of the two reliefs (their titles and the lit
// relief beside the plot), or a data set of another kind, named by its own
// title with no relief drawn (an imported material has no relief).
enum class HdrHeading { RidgedRelief, CrossedRelief, OwnTitle };

// How a picture is shown, apart from the state: its size in logical pixels,
// the additions beyond the design's picture (each switchable off, so that
// the panel can show exactly that picture) and the reader's decimal
// separator.
struct HdrView {
    double WidthPx = 800.0, HeightPx = 581.0;
    bool ShowPlottedAngles = true;  // the plotted illumination beside the chosen one
    bool ShowHeightScale = true;    // the relative-reflectance ruler up the plot's axis
    char DecimalSeparator = '.';
};

struct HdrScene {
    double WidthPx = 800.0, HeightPx = 581.0;
    // Without data the picture is the blank paper.
    bool HasData = false;

    // The plot at the right: perspective from 3.6 units, shifted right and
    // down, tilted and spun.
    Camera PlotCamera;
    // The flat overlay of the angles and the title.
    Camera OverlayCamera;
    // The lit relief at the left, turned so that the plane of incidence keeps
    // its place on the screen as the light's azimuth changes; a tenth of its
    // size.
    Camera ReliefCamera;
    // What ReliefCamera is made from. A lit drawing's normals and positions
    // go through the GL's own analysis of how each matrix was made, and a
    // matrix loaded whole shades the relief a level differently here and
    // there than the same bits made by the GL's calls; so the relief's
    // camera is given to the GL as its calls (SetReliefCamera of these).
    struct ReliefView {
        float TiltDegrees = 0.0f, SpinDegrees = 0.0f, AzimuthDegrees = 0.0f;
    } ReliefAngles;
    // The panel's own pixels, y down from the top (the height scale).
    Camera PixelCamera;

    PlotGrid Plot{};
    PlotGrid Asymmetry{};
    std::optional<PlotGrid> Reference;  // the kept reference's wire

    IllumDirection Chosen;
    // The plotted angles, where they differ from the chosen ones and the view
    // shows them.
    std::optional<float> PlottedZenith, PlottedAzimuth;
    char DecimalSeparator = '.';

    HdrHeading Heading = HdrHeading::RidgedRelief;
    std::string OwnTitle;  // the heading of a set that is no relief

    // The height scale, where the view shows it and the axis is in sight,
    // named "R", or "R × cos θv" with PhotometerReading.
    std::optional<HeightScaleLayout> HeightScale;
    bool PhotometerReading = false;

    // The lit relief: its plane's heights are written from it.
    Relief LitRelief;
    // The relief's light (relief frame, w = 0) and its azimuth.
    std::array<float, 4> LightPosition{};
    float LightAzimuthDegrees = 0.0f;

    bool ShowsRelief() const { return Heading != HdrHeading::OwnTitle; }
};

// What the heading of this state names, and the title it writes for a set
// that is no relief: the title's first part, which names the material (what
// follows in brackets, its source and units, the status line tells).
HdrHeading HeadingOf(const HdrState& state);
std::string OwnHeadingOf(const HdrState& state);

// The cameras of a panel of this size for this view of the plot.
Camera HdrPlotCamera(double widthPx, double heightPx, float tiltDegrees, float spinDegrees);
Camera HdrOverlayCamera(double widthPx, double heightPx);
Camera HdrReliefCamera(double widthPx, double heightPx, float tiltDegrees, float spinDegrees,
                       float azimuthDegrees);
Camera PanelPixelCamera(double widthPx, double heightPx);

// The picture of a state with data (HasData false without).
HdrScene MakeHdrScene(const HdrState& state, const HdrView& view);

}  // namespace didactics
