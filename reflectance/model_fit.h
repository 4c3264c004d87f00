// Fitting an analytic model to a reflectance data set.
//
// The model's parameters are found by non-linear least squares (GSL's
// gsl_multifit_nlinear, Levenberg-Marquardt in a trust region, the Jacobian
// by forward differences): the sum over the data's illumination and viewing
// pairs above the horizon of w (R_model - R_data)^2 with the weight
// w = cos(theta_i) cos(theta_r), the measure of both hemispheres as light
// falls on the surface and leaves it. Grazing pairs, where a data set is least
// sure and a model most extreme, weigh little. Each parameter stays inside its
// range: the solver moves an unbounded u with
// p = min + (max - min) / (1 + exp(-u)).
//
// The residual reported is the weighted RMS of R_model - R_data,
// sqrt(sum w d^2 / sum w), in units of the reflectance factor.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "reflectance/analytic_models.h"

namespace didactics::reflectance {

struct ReflectanceSample {
    Direction Light, View;
    double Value = 0.0;  // R = pi x BRDF
};

struct FitOptions {
    int MaxIterations = 200;
    double StepTolerance = 1e-10;
    double GradientTolerance = 1e-12;
    // Parameters kept at their start value (a prediction's roughness, say).
    std::array<bool, kMaxModelParameters> Fixed{};
};

struct FitResult {
    // The fitted model; the start when the fit did not converge.
    AnalyticModel Model{ModelKind::Lambert};
    bool Converged = false;
    // Why not, when it did not ("no convergence in 200 iterations").
    std::string Problem;
    int Iterations = 0;
    double StartResidual = 0.0;  // the start's weighted RMS residual
    double Residual = 0.0;       // the fitted model's (the start's when not converged)
    int Samples = 0;             // pairs above the horizon that were fitted
};

// The weighted RMS of model - data over the samples above the horizon.
double WeightedResidual(const AnalyticModel& model, std::span<const ReflectanceSample> samples);

// Fits every parameter of start's model, from start's values. Raises
// didactics::Error when no sample lies above the horizon or a value is not
// finite; a fit that does not converge is told in the result.
FitResult FitModel(std::span<const ReflectanceSample> samples, const AnalyticModel& start,
                   const FitOptions& options = {});

}  // namespace didactics::reflectance
