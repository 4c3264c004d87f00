// What a person can set in the Geometric Directivity window, as one value.
//
// The window, the figure and data commands, lesson files and help links all
// set and read the tool through GeometricSettings; GeometricFields() names each
// field once (the names are the command line's options), with the range the
// model takes.
#pragma once

#include <optional>
#include <span>

#include "common/settings_fields.h"
#include "geom/directivity_state.h"
#include "geom/rough_surface.h"

namespace didactics {

struct GeometricSettings {
    float A = 1.0f;   // ridge amplitude
    float B = 0.0f;   // ridges broken into mounds
    float C = 0.25f;  // bump amplitude
    float CutAzimuthDegrees = 0.0f;
    bool Split = false;    // the surface opened along the cut
    bool Turning = false;  // the cut turning by itself
    float ViewTiltDegrees = 0.0f;
    float ViewTurnDegrees = 0.0f;
    float CameraDistance = kDistanceFar;
    bool ShowCutPlane = true;
    bool ShowRange = false;                        // the band of recorded roughness
    RingQuantity Ring = RingQuantity::MeanSquare;  // what the ring records (View menu)
    bool operator==(const GeometricSettings&) const = default;
};

// Angles of the view and of the cut are taken in one turn either way.
inline constexpr float kGeometricAngleLimitDegrees = 360.0f;

std::span<const Field<GeometricSettings>> GeometricFields();

// The ring field's words, in the order of RingQuantity: "f", "Ra", "Rq",
// "Rz", "RDq".
std::span<const std::string_view> RingQuantityNames();

// The first field out of range or not finite, or a combination the window
// cannot show (the cut cannot turn while the surface is split).
std::optional<FieldError> Validate(const GeometricSettings& settings);

// The parameter keys on settings: A, B, C stepped by 1/16 within their limits.
void StepParameter(GeometricSettings& settings, SurfaceParameter parameter, bool down);

// The History slot of a cut azimuth: a quarter degree each, as the turning
// cut fills them.
int HistorySlotOf(float azimuthDegrees);

// An angle within one turn either way, as the settings carry it (the window's
// angles grow without limit while the view is dragged or the cut turns).
float WithinOneTurn(float degrees);

}  // namespace didactics
