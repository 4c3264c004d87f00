// The View Editor while a slider is dragged: the time from a slider's move to
// the picture of the new setting on screen. The preview (a quarter-size
// render shown in the picture's place) against the plain way, a full render
// on every move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTest>
#include <cfenv>

#include "view/view_editor_window.h"

namespace {

void BM_SliderMoveToScreen(benchmark::State& state) {
    const bool preview = state.range(0) != 0;
    TView_Ed window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        state.SkipWithError("the window is not shown (no display?)");
        return;
    }
    window.BitBtn1Click();
    bool painted = false;
    QObject::connect(window.Image1, &TImage::Painted, [&] { painted = true; });
    QSlider* sunAzimuth = window.TrackBar4;
    sunAzimuth->setSliderDown(true);  // held: the preview path
    int value = 0;
    for (auto _ : state) {
        value = (value + 10) % 360;  // every move a new azimuth
        painted = false;
        window.Image1->Preview = nullptr;  // so that only the new preview ends the wait
        sunAzimuth->setValue(value);
        if (!preview) window.BitBtn1Click();  // the plain way: the whole render now
        QElapsedTimer waited;
        waited.start();
        while (!painted || (preview && window.Image1->Preview == nullptr)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (waited.elapsed() > 5000) {
                state.SkipWithError("the picture of the move never showed");
                return;
            }
        }
    }
    sunAzimuth->setSliderDown(false);
}
BENCHMARK(BM_SliderMoveToScreen)
    ->ArgNames({"preview"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MeasureProcessCPUTime();

}  // namespace

int main(int argc, char** argv) {
    fedisableexcept(FE_ALL_EXCEPT);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
