// The HDR Directivity window's drawing, one function per visual element. The
// window draws like ink on paper: a white background from which most
// geometry is subtracted (reverse-subtract blending, set once in the set-up
// handler), so a colour c shows as 1 - c and crossing strokes darken further.
#pragma once

#include <GL/gl.h>

#include "hdr/directivity_data.h"

namespace didactics {

// One pin: a cylinder of radius 0.035 and height 1 standing on z = 0 (black
// rim, white top, grey side lighter at the top), for a display list.
void CompilePin();

// The directivity surface: its grid lines over every second row and column
// and, wider, its section in the plane of incidence (column 32). Points
// without a value (0 or not a number) are left out of the strips.
void DrawPlotSurface(const PlotGrid& plot);
// The unit circle: the horizon of the hemisphere.
void DrawHorizon();
// Pins on every fourth row and column of the half Y <= 0, each as tall as the
// difference between the surface there and at its mirror point.
void DrawAsymmetryPins(const PlotGrid& plot, const PlotGrid& asymmetry, GLuint pinList);
// The vertical axis and the eight azimuth ticks.
void DrawAxisAndTicks();
// A light wall in the plane of incidence behind the section.
void DrawIncidenceWall();
// The six azimuth labels standing upright at the ticks.
void DrawAzimuthLabels(GLuint degreeLabels);
// The caption quads of the overlay and the active data set's title.
void DrawCaptionsAndTitle(bool firstSet);
void DrawAzimuthCaption();
// The pin's value where a character has a glyph: digits and the comma.
bool HasGlyph(char c);
// A number as the overlay prints it: general format, at most 8 significant
// digits, the user's decimal separator.
std::string NumberText(float value, char decimalSeparator);

}  // namespace didactics
