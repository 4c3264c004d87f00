// JPEG export of a 1024 x 1024 picture (the Plot Editor's export size):
// our TurboJPEG path against Qt's own JPEG writer at the same quality.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include "imageio/jpeg_export.h"

namespace {

QImage Picture() {
    QImage image(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < 1024; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < 1024; ++x) row[x] = qRgb(x / 4, y / 4, (x ^ y) & 0xFF);
    }
    return image;
}

void BM_SaveBitmapAsJpeg(benchmark::State& state) {
    QTemporaryDir dir;
    QImage image = Picture();
    const QString name = dir.filePath("bench.jpg");
    for (auto _ : state) {
        if (!SaveBitmapAsJpeg(image, name)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveBitmapAsJpeg)->Unit(benchmark::kMillisecond);

void BM_QImageSaveJpg75(benchmark::State& state) {
    QTemporaryDir dir;
    QImage image = Picture();
    const QString name = dir.filePath("bench.jpg");
    for (auto _ : state) {
        if (!image.save(name, "JPG", 75)) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_QImageSaveJpg75)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Qt's image writers are plug-ins found through the application object.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
