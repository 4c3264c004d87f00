#include "hdr/model_data_set.h"

#include <charconv>
#include <cmath>

#include "common/angles.h"
#include "hdr/directivity_data.h"

namespace didactics {

namespace {

using reflectance::Direction;

constexpr int kSources = TDatas::kSources;
constexpr int kViews = TDatas::kCrossings;

// The data set's view directions, lifted above the horizon where they lie
// at or below it; the illuminations are some of them.
struct ModelDirections {
    std::array<Direction, kViews> Views;
    std::array<Direction, kViews> Lifted;
    std::array<int, kSources> Sources{};
    ModelDirections() {
        const TDatas mesh;
        const double highest = Radians(90.0 - kModelLowestElevation);
        for (int v = 0; v < kViews; ++v) {
            const SphereDirection& d = mesh.Sphere->Directions[v];
            Views[v] = reflectance::DirectionOf(d.Azimuth, d.Zenith);
            Lifted[v] = reflectance::DirectionOf(d.Azimuth, std::min<double>(d.Zenith, highest));
        }
        Sources = mesh.SourcePoints;
    }
    static const ModelDirections& Get() {
        static const ModelDirections directions;
        return directions;
    }
};

// Four significant digits with a point, whatever the locale.
std::string FourDigits(double value) {
    char buffer[32];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 4);
    return std::string(buffer, end.ptr);
}

std::string ModelTitle(const reflectance::AnalyticModel& model) {
    return kModelTitlePrefix + model.Description() + ", reflectance factor pi x BRDF";
}

}  // namespace

void FillModelBlock(const reflectance::AnalyticModel& model, float* block, bool photometer) {
    const ModelDirections& grid = ModelDirections::Get();
    constexpr size_t kPlane = size_t{kSources} * kViews;
    for (int s = 0; s < kSources; ++s) {
        const Direction& l = grid.Lifted[grid.Sources[s]];
        for (int v = 0; v < kViews; ++v) {
            const Direction& view = grid.Lifted[v];
            const double r = model.Reflectance(l, view);
            const float value = static_cast<float>(photometer ? r * view.z : r);
            const size_t e = static_cast<size_t>(s) * kViews + v;
            for (int c = 0; c < 3; ++c) block[c * kPlane + e] = value;
        }
    }
}

MeasuredDataSet SampleModelDataSet(const reflectance::AnalyticModel& model) {
    MeasuredDataSet out;
    out.Block.resize(TDatas::kBlockValues);
    FillModelBlock(model, out.Block.data());
    out.Title = ModelTitle(model);
    return out;
}

std::unique_ptr<TDatas> ModelData(const reflectance::AnalyticModel& model, bool photometer) {
    auto data = std::make_unique<TDatas>();
    data->Count1 = data->Count2 = data->Count3 = 1;
    data->Folders = {"model"};
    data->Samples.resize(TDatas::kBlockValues);
    UpdateModelData(*data, model);
    if (photometer) {
        // As the relief's own sets: the photometer's reading, no model title.
        FillModelBlock(model, data->Samples.data(), true);
        data->Title.clear();
        data->CollapseParameters(0.5f, 0.0f, 1.0f);
        data->MixComponents(0.3f);
    }
    return data;
}

void UpdateModelData(TDatas& data, const reflectance::AnalyticModel& model) {
    FillModelBlock(model, data.Samples.data());
    data.Title = ModelTitle(model);
    // The window's parameters, as a loaded set is collapsed and mixed (the
    // three components are alike).
    data.CollapseParameters(0.5f, 0.0f, 1.0f);
    data.MixComponents(0.3f);
}

std::vector<reflectance::ReflectanceSample> DataSetSamples(const TDatas& data) {
    const ModelDirections& grid = ModelDirections::Get();
    std::vector<reflectance::ReflectanceSample> samples;
    samples.reserve(size_t{kSources} * kViews);
    for (int s = 0; s < kSources; ++s) {
        const Direction& l = grid.Views[grid.Sources[s]];
        if (!(l.z > 0.0)) continue;
        for (int v = 0; v < kViews; ++v) {
            const Direction& view = grid.Views[v];
            if (!(view.z > 0.0)) continue;
            samples.push_back({l, view, data.Mixed[static_cast<size_t>(s) * kViews + v]});
        }
    }
    return samples;
}

ReliefSlopes SlopesOf(const Relief& relief) {
    constexpr int n = 256;
    const double side = 2.0 * Relief::kPeriod;
    const double d = side / n;
    double gx2 = 0.0, gy2 = 0.0, tilt2 = 0.0;
    const auto z = [&](double x, double y) {
        return static_cast<double>(
            relief.SurfaceHeight(static_cast<float>(x), static_cast<float>(y)));
    };
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const double x = -Relief::kPeriod + (i + 0.5) * d;
            const double y = -Relief::kPeriod + (j + 0.5) * d;
            const double gx = (z(x + d, y) - z(x - d, y)) / (2.0 * d);
            const double gy = (z(x, y + d) - z(x, y - d)) / (2.0 * d);
            gx2 += gx * gx;
            gy2 += gy * gy;
            const double tilt = std::atan(std::sqrt(gx * gx + gy * gy));
            tilt2 += tilt * tilt;
        }
    }
    const double count = static_cast<double>(n) * n;
    ReliefSlopes out;
    out.SlopeX = std::sqrt(gx2 / count);
    out.SlopeY = std::sqrt(gy2 / count);
    out.Sdq = std::sqrt((gx2 + gy2) / count);
    out.TiltDegrees = Degrees(std::sqrt(tilt2 / count));
    out.BeckmannM = out.Sdq;
    out.GgxAlpha = out.Sdq;
    out.OrenNayarSigmaDegrees = out.TiltDegrees;
    return out;
}

std::string FitReport(const reflectance::FitResult& fit) {
    std::string text = reflectance::Rounded(fit.Model, 4).Description();
    text += "; weighted RMS residual ";
    text += FourDigits(fit.Residual);
    text += " (start ";
    text += FourDigits(fit.StartResidual);
    text += "), ";
    text += std::to_string(fit.Iterations);
    text += " iterations, ";
    text += std::to_string(fit.Samples);
    text += " pairs";
    if (!fit.Converged) text = "The fit did not converge (" + fit.Problem + "): " + text;
    return text;
}

}  // namespace didactics
