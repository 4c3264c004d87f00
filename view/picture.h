// The View Editor's picture: its size and how a view cell's brightness
// becomes a grey level. The window, the render and the tests read these.
#pragma once

#include <cstdint>

namespace didactics {

// The picture is 2^kPictureSizeExp pixels square, one pixel per view cell.
inline constexpr int kPictureSizeExp = 9;
inline constexpr int kPictureSize = 1 << kPictureSizeExp;

// Brightness one sun of intensity 1 gives a fully lit point.
inline constexpr float kFullBrightness = 32767.0f;

// Brightness shifted right by this many bits, low 8 bits kept, is the grey:
// full brightness gives 255, shadow 0.
inline constexpr int kBrightnessToGreyShift = 7;

inline int GreyOfBrightness(int32_t brightness) {
    return (brightness >> kBrightnessToGreyShift) & 0xFF;
}

}  // namespace didactics
