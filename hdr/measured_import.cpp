#include "hdr/measured_import.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <numbers>
#include <span>
#include <utility>

#include "common/angles.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "hdr/data_set_writer.h"
#include "hdr/directivity_data.h"

namespace didactics {

namespace {

constexpr int kSources = TDatas::kSources;
constexpr int kViews = TDatas::kCrossings;
using Rgb = std::array<double, 3>;

double Chord2(const UnitVector& a, const UnitVector& b) {
    const double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
    return x * x + y * y + z * z;
}

// The squared chord of an angle, the distance limits compared with.
double ChordOf2(double degrees) {
    const double c = 2.0 * std::sin(Radians(degrees) / 2.0);
    return c * c;
}

// A direction lower than this counts as below the horizon (the mesh's
// equator crossings lie a rounding error below it and stay above).
constexpr double kHorizonZ = -1e-6;

// The data set's directions: illumination s and view v.
struct PairGrid {
    std::array<UnitVector, kSources> Sources;
    std::array<UnitVector, kViews> Views;
    PairGrid() {
        const TDatas mesh;
        for (int v = 0; v < kViews; ++v) {
            const SphereDirection& d = mesh.Sphere->Directions[v];
            Views[v] = DirectionVector(d.Azimuth, d.Zenith);
        }
        for (int s = 0; s < kSources; ++s) Sources[s] = Views[mesh.SourcePoints[s]];
    }
    static const PairGrid& Get() {
        static const PairGrid grid;
        return grid;
    }
};

struct Candidate {
    double D2 = 0.0;  // squared pair distance
    int Group = 0, Member = 0;
};

// The kNeighbours nearest of a stream of candidates, nearest first; a tie
// keeps the one offered first.
struct Nearest {
    std::array<Candidate, kNeighbours> Best;
    int Count = 0;
    double Worst() const { return Count < kNeighbours ? INFINITY : Best[Count - 1].D2; }
    void Offer(double d2, int group, int member) {
        if (d2 >= Worst()) return;
        int k = std::min(Count, kNeighbours - 1);
        for (; k > 0 && Best[k - 1].D2 > d2; --k) Best[k] = Best[k - 1];
        Best[k] = {d2, group, member};
        Count = std::min(Count + 1, kNeighbours);
    }
};

// Below this squared distance a measurement is taken as lying at the pair.
constexpr double kSamePlace2 = 1e-18;

// Scattered values grouped by illumination: each group one illumination
// direction with its views. The nearest of them to a pair are found group by
// group in order of illumination distance, stopping once no nearer one can
// follow.
struct ScatteredPairs {
    std::vector<UnitVector> Illuminations;
    std::vector<std::vector<UnitVector>> Views;  // [group]
    std::vector<std::vector<Rgb>> Values;        // [group]

    int AddGroup(const UnitVector& l) {
        Illuminations.push_back(l);
        Views.emplace_back();
        Values.emplace_back();
        return static_cast<int>(Illuminations.size()) - 1;
    }

    // The groups in order of distance from l, with their squared chords.
    std::vector<std::pair<double, int>> GroupsByDistance(const UnitVector& l) const {
        std::vector<std::pair<double, int>> order;
        order.reserve(Illuminations.size());
        for (size_t g = 0; g < Illuminations.size(); ++g) {
            order.emplace_back(Chord2(l, Illuminations[g]), static_cast<int>(g));
        }
        std::sort(order.begin(), order.end());
        return order;
    }

    Nearest Find(const std::vector<std::pair<double, int>>& groups, const UnitVector& v) const {
        Nearest nearest;
        for (const auto& [dl2, g] : groups) {
            if (dl2 >= nearest.Worst()) break;
            const std::vector<UnitVector>& views = Views[g];
            for (size_t m = 0; m < views.size(); ++m) {
                nearest.Offer(dl2 + Chord2(v, views[m]), g, static_cast<int>(m));
            }
        }
        return nearest;
    }

    // The inverse-square-distance mean of the nearest; the mean of those at
    // the pair itself when there are any.
    Rgb Mean(const Nearest& nearest) const {
        Rgb sum{};
        double weights = 0.0;
        const bool atPair = nearest.Best[0].D2 < kSamePlace2;
        for (int k = 0; k < nearest.Count; ++k) {
            const Candidate& c = nearest.Best[k];
            if (atPair && c.D2 >= kSamePlace2) break;
            const double w = atPair ? 1.0 : 1.0 / c.D2;
            const Rgb& value = Values[c.Group][c.Member];
            for (int i = 0; i < 3; ++i) sum[i] += w * value[i];
            weights += w;
        }
        for (double& x : sum) x /= weights;
        return sum;
    }
};

bool BelowHorizon(const UnitVector& d) {
    return d.z < kHorizonZ;
}

// The values of every pair [s * kViews + v] and which were measured.
struct Resampled {
    std::vector<Rgb> Values = std::vector<Rgb>(MeasuredDataSet::kPairs);
    std::vector<uint8_t> Measured = std::vector<uint8_t>(MeasuredDataSet::kPairs, 0);
};

// Fills the pairs that were not measured from the measured ones; the count
// filled. Refuses when one lies beyond the fill's reach.
int FillFromNeighbours(Resampled& data, const std::string& name) {
    const PairGrid& grid = PairGrid::Get();
    ScatteredPairs measured;
    std::vector<std::vector<int>> viewsOf(kSources);
    for (int s = 0; s < kSources; ++s) {
        const int g = measured.AddGroup(grid.Sources[s]);
        for (int v = 0; v < kViews; ++v) {
            if (!data.Measured[s * kViews + v]) continue;
            measured.Views[g].push_back(grid.Views[v]);
            measured.Values[g].push_back(data.Values[s * kViews + v]);
        }
    }
    const double reach2 = ChordOf2(kFillReachDegrees);
    std::vector<std::pair<int, Rgb>> filled;
    int unreachable = 0;
    for (int s = 0; s < kSources; ++s) {
        const auto groups = measured.GroupsByDistance(grid.Sources[s]);
        for (int v = 0; v < kViews; ++v) {
            if (data.Measured[s * kViews + v]) continue;
            const Nearest nearest = measured.Find(groups, grid.Views[v]);
            if (nearest.Count == 0 || nearest.Best[0].D2 > reach2) {
                ++unreachable;
                continue;
            }
            filled.emplace_back(s * kViews + v, measured.Mean(nearest));
        }
    }
    if (unreachable > 0) {
        throw Error(
            Message(DIDACTICS_TR_NOOP(
                        "Message",
                        "{file}: too few measured directions to fill the grid: {count} of "
                        "{pairs} illumination and viewing pairs lie more than {reach} degrees "
                        "from any measured one"))
                .Text("file", name)
                .Whole("count", static_cast<long long>(unreachable))
                .Whole("pairs", static_cast<long long>(MeasuredDataSet::kPairs))
                .Whole("reach", static_cast<long long>(kFillReachDegrees)));
    }
    for (const auto& [pair, value] : filled) data.Values[pair] = value;
    return static_cast<int>(filled.size());
}

// The file's own name, fit for the one-line title.
std::string TitleName(const std::string& sourceName) {
    std::string name = std::filesystem::path(sourceName).filename().string();
    for (char& c : name) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    return name;
}

MeasuredDataSet Finish(Resampled& data, const std::string& sourceName, const std::string& kind,
                       const ImportProgress& progress) {
    MeasuredDataSet out;
    out.Filled = FillFromNeighbours(data, Printable(sourceName));
    if (progress) progress(kSources + 1, kSources + 1);
    out.Block.resize(TDatas::kBlockValues);
    // Finite samples can still leave the float range (1e308 x pi): such a
    // data set would show nothing but a flat 0, so it is refused whole.
    size_t notFinite = 0;
    for (int c = 0; c < 3; ++c) {
        for (int s = 0; s < kSources; ++s) {
            for (int v = 0; v < kViews; ++v) {
                const double value = std::numbers::pi * data.Values[s * kViews + v][c];
                const bool fits =
                    std::isfinite(value) && std::fabs(value) <= std::numeric_limits<float>::max();
                if (!fits) ++notFinite;
                out.Block[(static_cast<size_t>(c) * kSources + s) * kViews + v] =
                    fits ? static_cast<float>(value) : 0.0f;
            }
        }
    }
    if (notFinite > 0) {
        throw Error(Message(DIDACTICS_TR_NOOP(
                                "Message",
                                "{file}: {count} of {total} imported values are not finite (beyond "
                                "the range of the data set's numbers); no data set is made"))
                        .Text("file", sourceName)
                        .Whole("count", static_cast<long long>(notFinite))
                        .Whole("total", static_cast<long long>(out.Block.size())));
    }
    out.Title = "Measured: " + TitleName(sourceName) + " (" + kind +
                "), reflectance factor pi x BRDF; " + std::to_string(out.Filled) + " of " +
                std::to_string(MeasuredDataSet::kPairs) + " directions filled from neighbours";
    return out;
}

}  // namespace

MeasuredDataSet ResampleMerl(const MerlBrdf& brdf, const std::string& sourceName,
                             const ImportProgress& progress) {
    const PairGrid& grid = PairGrid::Get();
    Resampled data;
    for (int s = 0; s < kSources; ++s) {
        const UnitVector& l = grid.Sources[s];
        for (int v = 0; v < kViews; ++v) {
            const UnitVector& view = grid.Views[v];
            if (BelowHorizon(l) || BelowHorizon(view)) continue;
            Rgb rgb;
            if (!brdf.Interpolate(l, view, rgb)) continue;
            // Components run from the shortest waveband: blue, green, red.
            data.Values[s * kViews + v] = {rgb[MerlBrdf::Blue], rgb[MerlBrdf::Green],
                                           rgb[MerlBrdf::Red]};
            data.Measured[s * kViews + v] = 1;
        }
        if (progress) progress(s + 1, kSources + 1);
    }
    return Finish(data, sourceName, "MERL BRDF; components blue, green, red", progress);
}

MeasuredDataSet ResampleTable(const ReflectanceTable& table, const std::string& sourceName,
                              const ImportProgress& progress) {
    const PairGrid& grid = PairGrid::Get();
    ScatteredPairs rows;
    std::map<std::pair<double, double>, int> groupOf;
    for (const ReflectanceRow& row : table.Rows) {
        // One group per illumination; the azimuth of the zenith is any.
        double azimuth = std::fmod(row.IllumAzimuth, 360.0);
        if (azimuth < 0.0) azimuth += 360.0;
        if (row.IllumZenith == 0.0) azimuth = 0.0;
        const auto key = std::make_pair(row.IllumZenith, azimuth);
        auto found = groupOf.find(key);
        if (found == groupOf.end()) {
            const int g =
                rows.AddGroup(DirectionVector(Radians(azimuth), Radians(row.IllumZenith)));
            found = groupOf.emplace(key, g).first;
        }
        Rgb value;
        for (int c = 0; c < 3; ++c) value[c] = row.Values[std::min(c, table.Bands - 1)];
        rows.Views[found->second].push_back(
            DirectionVector(Radians(row.ViewAzimuth), Radians(row.ViewZenith)));
        rows.Values[found->second].push_back(value);
    }
    const double cover2 = ChordOf2(kCoverDegrees);
    Resampled data;
    for (int s = 0; s < kSources; ++s) {
        const auto groups = rows.GroupsByDistance(grid.Sources[s]);
        for (int v = 0; v < kViews; ++v) {
            if (BelowHorizon(grid.Sources[s]) || BelowHorizon(grid.Views[v])) continue;
            const Nearest nearest = rows.Find(groups, grid.Views[v]);
            if (nearest.Count == 0 || nearest.Best[0].D2 > cover2) continue;
            data.Values[s * kViews + v] = rows.Mean(nearest);
            data.Measured[s * kViews + v] = 1;
        }
        if (progress) progress(s + 1, kSources + 1);
    }
    const std::string kind = "table of " + std::to_string(table.Rows.size()) + " measurements, " +
                             std::to_string(table.Bands) + (table.Bands == 1 ? " band" : " bands");
    return Finish(data, sourceName, kind, progress);
}

namespace {

bool LooksLikeMerl(const std::string& fileName) {
    std::string extension = std::filesystem::path(fileName).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == ".binary") return true;
    // A MERL header (90, 90, 180 as 32-bit integers) holds zero bytes; a
    // table's first bytes are text.
    std::FILE* file = OpenRegularFileStream(fileName);
    unsigned char head[12];
    const size_t got = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    for (size_t k = 0; k < got; ++k) {
        if (head[k] < 0x20 && head[k] != '\t' && head[k] != '\n' && head[k] != '\r') return true;
    }
    return false;
}

}  // namespace

MeasuredDataSet ImportMeasuredFile(const std::string& fileName, const ImportProgress& progress) {
    if (LooksLikeMerl(fileName)) {
        const MerlBrdf brdf = MerlBrdf::ReadFile(fileName);
        return ResampleMerl(brdf, fileName, progress);
    }
    return ResampleTable(ReflectanceTable::ReadFile(fileName), fileName, progress);
}

namespace {

constexpr char kSampleFolder[] = "measured";

}  // namespace

void WriteMeasuredDataSet(const MeasuredDataSet& data, const std::string& folder) {
    if (data.Block.size() != TDatas::kBlockValues)
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "No data set to write")));
    // Only a folder of its own is ever replaced: an empty one or an earlier
    // import, told by its marker.
    DataFolderWriter writer(folder, kMeasuredMarker);
    writer.WriteBlock(kSampleFolder, data.Block.data());
    // Both index files: the window's two sets show the same material.
    for (const char* index : {"Inter_dat.ttxt.txt", "Inter_dat2.ttxt.txt"}) {
        writer.WriteIndex(index, data.Title, 1, 1, 1, {kSampleFolder});
    }
    writer.WriteFile(
        kMeasuredMarker,
        data.Title + "\nChoose this file to look at the material in the HDR window.\n");
    writer.Commit();
}

std::string DefaultImportFolder(const std::string& fileName) {
    const std::filesystem::path path(fileName);
    return (path.parent_path() / (path.stem().string() + "-reflectance")).string();
}

}  // namespace didactics
