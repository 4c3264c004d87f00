// The View Editor's whole render (unit, composite, both maps, shading) at
// the window's settings, on the plain oracle and on the product's fast path,
// plus the fast path's stages. Model set-up stays outside the timed loops.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>

#include "tests/view/plain_render.h"
#include "view/render.h"

namespace didactics {
namespace {

double PeakResidentMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// Mean wall time of one plain render, for the fast render's speed-up counter.
double plainRenderSeconds = 0.0;

double TimeRenders(benchmark::State& state, TViewRender& render, const TRenderKernels& kernels) {
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        render.Prepare(TRenderSettings{});
        render.Run(kernels);
        benchmark::DoNotOptimize(render.Calc.View->Cells.data());
        benchmark::ClobberMemory();
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["peak_rss_MiB"] = PeakResidentMiB();
    return total / static_cast<double>(state.iterations());
}

void BM_RenderPlain(benchmark::State& state) {
    auto render = std::make_unique<TViewRender>();
    plainRenderSeconds = TimeRenders(state, *render, plain::PlainKernels());
}
BENCHMARK(BM_RenderPlain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

void BM_RenderFast(benchmark::State& state) {
    auto render = std::make_unique<TViewRender>();
    const double fastSeconds = TimeRenders(state, *render, FastKernels());
    if (plainRenderSeconds > 0.0)
        state.counters["speedup_vs_plain"] = plainRenderSeconds / fastSeconds;
}
BENCHMARK(BM_RenderFast)->Unit(benchmark::kMillisecond)->UseRealTime();

// Stages of the fast path, each after one full render at the defaults.
enum Stage { kSunRasterise, kViewRasterise, kShadeAll };

void BM_FastStage(benchmark::State& state) {
    auto render = std::make_unique<TViewRender>();
    render->Prepare(TRenderSettings{});
    render->Run();
    TFast_Calc& calc = render->Calc;
    for (auto _ : state) {
        switch (state.range(0)) {
            case kSunRasterise:
                state.PauseTiming();
                calc.Suns[0]->Clear();
                state.ResumeTiming();
                calc.Suns[0]->Rasterise();
                break;
            case kViewRasterise:
                state.PauseTiming();
                calc.View->ClearMarkers();
                state.ResumeTiming();
                calc.View->Rasterise();
                break;
            default:
                calc.ShadeAll();
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FastStage)
    ->ArgName("stage")
    ->Arg(kSunRasterise)
    ->Arg(kViewRasterise)
    ->Arg(kShadeAll)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace didactics
