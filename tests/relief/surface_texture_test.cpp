// The standard texture parameters against their closed forms: a sinusoidal
// profile and a sinusoidal lay in any direction.
#include "relief/surface_texture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace didactics {
namespace {

constexpr double kPi = std::numbers::pi;

// z = a sin(2 pi x / L) over whole periods: Ra = 2a/pi, Rq = a/sqrt 2,
// Rz = 2a, RDq = (2 pi a / L)/sqrt 2 - as central differences see it,
// a sin(k dx)/dx/sqrt 2 with k = 2 pi / L.
TEST(SurfaceTexture, SinusoidalProfileMatchesItsClosedForms) {
    struct Case {
        double Amplitude, Period;
        int Periods, PerPeriod;
    };
    for (const Case& c : {Case{0.5, 2.6, 4, 200}, Case{2.0, 1.0, 10, 64}, Case{0.1, 5.0, 1, 400}}) {
        SCOPED_TRACE(testing::Message() << c.Amplitude << " " << c.Period);
        const int n = c.Periods * c.PerPeriod;
        const double dx = c.Period / c.PerPeriod;
        std::vector<float> z(n);
        for (int i = 0; i < n; ++i) {
            z[i] = static_cast<float>(c.Amplitude * std::sin(2 * kPi * i * dx / c.Period));
        }
        const ProfileTexture t = ProfileTextureOf(z, dx);
        EXPECT_NEAR(t.Ra, 2 * c.Amplitude / kPi, 1e-3 * c.Amplitude);
        EXPECT_NEAR(t.Rq, c.Amplitude / std::sqrt(2.0), 1e-4 * c.Amplitude);
        EXPECT_NEAR(t.Rz, 2 * c.Amplitude, 1e-5 * c.Amplitude);
        const double k = 2 * kPi / c.Period;
        const double slope = c.Amplitude * std::sin(k * dx) / dx / std::sqrt(2.0);
        EXPECT_NEAR(t.RDq, slope, 4e-3 * slope);  // the two end points have no slope
        EXPECT_NEAR(t.RDq, c.Amplitude * k / std::sqrt(2.0), 4e-3 * c.Amplitude * k);
    }
}

// A sinusoidal lay: waves across direction w, crests along w + 90 degrees.
// Std names the crests' direction; the autocorrelation never falls along
// them (Str near 0); Sq and Sdq as for the profile across.
TEST(SurfaceTexture, SinusoidalLayGivesItsDirectionAndAStrNearZero) {
    constexpr int n = 64;
    constexpr double spacing = 10.0 / n;
    for (const double waves : {0.0, 30.0, 90.0, 135.0}) {
        SCOPED_TRACE(waves);
        const double c = std::cos(waves * kPi / 180), s = std::sin(waves * kPi / 180);
        // 4 waves across the map's side, 16 points a wave: central
        // differences see 97 % of the slope, less at the map's edge.
        const double k = 2 * kPi * 4 / (n * spacing);
        std::vector<float> z(n * n);
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                z[j * n + i] = static_cast<float>(std::sin(k * (c * i + s * j) * spacing));
            }
        }
        const ArealTexture t = ArealTextureOf(z, n, spacing);
        EXPECT_NEAR(t.Sq, 1 / std::sqrt(2.0), 0.02);
        EXPECT_NEAR(t.Sdq, k / std::sqrt(2.0), 0.05 * k / std::sqrt(2.0));
        EXPECT_LT(t.Str, 0.15);
        const double lay = std::fmod(waves + 90.0, 180.0);
        const double off = std::fabs(std::remainder(t.StdDegrees - lay, 180.0));
        // Within the spacing of the transform's wave vectors at 4 waves.
        EXPECT_LE(off, 5.0) << t.StdDegrees;
    }
}

}  // namespace
}  // namespace didactics
