// The HDR Directivity model: generating the example data sets, the window's
// start-up load (index, every sample file, collapse and mix of both sets),
// and the refresh of the plot on a key press, with the literal scan of the
// 532 triangles and with the grid lookup that must find the same triangle.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "hdr/hdr_state.h"
#include "hdr/reflectance_generator.h"
#include "tests/support/file_faults.h"

using namespace didactics;
namespace fs = std::filesystem;

namespace {

const fs::path kExamples = HDR_EXAMPLE_DIR;

// Loads both data sets as the window's start-up does.
void LoadBothSets(HdrState& state) {
    state.LoadDataSets(kExamples.string());
}

void BM_GenerateExamples(benchmark::State& state) {
    const test_support::ScratchFolder scratch("hdr_bench_examples");
    const fs::path folder = scratch.Path() / "examples";
    for (auto _ : state) {
        examples::WriteExampleFolder(folder.string(), 40, static_cast<int>(state.range(0)));
    }
}
BENCHMARK(BM_GenerateExamples)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

void BM_StartUpLoad(benchmark::State& state) {
    for (auto _ : state) {
        HdrState hdr;
        LoadBothSets(hdr);
        benchmark::DoNotOptimize(hdr.DataSet2->Mixed.data());
    }
}
BENCHMARK(BM_StartUpLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// One key press's refresh: select the source, fill the 65 x 65 grid (2 893
// lookups) and the asymmetry grid. Arg 1: the literal scan, arg 0: the grid.
void BM_UpdatePlot(benchmark::State& state) {
    HdrState hdr;
    LoadBothSets(hdr);
    const TriangleLookup lookup = state.range(0) != 0 ? TriangleLookup::Scan : TriangleLookup::Grid;
    int step = 0;
    for (auto _ : state) {
        const float azimuth = static_cast<float>(3 * (step % 26));
        const float zenith = static_cast<float>(50 + 2 * (step % 11));
        hdr.UpdatePlot(azimuth, zenith, lookup);
        benchmark::DoNotOptimize(hdr.Asymmetry[10][10].Value);
        ++step;
    }
}
BENCHMARK(BM_UpdatePlot)->ArgName("scan")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
