// Rays per second over the window's crossed relief: the min-max map (what the
// transport uses) against the plain marcher of fixed steps (the baseline),
// the same rays in one run; and one relief's transport with all bounces.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "common/random.h"
#include "reflectance/relief_transport.h"
#include "relief/surface_heights.h"

using namespace didactics;
using namespace didactics::reflectance;

namespace {

HeightFunction Crossed() {
    PseudoRandom generator;
    for (int n = 0; n < 128 * 128; ++n) generator.Uniform();
    BumpHeightTable table;
    FillBumpHeights(table, generator);
    const ReliefShape shape{1.0f, 1.0f, 0.5f};
    return [shape, table](float x, float y) { return ReliefHeight(shape, table, x, y); };
}

Vec3 Direction(int k) {
    const double azimuth = 0.7 * k, zenith = std::fmod(0.37 * k, 1.5);
    return {std::sin(azimuth) * std::sin(zenith), std::cos(azimuth) * std::sin(zenith),
            std::cos(zenith)};
}

template <bool kPlain>
void BM_Rays(benchmark::State& state) {
    const ReliefPatch patch(Crossed(), kReliefPeriod, 40);
    // The directions made beforehand, so that only the rays are timed.
    std::vector<Vec3> directions;
    for (int k = 0; k < 4096; ++k) directions.push_back(Direction(k));
    int k = 0, clear = 0;
    for (auto _ : state) {
        const int p = k % patch.PointCount();
        const Vec3& d = directions[static_cast<size_t>(k) % directions.size()];
        clear += kPlain ? patch.PlainMarchClear(patch.PointPosition(p), d)
                        : patch.RayClear(patch.PointPosition(p), d);
        ++k;
    }
    benchmark::DoNotOptimize(clear);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Rays<true>)->Name("BM_RaysPlainMarcher");
BENCHMARK(BM_Rays<false>)->Name("BM_RaysMinMaxMap");

void BM_ReliefAllBounces(benchmark::State& state) {
    std::vector<Vec3> directions;
    for (int k = 0; k < 297; ++k) directions.push_back(Direction(k));
    std::vector<int> lights;
    for (int k = 0; k < 74; ++k) lights.push_back(4 * k);
    const Wavebands bands = {Waveband{450, 0.35, 0.02}, Waveband{550, 0.45, 0.02},
                             Waveband{650, 0.55, 0.02}};
    for (auto _ : state) {
        ReliefPatch patch(Crossed(), kReliefPeriod, 40);
        patch.PrepareDirections(directions, 2);
        TransportOptions options;
        options.Threads = 2;
        benchmark::DoNotOptimize(patch.Transport(lights, {20, 60, 180}, bands, options));
    }
}
BENCHMARK(BM_ReliefAllBounces)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

}  // namespace
