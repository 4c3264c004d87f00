// Analytic models beside the HDR window's data sets: a model sampled onto a
// data set's directions, and a data set's values as samples a model is
// fitted to.
//
// A model data set holds the model's reflectance factor R = pi x BRDF for the
// 74 illumination x 297 viewing directions, the same value in the three
// components, as an import does (hdr/measured_import.h), so it is written,
// opened and compared the same way. Directions at or below the horizon (the
// mesh reaches 5 degrees below it) take the value of the same azimuth at
// kModelLowestElevation degrees above it, where every model stays finite.
//
// Which quantity a data set holds: imports and model sets the reflectance
// factor R; the relief's example sets the photometer reading R cos(theta_v)
// (hdr/reflectance_generator.h), told by their title, which does not start
// with "Measured:" or "Model:". The samples for a fit are always R.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hdr/measured_import.h"
#include "hdr/relief.h"
#include "reflectance/analytic_models.h"
#include "reflectance/model_fit.h"

namespace didactics {

class TDatas;

constexpr double kModelLowestElevation = 0.5;  // degrees above the horizon

// The title's first word of a model data set.
inline constexpr char kModelTitlePrefix[] = "Model: ";

// The model sampled onto the data set's directions, titled with its
// description.
MeasuredDataSet SampleModelDataSet(const reflectance::AnalyticModel& model);
// The same values into an existing block ([c][s][v], TDatas::kBlockValues),
// for redrawing while a parameter moves.
// With photometer, R cos(theta_v) instead, as the relief's sets hold it (a
// model drawn over one of them).
void FillModelBlock(const reflectance::AnalyticModel& model, float* block, bool photometer = false);

// A data set in memory holding the model, reduced and mixed as a loaded one
// is, ready to plot; UpdateModelData refreshes it after a parameter moved.
std::unique_ptr<TDatas> ModelData(const reflectance::AnalyticModel& model, bool photometer = false);
void UpdateModelData(TDatas& data, const reflectance::AnalyticModel& model);

// The pairs of a loaded data set's mixed values (TDatas::Mixed) above the
// horizon as reflectance factors, for a fit (every set holds R).
std::vector<reflectance::ReflectanceSample> DataSetSamples(const TDatas& data);

// A relief's slope statistics, and the roughness microfacet theory predicts
// from them. The heights are sampled on 256 x 256 points over two ridge
// periods in x and y, the gradient taken by central differences at that
// spacing (1/128 of a period: the bumps' rims are steep, so a finer spacing
// finds larger slopes).
struct ReliefSlopes {
    double Sdq = 0.0;          // RMS gradient sqrt(<zx^2 + zy^2>)
    double SlopeX = 0.0;       // RMS slope along x (across the ridges), RDq
    double SlopeY = 0.0;       // RMS slope along y
    double TiltDegrees = 0.0;  // RMS tilt of the normal, sqrt(<atan^2 |grad z|>)
    // The predictions: Beckmann's m is the RMS slope (Sdq); GGX's alpha is
    // taken equal to it (the two laws agree for small slopes; GGX's slopes
    // have no finite RMS to match); Oren-Nayar's sigma, the spread of the
    // facets' tilt, is the RMS tilt.
    double BeckmannM = 0.0, GgxAlpha = 0.0, OrenNayarSigmaDegrees = 0.0;
};
ReliefSlopes SlopesOf(const Relief& relief);

// What a fit tells: "Oren-Nayar (1994): albedo 0.71, sigma 24.3 degrees;
// weighted RMS residual 0.0123 (start 0.0456), 12 iterations, 14000 pairs".
std::string FitReport(const reflectance::FitResult& fit);

}  // namespace didactics
