// Data sets written as MERL BRDF files: a round trip import -> export ->
// import keeps the values within the import's own resampling error; a
// model's set exported holds the model at the cells' centres.
#include "hdr/merl_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>

#include "common/angles.h"
#include "hdr/directivity_data.h"
#include "hdr/measured_import.h"
#include "hdr/model_data_set.h"
#include "tests/hdr/analytic_merl.h"
#include "tests/support/file_faults.h"

using namespace didactics;
using reflectance::AnalyticModel;
using reflectance::ModelKind;

namespace {

constexpr double kPi = std::numbers::pi;

// The set as the window holds it after loading.
TDatas AsLoaded(const MeasuredDataSet& set) {
    TDatas data;
    data.Title = set.Title;
    data.Reduced = set.Block;
    data.MixComponents(0.3f);
    return data;
}

reflectance::Direction ToDirection(const UnitVector& d) {
    return {d.x, d.y, d.z};
}

// A grey Phong lobe on a Lambertian base: R = 0.3 + 0.5 (m + 2)/2 (r.v)^m.
constexpr double kExponent = 10.0;
AnalyticModel Phong() {
    return AnalyticModel(ModelKind::Phong, std::vector{0.3, 0.5, kExponent});
}

analytic_merl::Rgb Brdf(const AnalyticModel& model, const UnitVector& l, const UnitVector& v) {
    const double f = model.Reflectance(ToDirection(l), ToDirection(v)) / kPi;
    return {f, f, f};
}

// The lobe's steepest slope of R over the angle from the mirror direction.
double PhongSlope() {
    const double alpha = std::atan(1.0 / std::sqrt(kExponent - 1.0));
    return 0.5 * (kExponent + 2) / 2 * kExponent * std::sin(alpha) *
           std::pow(std::cos(alpha), kExponent - 1);
}

MeasuredDataSet ImportModel(const AnalyticModel& model, const std::filesystem::path& file) {
    analytic_merl::Write(
        [&](const UnitVector& l, const UnitVector& v) { return Brdf(model, l, v); }, file);
    return ImportMeasuredFile(file.string());
}

TEST(MerlExport, RoundTripKeepsTheImportsResamplingError) {
    const test_support::ScratchFolder scratch("merl_export_test");
    ASSERT_FALSE(scratch.Path().empty());
    const TDatas mesh;
    struct Case {
        const char* Name;
        AnalyticModel Model;
        double Tolerance;
    };
    // Lambert comes back as it went (through floats); the lobe within the
    // bound the import states for its own resampling: the lobe's steepest
    // slope times the 2 x (2 + 1 + 1) degrees a cell's neighbours may lie
    // from a pair.
    const Case cases[] = {
        {"lambert", AnalyticModel(ModelKind::Lambert, std::vector{0.6}), 1e-6},
        {"phong", Phong(), PhongSlope() * Radians(8.0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const MeasuredDataSet first = ImportModel(c.Model, scratch.Path() / "in.binary");
        const std::string exported = (scratch.Path() / "out.binary").string();
        const MerlExport written = WriteMerlFile(AsLoaded(first), exported);
        EXPECT_GT(written.Measured, MerlBrdf::kSamples / 2);
        const MeasuredDataSet second = ImportMeasuredFile(exported);
        double worst = 0.0;
        constexpr size_t kPlane = size_t{TDatas::kSources} * TDatas::kCrossings;
        for (int s = 0; s < TDatas::kSources; ++s) {
            if (mesh.Sphere->Directions[mesh.SourcePoints[s]].Zenith > Radians(80.0)) continue;
            for (int v = 0; v < TDatas::kCrossings; ++v) {
                if (mesh.Sphere->Directions[v].Zenith > Radians(80.0)) continue;
                for (int k = 0; k < 3; ++k) {
                    const size_t e = k * kPlane + static_cast<size_t>(s) * TDatas::kCrossings + v;
                    worst = std::max(
                        worst, static_cast<double>(std::fabs(second.Block[e] - first.Block[e])));
                }
            }
        }
        EXPECT_LE(worst, c.Tolerance);
        std::printf("%s: %zu of %zu cells written; round trip largest change %.5f (bound %.5f)\n",
                    c.Name, written.Measured, MerlBrdf::kSamples, worst, c.Tolerance);
    }
}

// A relief's set holds R cos(theta_v): the file holds R / pi, so a white
// Lambertian relief-like set gives the white Lambertian BRDF 1/pi.
TEST(MerlExport, AWhiteMatteSetIsWrittenAsALambertianBrdf) {
    // Every data set holds the reflectance factor R, so a set of ones is a
    // white Lambertian surface: 1/pi per steradian in every measured cell.
    TDatas data;
    data.Title = "Flat relief";
    data.Reduced.assign(TDatas::kBlockValues, 1.0f);
    const MerlExport out = MerlSamplesOf(data);
    UnitVector l, v;
    const HalfDiffAngles angles = {Radians(20.0), Radians(30.0), Radians(90.0)};
    FromHalfDiff(angles, l, v);
    const size_t cell = MerlBrdf::CellOf(angles);
    for (int channel = 0; channel < 3; ++channel) {
        const double brdf =
            out.Samples[channel * MerlBrdf::kSamples + cell] * MerlBrdf::kScale[channel];
        EXPECT_NEAR(brdf * kPi, 1.0, 1e-6);
    }
    // Below the horizon: not measured.
    const HalfDiffAngles low = {Radians(80.0), Radians(80.0), Radians(0.0)};
    EXPECT_LT(out.Samples[MerlBrdf::CellOf(low)], 0.0);
}

TEST(MerlExport, RefusesAnEmptySetNamingTheFile) {
    const test_support::ScratchFolder scratch("merl_export_test");
    TDatas empty;
    empty.Reduced.clear();
    const std::string file = (scratch.Path() / "none.binary").string();
    try {
        WriteMerlFile(empty, file);
        ADD_FAILURE() << "written";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("none.binary: the data set has no value"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
