// Drawing the Geometric Directivity scene (geom/geometric_scene.h): the whole
// picture with DrawGeometricScene, which the window's frames, its saved
// picture and the figure command all use, and one function per visual
// element beneath it. A context must be current, with the model-view matrix
// the current one.
//
// Every element's Draw function leaves the OpenGL state as it found it: the
// current colour, line width, enable switches, blend equation and function,
// colour and depth write masks, texture binding and both matrices are saved
// around it and restored, so the redraw can list them in any order that
// respects depth. SetUpLighting, SetUpGeometricContext and
// DrawGeometricScene are different: they set state for what follows, as each
// says.
#pragma once

#include <GL/gl.h>

#include <QString>
#include <array>
#include <cstdint>

#include "common/camera.h"
#include "geom/geometric_scene.h"
#include "geom/rough_surface.h"
#include "geom/static_layer_cache.h"
#include "gl/blend.h"
#include "gl/gl_owner.h"

namespace didactics {

// Context state that lasts for the panel's life, set and left: the clear
// colour (white, alpha 0), light 0 fixed to the viewer, grey material whose
// specular colour follows the current colour, GL_COLOR_MATERIAL, GL_LIGHT0 and
// GL_NORMALIZE on. The model-view matrix is left as it was.
void SetUpLighting();

// SetUpLighting and the labels' texture mode (tinted by the quads' colours):
// a panel's set-up, once per context, and an off-screen picture's.
void SetUpGeometricContext();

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

// The legends are drawn with the legend's camera (GeometricLegendCamera).
//
// The legend in the top left corner: a darkened panel and the four labels of
// the legend texture, tinted like the elements they name.
void DrawLegend(const gl::Blending& blending, const Camera& legendCamera, GLuint labelTexture);

// The reference's line under the legend: a darkened panel and the label
// texture (white text on black, kReferenceLabelWidth x kReferenceLabelHeight)
// tinted in the reference's colour.
inline constexpr int kReferenceLabelWidth = 512;
inline constexpr int kReferenceLabelHeight = 64;
void DrawReferenceLegend(const gl::Blending& blending, const Camera& legendCamera,
                         GLuint labelTexture);

// The legend's values (MakeLegendValuesPicture's texture) in a panel of their
// own at the legend's right, each level with its name and in its colour.
void DrawLegendValues(const gl::Blending& blending, const Camera& legendCamera,
                      GLuint valuesTexture);

// The reference's line under the legend, in the person's language.
QString GeometricReferenceText(const GeometricReference& reference);

// The OpenGL side of pictures of the scene: the lists and textures one panel
// (or one off-screen picture) draws with, held by one owner, what each was
// made from, and the panel's plane layer cache. Lists and textures are made
// (again) by the drawing when the scene asks for other ones.
class GeometricSceneGl {
public:
    gl::GlOwner Owner;
    // glBlendEquation where the driver has it; without, the darkening
    // multiplies instead of subtracting.
    gl::BlendEquationProc BlendEquation = nullptr;
    // The plane, range band and shadow kept between frames while they do not
    // change; lives in the panel's own context (FreePanelGl releases it).
    StaticLayerCache LayerCache;

    // The lists and textures in the owner.
    GLuint SurfaceList() const { return Owner.List(kSurface); }
    GLuint HalfListA() const { return Owner.List(kHalfA); }
    GLuint HalfListB() const { return Owner.List(kHalfB); }
    GLuint LabelTexture() const { return Owner.Texture(kLegend); }
    GLuint ValuesTexture() const { return Owner.Texture(kValues); }
    GLuint ReferenceTexture() const { return Owner.Texture(kReference); }
    // The text the values' texture shows ("f|d|D"); the reference line's.
    const QString& ValuesText() const { return valuesText_; }
    const QString& ReferenceText() const { return referenceText_; }
    // Bumped whenever a plane list is compiled.
    uint64_t ListsGeneration() const { return listsGeneration_; }

    // Makes what `scene` draws with where it is missing or was made from
    // something else; in any context that shares the panels' lists.
    void Prepare(const GeometricScene& scene);

    static constexpr const char* kSurface = "surface";
    static constexpr const char* kHalfA = "half A";
    static constexpr const char* kHalfB = "half B";
    static constexpr const char* kLegend = "legend";
    static constexpr const char* kValues = "values";
    static constexpr const char* kReference = "reference";

private:
    const Tnapis* surfacePlane_ = nullptr;
    std::array<float, 3> surfaceParameters_{};
    const Tnapis* halvesPlane_ = nullptr;
    std::array<float, 3> halvesParameters_{};
    float halvesCos_ = 0.0f, halvesSin_ = 0.0f;
    QString valuesText_;
    QString referenceText_;
    uint64_t listsGeneration_ = 0;
};

// The whole picture into the current context and viewport: the plane layer
// (from the cache where useLayerCache and it holds it), the cut, profile,
// mean and roughness, ring, reference and legends. Both matrices are loaded
// from the scene's cameras and left so; the context's set-up
// (SetUpGeometricContext) is the caller's.
void DrawGeometricScene(const GeometricScene& scene, GeometricSceneGl& resources,
                        bool useLayerCache);

// What the plane layer's pixels depend on, for the viewport now current.
StaticLayerKey LayerKeyOf(const GeometricScene& scene, const GeometricSceneGl& resources);

}  // namespace didactics
