// The checks a physicist runs on the transport: a flat relief gives the local
// law, a white relief with nothing absorbed sends back all the light (white
// furnace), R(L, V) = R(V, L) (reciprocity), long V-grooves agree with their
// closed form, grazing directions converge, and the bits do not depend on
// the thread count.
#include "reflectance/relief_transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

#include "common/random.h"
#include "relief/surface_heights.h"
#include "tests/reflectance/v_groove_closed_form.h"

using namespace didactics;
using namespace didactics::reflectance;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kPeriod = kReliefPeriod;

Vec3 Direction(double azimuthDegrees, double zenithDegrees) {
    const double a = azimuthDegrees * kPi / 180.0, z = zenithDegrees * kPi / 180.0;
    return {-std::sin(a) * std::sin(z), -std::cos(a) * std::sin(z), std::cos(z)};
}

// The window's relief: its bump table drawn from seed 0 as the examples do.
HeightFunction WindowRelief(float amplitude, float cross, float bumps) {
    PseudoRandom generator;
    for (int n = 0; n < 128 * 128; ++n) generator.Uniform();
    BumpHeightTable table;
    FillBumpHeights(table, generator);
    const ReliefShape shape{amplitude, cross, bumps};
    return [shape, table](float x, float y) { return ReliefHeight(shape, table, x, y); };
}

Wavebands Bands(double kd, double ks) {
    return {Waveband{450, kd, ks}, Waveband{550, kd, ks}, Waveband{650, kd, ks}};
}

// Views for the directional albedo: midpoints in sin^2(zenith) and azimuth,
// each of the same weight for (1/pi) cos dw, so the albedo is their mean.
// A gloss lobe needs many of them.
std::vector<Vec3> AlbedoViews(int kRings, int kSectors) {
    std::vector<Vec3> views;
    for (int i = 0; i < kRings; ++i) {
        const double zenith = std::asin(std::sqrt((i + 0.5) / kRings)) * 180.0 / kPi;
        for (int j = 0; j < kSectors; ++j)
            views.push_back(Direction((j + 0.5) * 360.0 / kSectors, zenith));
    }
    return views;
}

struct Albedos {
    std::vector<double> values;  // [k * 3 + c][light]
};

// Directional albedo for lights at the given zeniths (azimuth 30, across
// the ridges' axes) for every shininess k and waveband c: out[k * 3 + c][z].
std::vector<std::vector<double>> DirectionalAlbedo(const HeightFunction& height,
                                                   const std::vector<double>& zeniths,
                                                   const Wavebands& bands,
                                                   const std::vector<int>& shininess, int samples,
                                                   int paths, int rings = 10, int sectors = 16,
                                                   int pointSets = 1) {
    std::vector<Vec3> directions = AlbedoViews(rings, sectors);
    const size_t views = directions.size();
    std::vector<int> lights;
    for (double z : zeniths) {
        lights.push_back(static_cast<int>(directions.size()));
        directions.push_back(Direction(30.0, z));
    }
    std::vector<std::vector<double>> out(shininess.size() * 3,
                                         std::vector<double>(zeniths.size(), 0.0));
    for (int set = 0; set < pointSets; ++set) {
        ReliefPatch patch(height, kPeriod, samples, static_cast<uint64_t>(set));
        patch.PrepareDirections(directions, 3);
        TransportOptions options;
        options.PathsPerPoint = paths;
        options.Threads = 3;
        options.Seed = static_cast<uint64_t>(set);
        const std::vector<double> r = patch.Transport(lights, shininess, bands, options);
        for (size_t value = 0; value < out.size(); ++value) {
            for (size_t l = 0; l < lights.size(); ++l) {
                double sum = 0.0;
                for (size_t v = 0; v < views; ++v)
                    sum += r[(value * lights.size() + l) * directions.size() + v];
                out[value][l] += sum / views / pointSets;
            }
        }
    }
    return out;
}

TEST(ReliefTransport, FlatReliefGivesTheLocalLawWithEveryBounce) {
    const HeightFunction flat = [](float, float) { return 0.0f; };
    const std::vector<Vec3> directions = {Direction(20, 30), Direction(160, 50), Direction(75, 80),
                                          Direction(250, 5)};
    ReliefPatch patch(flat, kPeriod, 8);
    patch.PrepareDirections(directions, 2);
    const Wavebands bands = Bands(0.4, 0.3);
    const std::vector<int> shininess = {1, 20, 180};
    const std::vector<int> lights = {0, 1, 2, 3};
    const std::vector<double> r = patch.Transport(lights, shininess, bands, {});
    const Vec3 up{0, 0, 1};
    for (size_t k = 0; k < shininess.size(); ++k) {
        for (size_t l = 0; l < lights.size(); ++l) {
            for (size_t v = 0; v < directions.size(); ++v) {
                const double expected =
                    LocalReflectance(bands[1], shininess[k], up, directions[l], directions[v]);
                EXPECT_NEAR(r[((k * 3 + 1) * lights.size() + l) * directions.size() + v], expected,
                            1e-12 * expected);
            }
        }
    }
}

// Amplitudes the command accepts (0..2 for both), ridged and crossed, the
// albedo averaged over four sets of points: with bumps up to 1 every light
// is sent back within 1 %; the tallest bumps (needles five times as high as
// wide) lose 2 to 4 % at these sizes where the light grazes (their lit walls
// are few points) and, from the zenith, to the few grazing views.
struct FurnaceCase {
    float amplitude, cross, bumps;
    double tolerance;
};
const FurnaceCase kFurnaceCases[] = {{0.0f, 0.0f, 0.0f, 1e-9},  {0.5f, 0.0f, 0.25f, 0.01},
                                     {2.0f, 0.0f, 0.0f, 0.005}, {2.0f, 1.0f, 0.5f, 0.01},
                                     {1.0f, 1.0f, 0.5f, 0.01},  {1.0f, 0.0f, 1.0f, 0.01},
                                     {0.0f, 0.0f, 2.0f, 0.01},  {2.0f, 1.0f, 2.0f, 0.01}};
const std::vector<double> kFurnaceZeniths = {0, 20, 40, 60, 70, 80};

TEST(ReliefTransport, WhiteMatteReliefSendsBackAllTheLight) {
    for (const FurnaceCase& c : kFurnaceCases) {
        const auto albedo =
            DirectionalAlbedo(WindowRelief(c.amplitude, c.cross, c.bumps), kFurnaceZeniths,
                              Bands(1.0, 0.0), {20}, kDefaultSamplesPerSide, 2, 30, 16, 1);
        std::string figures;
        for (size_t z = 0; z < kFurnaceZeniths.size(); ++z) {
            EXPECT_NEAR(albedo[0][z], 1.0, c.tolerance)
                << "relief " << c.amplitude << " cross " << c.cross << " bumps " << c.bumps
                << " zenith " << kFurnaceZeniths[z];
            figures += " " + std::to_string(albedo[0][z]);
        }
        RecordProperty("albedo_relief_" + std::to_string(c.amplitude) + "_cross_" +
                           std::to_string(c.cross) + "_bumps_" + std::to_string(c.bumps),
                       figures);
    }
}

// With gloss and kd + ks = 1 nothing is created and little lost (within 1 %
// over four sets of points). A gloss lobe needs many views for its albedo.
TEST(ReliefTransport, WhiteGlossyReliefLosesLittleAndCreatesNothing) {
    for (const FurnaceCase& c : {kFurnaceCases[0], kFurnaceCases[1], kFurnaceCases[3]}) {
        const auto albedo = DirectionalAlbedo(
            WindowRelief(c.amplitude, c.cross, c.bumps), kFurnaceZeniths,
            {Waveband{450, 0.5, 0.5}, Waveband{550, 0.8, 0.2}, Waveband{650, 0.98, 0.02}}, {20}, 40,
            1, 40, 48, 4);
        for (size_t value = 0; value < albedo.size(); ++value) {
            for (size_t z = 0; z < kFurnaceZeniths.size(); ++z) {
                EXPECT_GE(albedo[value][z], 0.99) << c.amplitude << " " << value << " " << z;
                EXPECT_LE(albedo[value][z], 1.01) << c.amplitude << " " << value << " " << z;
            }
        }
    }
}

// A narrow lobe on a flat relief: the compensated lobe sends back exactly its
// weight at every incidence.
TEST(ReliefTransport, NarrowGlossOnAFlatReliefSendsBackItsWeight) {
    const HeightFunction flat = [](float, float) { return 0.0f; };
    const auto albedo =
        DirectionalAlbedo(flat, kFurnaceZeniths, Bands(0.0, 1.0), {180}, 4, 1, 60, 64);
    for (size_t z = 0; z < kFurnaceZeniths.size(); ++z) EXPECT_NEAR(albedo[0][z], 1.0, 0.01) << z;
}

// R(L, V) against R(V, L) with every bounce: their difference over its
// standard error, which the spread of independent seeds gives (each seed
// draws both the paths and the set of points, so the error holds the
// sampling of the relief's walls as well as that of the paths).
TEST(ReliefTransport, ReliefWithBouncesIsReciprocalWithinItsMonteCarloError) {
    const std::vector<Vec3> directions = {Direction(20, 30),  Direction(160, 50),
                                          Direction(75, 70),  Direction(250, 10),
                                          Direction(300, 60), Direction(45, 80)};
    const HeightFunction relief = WindowRelief(1.0f, 0.0f, 0.5f);
    const std::vector<int> lights = {0, 1, 2, 3, 4, 5};
    const size_t n = directions.size();
    constexpr int kSeeds = 16;
    std::vector<double> sum(n * n, 0.0), square(n * n, 0.0);
    for (int seed = 0; seed < kSeeds; ++seed) {
        ReliefPatch patch(relief, kPeriod, 24, static_cast<uint64_t>(seed));
        patch.PrepareDirections(directions, 3);
        TransportOptions options;
        options.Seed = static_cast<uint64_t>(seed);
        options.Threads = 3;
        const std::vector<double> r = patch.Transport(lights, {20}, Bands(0.9, 0.0), options);
        for (size_t a = 0; a < n; ++a) {
            for (size_t b = 0; b < n; ++b) {
                const double d = r[a * n + b] - r[b * n + a];
                sum[a * n + b] += d;
                square[a * n + b] += d * d;
            }
        }
    }
    for (size_t a = 0; a < n; ++a) {
        for (size_t b = a + 1; b < n; ++b) {
            const double mean = sum[a * n + b] / kSeeds;
            const double variance =
                (square[a * n + b] / kSeeds - mean * mean) * kSeeds / (kSeeds - 1);
            const double error = std::sqrt(variance / kSeeds);
            EXPECT_LE(std::fabs(mean), 3.0 * error + 1e-4) << a << " " << b;
        }
    }
}

TEST(ReliefTransport, SingleScatteringIsReciprocalToRounding) {
    const std::vector<Vec3> directions = {Direction(20, 30), Direction(160, 50), Direction(75, 88),
                                          Direction(250, 10)};
    ReliefPatch patch(WindowRelief(1.0f, 1.0f, 0.5f), kPeriod, 16);
    patch.PrepareDirections(directions, 2);
    TransportOptions options;
    options.Bounces = 1;
    const std::vector<double> r = patch.Transport({0, 1, 2, 3}, {60}, Bands(0.5, 0.3), options);
    for (size_t a = 0; a < 4; ++a) {
        for (size_t b = 0; b < 4; ++b)
            EXPECT_NEAR(r[a * 4 + b], r[b * 4 + a], 1e-12 * r[a * 4 + b]);
    }
}

TEST(ReliefTransport, TheSameBitsWhateverTheThreadCount) {
    const std::vector<Vec3> directions = {Direction(20, 30), Direction(160, 50), Direction(75, 70),
                                          Direction(250, 10), Direction(0, 90)};
    ReliefPatch patch(WindowRelief(1.0f, 1.0f, 0.25f), kPeriod, 12);
    std::vector<double> first;
    for (int threads : {1, 2, 3}) {
        patch.PrepareDirections(directions, threads);
        TransportOptions options;
        options.Threads = threads;
        const std::vector<double> r =
            patch.Transport({0, 1, 4}, {20, 180}, Bands(0.6, 0.3), options);
        if (first.empty()) first = r;
        ASSERT_EQ(r.size(), first.size());
        EXPECT_EQ(0, std::memcmp(r.data(), first.data(), r.size() * sizeof(double))) << threads;
    }
}

TEST(ReliefTransport, MinMaxMapAgreesWithThePlainMarcher) {
    ReliefPatch patch(WindowRelief(1.0f, 1.0f, 0.5f), kPeriod, 16);
    int agree = 0, total = 0;
    for (int p = 0; p < patch.PointCount(); ++p) {
        for (double zenith : {10.0, 45.0, 70.0, 85.0}) {
            const Vec3 d = Direction(37.0 * p, zenith);
            agree += patch.RayClear(patch.PointPosition(p), d) ==
                     patch.PlainMarchClear(patch.PointPosition(p), d);
            ++total;
        }
    }
    // The plain marcher's steps miss thin tops now and then.
    EXPECT_GE(agree, total * 97 / 100);
}

TEST(ReliefTransport, BelowTheHorizonNothingIsSentOrReceived) {
    const std::vector<Vec3> directions = {Direction(20, 30), Direction(160, 95)};
    ReliefPatch patch([](float, float) { return 0.0f; }, kPeriod, 8);
    patch.PrepareDirections(directions, 1);
    const std::vector<double> r = patch.Transport({0, 1}, {20}, Bands(0.5, 0.5), {});
    EXPECT_GT(r[0], 0.0);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_EQ(r[2], 0.0);
    EXPECT_EQ(r[3], 0.0);
}

// With very few points a grazing direction may reach none of them: its
// lit area is then empty, and nothing is divided by it (R is 0, not NaN).
TEST(ReliefTransport, ADirectionThatReachesNoPointGivesZero) {
    const std::vector<Vec3> directions = {Direction(90, 89.9), Direction(0, 0)};
    ReliefPatch patch(WindowRelief(2.0f, 0.0f, 0.0f), kPeriod, 2);
    patch.PrepareDirections(directions, 1);
    ASSERT_EQ(patch.LitFraction(0), 0.0);
    const std::vector<double> r = patch.Transport({0, 1}, {20}, Bands(0.5, 0.5), {});
    for (const double value : r) EXPECT_TRUE(std::isfinite(value)) << value;
    EXPECT_EQ(r[0 * 2 + 1], 0.0);  // light 0 towards the zenith
    EXPECT_GT(r[1 * 2 + 1], 0.0);  // light and view at the zenith
}

TEST(ReliefTransport, VGroovesAgreeWithTheirClosedForm) {
    std::vector<Vec3> directions;
    for (double zenith = 0.0; zenith <= 80.0; zenith += 10.0) {
        for (double azimuth = 0.0; azimuth < 360.0; azimuth += 30.0) {
            directions.push_back(Direction(azimuth + zenith, zenith));
        }
    }
    std::vector<int> lights(directions.size());
    for (size_t k = 0; k < lights.size(); ++k) lights[k] = static_cast<int>(k);
    for (const float height : {0.65f, 1.3f, 2.0f}) {
        const double slope = height / (0.5 * kPeriod);
        ReliefPatch patch([height](float x, float) { return VGrooveHeight(height, x); }, kPeriod,
                          40);
        patch.PrepareDirections(directions, 3);
        TransportOptions options;
        options.Bounces = 1;
        options.Threads = 3;
        const std::vector<double> r = patch.Transport(lights, {20}, Bands(1.0, 0.0), options);
        double worst = 0.0;
        for (size_t l = 0; l < lights.size(); ++l) {
            for (size_t v = 0; v < directions.size(); ++v) {
                const double expected =
                    test_support::VGrooveClosedForm(slope, directions[l], directions[v]);
                const double got = r[l * directions.size() + v];
                const double e = std::fabs(got - expected) / std::max(expected, 0.05);
                worst = std::max(worst, e);
            }
        }
        EXPECT_LT(worst, 0.01) << "ridge height " << height;
        RecordProperty("worst_relative_difference_" + std::to_string(height),
                       std::to_string(worst));
    }
}

// Grazing directions converge: the default points per side against four
// times as many per side, every pair of directions up to 80 degrees, across
// and along the ridges and the knolls. (Bumps, whose rims are walls, converge
// more slowly where light and view both graze.)
TEST(ReliefTransport, GrazingDirectionsConvergeAtTheDefaultSampling) {
    std::vector<Vec3> directions;
    for (double zenith : {0.0, 30.0, 50.0, 65.0, 72.0, 76.0, 80.0}) {
        for (double azimuth = 0.0; azimuth < 360.0; azimuth += 45.0) {
            directions.push_back(Direction(azimuth, zenith));
            if (zenith == 0.0) break;
        }
    }
    std::vector<int> lights(directions.size());
    for (size_t k = 0; k < lights.size(); ++k) lights[k] = static_cast<int>(k);
    for (const float cross : {0.0f, 1.0f}) {
        const HeightFunction relief = WindowRelief(1.0f, cross, 0.0f);
        std::vector<double> r[2];
        for (int k = 0; k < 2; ++k) {
            ReliefPatch patch(relief, kPeriod,
                              k == 0 ? kDefaultSamplesPerSide : 4 * kDefaultSamplesPerSide);
            patch.PrepareDirections(directions, 3);
            TransportOptions options;
            options.Bounces = 1;
            options.Threads = 3;
            r[k] = patch.Transport(lights, {20}, Bands(0.45, 0.02), options);
        }
        double worst = 0.0;
        for (size_t i = 0; i < lights.size() * directions.size(); ++i) {
            worst = std::max(worst, std::fabs(r[0][i] - r[1][i]) / r[1][i]);
        }
        EXPECT_LT(worst, 0.02) << "cross " << cross;
        RecordProperty("worst_relative_difference_cross_" + std::to_string(cross),
                       std::to_string(worst));
    }
}

// All the light of the beam falls somewhere on the relief: the lit area seen
// along the beam is the beam's cross-section, exactly from the zenith (where
// it needs no shadow) and within the sampling at oblique light.
TEST(ReliefTransport, TheLitAreaIsTheBeamsCrossSection) {
    const std::vector<Vec3> directions = {Direction(0, 0), Direction(30, 20), Direction(30, 40),
                                          Direction(30, 60), Direction(120, 70)};
    ReliefPatch patch(WindowRelief(1.0f, 1.0f, 0.5f), kPeriod, kDefaultSamplesPerSide);
    patch.PrepareDirections(directions, 3);
    EXPECT_NEAR(patch.LitFraction(0), 1.0, 1e-12);
    for (int d = 1; d < 5; ++d) EXPECT_NEAR(patch.LitFraction(d), 1.0, 0.02) << d;
}

}  // namespace
