// The Geometric Directivity picture as plain numbers: everything the panel,
// the saved picture and the figure command draw, made by one function from
// the settings and the model, with no toolkit and no OpenGL.
//
// The model is the rough surface with what has been measured and recorded on
// it (the profile along the cut, the ring, the band's bounds, a kept
// reference, the split as this frame shows it). The scene adds the camera
// and the legend's values and says what is shown; the window library's
// DrawGeometricScene turns it into pixels.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "common/camera.h"
#include "geom/directivity_state.h"
#include "geom/geom_settings.h"
#include "geom/rough_surface.h"
#include "relief/plane_mesh.h"

namespace didactics {

// A colour of the scene's lines.
struct SceneColour {
    float R, G, B;
    bool operator==(const SceneColour&) const = default;
};
inline constexpr SceneColour kProfileColour{1.0f, 0.0f, 0.0f};
inline constexpr SceneColour kRingColour{0.0f, 0.0f, 1.0f};
// The kept reference's profile, ring and legend line: the Okabe-Ito reddish
// purple, which stays apart from the live red profile and blue ring for every
// kind of colour vision (CIE76 difference 64 or more under the Machado
// simulations of protanopia, deuteranopia and tritanopia).
inline constexpr SceneColour kReferenceColour{0xCC / 255.0f, 0x79 / 255.0f, 0xA7 / 255.0f};

// The split as one frame draws it: half B slid by Offset along the negated
// cut direction, the halves cut along the line the cut had when it opened.
struct GeometricSplit {
    bool Shown = false;
    float Offset = 0.0f;
    CutDirection Line{1.0f, 0.0f};
};

// The surface with its plane and what has been recorded on it. It is a
// RoughSurface (parameters, table, cut, profile, ring) with the rest beside.
struct GeometricModel : RoughSurface {
    // The plane carrying the heights of ParamA..ParamC (WriteHeights); shared
    // with the scenes made from it, so a frame does not copy its vertices.
    std::shared_ptr<Tnapis> Plane;
    // D_R of the whole ring of this surface, as the exported table gives it
    // (the ring drawn may be recorded only in part).
    float Directivity = 0.0f;
    // The band's bounds, taken from the ring when the band was last switched
    // on (or the ring recorded whole).
    RoughnessRange Range{0.0f, 0.0f};
    std::optional<GeometricReference> Reference;
    GeometricSplit Split;
};

// The picture's own number texts (the legend's values) are made by the
// drawing side in the person's language; the scene holds the numbers.
struct GeometricLegendValues {
    float MeanSquare = 0.0f;   // f~ of the profile
    float MeanValue = 0.0f;    // d_R of the profile
    float Directivity = 0.0f;  // D_R of the whole ring
    bool operator==(const GeometricLegendValues&) const = default;
};

struct GeometricScene {
    // The perspective camera at the settings' distance, the view tilted about
    // x and then turned about z; the legend's own camera, whatever the view.
    Camera SceneCamera;
    Camera LegendCamera;

    // The plane, whole or split, with the heights of PlaneParameters (A, B, C).
    std::shared_ptr<const Tnapis> Plane;
    std::array<float, 3> PlaneParameters{};
    GeometricSplit Split;

    // The cut (its azimuth as a person reads it, in [0, 360) degrees) and
    // what is measured along it.
    float CutAzimuthDegrees = 0.0f;
    CutDirection Cut{1.0f, 0.0f};
    bool ShowCutPlane = true;
    std::array<float, RoughSurface::kProfileSamples> Profile{};
    float ProfileMean = 0.0f;
    float Roughness = 0.0f;
    SceneColour ProfileColour = kProfileColour;

    // The ring of recorded values and the band of their range.
    std::array<float, RoughSurface::kHistorySlots> Ring{};
    SceneColour RingColour = kRingColour;
    bool ShowRange = false;
    RoughnessRange Range{0.0f, 0.0f};

    // A kept reference: its profile and ring, its A, B and C on a line under
    // the legend, in ReferenceColour.
    std::optional<GeometricReference> Reference;
    SceneColour ReferenceColour = kReferenceColour;

    // The legend's values beside its names; none: the names alone.
    std::optional<GeometricLegendValues> LegendValues;
};

// The scene for a panel of widthPx x heightPx (the aspect of the cameras).
GeometricScene MakeGeometricScene(const GeometricSettings& settings, const GeometricModel& model,
                                  int widthPx, int heightPx, bool legendValues = true);

// The cameras by themselves: the scene's for an aspect, distance, tilt and
// turn, and the legend's for an aspect.
Camera GeometricSceneCamera(float aspect, float distance, float tiltDegrees, float turnDegrees);
Camera GeometricLegendCamera(float aspect);

}  // namespace didactics
