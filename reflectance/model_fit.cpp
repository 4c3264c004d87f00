#include "reflectance/model_fit.h"

#include <gsl/gsl_blas.h>
#include <gsl/gsl_errno.h>
#include <gsl/gsl_multifit_nlinear.h>
#include <gsl/gsl_vector.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "common/errors.h"

namespace didactics::reflectance {

namespace {

struct WeightedSample {
    Direction Light, View;
    double Value = 0.0;
    double Root = 0.0;  // sqrt of the weight
};

// The part of a parameter's range kept clear of its ends at the start, so
// the solver's unbounded coordinate is finite.
constexpr double kEdge = 1e-6;

struct Problem {
    ModelKind Kind;
    std::span<const ModelParameter> Parameters;
    std::vector<WeightedSample> Samples;
    std::vector<double> Start;  // every parameter's start (the fixed ones stay there)
    std::vector<size_t> Free;   // the parameters the solver moves, in order

    double FromFree(size_t i, double u) const {
        const FieldSpec& field = Parameters[i].Field;
        const double t = 1.0 / (1.0 + std::exp(-u));
        return std::clamp(field.Min + (field.Max - field.Min) * t, field.Min, field.Max);
    }
    double ToFree(size_t i, double p) const {
        const FieldSpec& field = Parameters[i].Field;
        const double t = std::clamp((p - field.Min) / (field.Max - field.Min), kEdge, 1.0 - kEdge);
        return std::log(t / (1.0 - t));
    }
    AnalyticModel ModelAt(const gsl_vector* u) const {
        std::vector<double> values = Start;
        for (size_t k = 0; k < Free.size(); ++k) {
            values[Free[k]] = FromFree(Free[k], gsl_vector_get(u, k));
        }
        return AnalyticModel(Kind, values);
    }
};

int Residuals(const gsl_vector* u, void* data, gsl_vector* f) {
    const Problem& problem = *static_cast<const Problem*>(data);
    const AnalyticModel model = problem.ModelAt(u);
    for (size_t k = 0; k < problem.Samples.size(); ++k) {
        const WeightedSample& s = problem.Samples[k];
        const double r = s.Root * (model.Reflectance(s.Light, s.View) - s.Value);
        if (!std::isfinite(r)) return GSL_EDOM;
        gsl_vector_set(f, k, r);
    }
    return GSL_SUCCESS;
}

struct WorkspaceFree {
    void operator()(gsl_multifit_nlinear_workspace* w) const { gsl_multifit_nlinear_free(w); }
};

}  // namespace

double WeightedResidual(const AnalyticModel& model, std::span<const ReflectanceSample> samples) {
    double sum = 0.0, weights = 0.0;
    for (const ReflectanceSample& s : samples) {
        if (!(s.Light.z > 0.0) || !(s.View.z > 0.0)) continue;
        const double w = s.Light.z * s.View.z;
        const double d = model.Reflectance(s.Light, s.View) - s.Value;
        sum += w * d * d;
        weights += w;
    }
    return weights > 0.0 ? std::sqrt(sum / weights) : 0.0;
}

FitResult FitModel(std::span<const ReflectanceSample> samples, const AnalyticModel& start,
                   const FitOptions& options) {
    Problem problem{start.Kind(), start.Info().Parameters, {}};
    for (const ReflectanceSample& s : samples) {
        if (!(s.Light.z > 0.0) || !(s.View.z > 0.0)) continue;
        if (!std::isfinite(s.Value)) throw Error("The data set holds a value that is not a number");
        const double w = s.Light.z * s.View.z;
        problem.Samples.push_back({s.Light, s.View, s.Value, std::sqrt(w)});
    }
    const size_t n = problem.Samples.size();
    problem.Start.assign(start.Values().begin(), start.Values().end());
    for (size_t i = 0; i < problem.Parameters.size(); ++i) {
        if (!options.Fixed[i]) problem.Free.push_back(i);
    }
    const size_t p = problem.Free.size();
    if (n == 0) throw Error("No illumination and viewing directions above the horizon to fit");

    FitResult result;
    result.Model = start;
    result.Samples = static_cast<int>(n);
    result.StartResidual = WeightedResidual(start, samples);
    result.Residual = result.StartResidual;
    if (p == 0) {
        result.Problem = "no parameter left free to fit";
        return result;
    }
    if (n < p) {
        result.Problem = "too few directions for " + std::to_string(p) + " parameters";
        return result;
    }

    // Errors come back as status values; GSL's own handler would abort.
    gsl_set_error_handler_off();
    gsl_multifit_nlinear_parameters parameters = gsl_multifit_nlinear_default_parameters();
    parameters.trs = gsl_multifit_nlinear_trs_lm;
    std::unique_ptr<gsl_multifit_nlinear_workspace, WorkspaceFree> workspace(
        gsl_multifit_nlinear_alloc(gsl_multifit_nlinear_trust, &parameters, n, p));
    if (!workspace) throw Error("Not enough memory for the fit");

    gsl_multifit_nlinear_fdf fdf{};
    fdf.f = Residuals;
    fdf.df = nullptr;  // forward differences
    fdf.fvv = nullptr;
    fdf.n = n;
    fdf.p = p;
    fdf.params = &problem;

    std::unique_ptr<gsl_vector, decltype(&gsl_vector_free)> u(gsl_vector_alloc(p), gsl_vector_free);
    for (size_t k = 0; k < p; ++k) {
        gsl_vector_set(u.get(), k, problem.ToFree(problem.Free[k], start.Value(problem.Free[k])));
    }

    int status = gsl_multifit_nlinear_init(u.get(), &fdf, workspace.get());
    int info = 0;
    if (status == GSL_SUCCESS) {
        status = gsl_multifit_nlinear_driver(
            static_cast<size_t>(std::max(1, options.MaxIterations)), options.StepTolerance,
            options.GradientTolerance, 0.0, nullptr, nullptr, &info, workspace.get());
    }
    result.Iterations = static_cast<int>(gsl_multifit_nlinear_niter(workspace.get()));
    const AnalyticModel fitted = problem.ModelAt(gsl_multifit_nlinear_position(workspace.get()));
    const double residual = WeightedResidual(fitted, samples);
    // No further progress is a minimum reached to the last bits as long as it
    // is no worse than the start.
    const bool settled = status == GSL_ENOPROG && residual <= result.StartResidual;
    if ((status == GSL_SUCCESS || settled) && std::isfinite(residual)) {
        result.Converged = true;
        result.Model = fitted;
        result.Residual = residual;
    } else if (status == GSL_EMAXITER) {
        result.Problem = "no convergence in " + std::to_string(result.Iterations) + " iterations";
    } else {
        result.Problem = std::string("the solver stopped: ") + gsl_strerror(status);
    }
    return result;
}

}  // namespace didactics::reflectance
