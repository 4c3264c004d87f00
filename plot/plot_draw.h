// OpenGL side of the Plot Editor: a scene (plot_scene.h) into pixels. The
// scene's plot and reference are compiled into display lists of a GL owner
// (one per panel, one per off-screen picture) with the label texture beside
// them; DrawPlotScene draws them and the stand with the matrices loaded, the
// panel's frame and every tile of the saved picture alike. The Draw and
// Render functions leave the OpenGL state as they found it
// (gl::DrawingScope, and the matrices and viewport where they change them).
#pragma once

#include <QtGui/qopengl.h>

#include <QImage>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/camera.h"
#include "plot/plot_geometry.h"
#include "plot/plot_scene.h"

namespace gl {
class GlOwner;
}

namespace plot_draw {

// The owner's names of the scene's lists and of the label texture.
inline constexpr char kPlotList[] = "plot";
inline constexpr char kReferenceList[] = "reference";
inline constexpr char kLabelTexture[] = "labels";

// Sends the commands to OpenGL in immediate mode.
void EmitPlotCommands(const didactics::PlotCommands& commands);

// Compiles the scene's plot (and its reference's wire, or frees the old one)
// into the owner's lists, and makes the label texture the first time. False
// when there is no context to hold them.
bool CompilePlotScene(const didactics::PlotScene& scene, gl::GlOwner& owner);

// The plot from its list (nothing for list 0), depth tested.
void DrawPlot(GLuint list);

// The stand under the plot and its direction labels (Podstawka): the scene's
// grey lines and the texts "N", "30°" … drawn from the label texture.
// withLabels false leaves the labels out (the panel draws them flat).
void DrawStand(const didactics::PlotScene& scene, GLuint labelTexture, bool withLabels = true);

// The scene with the matrices loaded now: the reference's wire, the plot and
// the stand, from the owner's lists and texture (CompilePlotScene first).
void DrawPlotScene(const didactics::PlotScene& scene, const gl::GlOwner& owner,
                   bool standLabels = true);

// The labels for a panel too small to read them standing in the scene: flat
// and upright over the picture, each centred on where the camera shows its
// anchor in the current viewport (moved in where it would cross the panel's
// edge), its text textPx high (device pixels); one label of every everyDeg
// degrees of azimuth (a multiple of the stand's step), so that they do not
// run into each other. Draws over everything and leaves matrices and state
// as it found them.
void DrawFlatLabels(const std::vector<didactics::StandLabel>& labels, GLuint labelTexture,
                    const didactics::Camera& camera, float textPx, int everyDeg);
// The height of a label's text in texels of its 32-texel cell (digits and
// capitals of the 32-pixel serif).
inline constexpr float kLabelTextTexels = 21.0f;

// The panel's frame (Odrysowanie): cleared, the scene's panel camera loaded,
// and with a measurement loaded the scene, its labels flat with text
// flatLabelPx high (device pixels; one every everyDeg degrees) or, for 0,
// standing in the scene.
void DrawPlotPanel(const didactics::PlotScene& scene, const gl::GlOwner& owner, float flatLabelPx,
                   int everyDeg);

// Uploads the 256 x 256 label words (0 or 0xFF000000, read as RGBA bytes)
// into the texture bound now, with linear filters and repeat wrap.
void FillLabelTexture(const std::vector<uint32_t>& labelPixels);

// The picture export: kPlotPictureTiles² tiles of 256 x 256, tile column a
// (outer) and row b (inner), each through its tile camera of the picture's
// camera (plot_camera.h), cleared white and drawn with lines of width 2
// into the bound 256 x 256 framebuffer (with a depth buffer), read back into
// readBuffer (65 536 words) and copied into picture (1024 x 1024, RGB32),
// OpenGL's bottom-up rows turned top-down. drawScene draws the plot and the
// stand.
void RenderPictureTiles(const didactics::Camera& picture, const std::function<void()>& drawScene,
                        std::vector<uint32_t>& readBuffer, QImage& picture1024);

// What the saved picture carries over the drawn scene.
struct PictureOptions {
    // The direction labels drawn flat and upright over it, kLabelFontPx
    // high and centred on where their anchors lie, so that none is seen
    // edge-on or mirrored whichever way the plot is turned; off, they stand
    // in the scene as the panel's do when its flat labels are off.
    bool FlatLabels = true;
    // The key of the isolines (levels, colours and unit) in the top left
    // corner, while the plot has isolines.
    bool Key = true;
    static constexpr int kLabelFontPx = 26;
    static constexpr int kKeyFontPx = 16;
    static constexpr int kKeyMarginPx = 16;
};

// The scene's 1024 x 1024 picture drawn off screen with the owner's lists
// (CompilePlotScene first); an empty image without an OpenGL context.
QImage RenderPlotPicture(const didactics::PlotScene& scene, const gl::GlOwner& owner,
                         const PictureOptions& options = {});

// The flat labels and the key as RenderPlotPicture draws them over a picture.
void DrawPictureLabels(const didactics::PlotScene& scene, QImage& picture);
void DrawPictureKey(const didactics::PlotScene& scene, QImage& picture);

}  // namespace plot_draw
