// Light transport on a periodic relief: the reflectance factor of a height
// field seen from far away.
//
// A parallel beam of light from direction L falls on the relief, and a
// distant sensor looking from direction V averages the radiance of the whole
// patch. At every sample point p of the patch the relief reflects by the
// local law f (reflectance/local_law.h); a point counts only when the light
// reaches it (shadowing) and the sensor sees it (masking), both found by
// following a ray over the height field. With n the local unit normal and dA
// the true area of the point,
//
//   R(L, V) = sum_p vis_L(p) vis_V(p) * pi f(n, L, V) * (n.L)(n.V) dA
//             / (A * cos(theta_L) * cos(theta_V)),
//
// A being the area of the patch's mean plane. R is the radiance the sensor
// sees divided by that of a white Lambertian plane under the same light (the
// "reflectance factor"): 1 for a white Lambertian plane, and for a flat relief
// exactly pi f(n = z, L, V). The expression is symmetric in L and V, so R obeys
// Helmholtz reciprocity.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "reflectance/local_law.h"
#include "relief/height_field.h"

namespace didactics::reflectance {

// The relief's height at a plane position, periodic with the patch's period
// along both axes.
using didactics::HeightFunction;

// The patch of a relief prepared for many directions: sample points with
// their normals and area weights, and for each given direction which points
// it reaches.
class ReliefPatch {
public:
    // samplesPerSide^2 points at the cell centres of the square
    // [-period, period]^2 (two periods across).
    ReliefPatch(const HeightFunction& height, double period, int samplesPerSide);

    // Shadow and masking of every point for every direction; thread count
    // changes only the speed.
    void PrepareDirections(const std::vector<Vec3>& directions, int threads);

    // R for direction indices (light, view) of PrepareDirections, for each
    // waveband c and each shininess k: out[k][c].
    void Reflectance(int light, int view, const std::vector<int>& shininess,
                     std::vector<std::array<double, 3>>& out, const Wavebands& bands) const;

    // Height of the relief continued periodically beyond the plane, from the
    // tabulated field (what the shadow rays march over).
    double TableHeight(double x, double y) const;

    // Number of points and their visibility (tests).
    int PointCount() const { return static_cast<int>(points_.size()); }
    bool Visible(int direction, int point) const;

private:
    struct Point {
        Vec3 p, n;
        double weight;  // true area / mean-plane area of the point's cell = 1 / n.z
    };
    bool MarchClear(const Vec3& from, const Vec3& d) const;

    double period_ = 1.0;
    std::vector<Point> points_;
    std::vector<Vec3> directions_;
    std::vector<uint8_t> visible_;  // [direction][point]
    std::vector<float> table_;      // heights over three periods, kTable^2
    double maxHeight_ = 0.0;
};

// Runs work(t) for t = 0..threads-1 on that many threads.
void OnThreads(int threads, const std::function<void(int)>& work);

}  // namespace didactics::reflectance
