#include "geom/rough_surface.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

#include "common/random.h"
#include "geom/plane_mesh.h"

namespace didactics {

void RoughSurface::InitRoughnessTable() {
    PseudoRandom& generator = SharedRandom();
    generator.SetSeed(2);
    for (int i = 0; i < kTableBlock; ++i) {
        for (int j = 0; j < kTableBlock; ++j) {
            RoughnessTable[i][j] = static_cast<float>(generator.Uniform());
        }
    }
    for (int i = 0; i < kTableSide; ++i) {
        for (int j = 0; j < kTableSide; ++j) {
            RoughnessTable[i][j] = RoughnessTable[i % kTableBlock][j % kTableBlock];
        }
    }
}

float RoughSurface::SurfaceHeight(float x, float y) const {
    constexpr double kHalfSqrt2 = std::numbers::sqrt2 / 2.0;
    constexpr double kPi = std::numbers::pi;

    // Coordinates along the two diagonals, then the cell of the turned lattice
    // (cells 1/3 wide, offset by 50 so the indices are positive on the plane).
    const float u = static_cast<float>(kHalfSqrt2 * x - kHalfSqrt2 * y + 0.5);
    const float v = static_cast<float>(kHalfSqrt2 * x + kHalfSqrt2 * y + 0.5);
    const int i0 = static_cast<int>(std::trunc(3.0 * u + 50.0));
    const int j0 = static_cast<int>(std::trunc(3.0 * v + 50.0));
    assert(i0 >= 0 && i0 < kTableSide && j0 >= 0 && j0 < kTableSide);

    // Position inside the cell, -1..1 with 0 at the centre; the bump is a
    // hemisphere over the circle inscribed in the cell, 0 outside it.
    const float uCell = static_cast<float>(2.0 * (i0 - 3.0 * u - 50.0) + 1.0);
    const float vCell = static_cast<float>(2.0 * (j0 - 3.0 * v - 50.0) + 1.0);
    float rho = static_cast<float>(
        std::sqrt(static_cast<double>(uCell) * uCell + static_cast<double>(vCell) * vCell));
    rho = std::clamp(rho, -1.0f, 1.0f);
    const float bump = static_cast<float>(std::sqrt(1.0 - static_cast<double>(rho) * rho) *
                                          static_cast<double>(RoughnessTable[i0][j0]));

    const double ridge = ParamA * std::fabs(std::cos((x / 1.3) * kPi / 2.0));
    const double modulation = 1.0 - ParamB * (1.0 - std::fabs(std::cos((y / 1.3) * kPi / 2.0)));
    return static_cast<float>(ridge * modulation - 0.5 + static_cast<double>(ParamC) * bump);
}

void RoughSurface::WriteHeights(Tnapis& plane) const {
    SharedRandom().SetSeed(0);
    for (PlaneVertex& vertex : plane.Vertices) {
        vertex.Position.z = SurfaceHeight(vertex.Position.x, vertex.Position.y);
    }
    plane.ComputeFrames();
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
    float squares = 0.0f;
    for (const float height : Profile) {
        const float deviation = ProfileMean - height;
        squares += deviation * deviation;
    }
    Roughness = std::sqrt(squares) / 10.0f;

    History[HistoryIndex] = Roughness;
    History[(HistoryIndex + kOppositeSlotOffset) % kHistorySlots] = Roughness;
}

}  // namespace didactics
