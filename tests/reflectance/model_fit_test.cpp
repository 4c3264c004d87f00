#include "reflectance/model_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "common/angles.h"

namespace didactics::reflectance {
namespace {

// Illuminations every 10 degrees of zenith in one plane, views every 5
// degrees of zenith and 15 of azimuth: about as many pairs as a data set.
std::vector<ReflectanceSample> SampleModel(const AnalyticModel& model) {
    std::vector<ReflectanceSample> samples;
    for (int li = 0; li <= 8; ++li) {
        const Direction l = DirectionOf(0.0, Radians(10.0 * li));
        for (int vi = 0; vi <= 17; ++vi) {
            for (int vj = 0; vj < 24; ++vj) {
                const Direction v = DirectionOf(Radians(15.0 * vj), Radians(5.0 * vi));
                samples.push_back({l, v, model.Reflectance(l, v)});
            }
        }
    }
    return samples;
}

// Data made from a model is fitted back to its parameters from a start 30 %
// off every one of them.
TEST(ModelFit, RecoversKnownParametersFromAStartThirtyPercentOff) {
    struct Case {
        ModelKind Kind;
        std::vector<double> Truth;
        size_t Checked;  // the parameter the check is about
    };
    const Case cases[] = {
        {ModelKind::Lambert, {0.6}, 0},
        {ModelKind::OrenNayar, {0.7, 25.0}, 1},
        {ModelKind::OrenNayarQualitative, {0.5, 35.0}, 1},
        {ModelKind::CookTorranceGgx, {0.2, 0.5, 0.25}, 2},
        {ModelKind::CookTorranceBeckmann, {0.3, 0.3, 0.2}, 2},
        {ModelKind::Ward, {0.4, 0.1, 0.15}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(InfoOf(c.Kind).Name);
        const AnalyticModel truth(c.Kind, c.Truth);
        std::vector<double> off = c.Truth;
        for (size_t i = 0; i < off.size(); ++i) off[i] *= i % 2 ? 1.3 : 0.7;
        const FitResult fit = FitModel(SampleModel(truth), AnalyticModel(c.Kind, off));
        ASSERT_TRUE(fit.Converged) << fit.Problem;
        EXPECT_GT(fit.StartResidual, 0.01);
        EXPECT_LT(fit.Residual, 1e-6);
        for (size_t i = 0; i < c.Truth.size(); ++i) {
            EXPECT_NEAR(fit.Model.Value(i), c.Truth[i], 0.01 * c.Truth[i]) << i;
        }
        EXPECT_NEAR(fit.Model.Value(c.Checked), c.Truth[c.Checked], 1e-4 * c.Truth[c.Checked]);
    }
}

// A parameter held fixed stays where it started; the others fit around it.
TEST(ModelFit, KeepsFixedParametersAtTheirStart) {
    const AnalyticModel truth(ModelKind::OrenNayar, std::vector{0.7, 25.0});
    FitOptions options;
    options.Fixed[1] = true;
    const FitResult fixed = FitModel(
        SampleModel(truth), AnalyticModel(ModelKind::OrenNayar, std::vector{0.5, 25.0}), options);
    ASSERT_TRUE(fixed.Converged) << fixed.Problem;
    EXPECT_EQ(fixed.Model.Value(1), 25.0);
    EXPECT_NEAR(fixed.Model.Value(0), 0.7, 1e-4);
    options.Fixed[0] = true;
    const FitResult none = FitModel(SampleModel(truth), truth, options);
    EXPECT_FALSE(none.Converged);
    EXPECT_EQ(none.Problem, "no parameter left free to fit");
}

// A fit that cannot get there says so and hands back the start.
TEST(ModelFit, ThatDoesNotConvergeSaysSoAndKeepsTheStart) {
    const AnalyticModel truth(ModelKind::CookTorranceGgx, std::vector{0.2, 0.5, 0.25});
    const AnalyticModel start(ModelKind::CookTorranceGgx, std::vector{0.5, 0.1, 0.8});
    FitOptions options;
    options.MaxIterations = 1;
    const FitResult fit = FitModel(SampleModel(truth), start, options);
    EXPECT_FALSE(fit.Converged);
    EXPECT_EQ(fit.Problem, "no convergence in 1 iterations");
    EXPECT_EQ(fit.Model.Text(), start.Text());
    EXPECT_EQ(fit.Residual, fit.StartResidual);
}

// The residual weighs each pair by the cosines of its two directions:
// a model off by 0.1 at one pair and exact elsewhere.
TEST(ModelFit, ResidualIsCosineWeighted) {
    const AnalyticModel lambert(ModelKind::Lambert, std::vector{0.5});
    const Direction zenith = DirectionOf(0, 0), slant = DirectionOf(0, Radians(60.0));
    const std::vector<ReflectanceSample> samples = {
        {zenith, zenith, 0.6}, {zenith, slant, 0.5}, {slant, DirectionOf(0, Radians(100.0)), 9.0}};
    // Weights 1 and 0.5; the pair below the horizon is left out.
    EXPECT_NEAR(WeightedResidual(lambert, samples), std::sqrt(0.01 / 1.5), 1e-15);
    EXPECT_THROW(FitModel(std::span(samples).subspan(2), lambert), Error);
}

}  // namespace
}  // namespace didactics::reflectance
