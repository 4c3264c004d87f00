#include "hdr/relief.h"

#include <algorithm>
#include <cmath>

namespace didactics {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

void Relief::FillBumpTable(PseudoRandom& generator) {
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) BumpTable[i][j] = static_cast<float>(generator.Uniform());
    }
    for (int i = 0; i < kBumpSide; ++i) {
        for (int j = 0; j < kBumpSide; ++j) BumpTable[i][j] = BumpTable[i % 10][j % 10];
    }
}

float Relief::SurfaceHeight(float x, float y) const {
    // Cells of a grid turned by 45 degrees, three per unit.
    const float s = static_cast<float>(std::sqrt(2.0) / 2.0);
    const float u = s * x - s * y + 0.5f;
    const float v = s * x + s * y + 0.5f;
    const float cu = 3.0f * u + 50.0f, cv = 3.0f * v + 50.0f;
    // Positions far outside the plane have no cell; they take the nearest one.
    const int i = std::clamp(static_cast<int>(std::clamp(cu, -1.0f, 100.0f)), 0, kBumpSide - 1);
    const int j = std::clamp(static_cast<int>(std::clamp(cv, -1.0f, 100.0f)), 0, kBumpSide - 1);
    const float fu = 2.0f * (static_cast<float>(i) - 3.0f * u - 50.0f) + 1.0f;
    const float fv = 2.0f * (static_cast<float>(j) - 3.0f * v - 50.0f) + 1.0f;
    const float r = std::min(std::sqrt(fu * fu + fv * fv), 1.0f);
    const float bump = std::sqrt(1.0f - r * r) * BumpTable[i][j];
    const double ridgeX = std::fabs(std::cos(kPi * x / kPeriod));
    const double ridgeY = std::fabs(std::cos(kPi * y / kPeriod));
    return static_cast<float>(ReliefAmplitude * ridgeX * (1.0 - ReliefCross * (1.0 - ridgeY)) -
                              0.5 + static_cast<double>(BumpAmplitude) * bump);
}

}  // namespace didactics
