// Writes the HDR Directivity window's three raw images into the given folder
// (see hdr/hdr_images.h):
//
//   hdr_make_images FOLDER     (run with QT_QPA_PLATFORM=offscreen)
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "hdr/hdr_images.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    try {
        didactics::examples::WriteHdrImages(argv[1]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
