#include "imageio/colour_vision.h"

#include <algorithm>
#include <cmath>

namespace imageio {
namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado et al. 2009, severity 1.0, on linear RGB.
constexpr Matrix kIdentity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

const Matrix& MatrixOf(Vision vision) {
    switch (vision) {
        case Vision::Protanopia:
            return kProtanopia;
        case Vision::Deuteranopia:
            return kDeuteranopia;
        case Vision::Tritanopia:
            return kTritanopia;
        case Vision::Normal:
            break;
    }
    return kIdentity;
}

double Linear(uint8_t code) {
    const double c = code / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double LabF(double t) {
    constexpr double d = 6.0 / 29.0;
    return t > d * d * d ? std::cbrt(t) : t / (3.0 * d * d) + 4.0 / 29.0;
}

}  // namespace

std::array<double, 3> SeenLab(Rgb8 colour, Vision vision) {
    const std::array<double, 3> rgb = {Linear(colour.R), Linear(colour.G), Linear(colour.B)};
    const Matrix& m = MatrixOf(vision);
    std::array<double, 3> seen{};
    for (size_t i = 0; i < 3; ++i) {
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    }
    // sRGB primaries, D65 white.
    const double x = 0.4124564 * seen[0] + 0.3575761 * seen[1] + 0.1804375 * seen[2];
    const double y = 0.2126729 * seen[0] + 0.7151522 * seen[1] + 0.0721750 * seen[2];
    const double z = 0.0193339 * seen[0] + 0.1191920 * seen[1] + 0.9503041 * seen[2];
    const double fx = LabF(x / 0.95047), fy = LabF(y / 1.0), fz = LabF(z / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE76(Rgb8 a, Rgb8 b, Vision vision) {
    const auto la = SeenLab(a, vision), lb = SeenLab(b, vision);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

double LeastDeltaE76(Rgb8 a, Rgb8 b) {
    double least = DeltaE76(a, b, Vision::Normal);
    for (Vision vision : kVisions) least = std::min(least, DeltaE76(a, b, vision));
    return least;
}

}  // namespace imageio
