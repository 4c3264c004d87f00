// The colour-vision simulation and the CIE76 difference against known values.
#include "imageio/colour_vision.h"

#include <gtest/gtest.h>

namespace imageio {
namespace {

TEST(ColourVision, LabOfThePrimariesIsThePublishedOne) {
    // sRGB under D65 (the values every CIELAB reference table gives).
    const struct {
        Rgb8 Colour;
        double L, A, B;
    } cases[] = {
        {{255, 255, 255}, 100.0, 0.0, 0.0},   {{0, 0, 0}, 0.0, 0.0, 0.0},
        {{255, 0, 0}, 53.24, 80.09, 67.20},   {{0, 255, 0}, 87.73, -86.18, 83.18},
        {{0, 0, 255}, 32.30, 79.19, -107.86},
    };
    for (const auto& c : cases) {
        const auto lab = SeenLab(c.Colour, Vision::Normal);
        EXPECT_NEAR(lab[0], c.L, 0.02);
        EXPECT_NEAR(lab[1], c.A, 0.05);
        EXPECT_NEAR(lab[2], c.B, 0.05);
    }
}

TEST(ColourVision, GreysLookTheSameToEveryone) {
    // Each simulation's rows add up to one: a grey stays the grey it was.
    for (const uint8_t g : {0, 64, 128, 200, 255}) {
        for (const Vision vision : kVisions) {
            EXPECT_LT(DeltaE76({g, g, g}, {g, g, g}, vision), 1e-9);
            const auto seen = SeenLab({g, g, g}, vision);
            const auto normal = SeenLab({g, g, g}, Vision::Normal);
            EXPECT_NEAR(seen[0], normal[0], 0.2) << static_cast<int>(g);
            EXPECT_NEAR(seen[1], 0.0, 0.6) << static_cast<int>(g);
            EXPECT_NEAR(seen[2], 0.0, 0.6) << static_cast<int>(g);
        }
    }
}

TEST(ColourVision, RedAndGreenMeetForTheRedGreenDeficienciesOnly) {
    // Red against orange: apart for normal vision and tritanopia, close
    // together for deuteranopia (the old reference colour of the Geometric
    // profile), and symmetric.
    const Rgb8 red{255, 0, 0}, orange{255, 140, 0};
    EXPECT_GT(DeltaE76(red, orange, Vision::Normal), 40.0);
    EXPECT_GT(DeltaE76(red, orange, Vision::Tritanopia), 40.0);
    EXPECT_LT(DeltaE76(red, orange, Vision::Deuteranopia), 20.0);
    EXPECT_DOUBLE_EQ(DeltaE76(red, orange, Vision::Protanopia),
                     DeltaE76(orange, red, Vision::Protanopia));
    EXPECT_DOUBLE_EQ(LeastDeltaE76(red, orange), DeltaE76(red, orange, Vision::Deuteranopia));
}

}  // namespace
}  // namespace imageio
