// Writes the HDR Directivity window's example folder: the reflectance of the
// ridged and of the crossed relief, computed from the window's own relief
// (see hdr/reflectance_generator.h for the physics), with the window's three
// images, all put in place at once:
//
//   hdr_make_examples FOLDER [SAMPLES_PER_SIDE [THREADS]]
//
// (run with QT_QPA_PLATFORM=offscreen: the images are drawn with the
// program's font).
#include <QGuiApplication>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include "common/convert.h"
#include "common/errors.h"
#include "hdr/hdr_images.h"
#include "hdr/reflectance_generator.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FOLDER [SAMPLES_PER_SIDE|default [THREADS]]\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    try {
        const bool givenSamples = argc > 2 && std::string_view(argv[2]) != "default";
        const int samples = givenSamples ? didactics::StrToInt(argv[2])
                                         : didactics::reflectance::kDefaultSamplesPerSide;
        const int threads = argc > 3 ? didactics::StrToInt(argv[3])
                                     : static_cast<int>(std::thread::hardware_concurrency());
        if (samples < 2 || samples > 1000 || threads < 1 || threads > 64) {
            std::fprintf(stderr, "samples per side 2..1000, threads 1..64\n");
            return 2;
        }
        didactics::examples::WriteExampleFolder(argv[1], samples, threads,
                                                didactics::examples::HdrImageFiles());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
