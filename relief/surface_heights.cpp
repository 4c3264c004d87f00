#include "relief/surface_heights.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace didactics {

void FillBumpHeights(BumpHeightTable& table, PseudoRandom& generator) {
    for (int i = 0; i < kBumpTileSide; ++i) {
        for (int j = 0; j < kBumpTileSide; ++j) {
            table[i][j] = static_cast<float>(generator.Uniform());
        }
    }
    for (int i = 0; i < kBumpTableSide; ++i) {
        for (int j = 0; j < kBumpTableSide; ++j) {
            table[i][j] = table[i % kBumpTileSide][j % kBumpTileSide];
        }
    }
}

namespace {

// The table row or column of a lattice cell. On the plane the cells are
// 30..72; beyond it the lattice goes on with the table repeated, so the index
// wraps into 0..99 (the same entry, as the table repeats every 10 cells).
int WrappedTableIndex(double cell) {
    constexpr double kSide = kBumpTableSide;
    double wrapped = std::fmod(cell, kSide);
    if (wrapped < 0.0) wrapped += kSide;
    return std::clamp(static_cast<int>(wrapped), 0, kBumpTableSide - 1);
}

}  // namespace

float RoughSurfaceHeight(const ReliefShape& shape, const BumpHeightTable& bumps, float x, float y) {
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
        static_cast<double>(bumps[WrappedTableIndex(iCell)][WrappedTableIndex(jCell)]));

    const double ridge = shape.RidgeAmplitude * std::fabs(std::cos((x / 1.3) * kPi / 2.0));
    const double modulation =
        1.0 - shape.RidgeCross * (1.0 - std::fabs(std::cos((y / 1.3) * kPi / 2.0)));
    return static_cast<float>(ridge * modulation - 0.5 +
                              static_cast<double>(shape.BumpAmplitude) * bump);
}

float ReliefHeight(const ReliefShape& shape, const BumpHeightTable& bumps, float x, float y) {
    constexpr double kPi = std::numbers::pi;

    // Cells of a grid turned by 45 degrees, three per unit.
    const float s = static_cast<float>(std::sqrt(2.0) / 2.0);
    const float u = s * x - s * y + 0.5f;
    const float v = s * x + s * y + 0.5f;
    const float cu = 3.0f * u + 50.0f, cv = 3.0f * v + 50.0f;
    // Positions far outside the plane have no cell; they take the nearest one.
    const int i =
        std::clamp(static_cast<int>(std::clamp(cu, -1.0f, 100.0f)), 0, kBumpTableSide - 1);
    const int j =
        std::clamp(static_cast<int>(std::clamp(cv, -1.0f, 100.0f)), 0, kBumpTableSide - 1);
    const float fu = 2.0f * (static_cast<float>(i) - 3.0f * u - 50.0f) + 1.0f;
    const float fv = 2.0f * (static_cast<float>(j) - 3.0f * v - 50.0f) + 1.0f;
    const float r = std::min(std::sqrt(fu * fu + fv * fv), 1.0f);
    const float bump = std::sqrt(1.0f - r * r) * bumps[i][j];
    const double ridgeX = std::fabs(std::cos(kPi * x / kReliefPeriod));
    const double ridgeY = std::fabs(std::cos(kPi * y / kReliefPeriod));
    return static_cast<float>(shape.RidgeAmplitude * ridgeX *
                                  (1.0 - shape.RidgeCross * (1.0 - ridgeY)) -
                              0.5 + static_cast<double>(shape.BumpAmplitude) * bump);
}

float VGrooveHeight(float height, float x) {
    const double period = kReliefPeriod;
    const double offset = static_cast<double>(x) - period * std::round(x / period);
    return static_cast<float>(static_cast<double>(height) * std::fabs(offset) / (0.5 * period) -
                              0.5);
}

}  // namespace didactics
