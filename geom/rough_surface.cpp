#include "geom/rough_surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

namespace {

// The table row or column of a lattice cell. On the plane the cells are
// 30..72; beyond it the lattice goes on with the table repeated, so the index
// wraps into 0..99 (the same entry, as the table repeats every 10 cells).
int TableIndex(double cell) {
    constexpr double kSide = RoughSurface::kTableSide;
    double wrapped = std::fmod(cell, kSide);
    if (wrapped < 0.0) wrapped += kSide;
    return std::clamp(static_cast<int>(wrapped), 0, RoughSurface::kTableSide - 1);
}

}  // namespace

float RoughSurface::SurfaceHeight(float x, float y) const {
    constexpr double kHalfSqrt2 = std::numbers::sqrt2 / 2.0;
    constexpr double kPi = std::numbers::pi;

    // Coordinates along the two diagonals, then the cell of the turned lattice
    // (cells 1/3 wide, offset by 50 so the indices are positive on the plane).
    const float u = static_cast<float>(kHalfSqrt2 * x - kHalfSqrt2 * y + 0.5);
    const float v = static_cast<float>(kHalfSqrt2 * x + kHalfSqrt2 * y + 0.5);
    const double iCell = std::trunc(3.0 * u + 50.0);
    const double jCell = std::trunc(3.0 * v + 50.0);
    if (!std::isfinite(iCell) || !std::isfinite(jCell)) {
        return std::numeric_limits<float>::quiet_NaN();
    }

    // Position inside the cell, -1..1 with 0 at the centre; the bump is a
    // hemisphere over the circle inscribed in the cell, 0 outside it.
    const float uCell = static_cast<float>(2.0 * (iCell - 3.0 * u - 50.0) + 1.0);
    const float vCell = static_cast<float>(2.0 * (jCell - 3.0 * v - 50.0) + 1.0);
    float rho = static_cast<float>(
        std::sqrt(static_cast<double>(uCell) * uCell + static_cast<double>(vCell) * vCell));
    rho = std::clamp(rho, -1.0f, 1.0f);
    const float bump = static_cast<float>(
        std::sqrt(1.0 - static_cast<double>(rho) * rho) *
        static_cast<double>(RoughnessTable[TableIndex(iCell)][TableIndex(jCell)]));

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
    // Only the running sum is kept in single precision; each deviation and its
    // square, and the root over 10, are worked in double and rounded once.
    float squares = 0.0f;
    for (const float height : Profile) {
        const double deviation = static_cast<double>(ProfileMean) - height;
        squares = static_cast<float>(static_cast<double>(squares) + deviation * deviation);
    }
    Roughness = static_cast<float>(std::sqrt(static_cast<double>(squares)) / 10.0);

    History[HistoryIndex] = Roughness;
    History[(HistoryIndex + kOppositeSlotOffset) % kHistorySlots] = Roughness;
}

}  // namespace didactics
