#include "view/view_editor_window.h"

#include <QWidget>

TView_Ed::TView_Ed(QWidget* parent)
    : TToolWindow("About View Editor", "/Helps/V_ed.htm", parent) {
    setWindowTitle("View Editor");
    setCentralWidget(new QWidget(this));
    SetClientSize(698, 510);
}
