// The sky model behind the Plot Editor's four example measurements.
//
// The examples imitate a sky-scanning radiometer: it turns in 24 steps about
// the vertical axis (the sweeps, azimuth 360 * s / 23 degrees from the first
// sweep's direction, growing counter-clockwise seen from above, as the Plot
// Editor's plots and labels show it: sweep 6 at 93.9 degrees) and in every sweep reads 30 positions along a vertical
// half-circle. Position p looks at the signed zenith angle
//     theta(p) = 90 * (p - c0) / c0 degrees,  c0 = 29 * 18 / 41 = 12.73,
// so position 12.73 is the zenith, position 0 the horizon opposite the sweep's
// azimuth, position 25.46 the horizon towards it, and the last positions look
// below the horizon at the ground. Alternate sweeps are scanned in opposite
// directions (0..29, then 29..0).
//
// Clear sky (items 0 to 2): the luminance distribution of the standard clear
// sky (CIE type 12),
//     L = phi(theta) * f(gamma),
//     phi(theta) = 1 - exp(-0.32 / cos theta)             (brighter towards the horizon)
//     f(gamma)   = 1 + 10 (exp(-3 gamma) - exp(-3 pi/2)) + 0.45 cos^2 gamma
//                                                    (circumsolar brightening),
// gamma being the angle between the viewing direction and the sun, with the sun
// at the item's zenith angle (49, 50 or 51 degrees) and a fixed azimuth.
// Overcast sky (item 3): the standard overcast sky,
//     L = (1 + 2 cos theta) / 3                   (three times brighter at the zenith),
// times a gentle, smooth cloud texture (a few percent) that varies with azimuth.
// Below the horizon every channel sees the ground: a constant reflected level.
//
// Every channel has its own gain (the instrument's sensitivity). A reading is
// gain * L times a small deterministic instrument noise (a hash of the item,
// sweep, position and channel, never a random generator), quantised as the
// instrument's converter does: k / 8190 for whole k, and k >= 8190 is a
// saturated reading, written "1". Values are printed as the 32-bit float k/8190
// with 8 significant digits, no trailing zeros and a decimal comma.
// The first data rows of items 0 and 3 and the first row of item 3's second
// sweep are the instrument's own readings and are written as recorded.
#pragma once

#include <string>

namespace sky_examples {

constexpr int kExampleCount = 4;

// The whole text of example `index` (0..3), 724 lines, each ending in "\n".
std::string ExampleText(int index);

// The file name the example is kept under, such as "clear_sky_sza49.txt".
std::string ExampleFileName(int index);

}  // namespace sky_examples
