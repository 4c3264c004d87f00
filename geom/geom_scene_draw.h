// The Geometric Directivity scene, one function per visual element. A context
// must be current, with the model-view matrix the current one.
//
// Every Draw function leaves the OpenGL state as it found it: the current
// colour, line width, enable switches, blend equation and function, colour
// and depth write masks, texture binding and both matrices are saved around
// it and restored, so the redraw can list them in any order that respects
// depth. SetUpLighting and SetSceneCamera are different: they set state for
// what follows, as each says.
#pragma once

#include <GL/gl.h>

#include <array>

#include "geom/rough_surface.h"
#include "gl/blend.h"

namespace didactics {

// Context state that lasts for the panel's life, set and left: the clear
// colour (white, alpha 0), light 0 fixed to the viewer, grey material whose
// specular colour follows the current colour, GL_COLOR_MATERIAL, GL_LIGHT0 and
// GL_NORMALIZE on. The model-view matrix is left as it was.
void SetUpLighting();

// Sets and leaves both matrices: the projection is the perspective camera at
// `distance` (kept in the projection matrix), the model-view a tilt about x.
// The model-view matrix is left current.
void SetSceneCamera(float aspect, float distance, float tiltDegrees);

// The plane: whole from its list, or split, half B slid by `offset` along the
// negated cut direction.
struct PlaneLists {
    GLuint Surface = 0;
    GLuint HalfA = 0;
    GLuint HalfB = 0;
};
void DrawPlane(const PlaneLists& lists, bool split, float offset, float cutCos, float cutSin);

// The band of recorded roughness: black rings of radius 7 at the smallest and
// largest value (minus 0.5) and a green band between them.
void DrawRangeBand(float rangeMin, float rangeMax);

// The dark disc under the patch and the cut plane, both darkening what lies
// behind them without hiding it.
void DrawGroundShadow(const gl::Blending& blending);
void DrawCutPlane(const gl::Blending& blending, float cutCos, float cutSin);

// A colour of the scene's lines.
struct SceneColour {
    float R, G, B;
};
inline constexpr SceneColour kProfileColour{1.0f, 0.0f, 0.0f};
inline constexpr SceneColour kRingColour{0.0f, 0.0f, 1.0f};
// The kept reference's profile, ring and legend line: the Okabe-Ito reddish
// purple, which stays apart from the live red profile and blue ring for every
// kind of colour vision (CIE76 difference 64 or more under the Machado
// simulations of protanopia, deuteranopia and tritanopia).
inline constexpr SceneColour kReferenceColour{0xCC / 255.0f, 0x79 / 255.0f, 0xA7 / 255.0f};
// The reference's lines are dashed and thinner than the live ones, so the two
// differ by more than colour.
inline constexpr GLushort kReferenceDashes = 0x0F0F;  // 4 on, 4 off (times the factor)
inline constexpr GLint kReferenceDashFactor = 3;

// The profile along the cut (red; a reference's in its own colour).
void DrawProfile(const std::array<float, RoughSurface::kProfileSamples>& profile, float cutCos,
                 float cutSin, SceneColour colour = kProfileColour);

// The mean (white) and mean + roughness (grey) lines over the cut with the dark
// blue quad between them, and the two roughness bars at the ends of the cut.
void DrawMeanAndRoughness(float mean, float roughness, float cutCos, float cutSin);

// The ring of roughness over azimuth: slot k at k/4 degrees, joined where two
// neighbouring slots are both measured.
void DrawRoughnessRing(const std::array<float, RoughSurface::kHistorySlots>& history,
                       SceneColour colour = kRingColour);

// The reference's profile and ring in kReferenceColour, dashed and thinner
// than the live ones.
void DrawReferenceProfile(const std::array<float, RoughSurface::kProfileSamples>& profile,
                          float cutCos, float cutSin);
void DrawReferenceRing(const std::array<float, RoughSurface::kHistorySlots>& history);

// The legend in the top left corner: a darkened panel and the four labels of
// the legend texture, tinted like the elements they name.
void DrawLegend(const gl::Blending& blending, float aspect, GLuint labelTexture);

// The reference's line under the legend: a darkened panel and the label
// texture (white text on black, kReferenceLabelWidth x kReferenceLabelHeight)
// tinted in the reference's colour.
inline constexpr int kReferenceLabelWidth = 512;
inline constexpr int kReferenceLabelHeight = 64;
void DrawReferenceLegend(const gl::Blending& blending, float aspect, GLuint labelTexture);

}  // namespace didactics
