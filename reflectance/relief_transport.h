// Light transport on a periodic relief: the reflectance factor of a height
// field seen from far away.
//
// A parallel beam of light from direction L falls on the relief, and a
// distant sensor looking from direction V averages the radiance of the whole
// patch. Every sample point p of the patch reflects by the local law f
// (reflectance/local_law.h). Single scattering: a point counts only when the
// light reaches it (shadowing) and the sensor sees it (masking), both found by
// following a ray over the height field. With n the local unit normal and dA
// the true area of the point,
//
//   R1(L, V) = sum_p vis_L(p) vis_V(p) * pi f(n, L, V) * (n.L)(n.V) dA
//              / (A * cos(theta_L) * cos(theta_V)),
//
// A being the area of the patch's mean plane. R is the radiance the sensor
// sees divided by that of a white Lambertian plane under the same light (the
// "reflectance factor"): 1 for a white Lambertian plane, and for a flat relief
// exactly pi f(n = z, L, V). R1 is symmetric in L and V (reciprocity).
//
// The beam lights exactly A cos(theta_L) of the relief seen along it (every
// line of the beam meets the relief once), and the sensor sees exactly
// A cos(theta_V) of it. The sum over the points hits those areas only within
// the sampling, most loosely at grazing light on steep walls; so R1 is
// divided by both sums' ratios to them (LitFraction of L and of V), which
// keeps it symmetric and makes a white relief send back all the light it
// receives at grazing light too. The paths' part is divided by the seen
// area's ratio, the light they collect being looked up finely (below).
//
// Light that meets the relief again is followed by Monte Carlo paths from the
// sensor's side: from a point of every cell (drawn among the points of a
// split cell, standing for all of them) that the sensor sees, a path leaves
// in a direction drawn with the cosine about the normal and carries the weight
// pi f; wherever it meets the relief it collects the direct light of every
// source (whether the source reaches the spot is looked up in a map finer
// than the points, and followed by a ray where the map is at a shadow's
// edge), then goes on in a new direction. The relief repeats periodically
// with the patch, so a path that leaves one side of the patch enters the
// opposite one over the same heights. Paths
// end when they leave the relief, after the chosen number of bounces, or (from
// the third bounce on) by Russian roulette with the survival probability of
// their largest weight, which keeps the estimate unbiased.
//
// Rays follow the tabulated height field (bilinear between the table's
// nodes) exactly: through the cells of a two-level min-max map (the highest
// node of every cell and of every 16 x 16 block of cells), skipping what lies
// below the ray and solving the ray against the surface in the few cells that
// reach it. The plain marcher of fixed steps is kept for comparison.
//
// Directions at or below the horizon send and receive nothing; a direction
// on the horizon itself (where the quotient above is 0 / 0) is computed half
// a degree above it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "reflectance/local_law.h"
#include "relief/height_field.h"

namespace didactics::reflectance {

using didactics::HeightFunction;

// Bounces asked for when all the light is wanted: a path then goes on until
// it leaves the relief or Russian roulette ends it. (Cutting it after a fixed
// number would lose light on white reliefs, where nothing is absorbed and a
// path between tall bumps can take a hundred bounces to leave.)
constexpr int kAllBounces = 64;

// Sample points per side of the patch that the example data sets and the
// commands use unless told otherwise: enough that every direction up to 80
// degrees is within 2 % of four times as many, even for bumps with walls.
constexpr int kDefaultSamplesPerSide = 80;

// Raised by the transport when its stop question says yes.
struct TransportStopped {};

struct TransportOptions {
    int Bounces = kAllBounces;  // 1: single scattering only; kAllBounces: no limit
    int PathsPerPoint = 1;      // paths from every seen point, per view
    uint64_t Seed = 0;
    int Threads = 1;
    // Asked between directions; true ends the work with TransportStopped.
    std::function<bool()> StopRequested;
};

class ReliefPatch {
public:
    // samplesPerSide^2 cells of the square [-period, period]^2 (two periods
    // across), a point in each, shifted inside its cell by a different amount
    // in every row and column so that no ridge parallel to an axis sees the
    // points in columns; a cell whose true area is much larger than its
    // plane area (a wall) is split into up to 4 x 4 cells with a point each.
    // Another pointSeed shifts every point by the same fraction of a cell
    // (a different set of points for the same relief, for the spread of the
    // estimate); 0 is the set the data sets use.
    ReliefPatch(const HeightFunction& height, double period, int samplesPerSide,
                uint64_t pointSeed = 0);

    // Shadow and masking of every point for every direction; thread count
    // changes only the speed.
    void PrepareDirections(const std::vector<Vec3>& directions, int threads,
                           const std::function<bool()>& stopRequested = {});

    // Single-scattering R for direction indices (light, view) of
    // PrepareDirections, for each waveband c and each shininess k: out[k][c].
    void Reflectance(int light, int view, const std::vector<int>& shininess,
                     std::vector<std::array<double, 3>>& out, const Wavebands& bands) const;

    // R with interreflection for the given lights (indices of the prepared
    // directions) towards every prepared direction:
    // [((k * 3 + c) * lights.size() + light) * directions + view].
    // The same bits whatever options.Threads.
    std::vector<double> Transport(const std::vector<int>& lights, const std::vector<int>& shininess,
                                  const Wavebands& bands, const TransportOptions& options) const;

    // Height of the relief continued periodically beyond the plane, from the
    // tabulated field (what the rays follow).
    double TableHeight(double x, double y) const;

    // Whether a ray from `from` along unit d leaves the relief: by the min-max
    // map, and by the plain marcher of fixed steps (the baseline).
    bool RayClear(const Vec3& from, const Vec3& d) const { return !RayHit(from, d, nullptr); }
    bool PlainMarchClear(const Vec3& from, const Vec3& d) const;

    // The lit area of the relief as the beam from a prepared direction sees
    // it, over the beam's cross-section of the patch: sum vis (n.L) dA / (A
    // cos(theta_L)). All the light falls somewhere, so it is 1 but for the
    // sampling.
    double LitFraction(int direction) const;

    // Number of points, their positions and their visibility (tests).
    int PointCount() const { return static_cast<int>(points_.size()); }
    Vec3 PointPosition(int point) const { return points_[point].p; }
    bool Visible(int direction, int point) const;

    // A prepared direction as computed (a horizontal one raised, see above).
    const Vec3& Direction(int d) const { return directions_[d]; }

private:
    struct Point {
        Vec3 p, n;
        // True area / mean-plane area of the point's cell: 1 / n.z, shared
        // among the points of a split cell.
        double weight;
    };
    bool RayHit(const Vec3& from, const Vec3& d, double* hitDistance) const;
    // A ray in table cells: (x0 + t dx, y0 + t dy) over the table, height
    // z0 + t dz.
    struct CellRay {
        double x0, y0, dx, dy, z0, dz;
    };
    bool CellHit(long i, long j, const CellRay& ray, double t0, double t1, double* hit) const;
    // The table's height at node (i, j), the table repeating.
    double TableAt(long i, long j) const;
    Vec3 TableNormal(double x, double y) const;
    int CellOf(double x, double y) const;

    double period_ = 1.0;
    int side_ = 0;
    std::vector<Point> points_;
    std::vector<size_t> cellStart_;  // first point of every cell, and the end
    std::vector<Vec3> directions_;
    std::vector<uint8_t> visible_;     // [direction][point]
    std::vector<double> litFraction_;  // LitFraction of every direction
    std::vector<float> table_;         // heights over the patch, kTable^2
    std::vector<float> cellMax_;       // highest corner of every table cell
    std::vector<float> blockMax_;      // highest corner of every block of cells
    double maxHeight_ = 0.0;
};

// Runs work(t) for t = 0..threads-1 on that many threads.
void OnThreads(int threads, const std::function<void(int)>& work);

}  // namespace didactics::reflectance
