#include "hdr/hdr_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/angles.h"
#include "hdr/model_data_set.h"

namespace didactics {

void HdrState::LoadDataSets(const std::string& folder) {
    auto first = std::make_unique<TDatas>();
    auto second = std::make_unique<TDatas>();
    const std::string base = folder.empty() ? std::string(".") : folder;
    first->DataFolder = second->DataFolder = base;
    first->LoadIndex(base + "/Inter_dat.ttxt.txt");
    second->LoadIndex(base + "/Inter_dat2.ttxt.txt");
    first->LoadSamples();
    second->LoadSamples();
    for (TDatas* data : {first.get(), second.get()}) {
        data->CollapseParameters(0.5f, 0.0f, 1.0f);
        data->MixComponents(0.3f);
    }
    DataSet1 = std::move(first);
    DataSet2 = std::move(second);
    // The remembered directions and the reference describe the sets just replaced, so they go with
    // them.
    selected_ = {};
    Reference.reset();
}

void HdrState::ShowModel(const reflectance::AnalyticModel& model) {
    // The first set ends at 75 degrees of azimuth and the second is folded
    // about 45; a model covers every direction, so both show the same.
    DataSet1 = ModelData(model);
    DataSet2 = ModelData(model);
    selected_ = {};
}

void HdrState::KeepModelReference(const reflectance::AnalyticModel& model) {
    std::unique_ptr<TDatas>& shown = FirstSet ? DataSet1 : DataSet2;
    if (!shown) return;
    // Every set holds the reflectance factor R, so the model is drawn as R too.
    std::unique_ptr<TDatas> modelData = ModelData(model);
    const auto selected = selected_;
    std::swap(shown, modelData);
    UpdatePlot(IllumAzimuth, IllumZenith);
    KeepReference();
    std::swap(shown, modelData);
    selected_ = selected;
    UpdatePlot(IllumAzimuth, IllumZenith);
    Reference->Model = reflectance::Rounded(model, 4).Description();
}

void HdrState::ResetRelief() {
    FirstSet = true;
    // The relief's own start values; the bump tile stays.
    const Relief start;
    Surface.ReliefAmplitude = start.ReliefAmplitude;
    Surface.ReliefCross = start.ReliefCross;
    Surface.BumpAmplitude = start.BumpAmplitude;
}

void HdrState::PlotStartIllumination() {
    IllumZenith = kZenithMax;
    IllumAzimuth = kAzimuthMin;
    UpdatePlot(IllumAzimuth, IllumZenith);
}

void HdrState::ResetView() {
    Tilt = kStartTiltDegrees;
    Spin = 0.0f;
}

// With the first set 80 becomes 75. With the second 60 becomes 30 and 90 becomes 0, while 45
// stays.
float HdrState::PlotAzimuth(float azimuth) const {
    if (FirstSet) return std::min(azimuth, kFirstSetAzimuthLimit);
    // The second set is taken as symmetric about the 45-degree diagonal.
    return azimuth > 45.0f ? 90.0f - azimuth : azimuth;
}

void HdrState::FillAsymmetry(const PlotGrid& plot, PlotGrid& asymmetry) {
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j) {
            asymmetry[i][j] = plot[i][j];
            // Column j mirrors column 64 - j: 0 pairs with 64, and 32 with itself, where the
            // difference is 0. The 64 is tied to a grid side of 65 and must change with it.
            asymmetry[i][j].Value = std::fabs(plot[i][j].Value - plot[i][64 - j].Value);
        }
    }
}

float ViewingCosine(float x, float y) {
    // The plot's disc is the hemisphere seen straight from above: a point at
    // radius sin(theta_v) stands for the viewing zenith theta_v.
    return std::sqrt(std::max(0.0f, 1.0f - x * x - y * y));
}

const char* PlottedQuantity(bool photometerReading) {
    return photometerReading ? "photometer reading R × cos θv (1 towards the zenith)"
                             : "reflectance factor R (1 towards the zenith)";
}

void HdrState::Select(float azimuth, float zenith, TriangleLookup lookup) {
    TDatas* data = FirstSet ? DataSet1.get() : DataSet2.get();
    if (!data) return;
    const float plotAzimuth = PlotAzimuth(azimuth);
    // A failed selection keeps the last illumination that succeeded.
    if (data->SelectSource(plotAzimuth, zenith, lookup)) {
        selected_[FirstSet ? 0 : 1] = IllumDirection{plotAzimuth, zenith};
    }
}

void HdrState::UpdatePlot(float azimuth, float zenith, TriangleLookup lookup) {
    TDatas* data = FirstSet ? DataSet1.get() : DataSet2.get();
    if (!data) return;
    Select(azimuth, zenith, lookup);
    const float plotAzimuth = PlotAzimuth(azimuth);
    data->FillPlotGrid(Plot, plotAzimuth, lookup);
    if (PhotometerReading) {
        for (auto& row : Plot) {
            for (PlotPoint& p : row) p.Value *= ViewingCosine(p.X, p.Y);
        }
    }
    FillAsymmetry(Plot, Asymmetry);
}

void HdrState::MoveIllumination(float azimuth, float zenith) {
    // Each step is selected as a key's would be; only the last is plotted,
    // which is all the steps before leave of the plot.
    const auto walk = [this](float& value, float target, float step) {
        while (value != target) {
            const float gap = target - value;
            value = std::fabs(gap) > step ? value + std::copysign(step, gap) : target;
            Select(IllumAzimuth, IllumZenith);
        }
    };
    walk(IllumZenith, zenith, kZenithStep);
    walk(IllumAzimuth, azimuth, kAzimuthStep);
    // Also where nothing moved: the set may have changed.
    UpdatePlot(IllumAzimuth, IllumZenith);
}

void HdrState::SetIllumination(float azimuth, float zenith) {
    TDatas* data = FirstSet ? DataSet1.get() : DataSet2.get();
    if (data) {
        // As the set was before it selected anything: no illumination, and
        // values that plot nothing.
        data->Current = {};
        selected_[FirstSet ? 0 : 1].reset();
    }
    IllumZenith = kZenithMax;
    IllumAzimuth = kAzimuthMin;
    Select(IllumAzimuth, IllumZenith);
    MoveIllumination(azimuth, zenith);
}

std::optional<IllumDirection> HdrState::PlottedIllumination() const {
    return selected_[FirstSet ? 0 : 1];
}

void HdrState::KeepReference() {
    if (!ActiveData()) return;
    HdrReference reference;
    // A copy, so later UpdatePlot calls do not alter what is kept.
    reference.Plot = Plot;
    reference.Section = IncidenceSection();
    reference.FirstSet = FirstSet;
    reference.Illumination = PlottedIllumination().value_or(ChosenIllumination());
    Reference = std::move(reference);
}

std::vector<SectionPoint> HdrState::IncidenceSection() const {
    const TDatas* data = ActiveData();
    if (!data) return {};
    const float azimuth = PlotAzimuth(IllumAzimuth);
    std::vector<SectionPoint> section;
    section.reserve(kSectionSamples);
    for (int k = 0; k < kSectionSamples; ++k) {
        // As the grid's nodes are placed, so that every fourth point is one.
        const float x =
            2.0f * static_cast<float>(k) / static_cast<float>(kSectionSamples - 1) - 1.0f;
        SectionPoint point;
        // The plot's radius is the sine of the viewing zenith.
        point.SignedZenithDegrees = static_cast<float>(Degrees(std::asin(static_cast<double>(x))));
        point.Relative = data->PlotValueAt(azimuth, x, 0.0f);
        // The plot grid's own mark of a point without a value.
        point.HasValue = point.Relative != 0.0f;
        if (PhotometerReading) point.Relative *= ViewingCosine(x, 0.0f);
        section.push_back(point);
    }
    return section;
}

float HdrState::PlotHeightFactor(const PlotCamera& camera) const {
    return didactics::PlotHeightFactor(camera, {&Plot, Reference ? &Reference->Plot : nullptr});
}

std::optional<PlotReading> HdrState::ReadingAt(const PlotCamera& camera,
                                               const PanelPoint& cursor) const {
    const TDatas* data = ActiveData();
    if (!data) return std::nullopt;
    // The surface as drawn, lowered where it would leave the panel.
    const float factor = PlotHeightFactor(camera);
    const std::optional<PlotFramePoint> hit =
        factor == 1.0f ? PickPlotSurface(camera, Plot, cursor)
                       : PickPlotSurface(camera, ScaledPlotHeights(Plot, factor), cursor);
    if (!hit) return std::nullopt;
    const PlotDirection direction = DirectionOfPlotPoint(hit->X, hit->Y);
    PlotReading reading;
    reading.ZenithDegrees = direction.ZenithDegrees;
    reading.AzimuthDegrees = direction.AzimuthDegrees;
    reading.Relative = data->PlotValueAt(PlotAzimuth(IllumAzimuth), static_cast<float>(hit->X),
                                         static_cast<float>(hit->Y));
    if (PhotometerReading) {
        reading.Relative *= ViewingCosine(static_cast<float>(hit->X), static_cast<float>(hit->Y));
    }
    return reading;
}

// Azimuth 0 and zenith 70 give about (0, -4.70, 1.71); azimuth 90 turns that to (-4.70, 0, 1.71).
// The chosen illumination is used, not the plotted one, so the relief's light keeps moving where
// PlotAzimuth limits or folds the azimuth.
std::array<float, 4> HdrState::LightPosition() const {
    const double phi = Radians(IllumAzimuth), theta = Radians(IllumZenith);
    return {static_cast<float>(-5.0 * std::sin(phi) * std::sin(theta)),
            static_cast<float>(-5.0 * std::cos(phi) * std::sin(theta)),
            static_cast<float>(5.0 * std::cos(theta)), 0.0f};
}

void HdrState::AdvanceSpin() {
    if (AutoSpin) Spin += 0.1f;
}

// A key pressed at the end of its range leaves changed false, so the grids are not refilled for
// nothing. Space refills the plot here but leaves the relief's heights to the window through
// RebuildSurface; Escape too is only reported.
HdrKeyResult HdrState::PressKey(HdrKey key) {
    HdrKeyResult result;
    bool changed = false;
    switch (key) {
        case HdrKey::Left:
            if (IllumAzimuth > kAzimuthMin) IllumAzimuth -= kAzimuthStep, changed = true;
            break;
        case HdrKey::Right:
            if (IllumAzimuth < kAzimuthMax) IllumAzimuth += kAzimuthStep, changed = true;
            break;
        case HdrKey::Up:  // the light climbs
            if (IllumZenith > kZenithMin) IllumZenith -= kZenithStep, changed = true;
            break;
        case HdrKey::Down:
            if (IllumZenith < kZenithMax) IllumZenith += kZenithStep, changed = true;
            break;
        case HdrKey::Space:
            SwitchSet();
            result.RebuildSurface = true;
            changed = true;
            break;
        case HdrKey::Escape:
            result.Terminate = true;
            break;
        case HdrKey::Other:
            break;
    }
    if (changed) UpdatePlot(IllumAzimuth, IllumZenith);
    return result;
}

void HdrState::SwitchSet() {
    FirstSet = !FirstSet;
    Surface.ReliefCross = 1.0f - Surface.ReliefCross;
}

// The right button toggles on the press, so letting it go does not stop the spin.
void HdrState::MouseDown(HdrButton button, float x, float y) {
    if (button == HdrButton::Right) {
        AutoSpin = !AutoSpin;
    } else if (button == HdrButton::Left) {
        Dragging = true;
        LastX = x;
        LastY = y;
    }
}

void HdrState::MouseMove(float x, float y) {
    if (!Dragging) return;
    // Half a degree per pixel, without limits.
    Spin += (x - LastX) / 2.0f;
    Tilt += (y - LastY) / 2.0f;
    // Moving the start point along makes each event add only its own distance: 40 pixels to the
    // right turn the view by 20 degrees, in one event or in ten.
    LastX = x;
    LastY = y;
}

void HdrState::MouseUp(HdrButton button) {
    if (button == HdrButton::Left) Dragging = false;
}

}  // namespace didactics
