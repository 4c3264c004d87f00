// Measured reflectance brought into a data set: MERL files and tables written
// here from analytic models, read back, resampled onto the data set's pairs
// and compared with the models; and the inputs that must be refused.
#include "hdr/measured_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <set>
#include <string>

#include "common/angles.h"
#include "common/errors.h"
#include "common/whole_folder.h"
#include "hdr/directivity_data.h"
#include "hdr/hdr_state.h"
#include "tests/hdr/analytic_merl.h"
#include "tests/support/file_faults.h"

namespace fs = std::filesystem;
using namespace didactics;

namespace {

constexpr double kPi = std::numbers::pi;
using Rgb = analytic_merl::Rgb;
using Model = analytic_merl::Model;

struct TempFolder {
    test_support::ScratchFolder Scratch;
    fs::path Path;
    explicit TempFolder(const std::string& name)
        : Scratch("measured_import_test_" + name), Path(Scratch.Path()) {}
};

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<double> MerlSamples(const Model& model) {
    return analytic_merl::Samples(model);
}

// Lambert: rho / pi per channel.
Model Lambert(Rgb rho) {
    return [rho](const UnitVector&, const UnitVector&) {
        return Rgb{rho[0] / kPi, rho[1] / kPi, rho[2] / kPi};
    };
}

UnitVector Mirror(const UnitVector& l) {
    return {-l.x, -l.y, l.z};
}

double Dot(const UnitVector& a, const UnitVector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// A Phong lobe about the mirror direction on a Lambertian base, the same in
// every channel: kd / pi + ks (m + 2) / (2 pi) cos^m(alpha).
constexpr double kPhongDiffuse = 0.3, kPhongSpecular = 0.5;
constexpr int kPhongExponent = 10;
double PhongValue(const UnitVector& l, const UnitVector& v) {
    const double c = std::max(0.0, Dot(v, Mirror(l)));
    return kPhongDiffuse / kPi +
           kPhongSpecular * (kPhongExponent + 2) / (2 * kPi) * std::pow(c, kPhongExponent);
}
Rgb Phong(const UnitVector& l, const UnitVector& v) {
    const double f = PhongValue(l, v);
    return {f, f, f};
}
// Its steepest slope over the angle alpha (1/sr per radian): the derivative
// of cos^m is m sin cos^(m-1), largest where tan^2(alpha) = 1 / (m - 1).
double PhongSlope() {
    const double alpha = std::atan(1.0 / std::sqrt(kPhongExponent - 1.0));
    return kPhongSpecular * (kPhongExponent + 2) / (2 * kPi) * kPhongExponent * std::sin(alpha) *
           std::pow(std::cos(alpha), kPhongExponent - 1);
}

// The data set's directions.
struct Directions {
    TDatas Mesh;
    UnitVector Source(int s) const { return View(Mesh.SourcePoints[s]); }
    UnitVector View(int v) const {
        const SphereDirection& d = Mesh.Sphere->Directions[v];
        return DirectionVector(d.Azimuth, d.Zenith);
    }
    double ZenithDegrees(int v) const { return Degrees(Mesh.Sphere->Directions[v].Zenith); }
};

float BlockValue(const MeasuredDataSet& data, int c, int s, int v) {
    return data.Block[(static_cast<size_t>(c) * TDatas::kSources + s) * TDatas::kCrossings + v];
}

MeasuredDataSet ImportMerlModel(const Model& model, const std::string& name) {
    const TempFolder folder(name);
    const fs::path file = folder.Path / (name + ".binary");
    WriteBytes(file, MerlBrdf::Encode(MerlSamples(model)));
    return ImportMeasuredFile(file.string());
}

// ------------------------------------------------------------------ angles

TEST(MeasuredBrdf, HalfAndDifferenceAnglesGoBothWays) {
    const HalfDiffAngles cases[] = {
        {0.1, 0.2, 0.3}, {0.7, 1.2, -2.0}, {1.3, 0.4, 2.9}, {0.01, 1.5, 1.0}};
    for (const HalfDiffAngles& a : cases) {
        UnitVector l, v;
        FromHalfDiff(a, l, v);
        const HalfDiffAngles back = ToHalfDiff(l, v);
        EXPECT_NEAR(back.ThetaHalf, a.ThetaHalf, 1e-12);
        EXPECT_NEAR(back.ThetaDiff, a.ThetaDiff, 1e-12);
        EXPECT_NEAR(back.PhiDiff, a.PhiDiff, 1e-12);
    }
    // Light and view swapped turn phi_diff half a turn (one cell's worth of
    // the format's reciprocity).
    UnitVector l, v;
    FromHalfDiff({0.5, 0.6, 0.7}, l, v);
    EXPECT_NEAR(ToHalfDiff(v, l).PhiDiff, 0.7 - kPi, 1e-12);
}

TEST(MeasuredBrdf, EveryCellsCentreLiesInItsCell) {
    const int cells[][3] = {{0, 0, 0}, {1, 0, 179}, {5, 44, 90}, {89, 89, 179}, {30, 10, 3}};
    for (const auto& c : cells) {
        EXPECT_EQ(MerlBrdf::CellOf(MerlBrdf::CellCentre(c[0], c[1], c[2])),
                  MerlBrdf::Offset(c[0], c[1], c[2]));
    }
    // theta_half cell i spans [i^2/90, (i+1)^2/90) degrees.
    EXPECT_EQ(MerlBrdf::CellOf({Radians(3.99 * 3.99 / 90.0), 0.0, 0.0}), MerlBrdf::Offset(3, 0, 0));
    EXPECT_EQ(MerlBrdf::CellOf({Radians(4.01 * 4.01 / 90.0), 0.0, 0.0}), MerlBrdf::Offset(4, 0, 0));
}

// ------------------------------------------------------------ round trips

TEST(MeasuredImport, LambertianMerlGivesItsAlbedoAndRelativeReflectanceOne) {
    const Rgb rho = {0.8, 0.5, 0.2};  // red, green, blue
    const MeasuredDataSet data = ImportMerlModel(Lambert(rho), "lambert");
    ASSERT_EQ(data.Block.size(), TDatas::kBlockValues);
    // pi x BRDF = rho in every pair, measured or filled (the fill averages
    // equal values); components blue, green, red. Only the float rounding
    // of the stored value differs.
    for (int s = 0; s < TDatas::kSources; ++s) {
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(BlockValue(data, c, s, v), rho[2 - c], 1e-6) << s << " " << v;
            }
        }
    }
    EXPECT_GT(data.Filled, 0);  // the directions below the horizon at least
    EXPECT_NE(data.Title.find(std::to_string(data.Filled) + " of 21978 directions filled"),
              std::string::npos)
        << data.Title;

    // Shown in the window: 1 towards every viewing direction.
    const TempFolder out("lambert_out");
    WriteMeasuredDataSet(data, (out.Path / "set").string());
    HdrState state;
    state.LoadDataSets((out.Path / "set").string());
    EXPECT_EQ(state.DataSet1->Title, data.Title);
    for (const float zenith : {20.0f, 44.0f, 70.0f}) {
        state.IllumZenith = zenith;
        state.UpdatePlot(30.0f, zenith);
        for (const auto& row : state.Plot) {
            for (const PlotPoint& p : row) {
                if (std::hypot(p.X, p.Y) < 0.95f) {
                    ASSERT_NEAR(p.Value, 1.0f, 1e-5f);
                }
            }
        }
    }
}

TEST(MeasuredImport, PhongMerlPeaksAtTheMirrorDirectionWithinTheCellsError) {
    const MeasuredDataSet data = ImportMerlModel(Phong, "phong");
    const Directions grid;
    // Tolerance. The value of a pair is a weighted mean of the model at the
    // centres of the cells around it, each at most one cell away along each
    // axis: theta_half cells are at most 2 degrees wide ((2i+1)/90 for
    // i < 90), theta_diff and phi_diff cells 1 degree. Moving the half
    // vector by an angle moves the mirror direction by up to twice that, and
    // moving the light about the half vector moves the view by as much, so
    // alpha changes by at most 2 x (2 + 1 + 1) degrees between the pair and
    // any centre used, and the value by at most that times the lobe's
    // steepest slope. Pairs within 80 degrees of the zenith: their cells'
    // neighbours are all above the horizon (measured).
    const double tolerance = kPi * PhongSlope() * Radians(2.0 * (2.0 + 1.0 + 1.0));
    double worst = 0.0;
    const double peak = kPi * PhongValue({0, 0, 1}, {0, 0, 1});
    for (int s = 0; s < TDatas::kSources; ++s) {
        if (grid.ZenithDegrees(grid.Mesh.SourcePoints[s]) > 80.0) continue;
        const UnitVector l = grid.Source(s);
        int brightest = -1;
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            if (grid.ZenithDegrees(v) > 80.0) continue;
            const double model = kPi * PhongValue(l, grid.View(v));
            const double got = BlockValue(data, 1, s, v);
            worst = std::max(worst, std::fabs(got - model));
            ASSERT_NEAR(got, model, tolerance) << "source " << s << " view " << v;
            if (brightest < 0 || got > BlockValue(data, 1, s, brightest)) brightest = v;
        }
        // The brightest view of the row is the crossing nearest the mirror
        // direction, or one whose model value is within the tolerance of it.
        int nearest = 0;
        for (int v = 1; v < TDatas::kCrossings; ++v) {
            if (Dot(grid.View(v), Mirror(l)) > Dot(grid.View(nearest), Mirror(l))) nearest = v;
        }
        if (grid.ZenithDegrees(nearest) > 80.0) continue;
        EXPECT_GE(kPi * PhongValue(l, grid.View(brightest)),
                  kPi * PhongValue(l, grid.View(nearest)) - 2 * tolerance)
            << "source " << s;
    }
    std::printf("Phong lobe from a MERL file: largest error %.4f of a peak %.3f (bound %.4f)\n",
                worst, peak, tolerance);
}

TEST(MeasuredImport, IsotropicInputGivesAsymmetryPinsOfZeroHeight) {
    const MeasuredDataSet data = ImportMerlModel(Phong, "isotropic");
    const Directions grid;
    // An isotropic material reflects alike towards a view and its mirror
    // image across the plane of incidence, which is what the window's pins
    // measure. Every pair whose mirrored view is also a crossing of the mesh
    // (to the float rounding of the mesh) is compared: both values are
    // interpolated from cells placed symmetrically (phi_diff -> pi - phi_diff),
    // so they agree to the rounding of the arithmetic. Pairs near the horizon
    // are left out: filled ones take their nearest measured neighbours, which
    // the mesh does not place symmetrically.
    int compared = 0;
    for (int s = 0; s < TDatas::kSources; ++s) {
        if (grid.ZenithDegrees(grid.Mesh.SourcePoints[s]) > 85.0) continue;
        const UnitVector l = grid.Source(s);
        const double lh = std::hypot(l.x, l.y);
        if (lh < 1e-9) continue;
        const UnitVector n = {-l.y / lh, l.x / lh, 0.0};  // normal of the plane of incidence
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            if (grid.ZenithDegrees(v) > 85.0) continue;
            const UnitVector view = grid.View(v);
            const double d = 2.0 * Dot(view, n);
            const UnitVector mirrored = {view.x - d * n.x, view.y - d * n.y, view.z};
            for (int w = 0; w < TDatas::kCrossings; ++w) {
                const UnitVector other = grid.View(w);
                if (std::fabs(other.x - mirrored.x) + std::fabs(other.y - mirrored.y) +
                        std::fabs(other.z - mirrored.z) >
                    1e-5)
                    continue;
                ++compared;
                for (int c = 0; c < 3; ++c) {
                    ASSERT_NEAR(BlockValue(data, c, s, v), BlockValue(data, c, s, w),
                                1e-5 * BlockValue(data, c, s, v))
                        << "source " << s << " views " << v << ", " << w;
                }
            }
        }
    }
    EXPECT_GT(compared, 2000);

    // In the window, light from a source direction on the plot's axis
    // (azimuth 0) shows that source's row alone. Its pins are the
    // difference across the plane drawn from that row through the mesh's
    // triangles, which are not laid out symmetrically about the axis: the
    // model's own values at the crossings give pins as well. The imported
    // row may add nothing to them beyond its own error.
    const TempFolder out("isotropic_out");
    WriteMeasuredDataSet(data, (out.Path / "set").string());
    HdrState state;
    state.LoadDataSets((out.Path / "set").string());
    const auto highestPin = [](const PlotGrid& pins) {
        float highest = 0.0f;
        for (const auto& row : pins) {
            for (const PlotPoint& p : row) highest = std::max(highest, p.Value);
        }
        return highest;
    };
    int shown = 0;
    for (int s = 0; s < TDatas::kSources; ++s) {
        const SphereDirection& d = grid.Mesh.Sphere->Directions[grid.Mesh.SourcePoints[s]];
        if (d.Azimuth != 0.0f || d.Zenith > Radians(70.0)) continue;
        ++shown;
        state.UpdatePlot(0.0f, static_cast<float>(Degrees(d.Zenith)));
        const float imported = highestPin(state.Asymmetry);
        TDatas exact;
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            exact.Current[v] = static_cast<float>(kPi * PhongValue(grid.Source(s), grid.View(v)));
        }
        PlotGrid plot, pins;
        exact.FillPlotGrid(plot, 0.0f);
        HdrState::FillAsymmetry(plot, pins);
        const float mesh = highestPin(pins);
        std::printf("light at zenith %.1f: highest pin %.4f, from the model itself %.4f\n",
                    Degrees(d.Zenith), imported, mesh);
        EXPECT_LT(imported, mesh + 0.01f) << "light at zenith " << Degrees(d.Zenith);
    }
    EXPECT_GT(shown, 0);
}

// Rows of a table from a model, "# comment" first.
std::string TableOf(const Model& model, const std::vector<std::array<double, 2>>& lights,
                    const std::vector<std::array<double, 2>>& views, int bands) {
    std::string text = "# illumination zenith, azimuth, viewing zenith, azimuth, values\n";
    char line[200];
    for (const auto& [lz, la] : lights) {
        for (const auto& [vz, va] : views) {
            const Rgb f = model(DirectionVector(Radians(la), Radians(lz)),
                                DirectionVector(Radians(va), Radians(vz)));
            int n = std::snprintf(line, sizeof line, "%.9g, %.9g, %.9g, %.9g", lz, la, vz, va);
            for (int b = 0; b < bands; ++b) {
                n += std::snprintf(line + n, sizeof line - n, ", %.12g", f[b]);
            }
            text += line;
            text += "\n";
        }
    }
    return text;
}

TEST(MeasuredImport, TableAtTheDataSetsOwnDirectionsComesBackExactly) {
    const Directions grid;
    std::vector<std::array<double, 2>> lights, views;
    for (int s = 0; s < TDatas::kSources; ++s) {
        const SphereDirection& d = grid.Mesh.Sphere->Directions[grid.Mesh.SourcePoints[s]];
        if (d.Zenith <= kPi / 2) lights.push_back({Degrees(d.Zenith), Degrees(d.Azimuth)});
    }
    for (int v = 0; v < TDatas::kCrossings; ++v) {
        const SphereDirection& d = grid.Mesh.Sphere->Directions[v];
        if (d.Zenith <= kPi / 2) views.push_back({Degrees(d.Zenith), Degrees(d.Azimuth)});
    }
    const MeasuredDataSet data = ResampleTable(
        ReflectanceTable::Parse(TableOf(Phong, lights, views, 1), "grid.txt"), "grid.txt");
    // The pairs the table holds (both directions not below the horizon); the
    // others are filled.
    for (int s = 0; s < TDatas::kSources; ++s) {
        if (grid.Mesh.Sphere->Directions[grid.Mesh.SourcePoints[s]].Zenith > kPi / 2) continue;
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            if (grid.Mesh.Sphere->Directions[v].Zenith > kPi / 2) continue;
            const double model = kPi * PhongValue(grid.Source(s), grid.View(v));
            for (int c = 0; c < 3; ++c) {
                ASSERT_NEAR(BlockValue(data, c, s, v), model, 1e-5 * model) << s << " " << v;
            }
        }
    }
}

TEST(MeasuredImport, TableOnARegularGridFollowsTheModelWithinItsSpacing) {
    // Lights at 10-degree steps of zenith and 15 of azimuth, views at 5 and
    // 10: a goniometer's plan, not the data set's directions.
    std::vector<std::array<double, 2>> lights, views;
    for (int z = 0; z <= 80; z += 10) {
        for (int a = -30; a < 360 - 30; a += 15) {
            lights.push_back({double(z), double(a)});
            if (z == 0) break;
        }
    }
    for (int z = 0; z <= 85; z += 5) {
        for (int a = 0; a < 360; a += 10) {
            views.push_back({double(z), double(a)});
            if (z == 0) break;
        }
    }
    const Directions grid;
    const MeasuredDataSet lambert = ResampleTable(
        ReflectanceTable::Parse(TableOf(Lambert({0.6, 0.6, 0.6}), lights, views, 1), "l.txt"),
        "l.txt");
    const MeasuredDataSet phong =
        ResampleTable(ReflectanceTable::Parse(TableOf(Phong, lights, views, 3), "p.txt"), "p.txt");
    // Tolerance. A pair's value is a mean of measurements no further than
    // its kNeighbours-th nearest, which for pairs inside the table's range
    // lies within the corners of the table's cell around the pair: the
    // light's cell is at most sqrt(10^2 + 15^2) degrees across and the
    // view's sqrt(5^2 + 10^2), so within about 21 degrees of pair distance.
    // The Phong value moves with the view by the lobe's slope per radian,
    // and with the light by twice that (the mirror turns twice as fast).
    const double tolerance = kPi * PhongSlope() * 2.0 * Radians(21.0);
    double worst = 0.0;
    for (int s = 0; s < TDatas::kSources; ++s) {
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            if (grid.ZenithDegrees(grid.Mesh.SourcePoints[s]) <= 90.001 &&
                grid.ZenithDegrees(v) <= 90.001) {
                ASSERT_NEAR(BlockValue(lambert, 0, s, v), 0.6, 1e-6);
            }
            if (grid.ZenithDegrees(grid.Mesh.SourcePoints[s]) > 80.0 ||
                grid.ZenithDegrees(v) > 80.0)
                continue;
            const double model = kPi * PhongValue(grid.Source(s), grid.View(v));
            worst = std::max(worst, std::fabs(BlockValue(phong, 2, s, v) - model));
            ASSERT_NEAR(BlockValue(phong, 2, s, v), model, tolerance) << s << " " << v;
        }
    }
    std::printf("Phong lobe from a table: largest error %.4f (bound %.4f)\n", worst, tolerance);
}

// ------------------------------------------------------------- bad input

std::string MerlHeader(int32_t a, int32_t b, int32_t c) {
    std::string bytes;
    for (const int32_t n : {a, b, c}) {
        for (int k = 0; k < 4; ++k)
            bytes.push_back(static_cast<char>((uint32_t(n) >> (8 * k)) & 0xff));
    }
    return bytes;
}

void ExpectRefused(const std::function<void()>& work, const std::string& words) {
    try {
        work();
        ADD_FAILURE() << "accepted, expected: " << words;
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
}

TEST(MeasuredImport, BadMerlBytesAreRefusedNamingTheFile) {
    const auto fromBytes = [](const std::string& bytes) {
        return [bytes] {
            MerlBrdf::FromBytes(std::as_bytes(std::span(bytes.data(), bytes.size())), "m.binary");
        };
    };
    const std::string good = MerlBrdf::Encode(MerlSamples(Lambert({0.5, 0.5, 0.5})));
    std::string nan = good, infinite = good;
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::infinity()};
    std::memcpy(&nan[12 + 8 * (MerlBrdf::kSamples + 7)], &values[0], 8);
    std::memcpy(&infinite[12 + 8 * 5], &values[1], 8);
    const struct {
        std::string Bytes;
        const char* Words;
    } cases[] = {
        {"", "m.binary: too short"},
        {MerlHeader(90, 90, 180).substr(0, 11), "m.binary: too short"},
        {MerlHeader(90, 90, 180) + std::string(800, '\0'), "cut short"},
        {good + std::string(8, '\0'), "too long"},
        {MerlHeader(90, 90, 90) + std::string(64, 0), "90 x 90 x 90 samples"},
        {MerlHeader(-1, 90, 180), "-1 x 90 x 180"},
        {MerlHeader(1 << 30, 1 << 30, 1 << 30), "only 90 x 90 x 180"},
        {nan, "sample 7 of the green channel is not a finite number"},
        {infinite, "sample 5 of the red channel is not a finite number"},
    };
    for (const auto& c : cases) ExpectRefused(fromBytes(c.Bytes), c.Words);
    EXPECT_NO_THROW(fromBytes(good)());
}

TEST(MeasuredImport, BadTablesAreRefusedNamingFileAndLine) {
    const struct {
        const char* Text;
        const char* Words;
    } cases[] = {
        {"", "t.csv: no measurement"},
        {"# only a comment\n\n", "t.csv: no measurement"},
        {"10 0 20 180 0.3\n10 0 x 180 0.3\n", "t.csv, line 2: 'x' is not a number"},
        {"10,0,20,180,nan\n", "line 1: 'nan' is not a number"},
        {"10,0,20,180,inf\n", "line 1: 'inf' is not a number"},
        {"10,0,20,180,1e999\n", "line 1: '1e999' is not a number"},
        {"theta_i,phi_i,theta_o,phi_o,value\n", "line 1: 'theta_i' is not a number"},
        {"10 0 20 180\n", "line 1: four angles and one to three values"},
        {"10 0 20 180 1 2 3 4\n", "line 1: more than seven numbers"},
        {"10 0 20 180 1\r\n10 0 20 180 1 2\r\n", "line 2: 2 values where the first"},
        {"# c\n91 0 20 180 1\n", "line 2: illumination zenith out of range"},
        {"10 0 -1 180 1\n", "line 1: viewing zenith out of range"},
        {"10 400 20 180 1\n", "line 1: illumination azimuth out of range"},
        {"10 0 20 -361 1\n", "line 1: viewing azimuth out of range"},
    };
    for (const auto& c : cases) {
        ExpectRefused([&] { ReflectanceTable::Parse(c.Text, "t.csv"); }, c.Words);
    }
}

TEST(MeasuredImport, TooFewDirectionsToFillTheGridAreRefused) {
    // One light with views round the zenith only: most pairs lie far from it.
    const std::string text = "30 0 0 0 0.2\n30 0 10 0 0.2\n30 0 10 90 0.2\n30 0 10 180 0.2\n";
    ExpectRefused([&] { ResampleTable(ReflectanceTable::Parse(text, "few.txt"), "few.txt"); },
                  "few.txt: too few measured directions to fill the grid");
}

TEST(MeasuredImport, BadFilesWriteNothing) {
    const TempFolder folder("bad");
    WriteBytes(folder.Path / "short.binary", MerlHeader(90, 90, 180) + std::string(100, '\0'));
    WriteBytes(folder.Path / "table.txt", "10 0 20 180 0.3\n10 0 20\n");
    for (const char* name : {"short.binary", "table.txt", "missing.binary"}) {
        const std::string file = (folder.Path / name).string();
        ExpectRefused([&] { ImportMeasuredFile(file); }, file);
    }
    // A MERL file is told by its bytes whatever its name.
    WriteBytes(folder.Path / "m.dat", MerlHeader(90, 90, 181));
    ExpectRefused([&] { ImportMeasuredFile((folder.Path / "m.dat").string()); },
                  "90 x 90 x 181 samples");
}

// Samples that are finite yet beyond the range of the data set's numbers
// (1e308 in every sample) would be stored as infinities and shown as a flat
// 0: the import is refused, naming the file and how many values are at
// fault, and nothing is made.
TEST(MeasuredImport, ValuesBeyondTheDataSetsRangeAreRefusedAndCounted) {
    const TempFolder folder("huge");
    const fs::path file = folder.Path / "huge.binary";
    WriteBytes(file, MerlBrdf::Encode(std::vector<double>(3 * MerlBrdf::kSamples, 1e308)));
    const std::string message = test_support::MessageOf([&] { ImportMeasuredFile(file.string()); });
    const std::string prefix = file.string() + ": ";
    ASSERT_EQ(message.substr(0, prefix.size()), prefix) << message;
    size_t count = 0;
    const std::string rest = message.substr(prefix.size());
    const auto read = std::from_chars(rest.data(), rest.data() + rest.size(), count);
    EXPECT_GT(count, 0u) << message;
    EXPECT_EQ(std::string(read.ptr),
              " of " + std::to_string(TDatas::kBlockValues) +
                  " imported values are not finite (beyond the range of the data set's numbers); "
                  "no data set is made");
    // A MERL file at the edge of the range still imports.
    WriteBytes(file, MerlBrdf::Encode(std::vector<double>(3 * MerlBrdf::kSamples, 1e30)));
    EXPECT_NO_THROW(ImportMeasuredFile(file.string()));
}

// ---------------------------------------------------------------- writing

TEST(MeasuredImport, WritingReplacesAnEarlierImportButNoOtherFolder) {
    const TempFolder folder("write");
    MeasuredDataSet data;
    data.Title = "First";
    data.Block.assign(TDatas::kBlockValues, 0.5f);
    const fs::path target = folder.Path / "set";
    WriteMeasuredDataSet(data, target.string());
    data.Title = "Second";
    WriteMeasuredDataSet(data, target.string());
    {
        HdrState state;
        state.LoadDataSets((target).string());
        EXPECT_EQ(state.DataSet2->Title, "Second");
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator()), 1);

    const fs::path other = folder.Path / "other";
    fs::create_directories(other);
    WriteBytes(other / "notes.txt", "mine");
    ExpectRefused([&] { WriteMeasuredDataSet(data, other.string()); }, "holds other files");
    EXPECT_TRUE(fs::exists(other / "notes.txt"));
    EXPECT_FALSE(fs::exists(other / kMeasuredMarker));
}

// An import that fails at any file (a full disk) or before its folder takes
// the old one's place leaves the earlier import byte for byte, and the files
// it writes carry a manifest the loader checks.
TEST(MeasuredImport, AFailedImportLeavesTheEarlierOneAsItWas) {
    const TempFolder folder("fault");
    const fs::path target = folder.Path / "set";
    MeasuredDataSet data;
    data.Title = "First";
    data.Block.assign(TDatas::kBlockValues, 0.5f);
    WriteMeasuredDataSet(data, target.string());
    const auto before = test_support::FolderTree(target);
    ASSERT_EQ(before.count("Inter_dat.ttxt.txt.manifest"), 1u);
    data.Title = "Second";
    // 222 samples, two index files with their manifests, the marker.
    constexpr int kFiles = 222 + 4 + 1;
    for (const int failAt : {1, 111, 222, kFiles, kFiles + 1}) {
        SCOPED_TRACE(failAt);
        SetWholeFolderStepHookForTests([failAt](int step) {
            if (step == failAt) throw Error("No space left");
        });
        EXPECT_EQ(test_support::MessageOf([&] { WriteMeasuredDataSet(data, target.string()); }),
                  "No space left");
        SetWholeFolderStepHookForTests({});
        EXPECT_EQ(test_support::FolderTree(target), before);
        EXPECT_EQ(test_support::FolderEntries(folder.Path), std::set<std::string>{"set"});
    }
    WriteMeasuredDataSet(data, target.string());
    HdrState state;
    state.LoadDataSets(target.string());
    EXPECT_EQ(state.DataSet1->Title, "Second");
}

TEST(MeasuredImport, DefaultFolderLiesBesideTheFile) {
    EXPECT_EQ(DefaultImportFolder("/data/gold.binary"), "/data/gold-reflectance");
}

}  // namespace
