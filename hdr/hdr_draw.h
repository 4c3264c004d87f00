// The HDR Directivity window's drawing, one function per visual element, each
// taking plain inputs (grids, texture and list names, numbers).
//
// The window draws like ink on paper: a white background from which most
// geometry is subtracted (reverse-subtract blending, or its fallback without
// glBlendEquation), so a colour c shows as 1 - c and crossing strokes darken
// further. The plot's grid, horizon and pins are drawn opaque, over it.
//
// Every Draw function leaves the OpenGL state as it found it (gl::DrawingScope
// around its body, and the matrices where it changes them); the Set...Camera
// functions set and leave both matrices for what follows. A context must be
// current; textures and lists come from the shared context.
#pragma once

#include <GL/gl.h>

#include <array>
#include <string>
#include <vector>

#include "gl/blend.h"
#include "gl/gl_owner.h"
#include "hdr/directivity_data.h"
#include "hdr/plot_pick.h"

namespace didactics {

// --- cameras (set and leave both matrices; the model-view one current)

// The plot at the right: perspective from 3.6 units, shifted right and down,
// tilted and spun.
void SetPlotCamera(double aspect, float tiltDegrees, float spinDegrees);
// The flat overlay of the angles and the title.
void SetOverlayCamera(double aspect);
// The lit relief at the left, turned so that the plane of incidence keeps its
// place on the screen as the light's azimuth changes; a tenth of its size.
void SetReliefCamera(double aspect, float tiltDegrees, float spinDegrees, float azimuthDegrees);

// --- the plot

// One pin: a cylinder of radius 0.035 and height 1 standing on z = 0 (black
// rim, white top, grey side lighter at the top), for a display list.
void CompilePin();

// The directivity surface: its grid lines over every second row and column
// and, wider, its section in the plane of incidence (column 32). Points
// without a value (0 or not a number) are left out of the strips.
void DrawPlotSurface(const PlotGrid& plot);
// A kept reference plot as a dashed wire in its own colour (the Okabe-Ito
// vermillion, as the section chart draws its section; a CIE76 difference of 54
// or more from the plot's grey wire, and 97 from the chart's blue section,
// under the Machado simulations of protanopia, deuteranopia and tritanopia):
// every fourth row and column, and its section in the plane of incidence
// wider.
inline constexpr float kHdrReferenceColour[3] = {0xD5 / 255.0f, 0x5E / 255.0f, 0.0f};
inline constexpr GLushort kHdrReferenceDashes = 0x0F0F;  // 4 on, 4 off (times the factor)
inline constexpr GLint kHdrReferenceDashFactor = 2;
void DrawReferenceWire(const PlotGrid& plot);
// The unit circle: the horizon of the hemisphere.
void DrawHorizon();
// Pins on every fourth row and column of the half Y <= 0, each as tall as the
// difference between the surface there and at its mirror point.
void DrawAsymmetryPins(const PlotGrid& plot, const PlotGrid& asymmetry, GLuint pinList);

// The pins of DrawAsymmetryPins, the same pixels, as one display list of
// their own ("pins" of the owner given): made again only when the pins change
// (a new plot) and drawn with one call instead of one call per pin. The owner
// frees the list.
class AsymmetryPinsList {
public:
    void Draw(const PlotGrid& plot, const PlotGrid& asymmetry, GLuint pinList, gl::GlOwner& owner);
    // Forgets what the list held (after its owner freed it).
    void Forget() { pins_.clear(); }

private:
    // What the list holds: for every pin drawn, its place and height.
    std::vector<float> pins_;
};
// The vertical axis and the eight azimuth ticks.
void DrawAxisAndTicks(const gl::Blending& blending);
// A light wall in the plane of incidence behind the section.
void DrawIncidenceWall(const gl::Blending& blending);
// The six azimuth labels standing upright at the ticks, from the degree
// labels image.
void DrawAzimuthLabels(const gl::Blending& blending, GLuint degreeLabels);

// --- the overlay, from the digits image (which also holds the captions)

// A number followed by a raised degree sign, its lower left corner at (x, y).
void DrawNumber(const gl::Blending& blending, GLuint digits, float value, char decimalSeparator,
                float x, float y);
// The "Zenith" caption and the active data set's title.
void DrawCaptionsAndTitle(const gl::Blending& blending, GLuint digits, bool firstSet,
                          bool reliefTitle = true);
// A data set's own title where the reliefs' titles stand (a set that is no
// relief: an imported material, a model), from a texture of the whole title
// in the digits image's look: light on black, drawn as ink.
void DrawOwnTitle(const gl::Blending& blending, GLuint title);
// The "Azimuth" caption.
void DrawAzimuthCaption(const gl::Blending& blending, GLuint digits);

// --- additions beyond the design's picture (the window switches each off)

// The plotted angle beside the chosen one: after DrawNumber(chosen) at
// (x, y), a short arrow and the plotted number, both in lighter ink.
void DrawPlottedNumber(const gl::Blending& blending, GLuint digits, float chosen, float plotted,
                       char decimalSeparator, float x, float y);
// Both matrices for drawing in the panel's own pixels, y down from the top
// (the PanelPoint frame of plot_pick.h).
void SetPanelPixelCamera(double widthPx, double heightPx);
// The height scale laid out by LayOutHeightScale (panel pixels): the colour
// bar (barTexture) as a ruler up the plot's axis, in its own colours, with
// ink ticks every half and the whole numbers from the digits image.
void DrawHeightScale(const gl::Blending& blending, GLuint barTexture, GLuint digits,
                     const HeightScaleLayout& scale, char decimalSeparator);

// The name of what the height scale measures (a texture of textureWidthPx x
// heightPx texels in the digits image's look, light on black, the text in its
// first usedWidthPx columns) on a patch of paper right of the scale's top
// end, drawn as ink at its own size.
void DrawHeightScaleName(const gl::Blending& blending, GLuint name, int textureWidthPx,
                         int usedWidthPx, int heightPx, const HeightScaleLayout& scale);

// --- the lit relief

// The relief's plane (surfaceList, a DrawSurface list) lit by a directional
// yellow light from lightPosition (relief frame, w = 0), with the plane of
// incidence as a grey half disc and the light's ray as a yellow line.
void DrawSurfaceView(const gl::Blending& blending, GLuint surfaceList,
                     const std::array<float, 4>& lightPosition, float azimuthDegrees);

// The pin's value where a character has a glyph: digits and the comma.
bool HasGlyph(char c);
// A number as the overlay prints it: general format, at most 8 significant
// digits, the user's decimal separator.
std::string NumberText(float value, char decimalSeparator);

}  // namespace didactics
