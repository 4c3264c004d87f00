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
    std::vector<Vec3> directions;
    ReliefPatch patch;
    Pairs(const Relief& relief, std::vector<Vec3> d, int samples = 24)
        : directions(std::move(d)), patch(relief, samples) {
        patch.PrepareDirections(directions, 2);
    }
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
    EXPECT_NEAR(LocalReflectance(kWavebands[1], 60, up, l, v),
                kWavebands[1].Diffuse + kWavebands[1].Specular * 31.0, 1e-12);
}

TEST(Reflectance, LocalLawIsReciprocal) {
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
        const auto& d = mesh.Sphere->Directions[mesh.SourcePoints[s]];
        directions.push_back(MeshDirection(d.Azimuth, d.Zenith));
    }
    const Pairs pairs(ExampleRelief(1.0f, 0.0f, 0.5f), directions);
    for (size_t a = 0; a < directions.size(); ++a) {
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
    const Pairs pairs(relief, directions, 32);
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
    EXPECT_LT(MirrorDifference(smooth, false), 1e-6);
    EXPECT_LT(MirrorDifference(smooth, true), 1e-6);
    const Relief bumpy = ExampleRelief(1.0f, 0.0f, 0.5f);
    EXPECT_GT(MirrorDifference(bumpy, false), 0.01);
    EXPECT_GT(MirrorDifference(bumpy, true), 0.01);
}

TEST(Reflectance, ShadowsDarkenTheRidgesAtGrazingLight) {
    const Relief ridges = ExampleRelief(1.0f, 0.0f, 0.0f);
    // Light across the ridges (azimuth 90 is along -x) low over the horizon.
    const Pairs pairs(ridges, {Direction(90, 80), Direction(0, 0)});
    int lit = 0;
    for (int p = 0; p < pairs.patch.PointCount(); ++p) lit += pairs.patch.Visible(0, p);
    EXPECT_LT(lit, pairs.patch.PointCount() * 3 / 4);
    EXPECT_GT(lit, 0);
}

TEST(Reflectance, BlocksAreTheSameWhateverTheThreadCount) {
    const Relief relief = ExampleRelief(1.0f, 1.0f, 0.25f);
    const auto one = ComputeBlocks(relief, 6, 1);
    const auto two = ComputeBlocks(relief, 6, 2);
    const auto three = ComputeBlocks(relief, 6, 3);
    ASSERT_EQ(one.size(), kShininess.size());
    for (size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(0, std::memcmp(one[k].data(), two[k].data(), one[k].size() * sizeof(float)));
        EXPECT_EQ(0, std::memcmp(one[k].data(), three[k].data(), one[k].size() * sizeof(float)));
    }
}

TEST(Reflectance, StoredValuesAreReciprocalOnceTheViewCosineIsRemoved) {
    const TDatas mesh;
    const auto blocks = ComputeBlocks(ExampleRelief(1.0f, 0.0f, 0.25f), 8, 2);
    const auto stored = [&](int c, int s, int v) {
        return static_cast<double>(
            blocks[1][(static_cast<size_t>(c) * TDatas::kSources + s) * TDatas::kCrossings + v]);
    };
    const auto viewCosine = [&](int v) {
        return std::cos(std::min<double>(mesh.Sphere->Directions[v].Zenith, Radians(85.0)));
    };
    for (int a = 0; a < TDatas::kSources; a += 7) {
        for (int b = a + 3; b < TDatas::kSources; b += 11) {
            const int va = mesh.SourcePoints[a], vb = mesh.SourcePoints[b];
            for (int c = 0; c < 3; ++c) {
                const double ab = stored(c, a, vb) / viewCosine(vb);
                const double ba = stored(c, b, va) / viewCosine(va);
                EXPECT_NEAR(ab, ba, 1e-6 * ab) << a << " " << b << " " << c;
            }
        }
    }
}

std::string ReadAll(const std::filesystem::path& path) {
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
    fs::remove_all(base);
}

}  // namespace
