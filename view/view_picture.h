// The View Editor's picture for a settings value: the one operation that the
// window's RENDER, its settled preview, the figure and data commands all run.
//
// It renders the surface with the given renderer (its maps keep the cells, so
// callers can read the shading back), paints one grey pixel per view cell and,
// when the settings ask for it, writes the caption over the picture.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include "view/view_settings.h"

namespace didactics {

struct ViewPicture {
    QImage Picture;                // 2^sizeExp square, RGB32
    QStringList Caption;           // the lines written on it (empty without a caption)
    double MeanGrey = 0.0;         // the picture's, 0 black .. 255 white
    double MeanSurfaceGrey = 0.0;  // the surface's alone
};

// One grey pixel per view cell (CellGrey) into an image of the map's size.
void PaintFromCells(const TFast_depth_2& view, QImage& image);

// General format with 5 significant digits and the person's decimal separator.
QString General5(double value);

// The caption's three lines for the settings, in the person's number format.
QStringList CaptionLines(const ViewSettings& settings);

// Renders with renderer (Prepare and Run) and paints the picture.
ViewPicture RenderViewPicture(const ViewSettings& settings, TViewRender& renderer);

}  // namespace didactics
