#include "reflectance/local_law.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace didactics::reflectance;

namespace {

Vec3 Direction(double azimuthDegrees, double zenithDegrees) {
    const double a = azimuthDegrees * std::numbers::pi / 180.0;
    const double z = zenithDegrees * std::numbers::pi / 180.0;
    return {-std::sin(a) * std::sin(z), -std::cos(a) * std::sin(z), std::cos(z)};
}

const Waveband kGrey{550, 0.45, 0.02};
const double kAngles[][4] = {
    {20, 30, 160, 50}, {75, 60, 200, 20}, {10, 45, 300, 65}, {130, 25, 40, 55}, {250, 70, 70, 35},
};

TEST(LocalLaw, IsReciprocal) {
    const Vec3 n = Normalised({0.2, -0.3, 0.933});
    for (const auto& a : kAngles) {
        const Vec3 l = Direction(a[0], a[1]), v = Direction(a[2], a[3]);
        for (int m : {1, 20, 60, 180, 1000}) {
            EXPECT_DOUBLE_EQ(LocalReflectance(kGrey, m, n, l, v),
                             LocalReflectance(kGrey, m, n, v, l));
        }
    }
}

TEST(LocalLaw, IntegerPowerIsExactForSmallCases) {
    EXPECT_EQ(IntegerPower(2.0, 10), 1024.0);
    EXPECT_EQ(IntegerPower(0.5, 0), 1.0);
    EXPECT_EQ(IntegerPower(-3.0, 3), -27.0);
}

// (1/pi) * integral of pi f cos over the viewing hemisphere, by a fine
// midpoint rule in the viewing zenith and azimuth.
double Albedo(const Waveband& band, int m, double lightZenithDegrees) {
    constexpr int kZeniths = 900, kAzimuths = 720;
    const Vec3 n{0, 0, 1}, l = Direction(0, lightZenithDegrees);
    double sum = 0.0;
    for (int i = 0; i < kZeniths; ++i) {
        const double theta = (i + 0.5) * (0.5 * std::numbers::pi / kZeniths);
        for (int j = 0; j < kAzimuths; ++j) {
            const double phi = (j + 0.5) * (2.0 * std::numbers::pi / kAzimuths);
            const Vec3 v{std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi),
                         std::cos(theta)};
            sum += LocalReflectance(band, m, n, l, v) * std::sin(theta) * std::cos(theta);
        }
    }
    return sum * (0.5 * std::numbers::pi / kZeniths) * (2.0 * std::numbers::pi / kAzimuths) /
           std::numbers::pi;
}

// The gloss lobe's normalisation: along the normal its albedo is its weight
// (the closed form C(m)); with its compensation it is its weight at every
// incidence, so Lambert plus gloss with kd + ks = 1 sends back all the light.
TEST(LocalLaw, GlossSendsBackItsWeightAtEveryIncidence) {
    const Waveband gloss{550, 0.0, 1.0}, mixed{550, 0.6, 0.4};
    for (int m : {1, 5, 20, 60, 180}) {
        const GlossLobe& lobe = GlossLobeOf(m);
        EXPECT_NEAR(lobe.Albedo(1.0), 1.0, 1e-12) << m;
        for (double zenith : {0.0, 30.0, 60.0, 80.0, 89.0}) {
            EXPECT_NEAR(Albedo(gloss, m, zenith), 1.0, 3e-3) << m << " " << zenith;
            EXPECT_NEAR(Albedo(mixed, m, zenith), 1.0, 2e-3) << m << " " << zenith;
        }
        // Without the compensation the lobe falls short at grazing light.
        EXPECT_LT(lobe.Albedo(std::cos(80.0 * std::numbers::pi / 180.0)), 0.9) << m;
    }
}

}  // namespace
