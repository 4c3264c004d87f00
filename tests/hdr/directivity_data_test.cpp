#include "hdr/directivity_data.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

#include "common/angles.h"
#include "common/errors.h"
#include "tests/support/file_faults.h"

using didactics::PlotGrid;
using didactics::TDatas;

namespace {

namespace fs = std::filesystem;

// A fresh folder for one test, removed afterwards.
struct TempFolder {
    test_support::ScratchFolder scratch{"hdr_data_test"};
    fs::path path = scratch.Path();
    std::string File(const std::string& name, const std::string& text) const {
        std::ofstream(path / name, std::ios::binary) << text;
        return (path / name).string();
    }
};

// The bytes of a sample file: three fields per view, the third the value.
std::string SampleBytes(const std::function<float(int v)>& value, size_t views = 297) {
    std::string bytes;
    for (size_t v = 0; v < views; ++v) {
        // The first two fields are negative markers, so a loader that picked the wrong field would
        // be noticed. Three floats make 12 bytes a view, and 297 views give the 3564 bytes of a
        // sample file.
        const float fields[3] = {-1.0f, -2.0f, value(static_cast<int>(v))};
        bytes.append(reinterpret_cast<const char*>(fields), sizeof fields);
    }
    return bytes;
}

// Gives the message of a didactics::Error, or an empty string if the work succeeds. Any other
// exception passes through and fails the test.
std::string ErrorOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const didactics::Error& e) {
        return e.what();
    }
    return "";
}

TEST(DirectivityData, SourcePointsAreTheFirstQuadrantOfAzimuth) {
    const TDatas data;
    // Spot checks at both ends of the 74 entries; each entry is a crossing number, not an angle.
    EXPECT_EQ(data.SourcePoints[0], 152);
    EXPECT_EQ(data.SourcePoints[1], 161);
    EXPECT_EQ(data.SourcePoints[2], 179);
    EXPECT_EQ(data.SourcePoints[3], 180);
    EXPECT_EQ(data.SourcePoints[72], 295);
    EXPECT_EQ(data.SourcePoints[73], 296);
    bool positiveX = false;
    for (int v = 0; v < data.Sphere->CrossingCount; ++v) {
        const float azimuth = data.Sphere->Directions[v].Azimuth;
        const bool isSource = std::find(data.SourcePoints.begin(), data.SourcePoints.end(), v) !=
                              data.SourcePoints.end();
        // Compared exactly with the float nearest to pi / 2. Crossings on the positive Y axis are
        // left out of the sources while those on the positive X axis are included, so the quadrant
        // is closed at one end only.
        if (azimuth == static_cast<float>(std::numbers::pi / 2)) {
            EXPECT_FALSE(isSource) << v;
        }
        if (azimuth == 0.0f) {
            EXPECT_TRUE(isSource) << v;
            positiveX = true;
        }
    }
    // Without this the check at azimuth 0 could pass by finding no such crossing at all.
    EXPECT_TRUE(positiveX);
    // Strictly rising, hence without duplicates.
    for (int s = 1; s < TDatas::kSources; ++s)
        EXPECT_LT(data.SourcePoints[s - 1], data.SourcePoints[s]);
}

TEST(DirectivityData, TrianglesAreProjectedWithTheirCrossingIndex) {
    const TDatas data;
    for (const auto& v : data.Sphere->Triangles) {
        // Z carries the crossing's number as a float, and the cast must lose nothing because that
        // number indexes Directions. X and Y can be compared exactly, since the same projection is
        // run on the same angles.
        const int j = static_cast<int>(v.Z);
        ASSERT_EQ(static_cast<float>(j), v.Z);
        const auto& d = data.Sphere->Directions[j];
        float x, y;
        TDatas::PolarProjection(d.Azimuth, d.Zenith, x, y);
        EXPECT_EQ(v.X, x);
        EXPECT_EQ(v.Y, y);
    }
}

// The n values sit evenly over 0 to 1, so {1, 2, 4} at 0.5 gives the middle value 2. A single
// value is constant, and two values make a line: {1, 3} at 2 gives 1 + 2 * 2 = 5.
TEST(DirectivityData, LagrangeAt) {
    struct Case {
        int n;
        float values[3];
        float x, expected;
    };
    const Case cases[] = {
        {3, {1, 2, 4}, 0.5f, 2.0f}, {3, {1, 2, 4}, 1.0f, 4.0f}, {3, {1, 2, 4}, 0.0f, 1.0f},
        {1, {7.5f}, 0.0f, 7.5f},    {1, {7.5f}, 0.8f, 7.5f},    {2, {1, 3}, 0.5f, 2.0f},
        {2, {1, 3}, 2.0f, 5.0f},  // extrapolates
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TDatas::LagrangeAt(c.n, c.values, c.x), c.expected) << c.n << " " << c.x;
    }
    // The window's mix, x = 0.3, evaluates at t = 1.2: weights -0.08, 0.96, 0.12.
    const float expected[3] = {-0.08f, 0.96f, 0.12f};
    for (int k = 0; k < 3; ++k) {
        // With a single 1 among zeros the result is the weight of that node alone. At t = 1.2 the
        // middle weight is 1.2 * 0.8 = 0.96, and the three add up to 1.
        float unit[3] = {0, 0, 0};
        unit[k] = 1.0f;
        EXPECT_NEAR(TDatas::LagrangeAt(3, unit, 2.0f * 0.3f), expected[k], 1e-6f) << k;
    }
}

TEST(DirectivityData, IndexReadsTitleCountsAndFolders) {
    TDatas data;
    // b outer, a inner; the last name of the last line has no trailing blank.
    data.ParseIndex("A title\r\n2 1 2\r\nf00 f01 \r\nf10 f11\r\n", "index.txt");
    EXPECT_EQ(data.Title, "A title");
    EXPECT_EQ(data.Count1, 2);
    EXPECT_EQ(data.Count2, 1);
    EXPECT_EQ(data.Count3, 2);
    EXPECT_EQ(data.Folder(0, 0, 0), "f00");
    EXPECT_EQ(data.Folder(0, 0, 1), "f01");
    EXPECT_EQ(data.Folder(1, 0, 0), "f10");
    // A name counts only when a blank follows it, so f11 at the end of the text is read as empty.
    EXPECT_EQ(data.Folder(1, 0, 1), "");
    // Parsing already sizes the samples: 2 * 1 * 2 = 4 blocks.
    EXPECT_EQ(data.Samples.size(), 4 * TDatas::kBlockValues);
    // That empty name makes sample files that begin with "/wyk_".
    EXPECT_EQ(data.SampleFileName(data.Folder(1, 0, 1), 2, 3), "/wyk_2_180.ext");
    // The last number in the name is the crossing of the source, not its place in the list: source
    // 3 above gave 180.
    EXPECT_EQ(data.SampleFileName("F", 2, 5),
              "F/wyk_2_" + std::to_string(data.SourcePoints[5]) + ".ext");
}

// The messages of bad index files: the file with its folder (a relative name
// is shown from the current folder, where it was opened), the line and the
// field, then what is wrong.
TEST(DirectivityData, BadIndexFilesAreClearErrorsNamingTheFileAndLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* message;  // after "<file>, "
    };
    // Fields end at single blanks, so "2  3" has an empty second count, and the third count takes
    // the rest of the line, blank included. A block is 3 * 74 * 297 floats, 263736 bytes, so 64 *
    // 64 of them need about 1030 MiB and just pass the limit. The last product, near 1e28, would
    // not fit in 64 bits, so it must be refused without wrapping round to a small number.
    const Case cases[] = {
        {"not a number", "t\n2 x 1\nf \n",
         "line 2, the second count: 'x' is not a valid integer value"},
        {"trailing blank on counts", "t\n1 1 1 \nf \n",
         "line 2, the third count: '1 ' is not a valid integer value"},
        {"no counts", "t\n", "line 2: Read beyond end of file; the three counts are missing"},
        {"empty", "", "line 1: Read beyond end of file; the file is empty"},
        {"blank count line", "t\n\nf \n", "line 2: the three counts are missing"},
        {"one count", "t\n2\nf \n", "line 2: the second and third counts are missing"},
        {"two counts", "t\n2 3\nf \n", "line 2: the third count is missing"},
        {"two blanks", "t\n2  3\nf \n", "line 2: the second count is missing"},
        {"leading blank", "t\n 2 3\nf \n", "line 2: the first count is missing"},
        {"zero count", "t\n0 1 1\n", "line 2: every count must be at least 1"},
        {"negative count", "t\n1 -3 1\n", "line 2: every count must be at least 1"},
        {"huge product", "t\n100000 100000 100000\n",
         "line 2: the counts ask for more than 1024 MiB of samples"},
        {"blocks over 1 GiB", "t\n64 64 1\n",
         "line 2: the counts ask for more than 1024 MiB of samples"},
        {"overflowing product", "t\n2147483647 2147483647 2147483647\n",
         "line 2: the counts ask for more than 1024 MiB of samples"},
        {"few folder lines", "t\n1 3 1\nf \nf \n",
         "line 5: Read beyond end of file; the counts promise 3 lines of folder names, lines 3 "
         "to 5"},
    };
    const std::string shown = (fs::current_path() / "Inter_dat.ttxt.txt").string();
    for (const Case& c : cases) {
        TDatas data;
        const std::string message = ErrorOf([&] { data.ParseIndex(c.text, "Inter_dat.ttxt.txt"); });
        EXPECT_EQ(message, shown + ", " + c.message) << c.name;
        // A refused index leaves the new object as it was, with no samples and a count of 0.
        EXPECT_TRUE(data.Samples.empty()) << c.name;
        EXPECT_EQ(data.Count1, 0) << c.name;
    }
    TDatas data;
    // An absolute name is shown unchanged.
    EXPECT_EQ(ErrorOf([&] { data.LoadIndex("/nonexistent/Inter_dat.ttxt.txt"); }),
              "Cannot open file /nonexistent/Inter_dat.ttxt.txt");
}

// The window opens the index by its bare name from the data folder: the
// message still says which folder that was.
TEST(DirectivityData, AMissingIndexIsNamedWithItsFolder) {
    TempFolder folder;
    const fs::path before = fs::current_path();
    fs::current_path(folder.path);
    TDatas data;
    const std::string message = ErrorOf([&] { data.LoadIndex("Inter_dat.ttxt.txt"); });
    // Put back before the check and before the temporary folder is removed. ErrorOf has caught the
    // error by now, so this line is reached after the failure too.
    fs::current_path(before);
    EXPECT_EQ(message, "Cannot open file " + (folder.path / "Inter_dat.ttxt.txt").string());
}

TEST(DirectivityData, SampleFilesAndTheirFailures) {
    TempFolder folder;
    TDatas data;
    const std::string f = (folder.path / "blk").string();
    fs::create_directories(f);
    data.ParseIndex("t\n1 1 1\n" + f + " \n", "index");
    for (int c = 0; c < 3; ++c) {
        for (int s = 0; s < TDatas::kSources; ++s) {
            std::ofstream(data.SampleFileName(f, c, s), std::ios::binary)
                << SampleBytes([&](int v) { return c * 100000.0f + s * 1000.0f + v; }) << "tail";
        }
    }
    data.LoadSamples();
    const float* block = data.Block(0, 0, 0);
    EXPECT_EQ(block[0], 0.0f);
    EXPECT_EQ(block[(1 * 74 + 5) * 297 + 7], 105007.0f);
    EXPECT_EQ(block[(2 * 74 + 73) * 297 + 296], 273296.0f);

    // 1 x 1 x 1: every collapse returns the block unchanged.
    data.CollapseParameters(0.5f, 0.0f, 1.0f);
    EXPECT_EQ(0, std::memcmp(data.Reduced.data(), block, TDatas::kBlockBytes));

    // A short file and a missing one stop loading at that file.
    const std::string shortName = data.SampleFileName(f, 1, 10);
    std::ofstream(shortName, std::ios::binary | std::ios::trunc)
        << SampleBytes([](int) { return 1.0f; }).substr(0, TDatas::kSampleFileBytes - 1);
    EXPECT_EQ(ErrorOf([&] { data.LoadSamples(); }),
              "Read beyond end of file " + shortName + ": it holds 3563 bytes, a sample file 3564");
    fs::remove(shortName);
    EXPECT_EQ(ErrorOf([&] { data.LoadSamples(); }), "Cannot open file " + shortName);

    // A named pipe or a folder in a sample file's place is refused at once
    // (in a child with a time limit: a read that waited would end it).
    for (const char* kind : {"pipe", "folder"}) {
        if (std::string(kind) == "pipe") {
            ASSERT_EQ(::mkfifo(shortName.c_str(), 0600), 0);
        } else {
            fs::remove(shortName);
            fs::create_directory(shortName);
        }
        const std::string wanted =
            "Cannot open file " + shortName + ": it is " +
            (std::string(kind) == "pipe" ? "a named pipe (FIFO)" : "a folder") + ", not a file";
        EXPECT_EQ(test_support::RunInChild(
                      [&] { return ErrorOf([&] { data.LoadSamples(); }) == wanted ? 0 : 1; }, 10),
                  0)
            << kind;
    }
}

// An index that is a named pipe, a folder or a device is refused at once
// with what it is, never read.
TEST(DirectivityData, AnIndexThatIsNoFileIsRefusedAtOnce) {
    TempFolder folder;
    const std::string pipe = (folder.path / "pipe.txt").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string inFolder = (folder.path / "Inter_dat.ttxt.txt").string();
    fs::create_directory(inFolder);
    const std::pair<std::string, std::string> cases[] = {
        {pipe, "a named pipe (FIFO)"},
        {inFolder, "a folder"},
        {"/dev/zero", "a device"},
    };
    for (const auto& c : cases) {
        const std::string& index = c.first;
        const std::string& kind = c.second;
        const std::string wanted = "Cannot open file " + index + ": it is " + kind + ", not a file";
        EXPECT_EQ(test_support::RunInChild(
                      [&] {
                          TDatas data;
                          return ErrorOf([&] { data.LoadIndex(index); }) == wanted ? 0 : 1;
                      },
                      10),
                  0)
            << index;
    }
}

TEST(DirectivityData, CollapseTakesTheWindowsNodes) {
    TDatas data;
    data.ParseIndex("t\n2 2 3\na b c \nd e f \ng h i \nj k l \n", "index");
    // Each block holds its own (a, b, d) code in every value.
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < 3; ++d)
                std::fill_n(data.Block(a, b, d), TDatas::kBlockValues, 100.0f * a + 10.0f * b + d);
    // The parameters are on different scales: the first reaches its last node at 0.5, while the
    // third at 1.0 has come only to the middle of its three. A mix-up of scales or dimensions
    // would change the digits.
    data.CollapseParameters(0.5f, 0.0f, 1.0f);
    // Last node of dimension 1, first of 2, middle of 3.
    EXPECT_FLOAT_EQ(data.Reduced[12345], 101.0f);
    // The last value is checked as well as one inside, so the blend must reach the end of the
    // block.
    EXPECT_FLOAT_EQ(data.Reduced[TDatas::kBlockValues - 1], 101.0f);
    data.CollapseParameters(0.0f, 1.0f, 0.0f);
    EXPECT_FLOAT_EQ(data.Reduced[0], 10.0f);
}

// A data set whose mixed values vary smoothly with source and view.
void FillMixed(TDatas& data) {
    for (int s = 0; s < TDatas::kSources; ++s) {
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            const auto& d = data.Sphere->Directions[v];
            // Source is the outer index and view the inner one. The value stays at or above 0.4,
            // so a 0 in a plot made from this data marks an empty point and not a small value.
            data.Mixed[static_cast<size_t>(s) * TDatas::kCrossings + v] =
                1.0f + 0.5f * std::cos(d.Zenith) + 0.01f * s + 0.1f * std::sin(d.Azimuth);
        }
    }
}

TEST(DirectivityData, StartUpIlluminationNeedsTheLastContainingTriangle) {
    TDatas data;
    FillMixed(data);
    float x, y;
    // Azimuth 0 puts the point on the positive X axis, where neighbouring triangles meet, so more
    // than one of them contains it.
    TDatas::PolarProjection(0.0, didactics::Radians(70.0), x, y);
    std::vector<int> containing;
    for (int t = 0; t < TDatas::kTriangles; ++t) {
        if (TDatas::InTriangle(&data.Sphere->Triangles[3 * t], x, y)) containing.push_back(t);
    }
    ASSERT_GE(containing.size(), 2u);
    // True when all three corners are sources. Mixed has rows for sources only, so a triangle with
    // any other corner cannot be used for the illumination.
    const auto allSources = [&](int t) {
        for (int n = 0; n < 3; ++n) {
            const int corner = static_cast<int>(data.Sphere->Triangles[3 * t + n].Z);
            if (std::find(data.SourcePoints.begin(), data.SourcePoints.end(), corner) ==
                data.SourcePoints.end())
                return false;
        }
        return true;
    };
    // The first match has a corner that is not a source and the last has none. A lookup that
    // stopped at the first would make this selection fail.
    EXPECT_FALSE(allSources(containing.front()));
    EXPECT_TRUE(allSources(containing.back()));
    EXPECT_EQ(data.TriangleAt(x, y), containing.back());
    EXPECT_EQ(data.TriangleAtByScan(x, y), containing.back());
    EXPECT_TRUE(data.SelectSource(0.0f, 70.0f));
}

TEST(DirectivityData, FastLookupAgreesWithTheScanEverywhere) {
    const TDatas data;
    int mismatches = 0, located = 0;
    for (int i = 0; i <= 400; ++i) {
        for (int j = 0; j <= 400; ++j) {
            // 401 x 401 points in steps of 0.0055, reaching past the square from -1 to 1 so that
            // points in no triangle are compared too.
            const float x = -1.1f + 2.2f * i / 400.0f, y = -1.1f + 2.2f * j / 400.0f;
            const int fast = data.TriangleAt(x, y);
            if (fast != data.TriangleAtByScan(x, y)) ++mismatches;
            if (fast >= 0) ++located;
        }
    }
    EXPECT_EQ(mismatches, 0);
    // Shows that the agreement is not just both lookups answering -1.
    EXPECT_GT(located, 100000);
    // The points the plot asks for, at every azimuth the window reaches, and
    // every crossing itself (a corner of several triangles). The angles are
    // converted as radians * 180 / pi and degrees * pi / 180, the rounding
    // these cases were chosen with (Radians and Degrees round pi / 180 first).
    constexpr double kPi = std::numbers::pi;
    for (int azimuth = -3; azimuth <= 93; ++azimuth) {
        for (int i = 0; i < 65; ++i) {
            for (int j = 0; j < 65; ++j) {
                const float px = 2.0f * i / 64.0f - 1.0f, py = 2.0f * j / 64.0f - 1.0f;
                const float r = std::sqrt(px * px + py * py);
                // Points at a radius of 0.95 or more are skipped.
                if (!(r < 0.95f)) continue;
                // acos gives 0 to 180 degrees, so the sign comes from py. The centre is handled
                // apart because px / r would be 0 / 0 there.
                double phi = r == 0.0f ? 0.0 : std::acos(px / r) * 180.0 / kPi;
                if (py < 0.0f) phi = -phi;
                // The radius is the sine of the zenith angle: r = 0.5 gives 30 degrees.
                const double theta = std::acos(std::sqrt(1.0 - double(r) * r)) * 180.0 / kPi;
                float x, y;
                // The casts to float are part of the case: on a shared edge the last bit can
                // decide which triangle is found.
                TDatas::PolarProjection((azimuth + static_cast<float>(phi)) * kPi / 180.0,
                                        static_cast<float>(theta) * kPi / 180.0, x, y);
                ASSERT_EQ(data.TriangleAt(x, y), data.TriangleAtByScan(x, y)) << azimuth;
            }
        }
    }
    for (const auto& v : data.Sphere->Triangles) {
        EXPECT_EQ(data.TriangleAt(v.X, v.Y), data.TriangleAtByScan(v.X, v.Y));
    }
    // Neither value can be turned into a usable cell position, so both must give "no triangle"
    // instead of a lookup.
    EXPECT_EQ(data.TriangleAt(NAN, 0.0f), -1);
    EXPECT_EQ(data.TriangleAt(INFINITY, 0.0f), -1);
}

TEST(DirectivityData, ScanLookupGivesTheSameSelectionAndPlot) {
    // Both objects get the same mixed values and differ only in the lookup they are asked to use.
    TDatas grid, scan;
    FillMixed(grid);
    FillMixed(scan);
    for (const float zenith : {20.0f, 44.0f, 70.0f}) {
        for (const float azimuth : {0.0f, 27.0f, 75.0f}) {
            const bool selected = grid.SelectSource(azimuth, zenith);
            // Some pairs fail, such as azimuth 75 at zenith 20. Both must then fail, and Current
            // is still compared because each keeps its earlier selection.
            EXPECT_EQ(scan.SelectSource(azimuth, zenith, didactics::TriangleLookup::Scan),
                      selected);
            EXPECT_EQ(0,
                      std::memcmp(grid.Current.data(), scan.Current.data(), sizeof grid.Current));
            // Zeroed first, so the byte comparison does not depend on anything the fill leaves
            // untouched.
            PlotGrid fromGrid{}, fromScan{};
            grid.FillPlotGrid(fromGrid, azimuth);
            scan.FillPlotGrid(fromScan, azimuth, didactics::TriangleLookup::Scan);
            EXPECT_EQ(0, std::memcmp(&fromGrid, &fromScan, sizeof fromGrid))
                << azimuth << " " << zenith;
        }
    }
}

TEST(DirectivityData, FirstSetThresholdsOverTheZenithRange) {
    TDatas data;
    FillMixed(data);
    // The first azimuth (on the window's 3-degree steps, clamped to 75) whose
    // illumination falls in a triangle with a corner on the positive Y axis.
    const auto firstFailure = [&](int zenith) {
        for (int azimuth = 0; azimuth <= 90; azimuth += 3) {
            // Azimuths beyond 75 repeat the selection at 75, so a failure is first met at 75 or
            // below.
            if (!data.SelectSource(std::min(azimuth, 75), static_cast<float>(zenith)))
                return azimuth;
        }
        // Every azimuth succeeded.
        return -1;
    };
    // At zenith 20 the steps from 0 to 54 succeed and 57 is the first to fail; higher zeniths put
    // the limit further out.
    EXPECT_EQ(firstFailure(20), 57);
    EXPECT_EQ(firstFailure(26), 66);
    EXPECT_EQ(firstFailure(28), 66);
    for (int zenith = 40; zenith <= 48; zenith += 2) EXPECT_EQ(firstFailure(zenith), 75) << zenith;
    for (int zenith = 50; zenith <= 70; zenith += 2) EXPECT_EQ(firstFailure(zenith), -1) << zenith;
    // The second set folds the azimuth to 45 or less: every pair succeeds.
    for (int zenith = 20; zenith <= 70; zenith += 2) {
        for (int azimuth = 0; azimuth <= 90; azimuth += 3) {
            // 60 becomes 30 and 90 becomes 0, which keeps the direction away from the positive Y
            // axis where selections fail.
            const float folded = azimuth > 45 ? 90.0f - azimuth : azimuth;
            EXPECT_TRUE(data.SelectSource(folded, zenith)) << azimuth << " " << zenith;
        }
    }
}

TEST(DirectivityData, FailedSelectionKeepsCurrent) {
    TDatas data;
    FillMixed(data);
    ASSERT_TRUE(data.SelectSource(30.0f, 40.0f));
    // A copy of the values, taken after one good selection so that there is something to lose.
    const auto before = data.Current;
    // Fails because the triangle has a corner that is not a source; the next call fails because no
    // triangle is found. Neither may touch Current.
    EXPECT_FALSE(data.SelectSource(75.0f, 20.0f));
    EXPECT_FALSE(data.SelectSource(0.0f, 150.0f));  // in no triangle
    EXPECT_EQ(0, std::memcmp(before.data(), data.Current.data(), sizeof before));
}

TEST(DirectivityData, PlotGridEmptyPointsAndCentre) {
    TDatas data;
    FillMixed(data);
    ASSERT_TRUE(data.SelectSource(0.0f, 70.0f));
    PlotGrid grid;
    data.FillPlotGrid(grid, 27.0f);
    int empty = 0;
    for (int i = 0; i < 65; ++i) {
        for (int j = 0; j < 65; ++j) {
            // Exact equality holds because the grid uses this same float expression; i = 32 gives
            // exactly 0, so the grid has a true centre point.
            EXPECT_EQ(grid[i][j].X, 2.0f * i / 64.0f - 1.0f);
            EXPECT_EQ(grid[i][j].Y, 2.0f * j / 64.0f - 1.0f);
            if (grid[i][j].Value == 0.0f) ++empty;
        }
    }
    // Of the 65 * 65 = 4225 points, 2893 have a value.
    EXPECT_EQ(empty, 1332);
    // Values are relative to the one at the zenith, and the centre is the zenith itself, so it is
    // exactly 1.
    EXPECT_EQ(grid[32][32].Value, 1.0f);
    // Outside every triangle there is no value.
    EXPECT_EQ(data.ValueAt(0.0f, 120.0f), 0.0f);
}

TEST(DirectivityData, UnusableZenithValueGivesAnEmptyPlot) {
    // The plot divides by the zenith value, so zero, NaN and infinity each have to be caught
    // before they spread over the grid.
    for (const float zenithValue : {0.0f, NAN, INFINITY}) {
        TDatas data;
        data.Current.fill(2.0f);
        // The crossing on the Z axis is the zenith direction.
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            // All other crossings keep the usable value 2, so only the divisor can be what empties
            // the plot.
            if (data.Sphere->Crossings[v].X == 0.0f && data.Sphere->Crossings[v].Y == 0.0f)
                data.Current[v] = zenithValue;
        }
        PlotGrid grid;
        // A leftover from an earlier plot: an empty plot has to be written as zeros, not merely
        // left alone.
        grid[3][3].Value = 5.0f;
        data.FillPlotGrid(grid, 0.0f);
        for (const auto& row : grid)
            for (const auto& p : row) ASSERT_EQ(p.Value, 0.0f) << zenithValue;
    }
}

}  // namespace
