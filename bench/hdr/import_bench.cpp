// Importing measured reflectance: a full MERL BRDF file (34,992,012 bytes,
// written once from a Phong lobe on a Lambertian base, the cells below the
// horizon marked unmeasured as in the real files) read and resampled onto
// the data set's pairs with the fill; the read alone; and a goniometer-like
// table of 50,000 measurements resampled.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "hdr/measured_import.h"
#include "tests/support/file_faults.h"

using namespace didactics;
namespace fs = std::filesystem;

namespace {

// Both directions point away from the surface. Mirroring l about the normal flips x and y, so c is
// the cosine between v and the mirrored light. It is clamped because the even power 20 would turn
// a negative cosine into a second lobe. The factor 22 is the exponent plus 2, the usual Phong
// normalisation; at c = 1 the result is about 0.095 + 1.751 = 1.846.
double Phong(const UnitVector& l, const UnitVector& v) {
    const double c = std::max(0.0, -l.x * v.x - l.y * v.y + l.z * v.z);
    return 0.3 / std::numbers::pi + 0.5 * 22.0 / (2.0 * std::numbers::pi) * std::pow(c, 20);
}

const fs::path& MerlFile() {
    // In a folder of this run's own, removed when the run ends.
    static const test_support::ScratchFolder folder("hdr_import_bench");
    static const fs::path file = [] {
        const fs::path path = folder.Path() / "hdr_import_bench.binary";
        std::vector<double> samples(3 * MerlBrdf::kSamples);
        for (int h = 0; h < MerlBrdf::kThetaHalf; ++h) {
            for (int d = 0; d < MerlBrdf::kThetaDiff; ++d) {
                for (int p = 0; p < MerlBrdf::kPhiDiff; ++p) {
                    UnitVector l, v;
                    FromHalfDiff(MerlBrdf::CellCentre(h, d, p), l, v);
                    const bool above = l.z >= 0.0 && v.z >= 0.0;
                    for (int c = 0; c < 3; ++c) {
                        samples[c * MerlBrdf::kSamples + MerlBrdf::Offset(h, d, p)] =
                            above ? Phong(l, v) / MerlBrdf::kScale[c] : -1.0;
                    }
                }
            }
        }
        const std::string bytes = MerlBrdf::Encode(samples);
        std::ofstream(path, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path;
    }();
    return file;
}

void BM_ImportMerlFile(benchmark::State& state) {
    // Fetched ahead of the loop, so writing the file is never timed.
    const std::string file = MerlFile().string();
    int filled = 0;
    for (auto _ : state) {
        const MeasuredDataSet data = ImportMeasuredFile(file);
        filled = data.Filled;
        benchmark::DoNotOptimize(data.Block.data());
    }
    state.counters["filled"] = filled;
}
BENCHMARK(BM_ImportMerlFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadMerlFile(benchmark::State& state) {
    const std::string file = MerlFile().string();
    for (auto _ : state) {
        const MerlBrdf brdf = MerlBrdf::ReadFile(file);
        benchmark::DoNotOptimize(&brdf);
    }
}
BENCHMARK(BM_ReadMerlFile)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ResampleTable(benchmark::State& state) {
    // 37 lights (every 10 degrees of zenith to 80, every 30 of azimuth) by
    // about 1,300 views (every 2.5 degrees of zenith to 85, 10 of azimuth).
    ReflectanceTable table;
    table.Bands = 1;
    for (int lz = 0; lz <= 80; lz += 10) {
        // At the zenith the azimuth has no meaning, so a step of 360 leaves one row there: 1 + 8 *
        // 12 = 97 lights.
        for (int la = 0; la < 360; la += lz == 0 ? 360 : 30) {
            // Steps of 2.5 are exact in binary, so the loop does reach 85: 1 + 34 * 36 = 1,225
            // views for each light.
            for (double vz = 0; vz <= 85; vz += 2.5) {
                for (int va = 0; va < 360; va += vz == 0 ? 360 : 10) {
                    // Takes azimuth before zenith, in degrees, whereas the rows below store zenith
                    // first.
                    const auto dir = [](double a, double z) {
                        const double r = std::numbers::pi / 180;
                        return UnitVector{std::cos(a * r) * std::sin(z * r),
                                          std::sin(a * r) * std::sin(z * r), std::cos(z * r)};
                    };
                    table.Rows.push_back({double(lz),
                                          double(la),
                                          vz,
                                          double(va),
                                          {Phong(dir(la, lz), dir(va, vz)), 0.0, 0.0}});
                }
            }
        }
    }
    for (auto _ : state) {
        const MeasuredDataSet data = ResampleTable(table, "bench.txt");
        benchmark::DoNotOptimize(data.Block.data());
    }
    state.counters["rows"] = static_cast<double>(table.Rows.size());
}
BENCHMARK(BM_ResampleTable)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
