// The pictures on the menu's four buttons, drawn by the program so that they
// stay sharp and need no image files.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace menu_pictures {
// Each picture square, sizePx device pixels a side.
QPixmap GeometricDirectivity(int sizePx);
QPixmap HdrDirectivity(int sizePx);
QPixmap ViewEditor(int sizePx);
QPixmap PlotEditor(int sizePx);

// An icon that draws the picture afresh at every size and pixel density it is
// shown at (on a screen of twice the density, at twice the pixels), where
// one fixed picture would be scaled up and blurred.
QIcon DrawnIcon(QPixmap (*picture)(int sizePx));
}  // namespace menu_pictures
