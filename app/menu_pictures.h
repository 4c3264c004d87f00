// The pictures on the menu's four buttons, drawn by the program so that they
// stay sharp and need no image files.
#pragma once

#include <QPixmap>

namespace menu_pictures {
QPixmap GeometricDirectivity(int sizePx);
QPixmap HdrDirectivity(int sizePx);
QPixmap ViewEditor(int sizePx);
QPixmap PlotEditor(int sizePx);
}  // namespace menu_pictures
