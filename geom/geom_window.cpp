#include "geom/geom_window.h"

#include <QWidget>

TKier_geom::TKier_geom(QWidget* parent)
    : TToolWindow("About Geometric Directivity", "/Helps/G_dir.htm", parent) {
    setWindowTitle("Geometric Directivity");
    setCentralWidget(new QWidget(this));
    SetClientSize(800, 581);
}
