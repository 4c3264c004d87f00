#include "hdr/directivity_data.h"

#include "reflectance/reflectance_figures.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <limits>
#include <numbers>

#include "common/angles.h"
#include "common/convert.h"
#include "common/errors.h"
#include "common/text_file.h"
#include "common/whole_folder.h"

namespace didactics {

namespace {

// An index file is a few lines per block; anything near this is not one.
constexpr int64_t kMaxIndexBytes = 64 << 20;

// Half the absolute cross product of two edges, so the order of the corners does not matter. The
// differences are taken in double to lose less when a triangle is thin.
double Area(float ax, float ay, float bx, float by, float cx, float cy) {
    return std::fabs((static_cast<double>(bx) - ax) * (static_cast<double>(cy) - ay) -
                     (static_cast<double>(by) - ay) * (static_cast<double>(cx) - ax)) /
           2.0;
}

// The regular files directly in a folder (none when it cannot be read).
int CountFiles(const std::string& folder) {
    std::error_code error;
    int files = 0;
    // A folder that cannot be opened skips the loop and gives 0, and an error on the way ends it
    // with the count so far. The separate error code in the loop keeps one unreadable entry from
    // ending the count.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code kind;
        if (it->is_regular_file(kind)) ++files;
    }
    return files;
}

[[noreturn]] void ThrowBadIndex(const std::string& fileName, Message what) {
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Invalid index file {file}: {what}"))
                    .Text("file", FileNameWithFolder(fileName))
                    .Part("what", std::move(what)));
}

constexpr const char* kCountNames[3] = {DIDACTICS_TR_NOOP("Message", "the first count"),
                                        DIDACTICS_TR_NOOP("Message", "the second count"),
                                        DIDACTICS_TR_NOOP("Message", "the third count")};
constexpr const char* kCountMissing[3] = {
    DIDACTICS_TR_NOOP("Message", "the first count is missing"),
    DIDACTICS_TR_NOOP("Message", "the second count is missing"),
    DIDACTICS_TR_NOOP("Message", "the third count is missing")};

}  // namespace

TDatas::TDatas()
    : Sphere(std::make_unique<TSphere>(13, true)),
      Reduced(kBlockValues),
      Mixed(size_t{kSources} * kCrossings) {
    // Source directions: the crossings of the first quadrant of azimuth. The
    // single-precision azimuth is compared with pi/2 in double, so crossings on
    // the positive Y axis (and the one on the Z axis) stay out.
    int n = 0;
    // SourcePoints maps a source index to its crossing number, in rising order. The upper bound is
    // strict in effect: the float nearest pi/2 is about 1.57079637, above the double 1.57079633,
    // so such a crossing is left out.
    for (int v = 0; v < Sphere->CrossingCount && n < kSources; ++v) {
        const double azimuth = Sphere->Directions[v].Azimuth;
        if (azimuth >= 0.0 && azimuth <= std::numbers::pi / 2.0) SourcePoints[n++] = v;
    }
    // The projection must come before Build, because InTriangle tests the flattened X and Y and
    // not the points on the sphere.
    ProjectTriangles();
    Locator.Build(Sphere->Triangles, &TDatas::InTriangle);
}

// Maps a direction in radians to the plane, with the distance from the origin proportional to the
// zenith angle: 45 degrees gives radius 0.5 and 90 degrees gives 1. Azimuth 0 at zenith 90 degrees
// lands on (1, 0).
void TDatas::PolarProjection(double azimuth, double zenith, float& x, float& y) {
    x = static_cast<float>(std::cos(azimuth) * zenith * 2.0 / std::numbers::pi);
    y = static_cast<float>(std::sin(azimuth) * zenith * 2.0 / std::numbers::pi);
}

// Replaces the X and Y of each triangle corner by its projection and its Z by the number of the
// crossing it matches, which Weights reads back. Corners are matched by exact float comparison, so
// they must hold the very same values as the crossings.
void TDatas::ProjectTriangles() {
    std::vector<SphereVertex>& triangles = Sphere->Triangles;
    std::vector<bool> matched(triangles.size(), false);
    for (int j = 0; j < Sphere->CrossingCount; ++j) {
        const SphereVertex& c = Sphere->Crossings[j];
        const SphereDirection& d = Sphere->Directions[j];
        for (size_t k = 0; k < triangles.size(); ++k) {
            SphereVertex& t = triangles[k];
            // A corner already done holds plane coordinates and a crossing number, which might
            // happen to equal a later crossing; the flag keeps it from being projected twice.
            if (matched[k] || t.X != c.X || t.Y != c.Y || t.Z != c.Z) continue;
            PolarProjection(d.Azimuth, d.Zenith, t.X, t.Y);
            t.Z = static_cast<float>(j);
            matched[k] = true;
        }
    }
}

void TDatas::LoadIndex(const std::string& fileName) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::absolute(fs::path(fileName), error).parent_path();
    if (!error && IsUnfinishedFolderName(folder.filename().string())) {
        throw Error(
            Message(DIDACTICS_TR_NOOP("Message",
                                      "The data set {file} is in the folder {folder}, which "
                                      "a run writing data sets left unfinished"))
                .Text("file", fileName)
                .Text("folder", folder.string()));
    }
    const std::optional<std::string> text = ReadWholeFile(fileName, kMaxIndexBytes);
    if (!text)
        ThrowBadIndex(fileName, Message(DIDACTICS_TR_NOOP("Message", "the file is too large")));
    ParseIndex(*text, fileName);
    indexName_ = fileName;
    manifest_.reset();
    RunId.clear();
    const std::string manifestName = ManifestNameOf(fileName);
    if (fs::exists(fs::path(manifestName), error)) {
        const std::optional<std::string> manifest = ReadWholeFile(manifestName, kMaxIndexBytes);
        if (!manifest) {
            throw Error(Message(DIDACTICS_TR_NOOP("Message",
                                                  "Invalid manifest file {file}: it is too large"))
                            .Text("file", manifestName));
        }
        manifest_ = ParseManifest(*manifest, manifestName);
        RunId = manifest_->RunId;
    }
}

void TDatas::ParseIndex(const std::string& text, const std::string& fileName) {
    // Only LF (or CR LF) ends a line of an index; a lone CR stays in its line.
    const std::vector<std::string_view> lines = SplitLines(text, LineEnds::LfOrCrLf);
    if (lines.size() < 2) {
        ThrowInText(
            fileName, lines.size() + 1, nullptr,
            Message(lines.empty()
                        ? DIDACTICS_TR_NOOP("Message", "Read beyond end of file; the file is empty")
                        : DIDACTICS_TR_NOOP(
                              "Message", "Read beyond end of file; the three counts are missing")));
    }
    Title = std::string(lines[0]);
    // Counts: the first two end at the first and second blank, the third is
    // the rest of the line.
    const std::string line(lines[1]);
    const size_t blank1 = line.find(' ');
    const size_t blank2 =
        blank1 == std::string::npos ? std::string::npos : line.find(' ', blank1 + 1);
    const std::string first = blank1 == std::string::npos ? std::string() : line.substr(0, blank1);
    const std::string second =
        blank2 == std::string::npos ? std::string() : line.substr(blank1 + 1, blank2 - blank1 - 1);
    const std::string third = blank2 == std::string::npos ? std::string() : line.substr(blank2 + 1);
    // A count that is not there is named as missing; one that is there but is
    // no number keeps the conversion's message, with its place.
    const std::string* texts[3] = {&first, &second, &third};
    if (line.empty())
        ThrowInText(fileName, 2, nullptr,
                    Message(DIDACTICS_TR_NOOP("Message", "the three counts are missing")));
    if (blank1 == std::string::npos) {
        ThrowInText(
            fileName, 2, nullptr,
            Message(DIDACTICS_TR_NOOP("Message", "the second and third counts are missing")));
    }
    if (blank2 == std::string::npos) ThrowInText(fileName, 2, nullptr, Message(kCountMissing[2]));
    for (int k = 0; k < 3; ++k) {
        if (texts[k]->empty()) {
            ThrowInText(fileName, 2, nullptr, Message(kCountMissing[k]));
        }
    }
    int counts[3];
    for (int k = 0; k < 3; ++k) {
        counts[k] = ReadField(fileName, 2, kCountNames[k], [&] { return StrToInt(*texts[k]); });
    }
    const int count1 = counts[0], count2 = counts[1], count3 = counts[2];
    if (count1 < 1 || count2 < 1 || count3 < 1) {
        ThrowInText(fileName, 2, nullptr,
                    Message(DIDACTICS_TR_NOOP("Message", "every count must be at least 1")));
    }
    const size_t maxBlocks = std::min(SampleByteLimit, kMaxSampleBytes) / kBlockBytes;
    const size_t blocks = static_cast<size_t>(count1) * static_cast<size_t>(count2);
    if (blocks > maxBlocks || blocks * static_cast<size_t>(count3) > maxBlocks) {
        ThrowInText(
            fileName, 2, nullptr,
            Message(DIDACTICS_TR_NOOP("Message",
                                      "the counts ask for more than {mebibytes} MiB of samples"))
                .Whole("mebibytes",
                       static_cast<long long>(std::min(SampleByteLimit, kMaxSampleBytes) >> 20)));
    }
    if (lines.size() < 2 + blocks) {
        ThrowInText(fileName, lines.size() + 1, nullptr,
                    Message(DIDACTICS_TR_NOOP("Message",
                                              "Read beyond end of file; the counts promise {count} "
                                              "lines of folder names, lines 3 to {last}"))
                        .Whole("count", static_cast<long long>(blocks))
                        .Whole("last", static_cast<long long>(2 + blocks)));
    }

    std::vector<std::string> folders(blocks * count3);
    const auto at = [&](int a, int b, int d) {
        return (static_cast<size_t>(a) * count2 + b) * count3 + d;
    };
    size_t next = 2;
    for (int b = 0; b < count2; ++b) {
        for (int a = 0; a < count1; ++a) {
            std::string rest(lines[next++]);
            for (int d = 0; d < count3; ++d) {
                // A name is the text up to the next blank; without one it comes
                // out empty and the rest of the line stays.
                const size_t blank = rest.find(' ');
                if (blank == std::string::npos) continue;
                folders[at(a, b, d)] = rest.substr(0, blank);
                rest.erase(0, blank + 1);
            }
        }
    }
    Count1 = count1;
    Count2 = count2;
    Count3 = count3;
    Folders = std::move(folders);
    Samples.assign(Folders.size() * kBlockValues, 0.0f);
}

// The number in the name is the crossing number of the source, not s itself. DataFolderWriter
// names its files through this same function, so writer and loader agree.
std::string TDatas::SampleFileName(const std::string& folder, int c, int s) const {
    return folder + "/wyk_" + std::to_string(c) + "_" + std::to_string(SourcePoints[s]) + ".ext";
}

// Takes the third float of each group of three: the value of view 0 starts at byte 8, that of view
// 1 at byte 20. Too few bytes return false with out untouched; bytes past kSampleFileBytes are not
// looked at.
bool TDatas::DecodeSampleBytes(const unsigned char* bytes, size_t size, float* out) {
    if (size < kSampleFileBytes) return false;
    for (int v = 0; v < kCrossings; ++v) {
        // Two fields skipped, then the value; little-endian IEEE 754 single.
        const unsigned char* p = bytes + (static_cast<size_t>(v) * 3 + 2) * 4;
        const uint32_t bits =
            uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
        std::memcpy(&out[v], &bits, 4);
    }
    return true;
}

void TDatas::ReadSampleFile(const std::string& fileName, float* out, SampleChecksum* checksum) {
    std::FILE* file = OpenRegularFileStream(fileName);
    unsigned char bytes[kSampleFileBytes];
    const size_t got = std::fread(bytes, 1, sizeof bytes, file);
    struct stat info {};
    const bool sized = ::fstat(::fileno(file), &info) == 0;
    std::fclose(file);
    if (!DecodeSampleBytes(bytes, got, out)) {
        ThrowReadBeyondEnd(
            fileName,
            Message(DIDACTICS_TR_NOOP("Message", "it holds {got} bytes, a sample file {size}"))
                .Whole("got", static_cast<long long>(got))
                .Whole("size", static_cast<long long>(kSampleFileBytes)));
    }
    if (checksum) {
        if (!sized) ThrowCannotOpen(fileName);
        checksum->AddFile(bytes, got, static_cast<uint64_t>(info.st_size));
    }
}

std::string TDatas::ResolvedFolder(const std::string& folder) const {
    // A name starting with '/' is kept as it is; others are put under DataFolder when one is set.
    if (DataFolder.empty() || (!folder.empty() && folder.front() == '/')) return folder;
    return DataFolder + "/" + folder;
}

void TDatas::LoadSamples() {
    const auto mismatch = [&](const std::string& folder, Message what) {
        throw Error(
            Message(DIDACTICS_TR_NOOP(
                        "Message",
                        "The data set {file} does not match its manifest: folder {folder} {what}"))
                .Text("file", indexName_)
                .Text("folder", folder)
                .Part("what", std::move(what)));
    };
    for (int a = 0; a < Count1; ++a) {
        for (int b = 0; b < Count2; ++b) {
            for (int d = 0; d < Count3; ++d) {
                const std::string& folder = Folder(a, b, d);
                const std::string path = ResolvedFolder(folder);
                const ManifestFolder* expected = nullptr;
                if (manifest_) {
                    const auto entry = manifest_->Folders.find(folder);
                    if (entry == manifest_->Folders.end())
                        mismatch(path,
                                 Message(DIDACTICS_TR_NOOP("Message", "is not listed in it")));
                    expected = &entry->second;
                    const int files = CountFiles(path);
                    if (files != expected->FileCount) {
                        mismatch(
                            path,
                            Message(
                                DIDACTICS_TR_NOOP(
                                    "Message",
                                    "holds {count} files, not the {written} it was written with"))
                                .Whole("count", files)
                                .Whole("written", expected->FileCount));
                    }
                }
                SampleChecksum checksum;
                float* block = Block(a, b, d);
                for (int c = 0; c < kComponents; ++c) {
                    for (int s = 0; s < kSources; ++s) {
                        ReadSampleFile(SampleFileName(path, c, s),
                                       block + (static_cast<size_t>(c) * kSources + s) * kCrossings,
                                       expected ? &checksum : nullptr);
                    }
                }
                if (expected && checksum.Value() != expected->Checksum) {
                    mismatch(path,
                             Message(DIDACTICS_TR_NOOP(
                                 "Message", "holds files other than those it was written with")));
                }
            }
        }
    }
    if (CarriesViewCosine(Title)) RemoveViewCosine();
}

double TDatas::CurrentAlbedo() const {
    std::vector<reflectance::Vec3> directions;
    for (const SphereDirection& d : Sphere->Directions) {
        const double z = d.Zenith, a = d.Azimuth;
        directions.push_back({std::sin(z) * std::cos(a), std::sin(z) * std::sin(a), std::cos(z)});
    }
    std::vector<std::array<int, 3>> triangles;
    for (size_t t = 0; 3 * t + 2 < Sphere->Triangles.size(); ++t) {
        const SphereVertex* v = &Sphere->Triangles[3 * t];
        triangles.push_back(
            {static_cast<int>(v[0].Z), static_cast<int>(v[1].Z), static_cast<int>(v[2].Z)});
    }
    const std::vector<double> weights = reflectance::LumpedSolidAngles(directions, triangles);
    return reflectance::DirectionalAlbedo(directions, weights, Current);
}

double TDatas::ReciprocityError() const {
    if (Mixed.size() < static_cast<size_t>(kSources) * kCrossings) return 0.0;
    return reflectance::ReciprocityError(kSources, [&](int a, int b) {
        return static_cast<double>(Mixed[static_cast<size_t>(a) * kCrossings + SourcePoints[b]]);
    });
}

bool TDatas::CarriesViewCosine(const std::string& title) {
    return std::find(std::begin(kCosineTitles), std::end(kCosineTitles), title) !=
           std::end(kCosineTitles);
}

void TDatas::RemoveViewCosine() {
    // Those sets were computed at 85 degrees for every lower direction, and
    // below the horizon the reflectance factor is 0.
    const double limit = 85.0 * std::numbers::pi / 180.0;
    for (int v = 0; v < kCrossings; ++v) {
        const double zenith = Sphere->Directions[v].Zenith;
        const bool below = zenith > 0.5 * std::numbers::pi + 1e-6;
        const double cosine = std::cos(std::min(zenith, limit));
        for (size_t block = 0; block * kBlockValues < Samples.size(); ++block) {
            for (int cs = 0; cs < kComponents * kSources; ++cs) {
                float& value =
                    Samples[block * kBlockValues + static_cast<size_t>(cs) * kCrossings + v];
                value = below ? 0.0f : static_cast<float>(value / cosine);
            }
        }
    }
}

// Evaluates the polynomial through n values spaced evenly over x from 0 to 1. For n = 3 and x =
// 0.25, t is 0.5 and the values get the weights 0.375, 0.75 and -0.125. At a node the value there
// comes back, n = 1 gives values[0] for any finite x, and x outside 0 to 1 extrapolates.
float TDatas::LagrangeAt(int n, const float* values, float x) {
    const float t = static_cast<float>(n - 1) * x;
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        // The term is worked in single precision, all products before the divisions; another order
        // can change the last bits of the result.
        float term = values[i];
        for (int j = 0; j < n; ++j) {
            if (j != i) term = term * (t - static_cast<float>(j));
        }
        for (int j = 0; j < n; ++j) {
            if (j != i) term = term / static_cast<float>(i - j);
        }
        sum = sum + term;
    }
    return sum;
}

// Interpolates away the three parameter dimensions, one per pass, and leaves a single block in
// Reduced. The arguments come in reverse: t1 belongs to the first dimension and t3 to the third.
// Without samples Reduced keeps its old contents.
void TDatas::CollapseParameters(float t3, float t2, float t1) {
    if (Samples.empty()) return;
    // One scratch row serves all three passes, so it is as long as the largest count.
    std::vector<float> values(std::max({Count1, Count2, Count3}));
    // Over the first dimension into [b][d] blocks.
    std::vector<float> first(static_cast<size_t>(Count2) * Count3 * kBlockValues);
    for (int b = 0; b < Count2; ++b) {
        for (int d = 0; d < Count3; ++d) {
            float* out = first.data() + (static_cast<size_t>(b) * Count3 + d) * kBlockValues;
            for (size_t e = 0; e < kBlockValues; ++e) {
                // Gathers the same element e from each block along the first dimension, so every
                // element is interpolated independently of its neighbours.
                for (int a = 0; a < Count1; ++a) values[a] = Block(a, b, d)[e];
                out[e] = LagrangeAt(Count1, values.data(), t1);
            }
        }
    }
    // Over the second into [d] blocks.
    std::vector<float> second(static_cast<size_t>(Count3) * kBlockValues);
    for (int d = 0; d < Count3; ++d) {
        for (size_t e = 0; e < kBlockValues; ++e) {
            for (int b = 0; b < Count2; ++b) {
                values[b] = first[(static_cast<size_t>(b) * Count3 + d) * kBlockValues + e];
            }
            second[d * kBlockValues + e] = LagrangeAt(Count2, values.data(), t2);
        }
    }
    // Over the third into Reduced.
    for (size_t e = 0; e < kBlockValues; ++e) {
        for (int d = 0; d < Count3; ++d) values[d] = second[d * kBlockValues + e];
        Reduced[e] = LagrangeAt(Count3, values.data(), t3);
    }
}

// Blends the three component planes of Reduced into Mixed, so CollapseParameters must have run.
// Because x is doubled here and LagrangeAt scales by 2 again, x = 0, 0.25 and 0.5 give components
// 0, 1 and 2 exactly; larger x extrapolates.
void TDatas::MixComponents(float x) {
    const size_t plane = size_t{kSources} * kCrossings;
    for (size_t e = 0; e < plane; ++e) {
        const float values[3] = {Reduced[e], Reduced[plane + e], Reduced[2 * plane + e]};
        Mixed[e] = LagrangeAt(3, values, 2.0f * x);
    }
}

// At each corner the point must lie between the two edges, so its cross products with them have
// opposite signs or one is zero. In the triangle (0,0), (1,0), (0,1) the point (0.25, 0.25) gives
// -0.25 and 0.25 at the first corner and passes. Points on an edge count as inside.
bool TDatas::InTriangle(const SphereVertex* v, float x, float y) {
    static constexpr int kOthers[3][2] = {{1, 2}, {0, 2}, {0, 1}};
    for (int n = 0; n < 3; ++n) {
        const SphereVertex& corner = v[n];
        const SphereVertex& a = v[kOthers[n][0]];
        const SphereVertex& b = v[kOthers[n][1]];
        const float dx = x - corner.X, dy = y - corner.Y;
        const float e1x = a.X - corner.X, e1y = a.Y - corner.Y;
        const float e2x = b.X - corner.X, e2y = b.Y - corner.Y;
        const double c1 = static_cast<double>(dx) * e1y - static_cast<double>(dy) * e1x;
        const double c2 = static_cast<double>(dx) * e2y - static_cast<double>(dy) * e2x;
        // Written as a negated comparison so that a NaN coordinate is refused.
        if (!(c1 * c2 <= 0.0)) return false;
    }
    return true;
}

int TDatas::TriangleAtByScan(float x, float y) const {
    int found = -1;
    const size_t count = Sphere->Triangles.size() / 3;
    for (size_t t = 0; t < count; ++t) {
        // The scan goes on after a hit, so a point on an edge shared by several triangles gets the
        // one with the highest number. A point in none gives -1.
        if (InTriangle(&Sphere->Triangles[3 * t], x, y)) found = static_cast<int>(t);
    }
    return found;
}

// Gives barycentric weights: the area of the triangle formed by the point and the other two
// corners, over the whole area, so the point at corner 0 gets 1, 0, 0. The triangle must have a
// nonzero area and t must be a valid index.
void TDatas::Weights(int t, float x, float y, double w[3], int corner[3]) const {
    const SphereVertex* v = &Sphere->Triangles[3 * static_cast<size_t>(t)];
    const double u = Area(v[0].X, v[0].Y, v[1].X, v[1].Y, v[2].X, v[2].Y);
    w[0] = Area(x, y, v[1].X, v[1].Y, v[2].X, v[2].Y) / u;
    w[1] = Area(x, y, v[0].X, v[0].Y, v[2].X, v[2].Y) / u;
    // Taken as the remainder, so the weights add up to 1 apart from rounding.
    w[2] = 1.0 - w[0] - w[1];
    // Z holds the crossing number that ProjectTriangles stored there.
    for (int n = 0; n < 3; ++n) corner[n] = static_cast<int>(v[n].Z);
}

// Interpolates Mixed between the three sources around a direction in degrees and stores the result
// for all views in Current. It returns false, with Current unchanged, when the direction is
// outside the mesh or a corner of its triangle is not one of the sources.
bool TDatas::SelectSource(float azimuth, float zenith, TriangleLookup lookup) {
    float x, y;
    PolarProjection(Radians(azimuth), Radians(zenith), x, y);
    const int t = Locate(x, y, lookup);
    if (t < 0) return false;
    double w[3];
    int corner[3];
    Weights(t, x, y, w, corner);
    int s[3] = {-1, -1, -1};
    for (int n = 0; n < 3; ++n) {
        // Mixed is indexed by source and the corners are crossing numbers, so each has to be
        // translated back through SourcePoints.
        for (int k = 0; k < kSources; ++k) {
            if (SourcePoints[k] == corner[n]) s[n] = k;
        }
        if (s[n] < 0) return false;
    }
    for (int v = 0; v < kCrossings; ++v) {
        Current[v] = static_cast<float>(Mixed[static_cast<size_t>(s[0]) * kCrossings + v] * w[0] +
                                        Mixed[static_cast<size_t>(s[1]) * kCrossings + v] * w[1] +
                                        Mixed[static_cast<size_t>(s[2]) * kCrossings + v] * w[2]);
    }
    return true;
}

// Interpolates Current between the three views around a direction in degrees. The azimuth needs no
// wrapping into one turn, because the projection uses only its sine and cosine.
float TDatas::ValueAt(float azimuth, float zenith, TriangleLookup lookup) const {
    float x, y;
    PolarProjection(Radians(azimuth), Radians(zenith), x, y);
    const int t = Locate(x, y, lookup);
    // A direction outside the mesh has no value.
    if (t < 0) return 0.0f;
    double w[3];
    int corner[3];
    Weights(t, x, y, w, corner);
    return static_cast<float>(Current[corner[0]] * w[0] + Current[corner[1]] * w[1] +
                              Current[corner[2]] * w[2]);
}

// Treats (x, y) as the view direction seen from above, with radius equal to the sine of the zenith
// angle: radius 0.5 is 30 degrees. From 0.95 on, about 71.8 degrees, the result is 0. The caller
// must pass a finite, nonzero norm.
float TDatas::PlotValue(float azimuth, float x, float y, float norm, TriangleLookup lookup) const {
    const float r = std::sqrt(x * x + y * y);
    if (!(r < 0.95f)) return 0.0f;
    double phi = 0.0;
    // At the centre x / r would be 0 / 0; any azimuth will do there, as the zenith angle is 0.
    if (r != 0.0f) {
        phi = Degrees(std::acos(static_cast<double>(x) / r));
        // The arc cosine covers only 0 to 180 degrees, so the lower half of the plane takes the
        // negative angle.
        if (y < 0.0f) phi = -phi;
    }
    const double theta = Degrees(std::acos(std::sqrt(1.0 - static_cast<double>(r) * r)));
    return ValueAt(azimuth + static_cast<float>(phi), static_cast<float>(theta), lookup) / norm;
}

// Gives the value FillPlotGrid would compute for the same point, looking up the zenith value anew
// on each call.
float TDatas::PlotValueAt(float azimuth, float x, float y, TriangleLookup lookup) const {
    const float norm = ValueAt(0.0f, 0.0f, lookup);
    if (!(norm != 0.0f && std::isfinite(norm))) return 0.0f;
    return PlotValue(azimuth, x, y, norm, lookup);
}

void TDatas::FillPlotGrid(PlotGrid& grid, float azimuth, TriangleLookup lookup) const {
    // The zenith value is the same for the whole grid, so it is looked up once here and handed to
    // PlotValue.
    const float norm = ValueAt(0.0f, 0.0f, lookup);
    // Without a usable value towards the zenith there is nothing to divide by:
    // the plot is empty rather than infinite.
    const bool usable = norm != 0.0f && std::isfinite(norm);
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j) {
            PlotPoint& p = grid[i][j];
            // Steps of 1/32 starting at -1: i = 0 gives -1, i = 32 gives 0 and i = 64 gives 1. The
            // first grid index runs along x, the second along y.
            const float x = 2.0f * static_cast<float>(i) / 64.0f - 1.0f;
            const float y = 2.0f * static_cast<float>(j) / 64.0f - 1.0f;
            p.X = x;
            p.Y = y;
            p.Value = usable ? PlotValue(azimuth, x, y, norm, lookup) : 0.0f;
        }
    }
}

}  // namespace didactics
