// The Plot Editor's model: what choosing an example costs before any drawing
// (the parse and the table's texts), and the plot builds as command lists.
// The builds are the plain code the window runs; there is no second, faster
// path to compare against.
#include <benchmark/benchmark.h>

#include "plot/examples.h"
#include "plot/measurements.h"
#include "plot/plot_geometry.h"

namespace {

using namespace didactics;

void BM_LoadExampleWithTable(benchmark::State& state) {
    TMDatas data;
    for (auto _ : state) {
        data.LoadFromLines(ExampleMeasurement(3));
        std::vector<std::string> cells = data.TableCells(',');
        benchmark::DoNotOptimize(cells.data());
    }
}
BENCHMARK(BM_LoadExampleWithTable)->Unit(benchmark::kMicrosecond);

void BM_BuildPlot(benchmark::State& state) {
    TMDatas data;
    data.LoadFromLines(ExampleMeasurement(3));
    data.Minimum = 0.0f;
    data.Maximum = 1.0f;
    PlotCommands list;
    const bool spherical = state.range(0) != 0;
    const int isolines = static_cast<int>(state.range(1));
    for (auto _ : state) {
        if (spherical) {
            BuildSphericalPlot(data, list, 0, isolines, 0);
        } else {
            BuildNormalPlot(data, list, 0, isolines, 0);
        }
        benchmark::DoNotOptimize(list.Vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(list.Vertices.size());
}
BENCHMARK(BM_BuildPlot)
    ->ArgNames({"spherical", "isolines"})
    ->Args({0, 0})
    ->Args({0, 100})
    ->Args({1, 0})
    ->Args({1, 100})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
