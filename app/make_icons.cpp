// Draws the program's icon at the usual sizes, from the menu's own picture of
// the Geometric Directivity tool:
//
//   didactics_make_icons FOLDER
//
// writes FOLDER/<size>x<size>/apps/didactics.png, the layout of an icon theme.
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

#include "app/menu_pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QGuiApplication application(argc, argv);
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = QString("%1/%2x%2/apps").arg(QFile::decodeName(argv[1])).arg(size);
        // Drawn large and scaled down, so the small sizes keep the shapes.
        const QPixmap picture = menu_pictures::GeometricDirectivity(std::max(size, 128));
        const QImage icon =
            picture.toImage().scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!QDir().mkpath(folder) || !icon.save(folder + "/didactics.png")) {
            std::fprintf(stderr, "cannot write %s/didactics.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
