// The physics of the HDR window's example data sets.
//
// A data set is the reflectance factor of the window's relief (Relief::
// SurfaceHeight) seen from far away: a parallel beam of light from direction L
// falls on the relief, and a distant sensor looking from direction V averages
// the radiance of the whole patch. At every sample point p of the patch the
// relief reflects by a local law f (Lambert plus a normalised Blinn-Phong
// lobe, below); a point counts only when the light reaches it (shadowing) and
// the sensor sees it (masking), both found by marching a ray over the height
// field. With n the local unit normal and dA the true area of the point,
//
//   R(L, V) = sum_p vis_L(p) vis_V(p) * pi f(n, L, V) * (n.L)(n.V) dA
//             / (A * cos(theta_L) * cos(theta_V)),
//
// A being the area of the patch's mean plane. R is the radiance the sensor
// sees divided by that of a white Lambertian plane under the same light (the
// "reflectance factor"): 1 for a white Lambertian plane, and for a flat relief
// exactly pi f(n = z, L, V). The expression is symmetric in L and V, so R obeys
// Helmholtz reciprocity without any cosine to remove.
//
// The local law, per waveband c with diffuse albedo kd_c and specular weight
// ks_c, and shininess m:
//   pi f = kd_c + ks_c * (m + 2) / 2 * (n.h)^m,   h = (L + V) / |L + V|.
//
// The sample files store I(L, V) = R(L, V) * cos(theta_V): what a photometer
// that sees the whole lit patch reads, relative to a white Lambertian patch
// seen from the zenith. It is the quantity a goniometer measures, and it keeps
// the plotted lobes finite towards the horizon (a Lambertian patch gives
// cos(theta_V), a dome). Dividing by cos(theta_V) gives back R, which is
// reciprocal.
//
// Directions: a mesh direction of azimuth phi and zenith theta stands for the
// relief-frame direction (-sin phi sin theta, -cos phi sin theta, cos theta),
// the same direction from which the window's surface view lights its relief.
// Directions more than 85 degrees from the zenith are computed at 85 degrees
// (the mean plane's projected area vanishes at the horizon and the quotient
// above with it).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "hdr/data_set_writer.h"
#include "hdr/relief.h"

namespace didactics::examples {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// The relief-frame direction of a mesh direction (radians).
Vec3 MeshDirection(double azimuth, double zenith);

struct Waveband {
    int Nanometres;   // the light's wavelength, for the person reading the title
    double Diffuse;   // kd
    double Specular;  // ks
};
// The three components of every sample (the data set's format has three).
using Wavebands = std::array<Waveband, 3>;
// The examples': blue, green and red light. The relief is a slightly reddish
// grey with a weak, colourless gloss.
constexpr Wavebands kWavebands = {Waveband{450, 0.35, 0.02}, Waveband{550, 0.45, 0.02},
                                  Waveband{650, 0.55, 0.02}};

// pi f of the local law for unit normal n, light l and view v.
double LocalReflectance(const Waveband& band, int shininess, const Vec3& n, const Vec3& l,
                        const Vec3& v);

// x^m by repeated squaring (the same bits on every machine).
double IntegerPower(double x, int m);

// The patch of a relief prepared for many directions: sample points with
// their normals and area weights, and for each given direction which points
// it reaches.
class ReliefPatch {
public:
    // samplesPerSide^2 points at the cell centres of the square
    // [-half, half]^2 with half = the ridge period (two periods across).
    ReliefPatch(const Relief& relief, int samplesPerSide);

    // Shadow and masking of every point for every direction; thread count
    // changes only the speed.
    void PrepareDirections(const std::vector<Vec3>& directions, int threads);

    // R for direction indices (light, view) of PrepareDirections, for each
    // waveband c and each shininess k: out[k][c].
    void Reflectance(int light, int view, const std::vector<int>& shininess,
                     std::vector<std::array<double, 3>>& out,
                     const Wavebands& bands = kWavebands) const;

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

    std::vector<Point> points_;
    std::vector<Vec3> directions_;
    std::vector<uint8_t> visible_;  // [direction][point]
    std::vector<float> table_;      // heights over one period box, kTable^2
    double maxHeight_ = 0.0;
};

// One data set written as the window reads it.
struct DataSetPlan {
    std::string IndexName;  // "Inter_dat.ttxt.txt"
    std::string FolderPrefix;
    std::string Title;
    float ReliefCross = 0.0f;
};

// The parameter nodes: relief amplitude (dimension 1), bump amplitude
// (dimension 2), shininess (dimension 3).
constexpr std::array<float, 2> kReliefAmplitudes = {0.5f, 1.0f};
constexpr std::array<float, 2> kBumpAmplitudes = {0.25f, 0.5f};
constexpr std::array<int, 3> kShininess = {20, 60, 180};

// The bump table of the window when it is the first window opened: seed 0,
// the 16 384 draws of its plane mesh, then the 100 draws of the table.
Relief ExampleRelief(float reliefAmplitude, float reliefCross, float bumpAmplitude);

// Values I = R cos(theta_V), [c][s][v] (component, source position, view
// crossing), as the sample files hold them: 3 x 74 x 297 floats per
// shininess, out[k] for kShininess[k].
std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide,
                                              int threads);
// The same for any shininess values and wavebands: out[k] for shininess[k].
std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide, int threads,
                                              const std::vector<int>& shininess,
                                              const Wavebands& bands);

// What a data folder holds: both data sets (the ridged and the crossed
// relief) over these parameter nodes, computed with these wavebands. The
// defaults are the examples'.
struct DataFolderPlan {
    std::vector<float> ReliefAmplitudes{kReliefAmplitudes.begin(), kReliefAmplitudes.end()};
    std::vector<float> BumpAmplitudes{kBumpAmplitudes.begin(), kBumpAmplitudes.end()};
    std::vector<int> Shininess{kShininess.begin(), kShininess.end()};
    Wavebands Bands = kWavebands;
    int SamplesPerSide = 40;
    int Threads = 1;
};

// Told after each relief is computed and written: how many of how many.
using DataFolderProgress = std::function<void(int done, int total)>;

// Writes a whole data folder as the HDR window reads it: both data sets with
// their index files and manifests, the other files given (the window's
// images) and the "HDR.Example" marker, all put in place at once (see
// hdr/data_set_writer.h). Raises didactics::Error when a file cannot be
// written; the folder then stays as it was.
void WriteDataFolder(const std::string& folder, const DataFolderPlan& plan,
                     const DataFolderProgress& progress = {},
                     std::span<const DataFolderFile> files = {});

// The example folder: WriteDataFolder with the examples' plan.
void WriteExampleFolder(const std::string& folder, int samplesPerSide, int threads,
                        std::span<const DataFolderFile> files = {});

}  // namespace didactics::examples
