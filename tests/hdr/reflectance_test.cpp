#include "hdr/reflectance_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "common/angles.h"
#include "hdr/directivity_data.h"
#include "tests/reflectance/v_groove_closed_form.h"
#include "tests/support/file_faults.h"

using namespace didactics;
using namespace didactics::examples;

namespace {

// Degrees * pi / 180, the rounding the cases below were chosen with (Radians
// rounds pi / 180 first and can give another last bit).
Vec3 Direction(double azimuthDegrees, double zenithDegrees) {
    constexpr double kPi = std::numbers::pi;
    return MeshDirection(azimuthDegrees * kPi / 180.0, zenithDegrees * kPi / 180.0);
}

// Reflectance [shininess][waveband] of a relief for the given directions.
struct Pairs {
    // The order of this list matters: the light and view arguments of At and the first argument of
    // Visible are positions in it.
    std::vector<Vec3> directions;
    ReliefPatch patch;
    Pairs(const Relief& relief, std::vector<Vec3> d, int samples = 24)
        : directions(std::move(d)), patch(relief, samples) {
        // The constructor must read the member here, because d has already been moved from.
        // Preparation comes before any call of At or Visible.
        patch.PrepareDirections(directions, 2);
    }
    // Row m of the result belongs to kShininess[m], since the whole list is passed on in its own
    // order.
    std::vector<std::array<double, 3>> At(int light, int view) const {
        std::vector<std::array<double, 3>> out;
        patch.Reflectance(light, view, {kShininess.begin(), kShininess.end()}, out);
        return out;
    }
};

// Light and view pairs away from the mirror planes and from grazing.
const double kAngles[][4] = {
    {20, 30, 160, 50}, {75, 60, 200, 20}, {10, 45, 300, 65}, {130, 25, 40, 55}, {250, 70, 70, 35},
};

// Azimuth 0 points along -y and azimuth 90 along -x, so Direction(90, 30) has x = -sin 30 = -0.5.
// The mirror rules used further down rest on this convention.
TEST(Reflectance, MeshDirectionsMatchTheSurfaceViewsLight) {
    const Vec3 d = Direction(0, 70);
    EXPECT_NEAR(d.x, 0.0, 1e-12);
    EXPECT_NEAR(d.y, -std::sin(Radians(70)), 1e-12);
    EXPECT_NEAR(d.z, std::cos(Radians(70)), 1e-12);
    const Vec3 e = Direction(90, 30);
    EXPECT_NEAR(e.x, -0.5, 1e-12);
    EXPECT_NEAR(e.y, 0.0, 1e-12);
}

TEST(Reflectance, FlatReliefGivesTheLocalLawExactly) {
    const Relief flat = ExampleRelief(0.0f, 0.0f, 0.0f);
    std::vector<Vec3> directions;
    for (const auto& a : kAngles) {
        directions.push_back(Direction(a[0], a[1]));
        directions.push_back(Direction(a[2], a[3]));
    }
    const Pairs pairs(flat, directions);
    for (int p = 0; p < pairs.patch.PointCount(); ++p) {
        for (size_t d = 0; d < directions.size(); ++d) ASSERT_TRUE(pairs.patch.Visible(d, p));
    }
    const Vec3 up{0, 0, 1};
    for (size_t k = 0; k < std::size(kAngles); ++k) {
        const auto values = pairs.At(2 * k, 2 * k + 1);
        for (size_t m = 0; m < kShininess.size(); ++m) {
            for (size_t c = 0; c < 3; ++c) {
                const double expected = LocalReflectance(kWavebands[c], kShininess[m], up,
                                                         directions[2 * k], directions[2 * k + 1]);
                EXPECT_NEAR(values[m][c], expected, 1e-12 * expected) << k << " " << m << " " << c;
            }
        }
    }
    // The specular peak: light and view mirrored about the normal.
    const Vec3 l = Direction(0, 40), v = Direction(180, 40);
    EXPECT_NEAR(
        LocalReflectance(kWavebands[1], 60, up, l, v),
        kWavebands[1].Diffuse + kWavebands[1].Specular * reflectance::GlossLobeOf(60)(up, l, v),
        1e-12);
    EXPECT_GT(reflectance::GlossLobeOf(60)(up, l, v), 0.9 * reflectance::GlossNormalisation(60));
}

TEST(Reflectance, LocalLawIsReciprocal) {
    // A tilted normal gives light and view different cosines without the symmetry of an upright
    // one.
    const Vec3 n = {0.2, -0.3, 0.933};
    for (const auto& a : kAngles) {
        const Vec3 l = Direction(a[0], a[1]), v = Direction(a[2], a[3]);
        for (int m : kShininess) {
            EXPECT_DOUBLE_EQ(LocalReflectance(kWavebands[0], m, n, l, v),
                             LocalReflectance(kWavebands[0], m, n, v, l));
        }
    }
}

TEST(Reflectance, ReliefObeysHelmholtzReciprocityAtSourcePoints) {
    // Swap light and view where both are source points of the mesh.
    const TDatas mesh;
    std::vector<Vec3> directions;
    const int picks[] = {0, 9, 23, 40, 57, 73};
    for (int s : picks) {
        // The picks count source points, and SourcePoints turns each into a crossing of the mesh.
        // The angles stored there are in radians, so they go to MeshDirection and not through
        // Direction, which expects degrees.
        const auto& d = mesh.Sphere->Directions[mesh.SourcePoints[s]];
        directions.push_back(MeshDirection(d.Azimuth, d.Zenith));
    }
    const Pairs pairs(ExampleRelief(1.0f, 0.0f, 0.5f), directions);
    for (size_t a = 0; a < directions.size(); ++a) {
        // Starting at a + 1 takes each unordered pair once: six directions give 15 pairs.
        for (size_t b = a + 1; b < directions.size(); ++b) {
            const auto ab = pairs.At(a, b), ba = pairs.At(b, a);
            for (size_t m = 0; m < ab.size(); ++m) {
                for (int c = 0; c < 3; ++c) EXPECT_NEAR(ab[m][c], ba[m][c], 1e-12 * ab[m][c]);
            }
        }
    }
}

// The largest relative difference between R(L, V) and R(mirror L, mirror V).
double MirrorDifference(const Relief& relief, bool acrossRidges) {
    std::vector<Vec3> directions;
    for (const auto& a : kAngles) {
        for (int k = 0; k < 2; ++k) {
            const double azimuth = a[2 * k], zenith = a[2 * k + 1];
            // Along the ridges (x -> -x) the azimuth changes sign; across them
            // (y -> -y) it becomes 180 - azimuth.
            const double mirrored = acrossRidges ? 180.0 - azimuth : -azimuth;
            directions.push_back(Direction(azimuth, zenith));
            directions.push_back(Direction(mirrored, zenith));
        }
    }
    const Pairs pairs(relief, directions, 64);
    double worst = 0.0;
    for (size_t k = 0; k < std::size(kAngles); ++k) {
        const auto direct = pairs.At(4 * k, 4 * k + 2);
        const auto mirror = pairs.At(4 * k + 1, 4 * k + 3);
        for (size_t m = 0; m < direct.size(); ++m) {
            for (int c = 0; c < 3; ++c) {
                worst = std::max(worst, std::fabs(direct[m][c] - mirror[m][c]) / direct[m][c]);
            }
        }
    }
    return worst;
}

TEST(Reflectance, RidgesWithoutBumpsAreMirrorSymmetricAndBumpsBreakIt) {
    const Relief smooth = ExampleRelief(1.0f, 0.0f, 0.0f);
    // The sample points sit staggered in their cells (so that no ridge sees
    // them in columns), which leaves the point set itself a little short of
    // mirror symmetric.
    EXPECT_LT(MirrorDifference(smooth, false), 3e-3);
    EXPECT_LT(MirrorDifference(smooth, true), 3e-3);
    const Relief bumpy = ExampleRelief(1.0f, 0.0f, 0.5f);
    EXPECT_GT(MirrorDifference(bumpy, false), 0.03);
    EXPECT_GT(MirrorDifference(bumpy, true), 0.03);
}

TEST(Reflectance, ShadowsDarkenTheRidgesAtGrazingLight) {
    const Relief ridges = ExampleRelief(1.0f, 0.0f, 0.0f);
    // Light across the ridges (azimuth 90 is along -x) low over the horizon.
    const Pairs pairs(ridges, {Direction(90, 80), Direction(0, 0)});
    int lit = 0;
    // Index 0 is the light at zenith 80; each visible point adds one.
    for (int p = 0; p < pairs.patch.PointCount(); ++p) lit += pairs.patch.Visible(0, p);
    // The upper bound demands real shadows, the lower one that some of the relief still catches
    // the light.
    EXPECT_LT(lit, pairs.patch.PointCount() * 3 / 4);
    EXPECT_GT(lit, 0);
}

TEST(Reflectance, BlocksAreTheSameWhateverTheThreadCount) {
    const Relief relief = ExampleRelief(1.0f, 1.0f, 0.25f);
    const auto one = ComputeBlocks(relief, 6, 1);
    const auto two = ComputeBlocks(relief, 6, 2);
    const auto three = ComputeBlocks(relief, 6, 3);
    ASSERT_EQ(one.size(), kShininess.size());
    // Bytes are compared, not values within a tolerance, so even a different order of summing
    // floats between thread counts would show.
    for (size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(0, std::memcmp(one[k].data(), two[k].data(), one[k].size() * sizeof(float)));
        EXPECT_EQ(0, std::memcmp(one[k].data(), three[k].data(), one[k].size() * sizeof(float)));
    }
}

TEST(Reflectance, StoredValuesAreTheReciprocalReflectanceFactor) {
    const TDatas mesh;
    const auto blocks =
        ComputeBlocks(ExampleRelief(1.0f, 0.0f, 0.25f), 8, 2, {20, 60, 180}, kWavebands, 1);
    const auto stored = [&](int c, int s, int v) {
        return static_cast<double>(
            blocks[1][(static_cast<size_t>(c) * TDatas::kSources + s) * TDatas::kCrossings + v]);
    };
    for (int a = 0; a < TDatas::kSources; a += 7) {
        for (int b = a + 3; b < TDatas::kSources; b += 11) {
            const int va = mesh.SourcePoints[a], vb = mesh.SourcePoints[b];
            for (int c = 0; c < 3; ++c) {
                const double ab = stored(c, a, vb), ba = stored(c, b, va);
                EXPECT_NEAR(ab, ba, 1e-6 * ab) << a << " " << b << " " << c;
            }
        }
    }
    // Below the horizon nothing.
    for (int v = 0; v < TDatas::kCrossings; ++v) {
        if (mesh.Sphere->Directions[v].Zenith > Radians(90.5)) EXPECT_EQ(stored(0, 0, v), 0.0);
    }
}

// A white Lambertian plane computed as a relief and the same material read
// as an older data set that carried the view cosine give the same values.
TEST(Reflectance, OlderDataSetsHaveTheirViewCosineRemoved) {
    const TDatas mesh;
    const Wavebands white = {Waveband{450, 1.0, 0.0}, Waveband{550, 1.0, 0.0},
                             Waveband{650, 1.0, 0.0}};
    const auto blocks = ComputeBlocks(ExampleRelief(0.0f, 0.0f, 0.0f), 4, 2, {20}, white);
    TDatas old;
    old.Count1 = old.Count2 = old.Count3 = 1;
    old.Samples.assign(TDatas::kBlockValues, 0.0f);
    for (int v = 0; v < TDatas::kCrossings; ++v) {
        const double cosine =
            std::cos(std::min<double>(mesh.Sphere->Directions[v].Zenith, Radians(85.0)));
        for (int cs = 0; cs < 3 * TDatas::kSources; ++cs) {
            old.Samples[static_cast<size_t>(cs) * TDatas::kCrossings + v] =
                static_cast<float>(cosine);
        }
    }
    ASSERT_TRUE(TDatas::CarriesViewCosine(TDatas::kCosineTitles[0]));
    ASSERT_FALSE(TDatas::CarriesViewCosine(
        "Ridged relief: reflectance factor R (pi x BRDF) over relief amplitude, bump amplitude "
        "and shininess"));
    old.RemoveViewCosine();
    for (int s = 0; s < TDatas::kSources; ++s) {
        // A source below the horizon lights nothing (the older sets lit it at 85).
        if (mesh.Sphere->Directions[mesh.SourcePoints[s]].Zenith > Radians(90.5)) continue;
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            const size_t i = static_cast<size_t>(s) * TDatas::kCrossings + v;
            EXPECT_NEAR(old.Samples[i], blocks[0][i], 0.01 * std::max(1e-3f, blocks[0][i]))
                << s << " " << v;
        }
    }
}

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an
    // empty string, so a file absent from the second folder differs from any non-empty one in the
    // first.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Reflectance, ExampleFolderLoadsAndRegeneratesByteForByte) {
    namespace fs = std::filesystem;
    const test_support::ScratchFolder scratch("hdr_reflectance_test_folder");
    const fs::path base = scratch.Path();
    WriteExampleFolder((base / "a").string(), 3, 1);
    WriteExampleFolder((base / "b").string(), 3, 2);
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(base / "a")) {
        if (!entry.is_regular_file()) continue;
        const fs::path other = base / "b" / fs::relative(entry.path(), base / "a");
        std::string mine = ReadAll(entry.path()), theirs = ReadAll(other);
        if (entry.path().extension() == ".manifest") {
            // Each run names itself on the manifest's second line.
            const auto withoutRun = [](std::string& text) {
                const size_t run = text.find("\nrun ");
                ASSERT_NE(run, std::string::npos);
                text.erase(run, text.find('\n', run + 1) - run);
            };
            withoutRun(mine);
            withoutRun(theirs);
        }
        ASSERT_EQ(mine, theirs) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 1000);

    // The window's reader takes the folder as it is.
    const fs::path before = fs::current_path();
    fs::current_path(base / "a");
    for (const char* index : {"Inter_dat.ttxt.txt", "Inter_dat2.ttxt.txt"}) {
        TDatas data;
        data.LoadIndex(index);
        EXPECT_EQ(data.Count1, 2);
        EXPECT_EQ(data.Count2, 2);
        EXPECT_EQ(data.Count3, 3);
        data.LoadSamples();
        data.CollapseParameters(0.5f, 0.0f, 1.0f);
        data.MixComponents(0.3f);
        EXPECT_TRUE(data.SelectSource(0.0f, 70.0f));
        EXPECT_GT(data.ValueAt(0.0f, 0.0f), 0.0f);
    }
    fs::current_path(before);
}

double mesh_zenith(const TDatas& data, int s) {
    return data.Sphere->Directions[data.SourcePoints[s]].Zenith * 180.0 / std::numbers::pi;
}

// The figures shown for every data set: a white Lambertian set sends back
// all the light and is reciprocal; a flat white matte relief computed here
// does the same within the mesh's quadrature.
TEST(Reflectance, AlbedoAndReciprocityErrorOfWhiteSets) {
    TDatas white;
    white.Mixed.assign(static_cast<size_t>(TDatas::kSources) * TDatas::kCrossings, 1.0f);
    white.Current.fill(1.0f);
    EXPECT_NEAR(white.CurrentAlbedo(), 1.0, 1e-12);
    EXPECT_EQ(white.ReciprocityError(), 0.0);

    const Wavebands matte = {Waveband{450, 1.0, 0.0}, Waveband{550, 1.0, 0.0},
                             Waveband{650, 1.0, 0.0}};
    const auto blocks = ComputeBlocks(ExampleRelief(0.0f, 0.0f, 0.0f), 4, 2, {20}, matte);
    TDatas flat;
    flat.Mixed.resize(static_cast<size_t>(TDatas::kSources) * TDatas::kCrossings);
    std::copy(blocks[0].begin(), blocks[0].begin() + flat.Mixed.size(), flat.Mixed.begin());
    for (int s = 0; s < TDatas::kSources; ++s) {
        if (mesh_zenith(flat, s) > 90.5) continue;
        std::copy(flat.Mixed.begin() + static_cast<long>(s) * TDatas::kCrossings,
                  flat.Mixed.begin() + static_cast<long>(s + 1) * TDatas::kCrossings,
                  flat.Current.begin());
        EXPECT_NEAR(flat.CurrentAlbedo(), 1.0, 1e-6) << s;
    }
    EXPECT_LT(flat.ReciprocityError(), 0.02);
}

// The help page's white furnace: a white matte relief computed by the
// command sends back all the light at every illumination the window offers.
TEST(Reflectance, WhiteMatteReliefSendsBackAllTheLightOnTheMesh) {
    const test_support::ScratchFolder scratch("hdr_white_furnace");
    DataFolderPlan plan;
    plan.ReliefAmplitudes = {1.0f};
    plan.BumpAmplitudes = {0.25f};
    plan.Shininess = {20};
    plan.Bands = {Waveband{450, 1.0, 0.0}, Waveband{550, 1.0, 0.0}, Waveband{650, 1.0, 0.0}};
    plan.SamplesPerSide = 80;
    plan.Threads = 3;
    WriteDataFolder((scratch.Path() / "white").string(), plan);
    int shown = 0;
    for (const char* index : {"Inter_dat.ttxt.txt", "Inter_dat2.ttxt.txt"}) {
        TDatas data;
        data.DataFolder = (scratch.Path() / "white").string();
        data.LoadIndex((scratch.Path() / "white" / index).string());
        data.LoadSamples();
        data.CollapseParameters(0.0f, 0.0f, 0.0f);
        data.MixComponents(0.5f);
        for (float zenith : {20.0f, 40.0f, 56.0f, 70.0f}) {
            for (float azimuth : {0.0f, 30.0f, 60.0f}) {
                // Some illuminations lie outside the sources' triangles.
                if (!data.SelectSource(azimuth, zenith)) continue;
                ++shown;
                EXPECT_NEAR(data.CurrentAlbedo(), 1.0, 0.02)
                    << index << " " << zenith << " " << azimuth;
            }
        }
    }
}

// The V-groove data set hdr-data offers, at the default sampling, agrees with
// the grooves' closed form at every source node of the mesh and every viewing
// direction up to 85 degrees (one bounce, white Lambertian facets; the horizon
// itself is 0 / 0 in the closed form).
TEST(Reflectance, VGrooveDataSetAgreesWithTheClosedFormAtEverySourceNode) {
    const TDatas mesh;
    const Wavebands white = {Waveband{450, 1.0, 0.0}, Waveband{550, 1.0, 0.0},
                             Waveband{650, 1.0, 0.0}};
    const float height = 1.3f;
    const auto blocks = ComputeBlocks(ExampleRelief(height, 0.0f, 0.0f, true),
                                      reflectance::kDefaultSamplesPerSide, 3, {20}, white, 1);
    const double slope = height / (0.5 * Relief::kPeriod);
    const auto direction = [&](int v) {
        const SphereDirection& d = mesh.Sphere->Directions[v];
        return MeshDirection(d.Azimuth, d.Zenith);
    };
    double worst = 0.0;
    int compared = 0;
    for (int s = 0; s < TDatas::kSources; ++s) {
        const int source = mesh.SourcePoints[s];
        if (mesh.Sphere->Directions[source].Zenith > Radians(85.5)) continue;
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            if (mesh.Sphere->Directions[v].Zenith > Radians(85.5)) continue;
            const double expected =
                test_support::VGrooveClosedForm(slope, direction(source), direction(v));
            const double got =
                blocks[0][(static_cast<size_t>(1) * TDatas::kSources + s) * TDatas::kCrossings + v];
            worst = std::max(worst, std::fabs(got - expected) / std::max(expected, 0.05));
            ++compared;
        }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_LT(worst, 0.01);
    RecordProperty("worst_relative_difference", std::to_string(worst));
}

}  // namespace
