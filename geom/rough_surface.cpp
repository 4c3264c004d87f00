#include "geom/rough_surface.h"

#include <cmath>
#include <vector>

#include "common/random.h"
#include "relief/height_field.h"
#include "relief/plane_mesh.h"

namespace didactics {

float RingValue(RingQuantity quantity, float meanSquare, const ProfileTexture& standard) {
    switch (quantity) {
        case RingQuantity::MeanSquare:
            return meanSquare;
        case RingQuantity::Ra:
            return static_cast<float>(standard.Ra);
        case RingQuantity::Rq:
            return static_cast<float>(standard.Rq);
        case RingQuantity::Rz:
            return static_cast<float>(standard.Rz);
        case RingQuantity::RDq:
            return static_cast<float>(standard.RDq);
    }
    return meanSquare;
}

void RoughSurface::InitRoughnessTable() {
    PseudoRandom& generator = SharedRandom();
    generator.SetSeed(2);
    FillBumpHeights(RoughnessTable, generator);
}

float RoughSurface::SurfaceHeight(float x, float y) const {
    return RoughSurfaceHeight({ParamA, ParamB, ParamC}, RoughnessTable, x, y);
}

void RoughSurface::WriteHeights(Tnapis& plane) const {
    WriteSurfaceHeights(plane, [this](float x, float y) { return SurfaceHeight(x, y); });
}

void RoughSurface::UpdateProfile() {
    SharedRandom().SetSeed(0);
    constexpr double kHalfLength = Tnapis::kDiscRadius;  // rim to rim through the origin
    float sum = 0.0f;
    for (int i = 0; i < kProfileSamples; ++i) {
        const double t = i / 128.0 - 1.0;
        const float x = static_cast<float>(kHalfLength * t * CutSin);
        const float y = static_cast<float>(-kHalfLength * t * CutCos);
        Profile[i] = static_cast<float>(static_cast<double>(SurfaceHeight(x, y)) + kProfileLift);
        sum += Profile[i];
    }
    ProfileMean = sum / static_cast<float>(kProfileSamples);

    // The root of the sum (not of the mean) of squared deviations, over 10.
    // Only the running sum is kept in single precision; each deviation and its
    // square, and the root over 10, are worked in double and rounded once.
    float squares = 0.0f;
    for (const float height : Profile) {
        const double deviation = static_cast<double>(ProfileMean) - height;
        squares = static_cast<float>(static_cast<double>(squares) + deviation * deviation);
    }
    Roughness = static_cast<float>(std::sqrt(static_cast<double>(squares)) / 10.0);

    const float recorded = Ring == RingQuantity::MeanSquare
                               ? Roughness
                               : RingValue(Ring, Roughness, ProfileParameters());
    History[HistoryIndex] = recorded;
    History[(HistoryIndex + kOppositeSlotOffset) % kHistorySlots] = recorded;
}

ProfileTexture RoughSurface::ProfileParameters() const {
    return ProfileTextureOf(Profile, 2.0 * Tnapis::kDiscRadius / (kProfileSamples - 1));
}

ArealTexture RoughSurface::ArealParameters() const {
    constexpr int n = kArealSide;
    constexpr double side = 2.0 * Tnapis::kDiscRadius;
    const double spacing = side / n;
    std::vector<float> heights(static_cast<size_t>(n) * n);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const float x = static_cast<float>(-Tnapis::kDiscRadius + (i + 0.5) * spacing);
            const float y = static_cast<float>(-Tnapis::kDiscRadius + (j + 0.5) * spacing);
            heights[static_cast<size_t>(j) * n + i] = SurfaceHeight(x, y);
        }
    }
    ArealTexture texture = ArealTextureOf(heights, n, spacing);
    // From the x axis towards y to the cut's azimuth: the lay's direction
    // (cos t, sin t) is the cut's (sin a, -cos a) for a = t + 90 degrees.
    texture.StdDegrees = std::fmod(texture.StdDegrees + 90.0, 180.0);
    return texture;
}

}  // namespace didactics
