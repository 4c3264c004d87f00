// Degrees and radians.
//
// The model converts by the factor pi / 180, rounded once: Radians(d) is
// d * (pi / 180). Writing d * pi / 180 instead rounds the product first and
// gives another last bit for about a quarter of all angles. The results that
// hang on these angles (the HDR window's triangle lookups and plots, the View
// Editor's render, the Plot Editor's example skies) are kept to the bit, so
// every place keeps the rounding it has always had: the model converts with
// these two functions, and the few tests written with the other rounding
// keep it written out with std::numbers::pi, saying so.
#pragma once

#include <numbers>

namespace didactics {

inline constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

constexpr double Radians(double degrees) {
    return degrees * kRadiansPerDegree;
}

// The inverse, dividing by the same factor.
constexpr double Degrees(double radians) {
    return radians / kRadiansPerDegree;
}

}  // namespace didactics
