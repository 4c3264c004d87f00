// The per-key-press cost of the Geometric Directivity model: the frames of the
// plane and the whole height rewrite (heights + frames), and the per-frame
// profile.
#include <benchmark/benchmark.h>

#include "geom/rough_surface.h"
#include "relief/plane_mesh.h"

namespace didactics {
namespace {

void BM_ComputeFrames(benchmark::State& state) {
    Tnapis plane;
    for (auto _ : state) {
        plane.ComputeFrames();
        benchmark::DoNotOptimize(plane.Vertices.data());
        benchmark::ClobberMemory();
    }
    state.counters["vertices/s"] =
        benchmark::Counter(127.0 * 126.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComputeFrames)->Unit(benchmark::kMicrosecond);

void BM_RebuildSurfaceModel(benchmark::State& state) {
    Tnapis plane;
    RoughSurface surface;
    surface.InitRoughnessTable();
    surface.ParamA = 1.0f;
    surface.ParamB = 0.5f;
    surface.ParamC = 0.25f;
    for (auto _ : state) {
        surface.WriteHeights(plane);
        benchmark::DoNotOptimize(plane.Vertices.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RebuildSurfaceModel)->Unit(benchmark::kMillisecond);

void BM_UpdateProfile(benchmark::State& state) {
    RoughSurface surface;
    surface.InitRoughnessTable();
    surface.ParamA = 1.0f;
    surface.ParamC = 0.25f;
    surface.CutCos = 0.6f;
    surface.CutSin = 0.8f;
    for (auto _ : state) {
        surface.UpdateProfile();
        benchmark::DoNotOptimize(surface.Roughness);
    }
}
BENCHMARK(BM_UpdateProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace didactics
