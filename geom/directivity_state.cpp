/*
 * Works on plain numbers and keeps no state between calls: the caller holds the distance, azimuth
 * and history index and passes them in again for the next step. Azimuth and index must advance
 * together, because the index says which History slot belongs to the current direction. The two
 * readers of History treat a slot holding 0 differently: RangeOfHistory counts it as a value,
 * DirectivityFactor skips it.
 */
#include "geom/directivity_state.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace didactics {

// The limit is tested before the step. Both limits are multiples of 0.25, exact in a float, so a
// distance that starts on that grid lands exactly on 7 or 15.
float ZoomIn(float distance) {
    return distance > kDistanceNear ? distance - kDistanceStep : distance;
}

float ZoomOut(float distance) {
    return distance < kDistanceFar ? distance + kDistanceStep : distance;
}

void AdvanceAutoRotation(int& historyIndex, float& azimuthDegrees) {
    historyIndex = (historyIndex + 1) % RoughSurface::kHistorySlots;
    azimuthDegrees += kAzimuthStepDegrees;
}

float ShownAzimuth(float azimuthDegrees) {
    if (!std::isfinite(azimuthDegrees)) return 0.0f;
    const float wrapped = std::fmod(azimuthDegrees, 360.0f);
    // fmod keeps the sign of its first argument: -90 stays -90 and becomes 270 here.
    const float shown = wrapped < 0.0f ? wrapped + 360.0f : wrapped;
    return shown < 360.0f ? shown : 0.0f;  // -0.00001 + 360 rounds to 360
}

CutDirection CutDirectionOf(float azimuthDegrees) {
    const double radians = Radians(azimuthDegrees);
    return {static_cast<float>(std::cos(radians)), static_cast<float>(std::sin(radians))};
}

SplitPosition SplitOffset(uint32_t elapsedMs, bool closing) {
    constexpr double kOpenLimit = 30.0, kCloseStart = 10.0, kHalfSecondMs = 500.0;
    if (!closing) {
        const double t = elapsedMs / kHalfSecondMs;
        return {static_cast<float>(std::min(3.0 * t * t, kOpenLimit)), false};
    }
    // The elapsed time read as signed, so a tick counter that wrapped past the
    // start still counts as "just started".
    const int64_t remainingMs =
        std::max<int64_t>(int64_t{kClosingMs} - static_cast<int32_t>(elapsedMs), 0);
    // Closing runs the opening's parabola backwards. At the start t is 2 and 3 * 4 = 12 is capped
    // to 10; at 500 ms t is 1 and the offset 3. Remaining time is clamped at 0, so the offset ends
    // at exactly 0 and the equality test below is reliable.
    const double t = remainingMs / kHalfSecondMs;
    const double offset = std::min(3.0 * t * t, kCloseStart);
    return {static_cast<float>(offset), offset == 0.0};
}

void StepParameter(RoughSurface& surface, SurfaceParameter parameter, bool down) {
    constexpr float step = RoughSurface::kParamStep;
    switch (parameter) {
        case SurfaceParameter::A:
            if (!down && surface.ParamA < RoughSurface::kParamAMax) surface.ParamA += step;
            if (down && surface.ParamA > 0.0f) surface.ParamA -= step;
            break;
        case SurfaceParameter::B:
            if (!down && surface.ParamB < RoughSurface::kParamBMax) surface.ParamB += step;
            if (down && surface.ParamB > 0.0f) surface.ParamB -= step;
            break;
        case SurfaceParameter::C:
            if (!down && surface.ParamC < RoughSurface::kParamCMax) surface.ParamC += step;
            if (down && surface.ParamC > RoughSurface::kParamCMin) surface.ParamC -= step;
            break;
    }
}

RoughnessRange RangeOfHistory(const std::array<float, RoughSurface::kHistorySlots>& history) {
    // Min starts at 100, so it reports no value above that.
    RoughnessRange range{100.0f, 0.0f};
    for (const float value : history) {
        range.Min = std::min(range.Min, value);
        range.Max = std::max(range.Max, value);
    }
    return range;
}

// Slots of 0, 0.2 and 0.6 give (0.6 - 0.2) / (0.6 + 0.2) = 0.5; counting the empty slot would give
// 1.
float DirectivityFactor(const std::array<float, RoughSurface::kHistorySlots>& history) {
    float smallest = 0.0f, largest = 0.0f;
    bool measured = false;
    for (const float value : history) {
        if (value == 0.0f) continue;  // not measured yet
        smallest = measured ? std::min(smallest, value) : value;
        largest = measured ? std::max(largest, value) : value;
        measured = true;
    }
    if (!measured) return 0.0f;
    return DirectivityFactor(smallest, largest);
}

float DirectivityFactor(float smallest, float largest) {
    const float sum = largest + smallest;
    return sum > 0.0f ? (largest - smallest) / sum : 0.0f;
}

// The arrays are copied, so later changes to the surface leave the reference alone.
GeometricReference ReferenceOf(const RoughSurface& surface) {
    GeometricReference reference;
    reference.A = surface.ParamA;
    reference.B = surface.ParamB;
    reference.C = surface.ParamC;
    reference.CutCos = surface.CutCos;
    reference.CutSin = surface.CutSin;
    reference.Profile = surface.Profile;
    reference.History = surface.History;
    return reference;
}

}  // namespace didactics
