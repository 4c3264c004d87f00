// The Geometric Directivity window's own arithmetic, kept free of the toolkit
// so it can be tested headless: the split animation, the parameter keys, the
// zoom limits, the auto-rotation step and the range of recorded roughness.
#pragma once

#include <array>
#include <cstdint>

#include "geom/rough_surface.h"

namespace didactics {

// Camera distance limits and the step of one wheel notch.
inline constexpr float kDistanceNear = 7.0f;
inline constexpr float kDistanceFar = 15.0f;
inline constexpr float kDistanceStep = 0.25f;

// One wheel notch towards the surface (up) or away from it (down); the
// distance stops at its limits.
float ZoomIn(float distance);
float ZoomOut(float distance);

// Auto-rotation turns the cut by a quarter degree per frame, one History slot
// per frame, so a full turn is 1440 frames and the index wraps after 1440.
inline constexpr float kAzimuthStepDegrees = 0.25f;
void AdvanceAutoRotation(int& historyIndex, float& azimuthDegrees);

// The cut's azimuth as a person reads it: in [0, 360) degrees (Azimuth itself
// grows without wrapping while the cut turns).
float ShownAzimuth(float azimuthDegrees);

// cos and sin of the azimuth, as the cut direction (CutCos, CutSin).
struct CutDirection {
    float Cos;
    float Sin;
};
CutDirection CutDirectionOf(float azimuthDegrees);

// The split animation: how far half B of the plane has slid along the cut
// direction. Opening grows as 3 (t/0.5 s)^2 up to 30; closing starts at 10
// (whatever the opening reached), holds there for the first 87 ms and falls to
// 0 at 1000 ms after its start.
struct SplitPosition {
    float Offset;   // the displacement s
    bool Finished;  // closing has reached 0: the halves are joined
};
inline constexpr uint32_t kClosingMs = 1000;
SplitPosition SplitOffset(uint32_t elapsedMs, bool closing);

// The parameter keys A, B and C, with Shift stepping down; values stop at their
// limits (C never goes below 1/16).
enum class SurfaceParameter { A, B, C };
void StepParameter(RoughSurface& surface, SurfaceParameter parameter, bool down);

// The smallest and largest recorded roughness; slots not yet measured count
// as 0, so with no history both are 0.
struct RoughnessRange {
    float Min;
    float Max;
};
RoughnessRange RangeOfHistory(const std::array<float, RoughSurface::kHistorySlots>& history);

// The directivity factor D_R of the ring: how much the mean square f~ of the
// profile depends on the cut's azimuth, (largest - smallest) / (largest +
// smallest) over the measured slots. 0 when every direction looks equally
// rough (or nothing is measured yet), towards 1 when the surface looks
// smooth along one direction and rough across it.
float DirectivityFactor(const std::array<float, RoughSurface::kHistorySlots>& history);
// The same from the smallest and largest f~ of a ring (0 when both are 0).
float DirectivityFactor(float smallest, float largest);

// What "Keep as reference" keeps of the surface shown: its parameters, the
// profile along the cut as it was then (with the cut's direction) and the
// ring recorded so far. The window draws it in a second colour while the
// person changes the surface, so the two can be compared; the live profile
// and ring go on describing the surface shown.
struct GeometricReference {
    float A = 0.0f;
    float B = 0.0f;
    float C = 0.0f;
    float CutCos = 1.0f;
    float CutSin = 0.0f;
    std::array<float, RoughSurface::kProfileSamples> Profile{};
    std::array<float, RoughSurface::kHistorySlots> History{};
};
GeometricReference ReferenceOf(const RoughSurface& surface);

}  // namespace didactics
