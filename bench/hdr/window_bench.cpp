// The HDR Directivity window on a real OpenGL context: the frame rate of the
// live window at its client size of 800 x 581 and twice that each way (a
// screen of 1600 x 1200 or more), spinning, with the examples loaded, and one
// redraw without the toolkit's composition and swap.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cfenv>
#include <functional>

#include "bench/support/window_cost.h"
#include "gl/blend.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_draw.h"
#include "hdr/hdr_window.h"
#include "shell/file_chooser.h"

namespace {

// Replaces the file chooser before start-up, so loading takes the example path instead of waiting
// in a dialog. On failure the benchmark is already marked as skipped and the caller only has to
// return. Success leaves the view spinning; benchmarks that need a still one switch that off
// afterwards.
bool StartWindow(Tform_hdr& window, benchmark::State& state) {
    window.Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
    if (!window.start_aplikacji() || !window.DataReady) {
        state.SkipWithError("the examples did not load");
        return false;
    }
    window.State.AutoSpin = true;
    return true;
}

// Calls the window's drawing handler directly inside the loop, so neither the event loop nor a
// buffer swap is part of the time.
void BM_Redraw(benchmark::State& state) {
    Tform_hdr window;
    if (!StartWindow(window, state)) return;
    window.FastFrames = state.range(0) != 0;
    bench_support::ShowAtScale(window, *window.OGLPanel1, static_cast<int>(state.range(1)), state);
    QElapsedTimer settling;
    settling.start();
    // Showing a window only queues its paint, so events are pumped until the first frame has been
    // drawn, for at most 20 seconds.
    while (window.OGLPanel1->FirstPaint && settling.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (window.OGLPanel1->FirstPaint) {
        state.SkipWithError("the window does not paint (no display?)");
        return;
    }
    // Outside a paint event no context can be assumed current, so the panel's own is bound for the
    // whole loop.
    window.OGLPanel1->makeCurrent();
    for (auto _ : state) {
        window.rysowanie(window.OGLPanel1);
        // OpenGL calls may return before the work is done; waiting here charges each pass with its
        // own drawing.
        glFinish();
    }
    window.OGLPanel1->doneCurrent();
    window.hide();
}
// fast = 0 is the plain drawing (FastFrames off), the baseline of the same run.
BENCHMARK(BM_Redraw)
    ->ArgNames({"fast", "scale"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Frames of the shown window, each a full redraw and buffer swap driven by the
// event loop as in the program, unpaced: as fast as they can follow each
// other. fast = 0 is the plain drawing.
void BM_LiveWindowFrames(benchmark::State& state) {
    Tform_hdr window;
    if (!StartWindow(window, state)) return;
    window.FastFrames = state.range(0) != 0;
    window.OGLPanel1->SetPaced(false);
    int frames = 0;
    // The window's handler is copied and wrapped, so a frame is counted only after its normal
    // drawing has run.
    const auto redraw = window.OGLPanel1->Odrysowanie;
    window.OGLPanel1->Odrysowanie = [&](TOGLPanel* sender) {
        redraw(sender);
        ++frames;
    };
    bench_support::ShowAtScale(window, *window.OGLPanel1, static_cast<int>(state.range(1)), state);
    QElapsedTimer settling;
    settling.start();
    // Ten frames go by before timing starts, which keeps the first paint and the resize out of the
    // result.
    while (frames < 10) {
        if (settling.elapsed() > 20000) {
            state.SkipWithError("the window does not paint (no display?)");
            return;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    const int framesBefore = frames;
    for (auto _ : state) {
        // Each pass waits for at least one new frame. A single processEvents call may deliver more
        // than one, so the rate is taken from the frame counter and not from the number of passes.
        const int target = frames + 1;
        while (frames < target) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // kIsRate divides the count by the elapsed time: 300 frames in 5 seconds report 60.
    state.counters["fps"] = benchmark::Counter(frames - framesBefore, benchmark::Counter::kIsRate);
    window.hide();
}
BENCHMARK(BM_LiveWindowFrames)
    ->ArgNames({"fast", "scale"})
    ->ArgsProduct({{0, 1}, {1, 2}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(300);

// The shown window with the examples loaded and a still view (not spinning).
void BM_StillWindow(benchmark::State& state) {
    Tform_hdr window;
    if (!StartWindow(window, state)) return;
    // StartWindow turned the spin on; left running, it would change the picture all the time and
    // there would be no still window to measure.
    window.State.AutoSpin = false;
    bench_support::MeasureStillWindow(window, *window.OGLPanel1, state, state.range(0) != 0);
}
BENCHMARK(BM_StillWindow)->Apply(bench_support::StillWindowRuns);

// What each element of a spinning frame costs: the element alone, drawn into
// the shown panel's framebuffer with its camera, finished.
void BM_DrawElement(benchmark::State& state) {
    using namespace didactics;
    Tform_hdr window;
    if (!StartWindow(window, state)) return;
    window.State.AutoSpin = false;
    if (!bench_support::ShowAndSettle(window, *window.OGLPanel1, state)) return;
    const gl::Blending blending(window.Gl.BlendEquation);
    const double aspect =
        static_cast<double>(window.OGLPanel1->width()) / std::max(1, window.OGLPanel1->height());
    const auto& s = window.State;
    const GLuint digits = window.Gl.Digits();
    enum Camera { kPlot, kOverlay, kRelief, kNone };
    struct Element {
        const char* name;
        Camera camera;
        std::function<void()> draw;
    };
    const Element elements[] = {
        {"clear", kNone, [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }},
        {"clear_with_stencil", kNone,
         [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); }},
        {"clear_depth", kNone, [] { glClear(GL_DEPTH_BUFFER_BIT); }},
        {"clear_depth_with_stencil", kNone,
         [] { glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); }},
        {"plot_surface", kPlot, [&] { DrawPlotSurface(s.Plot); }},
        {"horizon", kPlot, [] { DrawHorizon(); }},
        {"asymmetry_pins", kPlot, [&] { DrawAsymmetryPins(s.Plot, s.Asymmetry, window.Gl.Pin()); }},
        {"asymmetry_pins_list", kPlot,
         [&] { window.Gl.PinsList.Draw(s.Plot, s.Asymmetry, window.Gl.Pin(), window.Gl.Owner); }},
        {"axis_and_ticks", kPlot, [&] { DrawAxisAndTicks(blending); }},
        {"incidence_wall", kPlot, [&] { DrawIncidenceWall(blending); }},
        {"azimuth_labels", kPlot, [&] { DrawAzimuthLabels(blending, window.Gl.DegreeLabels()); }},
        {"numbers_and_captions", kOverlay,
         [&] {
             DrawNumber(blending, digits, s.IllumZenith, '.', -2.5f, 1.8f);
             DrawCaptionsAndTitle(blending, digits, s.FirstSet);
             DrawNumber(blending, digits, s.IllumAzimuth, '.', -2.5f, 1.3f);
             DrawAzimuthCaption(blending, digits);
         }},
        {"surface_view", kRelief,
         [&] {
             DrawSurfaceView(blending, window.Gl.ReliefList(), s.LightPosition(), s.IllumAzimuth);
         }},
    };
    const Element& element = elements[state.range(0)];
    state.SetLabel(element.name);
    window.OGLPanel1->makeCurrent();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    switch (element.camera) {
        case kPlot:
            SetPlotCamera(aspect, s.Tilt, s.Spin);
            break;
        case kOverlay:
            SetOverlayCamera(aspect);
            break;
        case kRelief:
            SetReliefCamera(aspect, s.Tilt, s.Spin, s.IllumAzimuth);
            break;
        case kNone:
            break;
    }
    for (auto _ : state) {
        element.draw();
        glFinish();
    }
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    window.OGLPanel1->doneCurrent();
    window.hide();
}
BENCHMARK(BM_DrawElement)->DenseRange(0, 12)->Unit(benchmark::kMillisecond)->UseRealTime();

// The figure command's picture of a settings value, 800 x 581: scene = 0
// builds a window unshown, applies the settings and renders its picture, as
// the figure once did (the baseline of the same run); scene = 1 is
// HdrPicture, the state and its scene drawn with no window. Both load the
// examples each time and draw the same pixels.
void BM_FigurePicture(benchmark::State& state) {
    didactics::HdrSettings settings;
    settings.DataFolder = HDR_EXAMPLE_DIR;
    settings.IllumZenithDegrees = 40.0f;
    settings.IllumAzimuthDegrees = 36.0f;
    const QSize size(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight);
    const auto throughWindow = [&] {
        Tform_hdr window;
        window.Apply(settings);
        return window.RenderPicture(size);
    };
    const bool scene = state.range(0) != 0;
    if (throughWindow() != HdrPicture(settings, size)) {
        state.SkipWithError("the two ways draw different pictures");
        return;
    }
    for (auto _ : state) {
        const QImage picture = scene ? HdrPicture(settings, size) : throughWindow();
        benchmark::DoNotOptimize(picture.constBits());
    }
}
BENCHMARK(BM_FigurePicture)
    ->ArgName("scene")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

// The application object comes before the benchmark flags are parsed, so Qt removes its own
// options from argc and argv first and what remains unrecognised ends the program with 1.
int main(int argc, char** argv) {
    // With the traps off, a division by zero or an invalid operation gives an infinity or NaN
    // instead of ending the run with a signal.
    fedisableexcept(FE_ALL_EXCEPT);
    TOGLPanel::PrepareApplication();
    QApplication application(argc, argv);
    // Held until main returns, because destroying it deletes the folder that the windows' settings
    // are written to.
    const auto settingsFolder = bench_support::UseOwnSettings();
    const QString before = QDir::currentPath();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Puts back the working directory saved before the runs, in case loading the examples moved
    // it.
    QDir::setCurrent(before);
    return 0;
}
