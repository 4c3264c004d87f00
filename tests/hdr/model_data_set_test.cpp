// Analytic models as HDR data sets: sampled onto the data set's directions,
// written and read back as the window reads them, and fitted back; a fit to
// the relief's own matte reflectance.
#include "hdr/model_data_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>

#include "common/angles.h"
#include "hdr/directivity_data.h"
#include "hdr/reflectance_generator.h"
#include "tests/support/file_faults.h"

using namespace didactics;
using reflectance::AnalyticModel;
using reflectance::ModelKind;

namespace {

// The data set as the window loads it from its folder.
TDatas Loaded(const std::string& folder) {
    TDatas data;
    data.DataFolder = folder;
    data.LoadIndex(folder + "/Inter_dat.ttxt.txt");
    data.LoadSamples();
    data.CollapseParameters(0.5f, 0.0f, 1.0f);
    data.MixComponents(0.3f);
    return data;
}

TEST(ModelDataSet, HoldsTheModelsReflectanceFactorTowardsEveryDirection) {
    const AnalyticModel model(ModelKind::OrenNayar, std::vector{0.6, 30.0});
    const MeasuredDataSet set = SampleModelDataSet(model);
    EXPECT_EQ(set.Title,
              "Model: Oren-Nayar (1994): albedo 0.6, sigma 30 degrees, reflectance factor pi x "
              "BRDF");
    ASSERT_EQ(set.Block.size(), TDatas::kBlockValues);
    const TDatas mesh;
    constexpr size_t kPlane = size_t{TDatas::kSources} * TDatas::kCrossings;
    for (int s = 0; s < TDatas::kSources; s += 7) {
        const SphereDirection& l = mesh.Sphere->Directions[mesh.SourcePoints[s]];
        for (int v = 0; v < TDatas::kCrossings; v += 5) {
            const SphereDirection& d = mesh.Sphere->Directions[v];
            if (d.Zenith >= Radians(89.5) || l.Zenith >= Radians(89.5)) continue;
            const float expected = static_cast<float>(
                model.Reflectance(reflectance::DirectionOf(l.Azimuth, l.Zenith),
                                  reflectance::DirectionOf(d.Azimuth, d.Zenith)));
            const size_t e = static_cast<size_t>(s) * TDatas::kCrossings + v;
            for (int c = 0; c < 3; ++c) ASSERT_EQ(set.Block[c * kPlane + e], expected);
        }
    }
    // Below the horizon every value stays finite, even for Ward's lobe.
    const MeasuredDataSet ward = SampleModelDataSet(AnalyticModel(ModelKind::Ward));
    EXPECT_TRUE(std::all_of(ward.Block.begin(), ward.Block.end(),
                            [](float x) { return std::isfinite(x) && x >= 0.0f; }));
}

// Written as an import is, opened as the window opens it, and fitted back
// from 30 % off to the parameters it was made with.
TEST(ModelDataSet, WrittenOpenedAndFittedBack) {
    const test_support::ScratchFolder scratch("model_data_set_test");
    ASSERT_FALSE(scratch.Path().empty());
    struct Case {
        ModelKind Kind;
        std::vector<double> Truth;
    };
    const Case cases[] = {{ModelKind::Lambert, {0.6}},
                          {ModelKind::OrenNayar, {0.7, 25.0}},
                          {ModelKind::CookTorranceGgx, {0.2, 0.5, 0.25}}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(reflectance::InfoOf(c.Kind).Name);
        const std::string folder = (scratch.Path() / std::to_string(n++)).string();
        WriteMeasuredDataSet(SampleModelDataSet(AnalyticModel(c.Kind, c.Truth)), folder);
        const TDatas data = Loaded(folder);
        std::vector<double> off = c.Truth;
        for (size_t i = 0; i < off.size(); ++i) off[i] *= i % 2 ? 1.3 : 0.7;
        const reflectance::FitResult fit =
            reflectance::FitModel(DataSetSamples(data), AnalyticModel(c.Kind, off));
        ASSERT_TRUE(fit.Converged) << fit.Problem;
        // The values went through floats.
        EXPECT_LT(fit.Residual, 1e-5);
        for (size_t i = 0; i < c.Truth.size(); ++i) {
            EXPECT_NEAR(fit.Model.Value(i), c.Truth[i], 0.01 * c.Truth[i]) << i;
        }
    }
}

// The relief with its gloss switched off reflects as rough matte facets do:
// brighter towards the light. Oren-Nayar fitted to it finds a clear slope
// deviation (about 17 degrees) and comes much closer than Lambert.
TEST(ModelDataSet, FitToTheMatteReliefReportsItsSigma) {
    // The crossed relief of the smaller amplitude without its bumps, whose
    // darkening at every angle no facet model of one albedo follows.
    const Relief relief = examples::ExampleRelief(0.5f, 1.0f, 0.0f);
    examples::Wavebands matte = examples::kWavebands;
    for (examples::Waveband& band : matte) band.Specular = 0.0;
    const std::vector<std::vector<float>> blocks =
        examples::ComputeBlocks(relief, 16, 2, std::vector{20}, matte);
    TDatas data;
    data.Title = "Ridged relief";
    data.Reduced = blocks[0];
    data.MixComponents(0.5f);  // the green waveband, albedo 0.45
    const std::vector<reflectance::ReflectanceSample> samples = DataSetSamples(data);
    const reflectance::FitResult lambert =
        reflectance::FitModel(samples, AnalyticModel(ModelKind::Lambert));
    const reflectance::FitResult orenNayar =
        reflectance::FitModel(samples, AnalyticModel(ModelKind::OrenNayar));
    ASSERT_TRUE(orenNayar.Converged) << orenNayar.Problem;
    EXPECT_GT(orenNayar.Model.Value(1), 5.0);
    EXPECT_LT(orenNayar.Model.Value(1), 60.0);
    EXPECT_LT(orenNayar.Residual, 0.5 * lambert.Residual);
    EXPECT_NE(FitReport(orenNayar).find("sigma "), std::string::npos);
}

}  // namespace

namespace {

// Slopes of reliefs whose statistics are known: flat has none; ridges only
// slope across them.
TEST(ReliefSlopes, PredictRoughnessFromTheReliefsSlopes) {
    const ReliefSlopes flat = SlopesOf(examples::ExampleRelief(0.0f, 0.0f, 0.0f));
    EXPECT_NEAR(flat.Sdq, 0.0, 1e-6);
    EXPECT_NEAR(flat.OrenNayarSigmaDegrees, 0.0, 1e-4);
    const ReliefSlopes ridged = SlopesOf(examples::ExampleRelief(1.0f, 0.0f, 0.0f));
    EXPECT_GT(ridged.SlopeX, 0.1);
    EXPECT_NEAR(ridged.SlopeY, 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(ridged.BeckmannM, ridged.Sdq);
    EXPECT_DOUBLE_EQ(ridged.GgxAlpha, ridged.Sdq);
    EXPECT_NEAR(ridged.Sdq, std::hypot(ridged.SlopeX, ridged.SlopeY), 1e-12);
    // The tilt's RMS is below the slope's (atan t < t) and above zero.
    EXPECT_LT(Radians(ridged.TiltDegrees), ridged.Sdq);
    EXPECT_GT(ridged.TiltDegrees, 1.0);
    // Crossing the ridges and adding bumps only steepens it.
    const ReliefSlopes rough = SlopesOf(examples::ExampleRelief(1.0f, 1.0f, 0.25f));
    EXPECT_GT(rough.Sdq, ridged.Sdq);
    for (const auto& [name, relief] :
         {std::pair{"ridged", examples::ExampleRelief(1.0f, 0.0f, 0.25f)},
          std::pair{"crossed", examples::ExampleRelief(1.0f, 1.0f, 0.25f)},
          std::pair{"matte crossed 0.5", examples::ExampleRelief(0.5f, 1.0f, 0.0f)}}) {
        const ReliefSlopes s = SlopesOf(relief);
        std::printf(
            "%s relief: Sdq %.4f, RDq x %.4f y %.4f, RMS tilt %.2f deg -> Beckmann m %.4f, "
            "GGX alpha %.4f, Oren-Nayar sigma %.2f deg\n",
            name, s.Sdq, s.SlopeX, s.SlopeY, s.TiltDegrees, s.BeckmannM, s.GgxAlpha,
            s.OrenNayarSigmaDegrees);
    }
}

}  // namespace
