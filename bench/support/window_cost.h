// What a shown window costs while nobody touches it: the share of a core the
// whole program takes and the frames its panel draws, over a stretch of the
// event loop as the program runs it.
#pragma once

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <ctime>
#include <memory>

#include "gl/ogl_panel.h"

namespace bench_support {

inline double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Windows remember their places and sizes in a settings store; a benchmark
// run keeps its own, empty at its start, so one run's sizes do not carry into
// the next. Call once after the application object exists; the folder lives
// as long as the returned object.
inline std::unique_ptr<QTemporaryDir> UseOwnSettings() {
    auto folder = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder->path());
    QCoreApplication::setOrganizationName("DidacticsBenchmarks");
    QSettings().clear();
    return folder;
}

// Shows the window at the screen's top left with its panel `scale` times its
// design size (its least size) each way, whatever size the window was left at
// in an earlier run, and lets the resize reach the panel. The label names the
// panel's size in logical pixels.
inline void ShowAtScale(QWidget& window, TOGLPanel& panel, int scale, benchmark::State& state) {
    window.show();
    const QSize wanted = panel.minimumSize() * scale;
    window.move(0, 0);
    window.resize(window.size() - panel.size() + wanted);
    QElapsedTimer settling;
    settling.start();
    while (panel.size() != wanted && settling.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    state.SetLabel(QString("panel %1x%2").arg(panel.width()).arg(panel.height()).toStdString());
}

// Shows the window and waits for its first frame; false (and the benchmark
// skipped) when it never paints.
inline bool ShowAndSettle(QWidget& window, TOGLPanel& panel, benchmark::State& state) {
    window.show();
    QElapsedTimer settling;
    settling.start();
    while (panel.FirstPaint && settling.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (panel.FirstPaint) {
        state.SkipWithError("the window does not paint (no display?)");
        return false;
    }
    // The frames that follow showing and the first expose.
    settling.restart();
    while (settling.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return true;
}

// Each iteration runs the event loop for a fifth of a second. Reports "cores"
// (process CPU seconds per wall second) and "fps" (frames the panel drew per
// second). continuous = the plain redraw, every frame at the paced rate,
// whatever the picture does: the baseline.
inline void MeasureStillWindow(QWidget& window, TOGLPanel& panel, benchmark::State& state,
                               bool continuous) {
    panel.SetContinuous(continuous);
    int frames = 0;
    QObject::connect(&panel, &TOGLPanel::FrameDrawn, &panel, [&frames] { ++frames; });
    if (!ShowAndSettle(window, panel, state)) return;
    frames = 0;
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        // A sleeping event loop, as the program's own: processEvents would spin.
        QEventLoop loop;
        QTimer::singleShot(200, &loop, &QEventLoop::quit);
        loop.exec();
    }
    const double seconds = static_cast<double>(wall.nsecsElapsed()) * 1e-9;
    state.counters["cores"] = (ProcessCpuSeconds() - cpuBefore) / seconds;
    state.counters["fps"] = frames / seconds;
    window.hide();
}

// The runs of a still-window benchmark: the plain redraw, then on demand.
inline void StillWindowRuns(benchmark::internal::Benchmark* runs) {
    runs->ArgNames({"continuous"})
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(10);
}

}  // namespace bench_support
