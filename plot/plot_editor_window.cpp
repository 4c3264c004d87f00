#include "plot/plot_editor_window.h"

#include <QWidget>

TPlot_ed::TPlot_ed(QWidget* parent) : TToolWindow("About Plot Editor", "/Helps/P_ed.htm", parent) {
    setWindowTitle("Plot Editor");
    setCentralWidget(new QWidget(this));
    // The width is fixed; the height is the user's to change.
    resize(751, 420);
    setMinimumWidth(751);
    setMaximumWidth(751);
}
