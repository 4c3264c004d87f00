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

}  // namespace
