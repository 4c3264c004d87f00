// The Geometric Directivity scene, one function per visual element. Each
// function sets and restores the OpenGL state it needs (enables, matrices,
// blending, depth writes), so the redraw can list them in any order that
// respects depth. A context must be current.
#pragma once

#include <GL/gl.h>

#include <array>

#include "geom/rough_surface.h"
#include "gl/gl_util.h"

namespace didactics {

// The two blending modes of the scene. "Darkening" subtracts the drawn colour
// from what lies behind (reverse subtraction); when the driver has no
// glBlendEquation it multiplies by (1 - colour) instead, which darkens the
// white background the same and dark areas a little less.
class SceneBlending {
public:
    explicit SceneBlending(gl::BlendEquationProc equation) : equation_(equation) {}
    bool HasEquation() const { return equation_ != nullptr; }
    void UseDarkening() const;
    void UseAdding() const;

private:
    gl::BlendEquationProc equation_;
};

// Context state that lasts for the panel's life: light 0 fixed to the viewer,
// grey material whose specular colour follows the current colour.
void SetUpLighting();

// Perspective camera at `distance` (kept in the projection matrix), tilted
// about x; leaves the model-view matrix current.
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
void DrawGroundShadow(const SceneBlending& blending);
void DrawCutPlane(const SceneBlending& blending, float cutCos, float cutSin);

// The red profile along the cut.
void DrawProfile(const std::array<float, RoughSurface::kProfileSamples>& profile, float cutCos,
                 float cutSin);

// The mean (white) and mean + roughness (grey) lines over the cut with the dark
// blue quad between them, and the two roughness bars at the ends of the cut.
void DrawMeanAndRoughness(float mean, float roughness, float cutCos, float cutSin);

// The ring of roughness over azimuth: slot k at k/4 degrees, joined where two
// neighbouring slots are both measured.
void DrawRoughnessRing(const std::array<float, RoughSurface::kHistorySlots>& history);

// The legend in the top left corner: a darkened panel and the four labels of
// the legend texture, tinted like the elements they name.
void DrawLegend(const SceneBlending& blending, float aspect, GLuint labelTexture);

}  // namespace didactics
