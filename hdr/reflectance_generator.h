// The HDR window's example data sets, computed from the window's own relief
// (Relief::SurfaceHeight) by the light transport of
// reflectance/relief_transport.h, with interreflection.
//
// The sample files store the reflectance factor R(L, V) (pi x BRDF: 1 for a
// white Lambertian plane in every direction), the quantity imported
// measurements hold too. Data folders written before carried R * cos(theta_V)
// (what a photometer that sees the whole lit patch reads); their titles are
// kCosineTitles and the reader divides the cosine out (hdr/directivity_data.h).
//
// Directions: a mesh direction of azimuth phi and zenith theta stands for the
// relief-frame direction (-sin phi sin theta, -cos phi sin theta, cos theta),
// the same direction from which the window's surface view lights its relief.
// Every direction is computed at its own zenith; below the horizon R is 0.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "hdr/data_set_writer.h"
#include "hdr/relief.h"
#include "reflectance/local_law.h"
#include "reflectance/relief_transport.h"

namespace didactics::examples {

using reflectance::IntegerPower;
using reflectance::LocalReflectance;
using reflectance::Vec3;
using reflectance::Waveband;
using reflectance::Wavebands;

// The relief-frame direction of a mesh direction (radians).
Vec3 MeshDirection(double azimuth, double zenith);

// The examples': blue, green and red light. The relief is a slightly reddish
// grey with a weak, colourless gloss.
constexpr Wavebands kWavebands = {Waveband{450, 0.35, 0.02}, Waveband{550, 0.45, 0.02},
                                  Waveband{650, 0.55, 0.02}};

// The transport on the window's relief (its period, its height function).
class ReliefPatch : public reflectance::ReliefPatch {
public:
    ReliefPatch(const Relief& relief, int samplesPerSide);
    void Reflectance(int light, int view, const std::vector<int>& shininess,
                     std::vector<std::array<double, 3>>& out,
                     const Wavebands& bands = kWavebands) const {
        reflectance::ReliefPatch::Reflectance(light, view, shininess, out, bands);
    }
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
Relief ExampleRelief(float reliefAmplitude, float reliefCross, float bumpAmplitude,
                     bool vGrooves = false);

// Values R, [c][s][v] (component, source position, view crossing), as the
// sample files hold them: 3 x 74 x 297 floats per shininess, out[k] for
// kShininess[k], with all bounces.
std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide,
                                              int threads);
// The same for any shininess values, wavebands and bounces: out[k] for
// shininess[k].
std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide, int threads,
                                              const std::vector<int>& shininess,
                                              const Wavebands& bands,
                                              int bounces = reflectance::kAllBounces,
                                              const std::function<bool()>& stopRequested = {});

// What a data folder holds: both data sets (the ridged and the crossed
// relief) over these parameter nodes, computed with these wavebands. The
// defaults are the examples'.
struct DataFolderPlan {
    std::vector<float> ReliefAmplitudes{kReliefAmplitudes.begin(), kReliefAmplitudes.end()};
    std::vector<float> BumpAmplitudes{kBumpAmplitudes.begin(), kBumpAmplitudes.end()};
    std::vector<int> Shininess{kShininess.begin(), kShininess.end()};
    Wavebands Bands = kWavebands;
    int SamplesPerSide = reflectance::kDefaultSamplesPerSide;
    int Threads = 1;
    // Long V-grooves instead of the ridges (along y in the first data set,
    // along x in the second): a shape whose single scattering has a closed
    // form.
    bool VGrooves = false;
    // Scattering events followed along a path (1: single scattering).
    int Bounces = reflectance::kAllBounces;
    // Asked often while computing; true stops the work with
    // reflectance::TransportStopped.
    std::function<bool()> StopRequested;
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
