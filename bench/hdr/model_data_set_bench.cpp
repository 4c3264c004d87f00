// Analytic models in the HDR window: a parameter moved on its slider (the
// model sampled into the shown set's block, reduced and mixed as a loaded set
// is, and the plot refilled), goal 50 ms; a fit to a data set, goal 2 s.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "hdr/directivity_data.h"
#include "hdr/model_data_set.h"
#include "hdr/reflectance_generator.h"

using namespace didactics;
using reflectance::AnalyticModel;
using reflectance::ModelKind;

namespace {

// The whole change, from the slider's new value to the plot grid filled.
void BM_ModelParameterChange(benchmark::State& state) {
    const ModelKind kind = static_cast<ModelKind>(state.range(0));
    TDatas data;
    data.Count1 = data.Count2 = data.Count3 = 1;
    data.Samples.resize(TDatas::kBlockValues);
    AnalyticModel model(kind);
    PlotGrid grid{};
    double value = model.Info().Parameters.back().Default;
    for (auto _ : state) {
        value = value == model.Info().Parameters.back().Default
                    ? model.Info().Parameters.back().Field.Max
                    : model.Info().Parameters.back().Default;
        model.SetValue(model.Values().size() - 1, value);
        FillModelBlock(model, data.Samples.data());
        data.CollapseParameters(0.5f, 0.0f, 1.0f);
        data.MixComponents(0.3f);
        data.SelectSource(0.5f, 0.7f);
        data.FillPlotGrid(grid, 0.5f);
        benchmark::DoNotOptimize(grid);
    }
    state.SetLabel(std::string(model.Info().Name));
}
BENCHMARK(BM_ModelParameterChange)
    ->DenseRange(0, static_cast<int>(ModelKind::Minnaert))
    ->Unit(benchmark::kMillisecond);

// Fits from 30 % off to a model's own data set, and Oren-Nayar to the
// matte relief.
void BM_FitModelDataSet(benchmark::State& state) {
    const std::vector<double> truth = {0.2, 0.5, 0.25};
    TDatas data;
    data.Title = "Model: ";
    FillModelBlock(AnalyticModel(ModelKind::CookTorranceGgx, truth), data.Reduced.data());
    data.MixComponents(0.3f);
    const auto samples = DataSetSamples(data);
    const AnalyticModel start(ModelKind::CookTorranceGgx, std::vector{0.14, 0.65, 0.175});
    for (auto _ : state) benchmark::DoNotOptimize(reflectance::FitModel(samples, start));
}
BENCHMARK(BM_FitModelDataSet)->Unit(benchmark::kMillisecond);

void BM_FitMatteRelief(benchmark::State& state) {
    examples::Wavebands matte = examples::kWavebands;
    for (examples::Waveband& band : matte) band.Specular = 0.0;
    TDatas data;
    data.Title = "Crossed relief";
    data.Reduced = examples::ComputeBlocks(examples::ExampleRelief(0.5f, 1.0f, 0.0f), 40, 2,
                                           std::vector{20}, matte)[0];
    data.MixComponents(0.5f);
    const auto samples = DataSetSamples(data);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            reflectance::FitModel(samples, AnalyticModel(ModelKind::OrenNayar)));
    }
}
BENCHMARK(BM_FitMatteRelief)->Unit(benchmark::kMillisecond);

}  // namespace
