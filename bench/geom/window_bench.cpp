// The Geometric Directivity window on a real OpenGL context: a key press's
// full surface rebuild (heights, frames and the display-list compile), one
// split (the two half lists), and the frame rate of the live window at its
// client size of 800 x 581 and at twice that each way (a screen of 1600 x 1200
// or more: run Xvfb with a larger screen).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cfenv>
#include <functional>

#include "bench/support/window_cost.h"
#include "geom/geom_scene_draw.h"
#include "geom/geom_window.h"
#include "gl/blend.h"
#include "gl/gl_util.h"
#include "gl/ogl_panel.h"
#include "relief/plane_draw.h"

namespace {

// The cut turning with the range band shown, as a lesson sets them.
void SetTurningWithRange(TKier_geom& window) {
    didactics::GeometricSettings settings;
    settings.Turning = true;
    settings.ShowRange = true;
    window.Apply(settings);
}

void BM_RebuildSurface(benchmark::State& state) {
    TKier_geom window;
    // B stepped up and down, as its key does: every step a new surface.
    didactics::GeometricSettings settings = window.Settings();
    for (auto _ : state) {
        settings.B = settings.B == 0.0f ? didactics::RoughSurface::kParamStep : 0.0f;
        window.Apply(settings);
        glFinish();
    }
}
BENCHMARK(BM_RebuildSurface)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CompileHalfLists(benchmark::State& state) {
    TKier_geom window;
    didactics::GeometricSettings split;
    split.Split = true;
    window.Apply(split);  // the split's two lists made
    // In a context that holds the window's lists, as its owner finds one.
    window.SceneGl.Owner.WithContext([&] {
        for (auto _ : state) {
            didactics::CompileHalfLists(*window.Model.Plane, window.SceneGl.HalfListA(),
                                        window.SceneGl.HalfListB(), 0.6f, 0.8f);
            glFinish();
        }
    });
}
BENCHMARK(BM_CompileHalfLists)->Unit(benchmark::kMillisecond)->UseRealTime();

// One redraw into the panel's framebuffer, finished, without the toolkit's
// composition and buffer swap: the part of a frame this window controls. Dragged,
// the view turns half a degree before every redraw. The panel at its design
// size or twice that each way.
void BM_Redraw(benchmark::State& state) {
    TKier_geom window;
    window.UseLayerCache = state.range(0) != 0;
    window.OGLPanel1->SetPaced(false);
    SetTurningWithRange(window);
    bench_support::ShowAtScale(window, *window.OGLPanel1, static_cast<int>(state.range(2)), state);
    QElapsedTimer settling;
    settling.start();
    while (window.OGLPanel1->FirstPaint && settling.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    if (window.OGLPanel1->FirstPaint) {
        state.SkipWithError("the window does not paint (no display?)");
        return;
    }
    const bool dragged = state.range(1) != 0;
    window.OGLPanel1->makeCurrent();
    for (auto _ : state) {
        if (dragged) window.Tool.TurnView(0.5f, 0.0f);
        window.rysowanie(window.OGLPanel1);
        glFinish();
    }
    window.OGLPanel1->doneCurrent();
    window.hide();
}
BENCHMARK(BM_Redraw)
    ->ArgNames({"layer_cache", "dragged", "scale"})
    ->Args({0, 0, 1})
    ->Args({1, 0, 1})
    ->Args({1, 1, 1})
    ->Args({1, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Frames of the shown window, each a full redraw and buffer swap, driven by the
// event loop exactly as in the program (the cut turning, the range band on).
// Without the layer cache, or with the view dragged (one pixel of mouse
// movement before every frame), every frame redraws the plane. Unpaced, frames
// follow each other as fast as they can; paced, as in the program, at most 60
// a second. The panel at its design size or twice that each way.
void BM_LiveWindowFrames(benchmark::State& state) {
    TKier_geom window;
    window.UseLayerCache = state.range(0) != 0;
    window.OGLPanel1->SetPaced(state.range(1) != 0);
    const bool dragged = state.range(2) != 0;
    SetTurningWithRange(window);
    int frames = 0;
    const auto redraw = window.OGLPanel1->Odrysowanie;
    window.OGLPanel1->Odrysowanie = [&](TOGLPanel* sender) {
        if (dragged) {
            window.nac(Qt::LeftButton, 400, 300);
            window.ruch_myszy(400 + (frames % 2 == 0 ? 1 : -1), 300);
        }
        redraw(sender);
        ++frames;
    };
    bench_support::ShowAtScale(window, *window.OGLPanel1, static_cast<int>(state.range(3)), state);
    // Settle: the first frames carry the context's start-up.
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
BENCHMARK(BM_LiveWindowFrames)
    ->ArgNames({"layer_cache", "paced", "dragged", "scale"})
    ->Args({0, 0, 0, 1})
    ->Args({1, 0, 0, 1})
    ->Args({1, 0, 1, 1})
    ->Args({1, 1, 0, 1})
    ->Args({1, 1, 1, 1})
    ->Args({1, 0, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(600);

// The shown window with a still picture (the cut not turning, nothing
// touched): drawn on demand it draws nothing; the baseline draws every frame.
void BM_StillWindow(benchmark::State& state) {
    TKier_geom window;
    bench_support::MeasureStillWindow(window, *window.OGLPanel1, state, state.range(0) != 0);
}
BENCHMARK(BM_StillWindow)->Apply(bench_support::StillWindowRuns);

// What each element of a dragged frame costs: the element alone, drawn into
// the shown panel's framebuffer with the scene's camera, finished. "clear" is
// the colour and depth clear every frame starts with.
void BM_DrawElement(benchmark::State& state) {
    TKier_geom window;
    didactics::GeometricSettings settings;
    settings.ShowRange = true;
    window.Apply(settings);
    if (!bench_support::ShowAndSettle(window, *window.OGLPanel1, state)) return;
    const gl::Blending blending(window.SceneGl.BlendEquation);
    const didactics::GeometricScene scene = window.Scene();
    const didactics::GeometricModel& model = window.Model;
    const didactics::GeometricSceneGl& gl = window.SceneGl;
    const std::function<void()> elements[] = {
        [] { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); },
        [&] {
            didactics::DrawPlane({gl.SurfaceList(), gl.HalfListA(), gl.HalfListB()}, false, 0.0f,
                                 model.CutCos, model.CutSin);
        },
        [&] { didactics::DrawRangeBand(model.Range.Min, model.Range.Max); },
        [&] { didactics::DrawGroundShadow(blending); },
        [&] { didactics::DrawCutPlane(blending, model.CutCos, model.CutSin); },
        [&] { didactics::DrawProfile(model.Profile, model.CutCos, model.CutSin); },
        [&] {
            didactics::DrawMeanAndRoughness(model.ProfileMean, model.Roughness, model.CutCos,
                                            model.CutSin);
        },
        [&] { didactics::DrawRoughnessRing(model.History); },
        [&] { didactics::DrawLegend(blending, scene.LegendCamera, gl.LabelTexture()); },
    };
    const char* names[] = {"clear",          "plane",          "range_band",
                           "ground_shadow",  "cut_plane",      "profile",
                           "mean_roughness", "roughness_ring", "legend"};
    const auto element = static_cast<size_t>(state.range(0));
    state.SetLabel(names[element]);
    window.OGLPanel1->makeCurrent();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    gl::LoadCamera(scene.SceneCamera);
    glEnable(GL_DEPTH_TEST);
    for (auto _ : state) {
        elements[element]();
        glFinish();
    }
    glDisable(GL_DEPTH_TEST);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    window.OGLPanel1->doneCurrent();
    window.hide();
}
BENCHMARK(BM_DrawElement)->DenseRange(0, 8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    fedisableexcept(FE_ALL_EXCEPT);
    TOGLPanel::PrepareApplication();
    QApplication application(argc, argv);
    const auto settingsFolder = bench_support::UseOwnSettings();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
