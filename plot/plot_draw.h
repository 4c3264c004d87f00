// OpenGL side of the Plot Editor: the plot's command list compiled into a
// display list, the stand with its direction labels, and the tiled picture
// export. Every function needs a current OpenGL context (the panel's, or the
// shared one, where lists and textures live). The Draw and Render functions
// leave the OpenGL state as they found it (gl::DrawingScope, and the matrices
// and viewport where they change them).
#pragma once

#include <QtGui/qopengl.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "plot/plot_geometry.h"
#include "plot/plot_view.h"

class QImage;

namespace plot_draw {

// Sends the commands to OpenGL in immediate mode.
void EmitPlotCommands(const didactics::PlotCommands& commands);

// Deletes the old list (the name 0 of a first build is harmless), generates a
// new name into list and compiles the commands into it (compile only).
void CompilePlotList(GLuint& list, const didactics::PlotCommands& commands);

// The plot from its list (nothing for list 0), depth tested.
void DrawPlot(GLuint list);

// The stand under the plot and its direction labels (Podstawka): grey lines
// and the texts "N", "30°" … drawn from the label texture. plotType 0 is the
// normal plot, 1 the spherical; any other draws nothing.
// withLabels false leaves the labels out (the panel draws them flat).
void DrawStand(int plotType, GLuint labelTexture, bool withLabels = true);

// The stand's labels for a panel too small to read them standing in the
// scene: flat and upright over the picture, each centred on where its anchor
// lies on the screen (moved in where it would cross the panel's edge), its text textPx high (device
// pixels); one label of every everyDeg degrees of azimuth (a multiple of the stand's step), so that
// they do not run into each other. Draws over everything, in the current viewport, and leaves
// matrices and state as it found them.
void DrawFlatLabels(int plotType, GLuint labelTexture, const didactics::PlotView& view,
                    float textPx, int everyDeg);
// The height of a label's text in texels of its 32-texel cell (digits and
// capitals of the 32-pixel serif).
inline constexpr float kLabelTextTexels = 21.0f;

// Uploads the 256 x 256 label words (0 or 0xFF000000, read as RGBA bytes) as
// a new texture object with linear filters and repeat wrap.
GLuint MakeLabelTexture(const std::vector<uint32_t>& labelPixels);

// The picture export: 16 tiles of 256 x 256, tile column a (outer) and row b
// (inner), each an orthographic window [a - 2, a - 1] x [b - 2, b - 1] onto
// the scene turned like the panel's and scaled as PlotView::Picture says (so
// the whole plot and its labels fit with a margin), cleared white and
// drawn with lines of width 2 into the bound 256 x 256 framebuffer (with a
// depth buffer), read back into readBuffer
// (65 536 words) and copied into picture (1024 x 1024, RGB32), OpenGL's
// bottom-up rows turned top-down. drawScene draws the plot and the stand.
void RenderPictureTiles(int verticalDeg, int horizontalDeg, const std::function<void()>& drawScene,
                        std::vector<uint32_t>& readBuffer, QImage& picture);

}  // namespace plot_draw
