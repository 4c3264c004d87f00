/*
 * Computes the directional reflectance of a relief by summing over a regular grid of surface
 * points, and writes the results as data sets. WriteDataFolder builds a relief for each pair of
 * amplitudes and hands it to ComputeBlocks, which sets up a ReliefPatch, has PrepareDirections
 * march shadow rays from each point towards each mesh direction, and then calls Reflectance for
 * each light and view. PrepareDirections must come first, because Visible and Reflectance index
 * the directions and flags it stores. The worker threads share the patch and write to separate
 * elements.
 */
#include "hdr/reflectance_generator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numbers>
#include <thread>

#include "common/angles.h"
#include "common/errors.h"
#include "common/random.h"
#include "hdr/data_set_writer.h"
#include "hdr/directivity_data.h"
#include "relief/height_field.h"

namespace didactics::examples {

namespace {

// Directions lower than this above the mean plane are computed here.
constexpr double kMaxZenith = Radians(85.0);
// Either rounding of the conversion gives this angle the same double.
static_assert(kMaxZenith == 85.0 * std::numbers::pi / 180.0);

// The height field is tabulated over three ridge periods and continued
// periodically, which is where the shadow rays march.
constexpr double kTableHalf = 1.5 * Relief::kPeriod;
// 780 cells over three periods make 260 to a period.
constexpr int kTable = 780;
constexpr double kTableStep = 2.0 * kTableHalf / kTable;
constexpr double kMarchStep = 0.04;
constexpr double kMarchLength = 20.0;  // beyond this a ray is taken as free
// Without the lift a point's own surface could block its ray.
constexpr double kLift = 1e-3;         // start of a ray above its point

double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalised(const Vec3& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// The remainder keeps the sign of i, so negatives are moved up: -1 becomes 779, and 780 becomes 0.
int Wrap(long i) {
    const long m = i % kTable;
    return static_cast<int>(m < 0 ? m + kTable : m);
}

// Runs work(t) for t = 0..threads-1 on that many threads.
template <class Work>
void OnThreads(int threads, Work work) {
    // The calling thread does share 0 itself, so one thread starts no others. All are joined
    // before returning, which keeps the references captured by work valid.
    threads = std::max(1, threads);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& thread : pool) thread.join();
}

std::string Hundredths(float value) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(std::lround(value * 100.0f)));
    return text;
}

}  // namespace

// Unit vector with z up: zenith 0 gives (0, 0, 1); at the horizon azimuth 0 points to -y and 90
// degrees to -x.
Vec3 MeshDirection(double azimuth, double zenith) {
    return {-std::sin(azimuth) * std::sin(zenith), -std::cos(azimuth) * std::sin(zenith),
            std::cos(zenith)};
}

// Squares the base once for each binary digit of m and multiplies in those that are set: m = 5
// (binary 101) takes x and x^4. m = 0 gives 1, even for x = 0.
double IntegerPower(double x, int m) {
    double result = 1.0;
    for (double base = x; m > 0; m >>= 1, base *= base) {
        if (m & 1) result *= base;
    }
    return result;
}

double LocalReflectance(const Waveband& band, int shininess, const Vec3& n, const Vec3& l,
                        const Vec3& v) {
    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    // Clamped because an even power of a negative cosine would light a facet turned away from h.
    const double nh = std::max(Dot(n, h), 0.0);
    return band.Diffuse + band.Specular * (shininess + 2) / 2.0 * IntegerPower(nh, shininess);
}

ReliefPatch::ReliefPatch(const Relief& relief, int samplesPerSide) {
    table_ = TabulateHeights([&](float x, float y) { return relief.SurfaceHeight(x, y); }, kTable,
                             -kTableHalf, kTableStep);
    maxHeight_ = -INFINITY;
    for (const float h : table_) maxHeight_ = std::max(maxHeight_, static_cast<double>(h));
    // The points cover two periods a side, centred in the three-period table; each stands in the
    // middle of its square.
    const double half = Relief::kPeriod;
    const double step = 2.0 * half / samplesPerSide;
    const double e = 1e-3;
    for (int i = 0; i < samplesPerSide; ++i) {
        for (int j = 0; j < samplesPerSide; ++j) {
            const double x = -half + (i + 0.5) * step, y = -half + (j + 0.5) * step;
            const auto h = [&](double u, double v) {
                return static_cast<double>(
                    relief.SurfaceHeight(static_cast<float>(u), static_cast<float>(v)));
            };
            // Central differences give the slopes, and (-hx, -hy, 1) is the upward normal before
            // normalising.
            const double hx = (h(x + e, y) - h(x - e, y)) / (2 * e);
            const double hy = (h(x, y + e) - h(x, y - e)) / (2 * e);
            Point point;
            point.n = Normalised({-hx, -hy, 1.0});
            // Surface area over each unit of base plane: a slope of 1 gives n.z = 0.707 and a
            // weight of 1.414.
            point.weight = 1.0 / point.n.z;
            // Rays are tested against the interpolated table, which can lie above the exact
            // height, so the start is lifted from the higher of the two.
            point.p = {x, y, std::max(h(x, y), TableHeight(x, y)) + kLift};
            points_.push_back(point);
        }
    }
}

double ReliefPatch::TableHeight(double x, double y) const {
    const double fx = (x + kTableHalf) / kTableStep, fy = (y + kTableHalf) / kTableStep;
    // Floor rather than a plain cast, which would round negative coordinates towards zero and make
    // tx negative.
    const double ix = std::floor(fx), iy = std::floor(fy);
    const double tx = fx - ix, ty = fy - iy;
    const long i = static_cast<long>(ix), j = static_cast<long>(iy);
    const auto at = [&](long a, long b) {
        return static_cast<double>(table_[static_cast<size_t>(Wrap(a)) * kTable + Wrap(b)]);
    };
    return (at(i, j) * (1 - tx) + at(i + 1, j) * tx) * (1 - ty) +
           (at(i, j + 1) * (1 - tx) + at(i + 1, j + 1) * tx) * ty;
}

bool ReliefPatch::MarchClear(const Vec3& from, const Vec3& d) const {
    for (double t = kMarchStep; t <= kMarchLength; t += kMarchStep) {
        const double z = from.z + t * d.z;
        // Interpolation never exceeds the highest table value, so a rising ray above it cannot be
        // blocked any more. This ends most steep rays early; at zenith 85 degrees a ray climbs
        // only 20 x 0.087 = 1.74 over the full length.
        if (z > maxHeight_) return true;
        if (TableHeight(from.x + t * d.x, from.y + t * d.y) > z) return false;
    }
    return true;
}

void ReliefPatch::PrepareDirections(const std::vector<Vec3>& directions, int threads) {
    directions_ = directions;
    const size_t count = points_.size();
    // Sized before the threads start, with a whole byte for each flag, so that threads can write
    // neighbouring flags without a race.
    visible_.assign(directions.size() * count, 0);
    OnThreads(threads, [&](int t) {
        // Thread t takes directions t, t + threads and so on. The stride has the same minimum of 1
        // as OnThreads, so a count of 0 still advances.
        for (size_t d = t; d < directions.size(); d += std::max(1, threads)) {
            for (size_t p = 0; p < count; ++p) {
                visible_[d * count + p] = MarchClear(points_[p].p, directions[d]) ? 1 : 0;
            }
        }
    });
}

bool ReliefPatch::Visible(int direction, int point) const {
    return visible_[static_cast<size_t>(direction) * points_.size() + point] != 0;
}

// Sums the points that are both lit and seen. Visibility and n.h depend on neither waveband nor
// shininess, so one pass collects a diffuse sum and one lobe sum for each exponent, and the bands
// are applied afterwards.
void ReliefPatch::Reflectance(int light, int view, const std::vector<int>& shininess,
                              std::vector<std::array<double, 3>>& out,
                              const Wavebands& bands) const {
    const Vec3& l = directions_[light];
    const Vec3& v = directions_[view];
    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    const size_t count = points_.size();
    const uint8_t* lit = &visible_[static_cast<size_t>(light) * count];
    const uint8_t* seen = &visible_[static_cast<size_t>(view) * count];
    double diffuse = 0.0;
    std::vector<double> lobe(shininess.size(), 0.0);
    for (size_t p = 0; p < count; ++p) {
        if (!lit[p] || !seen[p]) continue;
        const Point& point = points_[p];
        const double nl = Dot(point.n, l), nv = Dot(point.n, v);
        if (nl <= 0.0 || nv <= 0.0) continue;
        const double w = nl * nv * point.weight;
        diffuse += w;
        const double nh = std::max(Dot(point.n, h), 0.0);
        for (size_t k = 0; k < shininess.size(); ++k) lobe[k] += w * IntegerPower(nh, shininess[k]);
    }
    // Normalises to the flat patch: there each weight is 1, nl = l.z and nv = v.z, so diffuse /
    // area is 1 and the result equals LocalReflectance. Both z must be above zero, which the
    // zenith limit in ComputeBlocks ensures.
    const double area = static_cast<double>(count) * l.z * v.z;
    out.resize(shininess.size());
    for (size_t k = 0; k < shininess.size(); ++k) {
        for (size_t c = 0; c < bands.size(); ++c) {
            out[k][c] = bands[c].Diffuse * diffuse / area +
                        bands[c].Specular * (shininess[k] + 2) / 2.0 * lobe[k] / area;
        }
    }
}

Relief ExampleRelief(float reliefAmplitude, float reliefCross, float bumpAmplitude) {
    PseudoRandom generator;
    // These 16384 discarded draws move the generator on before the bump table takes its numbers;
    // another count would give different bumps.
    for (int n = 0; n < 128 * 128; ++n) generator.Uniform();
    Relief relief;
    relief.FillBumpTable(generator);
    relief.ReliefAmplitude = reliefAmplitude;
    relief.ReliefCross = reliefCross;
    relief.BumpAmplitude = bumpAmplitude;
    return relief;
}

std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide,
                                              int threads) {
    return ComputeBlocks(relief, samplesPerSide, threads, {kShininess.begin(), kShininess.end()},
                         kWavebands);
}

std::vector<std::vector<float>> ComputeBlocks(const Relief& relief, int samplesPerSide, int threads,
                                              const std::vector<int>& shininess,
                                              const Wavebands& bands) {
    const TDatas mesh;
    std::vector<Vec3> directions;
    for (int v = 0; v < TDatas::kCrossings; ++v) {
        const SphereDirection& d = mesh.Sphere->Directions[v];
        // Lower mesh directions are computed at 85 degrees, so a zenith of 92 uses 85 and its
        // cosine stays at 0.087 or more. The order follows the mesh, since SourcePoints and v
        // index this list.
        directions.push_back(MeshDirection(d.Azimuth, std::min<double>(d.Zenith, kMaxZenith)));
    }
    ReliefPatch patch(relief, samplesPerSide);
    patch.PrepareDirections(directions, threads);

    std::vector<std::vector<float>> blocks(shininess.size(),
                                           std::vector<float>(TDatas::kBlockValues));
    const int step = std::max(1, threads);
    OnThreads(threads, [&](int t) {
        std::vector<std::array<double, 3>> values;
        for (int s = t; s < TDatas::kSources; s += step) {
            for (int v = 0; v < TDatas::kCrossings; ++v) {
                patch.Reflectance(mesh.SourcePoints[s], v, shininess, values, bands);
                // What a photometer that sees the whole patch reads: the
                // reflectance factor times the patch's projected area.
                const double projected = directions[v].z;
                for (size_t k = 0; k < shininess.size(); ++k) {
                    for (int c = 0; c < 3; ++c) {
                        // Layout [c][s][v]: with 74 sources and 297 crossings, c = 1, s = 2, v = 3
                        // lands at (74 + 2) x 297 + 3 = 22575. Each thread has its own s values,
                        // so no lock is needed.
                        blocks[k][(static_cast<size_t>(c) * TDatas::kSources + s) *
                                      TDatas::kCrossings +
                                  v] = static_cast<float>(values[k][c] * projected);
                    }
                }
            }
        }
    });
    return blocks;
}

void WriteExampleFolder(const std::string& folder, int samplesPerSide, int threads,
                        std::span<const DataFolderFile> files) {
    DataFolderPlan plan;
    plan.SamplesPerSide = samplesPerSide;
    plan.Threads = threads;
    WriteDataFolder(folder, plan, {}, files);
}

void WriteDataFolder(const std::string& folder, const DataFolderPlan& folderPlan,
                     const DataFolderProgress& progress, std::span<const DataFolderFile> files) {
    // Each relief's blocks go to disk as soon as they are computed; the
    // folder takes its place only once the last file is written.
    DataFolderWriter writer(folder);
    const DataSetPlan plans[2] = {
        {"Inter_dat.ttxt.txt", "ridged",
         "Ridged relief: reflectance factor over relief amplitude, bump amplitude and shininess",
         0.0f},
        {"Inter_dat2.ttxt.txt", "crossed",
         "Crossed relief: reflectance factor over relief amplitude, bump amplitude and shininess",
         1.0f}};
    const std::vector<float>& reliefs = folderPlan.ReliefAmplitudes;
    const std::vector<float>& bumps = folderPlan.BumpAmplitudes;
    const std::vector<int>& shininess = folderPlan.Shininess;
    // Counts reliefs, not blocks: 3 relief and 2 bump amplitudes give 2 x 3 x 2 = 12 steps,
    // because all shininess values come out of one ComputeBlocks call.
    const int total = static_cast<int>(std::size(plans) * reliefs.size() * bumps.size());
    int done = 0;
    for (const DataSetPlan& plan : plans) {
        // Folder names [a][b][d], as the index lists them.
        std::vector<std::string> folders(reliefs.size() * bumps.size() * shininess.size());
        for (size_t a = 0; a < reliefs.size(); ++a) {
            for (size_t b = 0; b < bumps.size(); ++b) {
                const Relief relief = ExampleRelief(reliefs[a], plan.ReliefCross, bumps[b]);
                const auto blocks = ComputeBlocks(relief, folderPlan.SamplesPerSide,
                                                  folderPlan.Threads, shininess, folderPlan.Bands);
                for (size_t d = 0; d < shininess.size(); ++d) {
                    char name[96];
                    std::snprintf(name, sizeof name, "%s_relief%s_bumps%s_shine%03d",
                                  plan.FolderPrefix.c_str(), Hundredths(reliefs[a]).c_str(),
                                  Hundredths(bumps[b]).c_str(), shininess[d]);
                    // Shininess runs fastest: with 2 bump amplitudes and 3 shininess values, a =
                    // 1, b = 0, d = 2 gives (2 + 0) x 3 + 2 = 8.
                    folders[(a * bumps.size() + b) * shininess.size() + d] = name;
                    writer.WriteBlock(name, blocks[d].data());
                }
                if (progress) progress(++done, total);
            }
        }
        writer.WriteIndex(plan.IndexName, plan.Title, static_cast<int>(reliefs.size()),
                          static_cast<int>(bumps.size()), static_cast<int>(shininess.size()),
                          folders);
    }
    for (const DataFolderFile& file : files) writer.WriteFile(file.Name, file.Bytes);
    bool marked = false;
    // A marker among the caller's files takes the place of the default text.
    for (const DataFolderFile& file : files) marked = marked || file.Name == kDataFolderMarker;
    if (!marked) {
        writer.WriteFile(
            kDataFolderMarker,
            "Example directional-reflectance data sets of the ridged and the crossed relief.\n"
            "Choose this file to load the data sets of its folder.\n");
    }
    writer.Commit();
}

}  // namespace didactics::examples
