// Drawing an HDR Directivity scene (hdr_scene.h) into the current context:
// the window's panel, its saved picture and the figure command's picture all
// go through DrawHdrScene.
//
// HdrPictureGl holds what the scene is drawn with and does not hold itself:
// the images a data folder brings (the digits with the captions, the degree
// labels, the colour bar) as textures, the pin, the relief's plane as a
// display list, and the textures of the texts a scene names. One belongs to
// a panel or to one off-screen picture; its gl::GlOwner makes and frees
// everything with a context current that shares it.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gl/blend.h"
#include "gl/gl_owner.h"
#include "hdr/hdr_draw.h"
#include "hdr/hdr_scene.h"
#include "hdr/relief.h"
#include "relief/plane_mesh.h"

namespace didactics {

class HdrPictureGl {
public:
    // The images from beside the data where the folder brings them, else from
    // the program's example folder (the digits image's words redrawn in the
    // reader's language), the pin and the relief's plane with a new bump tile
    // drawn from the shared generator, in the order start-up always takes
    // them. What is there already stays (the images of the first folder
    // loaded). Raises Error naming an image that cannot be read.
    void Load(Relief& relief, const std::string& dataFolder, const std::string& exampleFolder);
    // Writes the relief into the plane and compiles it again.
    void BuildRelief(const Relief& relief);
    // The same where the plane holds another relief than this one.
    void EnsureRelief(const Relief& relief);
    // Frees every list and texture and forgets the images.
    void Release();

    GLuint Digits() const { return Owner.Texture("digits"); }
    GLuint DegreeLabels() const { return Owner.Texture("degree labels"); }
    GLuint Bar() const { return Owner.Texture("bar"); }
    GLuint Pin() const { return Owner.List("pin"); }
    GLuint ReliefList() const { return Owner.List("relief"); }

    gl::GlOwner Owner;
    std::vector<uint8_t> DigitsPixels;  // as uploaded (the words redrawn)
    std::vector<uint8_t> BarPixels;
    std::unique_ptr<Tnapis> Plane;  // the relief's plane as drawn
    AsymmetryPinsList PinsList;     // all pins of the plot, one call
    gl::BlendEquationProc BlendEquation = nullptr;

    // The relief the plane was last written from.
    std::optional<Relief> BuiltRelief;
    // The texts the textures "own title" and "scale name" hold.
    QString OwnTitleText, ScaleNameText;
    int ScaleNameWidth = 0;  // texels the scale's name takes from the texture's left
};

// The height scale's name texture: its size in texels.
inline constexpr int kScaleNameWidthPx = 128, kScaleNameHeightPx = 24;

// Draws the scene over a cleared panel, the relief's plane written again
// first where the scene's relief is another than the one it holds. fastFrames: the pins from their
// one list, the depth clears taking the unused stencil along, the plot and the overlay handed to
// the renderer before the relief is sent; off, the plain drawing. Both draw the same pixels.
void DrawHdrScene(const HdrScene& scene, HdrPictureGl& gl, bool fastFrames = true);

}  // namespace didactics
