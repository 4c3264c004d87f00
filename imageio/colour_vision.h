// How a colour looks to a person with a colour vision deficiency, and how far
// apart two colours look: the Machado, Oliveira and Fernandes (2009)
// simulation at full severity, applied to linear RGB, and the CIE76 colour
// difference (the distance in CIELAB under D65). The program's reference and
// live lines are chosen to stay at least kLeastReferenceDifference apart for
// every kind of vision.
#pragma once
#include <array>
#include <cstdint>

namespace imageio {

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> kVisions = {Vision::Normal, Vision::Protanopia,
                                                   Vision::Deuteranopia, Vision::Tritanopia};
inline constexpr double kLeastReferenceDifference = 40.0;

struct Rgb8 {
    uint8_t R = 0, G = 0, B = 0;
};

// The colour as seen with the given vision, in CIELAB (L*, a*, b*).
std::array<double, 3> SeenLab(Rgb8 colour, Vision vision);
// CIE76: the Euclidean distance of the two colours as seen with the vision.
double DeltaE76(Rgb8 a, Rgb8 b, Vision vision);
// The least of DeltaE76 over every kind of vision.
double LeastDeltaE76(Rgb8 a, Rgb8 b);

}  // namespace imageio
