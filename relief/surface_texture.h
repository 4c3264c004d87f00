// The standard surface texture parameters of a height profile (ISO 4287)
// and of a height map (ISO 25178-2), as metrology teaches them.
//
// Profile z_i, i = 0..n-1, evenly spaced by dx over one sampling length,
// taken about its mean line (the mean of the heights):
//   Ra  = mean |z|                 arithmetic mean deviation
//   Rq  = sqrt(mean z^2)           root mean square deviation
//   Rz  = max z + max(-z)          largest peak height plus largest valley depth
//   RDq = sqrt(mean (dz/dx)^2)     root mean square slope, dz/dx by central
//                                  differences at the inner points.
// Height map z[j][i] on a square grid of n x n points spaced by d (i along x,
// j along y), about its mean plane height:
//   Sq  = sqrt(mean z^2)
//   Sdq = sqrt(mean (dz/dx)^2 + (dz/dy)^2), central differences at inner points
//   Sal = the shortest horizontal distance at which the autocorrelation
//         falls to 0.2 (the areal autocorrelation of the heights over their
//         overlap, normalised to 1 at the origin, followed out from the
//         origin along 180 directions); a direction in which it stays above
//         0.2 within half the map counts as half the map long
//   Str = Sal / the same distance in the direction of slowest fall (0..1:
//         near 0 a strong lay, near 1 the same in every direction)
//   Std = the direction of the lay: the angular power spectrum of the heights
//         (the power of the discrete Fourier transform summed in 1-degree
//         wedges of the wave vector's direction, the mean removed) peaks
//         across the lay; Std is the direction at right angles to that peak,
//         in degrees from the x axis towards y, in [0, 180).
#pragma once

#include <span>

namespace didactics {

struct ProfileTexture {
    double Ra = 0.0, Rq = 0.0, Rz = 0.0, RDq = 0.0;
};

// z holds at least 3 values; dx > 0.
ProfileTexture ProfileTextureOf(std::span<const float> z, double dx);

struct ArealTexture {
    double Sq = 0.0, Sdq = 0.0;
    double Sal = 0.0, Str = 0.0;
    double StdDegrees = 0.0;
};

// z holds n * n heights, row j = y index; n >= 8, spacing > 0.
ArealTexture ArealTextureOf(std::span<const float> z, int n, double spacing);

}  // namespace didactics
