// The Plot Editor window on a real OpenGL context: choosing an example
// (parse, table, plot build and list compile), compiling a plot list, the
// whole picture export with and without the JPEG write, and the frame rate of
// the live window.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSlider>
#include <cfenv>

#include "bench/support/window_cost.h"
#include "gl/ogl_panel.h"
#include "imageio/jpeg_export.h"
#include "plot/examples.h"
#include "plot/plot_draw.h"
#include "plot/plot_editor_window.h"
#include "tests/support/file_faults.h"

namespace {

void BM_ChooseExample(benchmark::State& state) {
    TPlot_ed window;
    window.TrackBar1->setValue(static_cast<int>(state.range(0)));
    int item = 0;
    for (auto _ : state) {
        window.ComboBox1->setCurrentIndex(item);
        window.ComboBox1Change();
        glFinish();
        item = (item + 1) % didactics::kExampleCount;
    }
}
BENCHMARK(BM_ChooseExample)
    ->ArgName("isolines")
    ->Arg(0)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Command list and compile together (what a control change costs), and the
// compile alone.
void BM_Rebuild(benchmark::State& state) {
    TPlot_ed window;
    didactics::PlotEditorSettings settings;
    settings.Example = 4;
    settings.PlotType = static_cast<int>(state.range(0));
    settings.Isolines = static_cast<int>(state.range(1));
    window.Apply(settings);
    const bool compileOnly = state.range(2) != 0;
    for (auto _ : state) {
        if (compileOnly) {
            plot_draw::CompilePlotScene(window.Scene, window.PanelGl);
        } else {
            window.Wykres();
        }
        glFinish();
    }
}
BENCHMARK(BM_Rebuild)
    ->ArgNames({"spherical", "isolines", "compile_only"})
    ->Args({0, 0, 0})
    ->Args({0, 100, 0})
    ->Args({1, 0, 0})
    ->Args({1, 100, 0})
    ->Args({0, 0, 1})
    ->Args({0, 100, 1})
    ->Args({1, 0, 1})
    ->Args({1, 100, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 16 tiles drawn, read back and copied into the picture; with write = 1 also
// the JPEG encode and file write.
void BM_Export(benchmark::State& state) {
    TPlot_ed window;
    window.ComboBox1->setCurrentIndex(3);
    window.ComboBox1Change();
    window.TrackBar1->setValue(10);
    const bool write = state.range(0) != 0;
    const test_support::ScratchFolder scratch("plot_export_bench");
    const QString path =
        QString::fromStdString((scratch.Path() / "plot_export_bench.jpg").string());
    for (auto _ : state) {
        window.RenderPicture();
        if (write && !SaveBitmapAsJpeg(window.ExportBitmap, path)) {
            state.SkipWithError("the picture was not written");
            return;
        }
    }
}
BENCHMARK(BM_Export)
    ->ArgName("write_jpeg")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The figure command's picture: the measurement loaded and the picture
// drawn for a settings value, with no window shown.
void BM_PlotPicture(benchmark::State& state) {
    didactics::PlotEditorSettings settings;
    settings.Example = 4;
    settings.Isolines = 10;
    for (auto _ : state) {
        const QImage picture = PlotPicture(settings);
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_PlotPicture)->Unit(benchmark::kMillisecond)->UseRealTime();

// Frames of the shown window driven by the event loop as in the program, the
// cloudy sky with ten isolines on the panel. The plot is still, so the panel
// is made to draw every frame: the cost of one frame when one is needed.
void BM_LiveWindowFrames(benchmark::State& state) {
    TPlot_ed window;
    window.ComboBox1->setCurrentIndex(3);
    window.ComboBox1Change();
    window.TrackBar1->setValue(10);
    window.OGLPanel1->SetPaced(false);
    window.OGLPanel1->SetContinuous(true);
    int frames = 0;
    QObject::connect(window.OGLPanel1, &TOGLPanel::FrameDrawn, [&] { ++frames; });
    window.show();
    QElapsedTimer settling;
    settling.start();
    while (frames < 10) {
        if (settling.elapsed() > 20000) {
            state.SkipWithError("the window does not paint (no display?)");
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const int framesBefore = frames;
    for (auto _ : state) {
        const int target = frames + 1;
        while (frames < target) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    state.counters["fps"] = benchmark::Counter(frames - framesBefore, benchmark::Counter::kIsRate);
    window.hide();
}
BENCHMARK(BM_LiveWindowFrames)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(300);

// The shown window with the cloudy sky and ten isolines, nothing touched.
void BM_StillWindow(benchmark::State& state) {
    TPlot_ed window;
    window.ComboBox1->setCurrentIndex(3);
    window.ComboBox1Change();
    window.TrackBar1->setValue(10);
    bench_support::MeasureStillWindow(window, *window.OGLPanel1, state, state.range(0) != 0);
}
BENCHMARK(BM_StillWindow)->Apply(bench_support::StillWindowRuns);

}  // namespace

int main(int argc, char** argv) {
    fedisableexcept(FE_ALL_EXCEPT);
    TOGLPanel::PrepareApplication();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
