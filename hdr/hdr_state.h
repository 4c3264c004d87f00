// The HDR Directivity window's state and arithmetic, apart from any window:
// the illumination stepped by the arrow keys, the data-set switch, the view
// turned by the mouse, and the refresh of the plotted surface and of its
// mirror differences about the plane of incidence.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "hdr/directivity_data.h"
#include "hdr/plot_pick.h"
#include "hdr/relief.h"
#include "reflectance/analytic_models.h"

namespace didactics {

enum class HdrKey { Left, Right, Up, Down, Space, Escape, Other };

// What a key asks of the window besides the state change.
struct HdrKeyResult {
    bool RebuildSurface = false;  // the relief changed: rewrite the plane's heights
    bool Terminate = false;       // end the program
};

enum class HdrButton { Left, Right, Other };

// An illumination direction in degrees.
struct IllumDirection {
    float Azimuth = 0.0f, Zenith = 0.0f;
    bool operator==(const IllumDirection&) const = default;
};

// What the plot shows under the cursor: the viewing direction (as the plot's
// labels count the azimuth) and the reflectance towards it relative to the
// reflectance towards the zenith.
struct PlotReading {
    double ZenithDegrees = 0.0, AzimuthDegrees = 0.0;
    float Relative = 0.0f;
};

// One point of the plot's section in the plane of incidence: a viewing
// direction in that plane, its zenith signed (positive on the illumination's
// side of the zenith, the plot's +X; negative on the mirror side, -X), and
// the relative reflectance towards it as the plot shows it. HasValue is false
// where the plot has none (beyond the plot's rim, or a set without a usable
// value towards the zenith).
struct SectionPoint {
    float SignedZenithDegrees = 0.0f;
    float Relative = 0.0f;
    bool HasValue = false;
};

// What "Keep as reference" keeps of the plot shown: its grid, its section in
// the plane of incidence, the data set and the illumination it was plotted
// for. The window draws it as a wire in a second colour, and the section
// chart its section, while the plot goes on following the keys.
struct HdrReference {
    PlotGrid Plot{};
    std::vector<SectionPoint> Section;
    bool FirstSet = true;
    IllumDirection Illumination;  // the plotted one (the chosen one if none was)
    // An analytic model's description when the reference is a model's plot
    // (a fit's, or one kept by KeepModelReference); empty for a data set's.
    std::string Model;
};

// cos of the viewing zenith a point (x, y) of the plot's disc stands for.
float ViewingCosine(float x, float y);
// The name of what the plot shows, as the readout, the chart, the tables'
// notes and the caption give it (the window translates it).
const char* PlottedQuantity(bool photometerReading);

class HdrState {
public:
    static constexpr float kZenithMin = 20.0f, kZenithMax = 70.0f, kZenithStep = 2.0f;
    static constexpr float kAzimuthMin = 0.0f, kAzimuthMax = 90.0f, kAzimuthStep = 3.0f;
    // The first set covers azimuths up to this; the second is folded about 45.
    static constexpr float kFirstSetAzimuthLimit = 75.0f;
    // The view at start-up: tilted back so the plot is seen from above.
    static constexpr float kStartTiltDegrees = -70.0f;

    bool FirstSet = true;
    Relief Surface;  // ReliefAmplitude, ReliefCross, BumpAmplitude, BumpTable
    std::unique_ptr<TDatas> DataSet1, DataSet2;
    PlotGrid Plot{};
    PlotGrid Asymmetry{};
    float IllumZenith = 0.0f;
    float IllumAzimuth = 0.0f;
    float Tilt = 0.0f;
    float Spin = 0.0f;
    float LastX = 0.0f, LastY = 0.0f;
    bool Dragging = false;
    bool AutoSpin = false;
    // What the plot shows: the reflectance factor R the data sets hold (pi x
    // BRDF, 1 for a white matte plane in every direction), or, switched on,
    // R x cos of the viewing zenith, what a photometer that sees the whole
    // patch reads (a white matte plane then plots as a dome). Both relative
    // to the value towards the zenith, where the two agree. UpdatePlot and
    // ReadingAt follow it.
    bool PhotometerReading = false;

    // The azimuth the active data set is looked up with.
    float PlotAzimuth(float azimuth) const;
    // The active data set (none before start-up completed).
    const TDatas* ActiveData() const { return FirstSet ? DataSet1.get() : DataSet2.get(); }
    // The illumination whose reflectance the plot shows: the chosen one as the
    // active data set covers it (the first set ends at 75 degrees, the second
    // is folded about 45), or, where the set cannot blend the chosen one, the
    // last one it could. Nothing before the active set was ever selected.
    std::optional<IllumDirection> PlottedIllumination() const;
    // The chosen illumination (IllumAzimuth, IllumZenith).
    IllumDirection ChosenIllumination() const { return {IllumAzimuth, IllumZenith}; }
    // What the plot, drawn with this camera, shows under the cursor; nothing
    // off the plot or without data.
    std::optional<PlotReading> ReadingAt(const PlotCamera& camera, const PanelPoint& cursor) const;
    // What the plot's and the reference's heights are drawn times with this
    // camera (PlotHeightFactor): 1 but where grazing values would rise out
    // of the panel.
    float PlotHeightFactor(const PlotCamera& camera) const;
    // The camera the plot is drawn with in a panel of this size.
    PlotCamera Camera(double widthPx, double heightPx) const {
        return {widthPx, heightPx, Tilt, Spin};
    }
    // The plot's section in the plane of incidence: kSectionSamples points at
    // X = 2k/(kSectionSamples - 1) - 1 along the plot's X axis (Y = 0), every
    // fourth of them a node of the plot grid's middle row, with the value the
    // plot has there. Empty without data.
    static constexpr int kSectionSamples = 4 * (kPlotSide - 1) + 1;
    std::vector<SectionPoint> IncidenceSection() const;
    // Selects the illumination in the active set and refills both grids.
    void UpdatePlot(float azimuth, float zenith, TriangleLookup lookup = TriangleLookup::Grid);
    // Moves the chosen illumination to (azimuth, zenith) as the arrow keys
    // would, the zenith first and then the azimuth, a key's step at a time
    // and the rest in one: where the active set cannot blend a direction on
    // the way, the plot keeps the last one it could, as it does for the keys.
    void MoveIllumination(float azimuth, float zenith);
    // Plots the illumination (azimuth, zenith) whatever was plotted before,
    // as applied settings do: the active set's selection starts again from
    // the start-up illumination and moves as MoveIllumination moves it, so
    // where the set cannot blend the chosen direction the plot shows the
    // last one it could on that one way there, and the same settings always
    // give the same plot, however the keys went before.
    void SetIllumination(float azimuth, float zenith);
    // Mirror differences of Plot across its X axis (the plane of incidence).
    static void FillAsymmetry(const PlotGrid& plot, PlotGrid& asymmetry);

    // The light of the relief view in the relief's frame: the direction the
    // light comes from, 5 units long (the drawn ray), w = 0 (directional).
    std::array<float, 4> LightPosition() const;
    // One frame of the spin: a tenth of a degree while it runs.
    void AdvanceSpin();

    HdrKeyResult PressKey(HdrKey key);
    void MouseDown(HdrButton button, float x, float y);
    void MouseMove(float x, float y);
    void MouseUp(HdrButton button);

    // Start-up's data: both index files of the folder with all their samples
    // (folders the index names relative are taken inside it), collapsed to
    // the window's fixed parameters and mixed. Both sets are complete before
    // either is kept, so an error leaves the state as it was and nothing
    // half-read is ever drawn.
    void LoadDataSets(const std::string& folder);
    // Switches to the other data set and its relief (Space).
    void SwitchSet();

    // The kept reference, if any (none at first, and none after the data
    // sets are loaded afresh: a reference belongs to the sets it came from).
    std::optional<HdrReference> Reference;
    // Keeps the plot as it is now; nothing without data.
    void KeepReference();
    void ClearReference() { Reference.reset(); }

    // An analytic model shown as both data sets, in memory ("New model data
    // set"). The reference stays: a relief's or a measured set's kept plot
    // is seen over the model.
    void ShowModel(const reflectance::AnalyticModel& model);
    // The plot a model gives for the illumination shown kept as the
    // reference, named by the model; the data sets stay as they are. Over a
    // relief's set, which holds R cos(theta_v), the model is drawn as
    // R cos(theta_v) too.
    void KeepModelReference(const reflectance::AnalyticModel& model);

    // Start-up's illumination (the keys' lowest light, kZenithMax, at
    // kAzimuthMin, as HdrSettings start), chosen and plotted.
    void PlotStartIllumination();
    // Start-up values of the relief and the view (not the data sets).
    void ResetRelief();
    void ResetView();

private:
    // Selects (azimuth, zenith) in the active set, as the plot looks it up,
    // and notes it where the set could blend it.
    void Select(float azimuth, float zenith, TriangleLookup lookup = TriangleLookup::Grid);
    // The last illumination each data set selected successfully.
    std::array<std::optional<IllumDirection>, 2> selected_;
};

}  // namespace didactics
