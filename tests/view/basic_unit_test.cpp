#include "view/basic_unit.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/random.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

// A unit of n x n blobs generated with the given shape parameters.
TJedPod ShapedUnit(float a, float b, float c, int n = 10) {
    // The shape values must be set before Generate, which reads them; the grid made by the
    // constructor is replaced.
    TJedPod unit(1);
    unit.ShapeA = a;
    unit.ShapeB = b;
    unit.ShapeC = c;
    unit.Generate(n);
    return unit;
}

// Comparing bytes is stricter than comparing floats: 0.0 and -0.0 count as different. The sizes
// are compared first, so memcmp stays within both arrays.
bool SameBits(const std::vector<TBlob>& a, const std::vector<TBlob>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(TBlob)) == 0;
}

// The hump at a grid point, written from the shape rule.
double Hump(const TJedPod& unit, double x, double y) {
    // At the centre both cosines are 1 and the hump is ShapeA. At x = -1 or 1 it falls to zero,
    // and at y = -1 or 1 the factor is 1 - ShapeB.
    return unit.ShapeA * std::cos(std::numbers::pi * x / 2) *
           (1 - (1 - std::fabs(std::cos(std::numbers::pi * y / 2))) * unit.ShapeB);
}

TEST(BasicUnit, FirstElementIsFixedForAnyHumpAndModestRoughness) {
    const float shapes[][3] = {
        {0.6f, 1.0f, 0.5833333f}, {5.0f, 0.0f, 7.0f}, {0.0f, 0.3f, 0.0f}, {-2.0f, 1.0f, 0.07f}};
    // The first element lies at x = -1, where the hump vanishes for any ShapeA and ShapeB. That
    // leaves Z = 0 - 0.5 and a radius of 2 * 0.2 = 0.4, provided the first random draw is
    // practically zero.
    for (const auto& s : shapes) {
        const TJedPod unit = ShapedUnit(s[0], s[1], s[2]);
        const TBlob& e = unit.Grid[0];
        EXPECT_EQ(e.X, -1.0f);
        EXPECT_EQ(e.Y, -1.0f);
        EXPECT_EQ(e.Z, -0.5f);
        EXPECT_EQ(e.Radius, 0.4f);
    }
}

TEST(BasicUnit, CentreElementForTypedTenths) {
    TJedPod unit = ShapedUnit(0.1f, 0.1f, 0.07f);
    ASSERT_EQ(unit.Grid.size(), 100u);
    EXPECT_EQ(unit.N, 10);
    EXPECT_EQ(unit.Step, 0.2f);
    // Index 55 is 5 * 10 + 5. The single nearest to 0.2 is slightly too large, so five steps from
    // -1 end about 1.49e-8, or 2 to the power -26, above zero.
    const TBlob& e = unit.Grid[55];
    // Row 5, column 5: 5 * single(0.2) - 1 in double precision.
    EXPECT_EQ(e.X, std::ldexp(1.0f, -26));
    EXPECT_EQ(e.Y, std::ldexp(1.0f, -26));
    // The hump here is 0.1 and the roughness about 0.045084. Z is 0.1 + 0.045084 - 0.5, and the
    // radius is (2 + 0.1 / 2 - 0.045084) * 0.2.
    EXPECT_NEAR(e.Z, -0.354916, 1e-6);
    EXPECT_NEAR(e.Radius, 0.400983, 1e-6);
}

TEST(BasicUnit, WithoutRoughnessHeightAndSizeFollowTheHump) {
    TJedPod unit = ShapedUnit(0.6f, 0.4f, 0.0f);
    for (const TBlob& e : unit.Grid) {
        // The hump is rounded to single before use. At the centre it is 0.6, giving Z = 0.1 and a
        // radius of (0.3 + 2) * 0.2 = 0.46.
        const double h = static_cast<float>(Hump(unit, e.X, e.Y));
        EXPECT_FLOAT_EQ(e.Z, static_cast<float>(h - 0.5));
        EXPECT_NEAR(e.Radius, (h / 2 + 2) * unit.Step, 1e-6);
    }
}

TEST(BasicUnit, FlatHumpLeavesOnlyTheRoughnessDraws) {
    TJedPod unit = ShapedUnit(0.0f, 1.0f, 0.7f);
    PseudoRandom draws;  // the same sequence from seed 0
    for (const TBlob& e : unit.Grid) {
        // One draw belongs to each element, in grid order; an extra or missing draw in Generate
        // would shift the later ones. A roughness of 0.35 gives Z = -0.15 and a radius of 1.65 *
        // 0.2 = 0.33.
        const double r = static_cast<float>(draws.Uniform() * unit.ShapeC);
        EXPECT_FLOAT_EQ(e.Z, static_cast<float>(r - 0.5));
        EXPECT_FLOAT_EQ(e.Radius, static_cast<float>((20 - 10 * r) / 10 * unit.Step));
    }
}

TEST(BasicUnit, RidgeAlongYWhenBIsZero) {
    // ShapeB = 0 takes y out of the hump and ShapeC = 0 removes the roughness, so the rows must be
    // exactly equal. Column 5 is near X = 0 with a hump of 0.6; column 1 is at X = -0.8 with about
    // 0.185.
    TJedPod unit = ShapedUnit(0.6f, 0.0f, 0.0f);
    for (int i = 1; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            EXPECT_EQ(unit.Grid[i * 10 + j].Z, unit.Grid[j].Z) << "row " << i << " column " << j;
        }
    }
    // The ridge is highest at X = 0.
    EXPECT_GT(unit.Grid[5].Z, unit.Grid[1].Z);
}

TEST(BasicUnit, DomeWhenBIsOne) {
    TJedPod unit = ShapedUnit(0.6f, 1.0f, 0.0f);
    for (const TBlob& e : unit.Grid) {
        // With ShapeB = 1 the y factor 1 - (1 - |cos|) * 1 reduces to |cos|.
        const double dome = 0.6 * std::cos(std::numbers::pi * e.X / 2) *
                            std::fabs(std::cos(std::numbers::pi * e.Y / 2));
        EXPECT_NEAR(e.Z + 0.5, dome, 1e-6);
    }
}

TEST(BasicUnit, GenerateIsRepeatableWhateverWasDrawnBefore) {
    TJedPod unit = ShapedUnit(0.3f, 0.5f, 0.4f);
    const std::vector<TBlob> first = unit.Grid;
    // Reseeding and drawing leave the shared generator in another state, which Generate must not
    // let through to the grid.
    SharedRandom().SetSeed(12345);
    SharedRandom().Uniform();
    unit.Generate(10);
    EXPECT_TRUE(SameBits(first, unit.Grid));
}

TEST(BasicUnit, WindowJitterCopiesTheGrid) {
    TJedPod unit(10);
    EXPECT_TRUE(unit.Placed.empty());
    unit.Jitter(1, 1, 1, 1, 0, 0, 0, 0);
    EXPECT_TRUE(SameBits(unit.Grid, unit.Placed));
}

TEST(BasicUnit, JitterOffsetsAreWholeFractionsOfTheStep) {
    TJedPod unit(10);
    unit.Jitter(4, 4, 4, 4, 1, 2, 1, 1);
    ASSERT_EQ(unit.Placed.size(), unit.Grid.size());
    bool moved = false;
    for (size_t k = 0; k < unit.Grid.size(); ++k) {
        // With a step of 0.2 a quarter is 0.05, so x may move by 0, 0.05, 0.1 or 0.15, while y
        // moves in multiples of 0.1. The tolerance allows for single rounding in the subtraction.
        const double quarter = unit.Step / 4.0;
        const double dx = (unit.Placed[k].X - unit.Grid[k].X) / quarter;
        const double dy = (unit.Placed[k].Y - unit.Grid[k].Y) / (2 * quarter);
        EXPECT_NEAR(dx, std::round(dx), 1e-4);
        EXPECT_NEAR(dy, std::round(dy), 1e-4);
        EXPECT_GE(std::round(dx), 0);
        EXPECT_LE(std::round(dx), 3);
        // Offsets of zero would pass the checks above, so at least one blob has to move in x.
        moved = moved || dx > 0.5;
    }
    EXPECT_TRUE(moved);
}

class CompositeTest : public ::testing::Test {
protected:
    // The composite keeps a pointer to the unit, so unit is declared first and destroyed last.
    // Jitter must come before Assemble, which takes its blobs from Placed.
    CompositeTest() : unit(ShapedUnit(0.1f, 0.1f, 0.07f)), composite(10) {
        composite.BasicUnit = &unit;
        unit.Jitter(1, 1, 1, 1, 0, 0, 0, 0);
        composite.Assemble(5);
    }
    TJedPod unit;
    TMetaJed composite;
};

TEST_F(CompositeTest, TilesFiveByFive) {
    EXPECT_EQ(composite.Blobs.size(), 2500u);
    EXPECT_EQ(composite.N, 2500);
    const TBlob& b = composite.Blobs[0];
    // Five tiles across a width of 2 are 0.4 wide, so the scale is 0.2. The first blob has X =
    // (0.2 - 1 - 0.2) * 0.6 = -0.6, Z = 0.2 * -0.5 * 0.6 and radius 0.2 * 0.4 * 0.6.
    EXPECT_FLOAT_EQ(b.X, -0.6f);
    EXPECT_FLOAT_EQ(b.Y, -0.6f);
    EXPECT_FLOAT_EQ(b.Z, -0.06f);
    EXPECT_FLOAT_EQ(b.Radius, 0.048f);
    // Unit row 1, column 3 scales the basic unit by d/2 * 0.6 around its centre.
    const TBlob& p = unit.Placed[37];
    // This is blob 837. Within the basic unit, 37 is row 3, column 7, at about (0.4, -0.4), so X
    // becomes (0.4 + 0.08) * 0.6 = 0.288 and Y becomes -0.288.
    const TBlob& t = composite.Blobs[(1 * 5 + 3) * 100 + 37];
    EXPECT_FLOAT_EQ(t.X, static_cast<float>((0.2 - 1 + 3 * 0.4 + 0.2 * p.X) * 0.6));
    EXPECT_FLOAT_EQ(t.Y, static_cast<float>((0.2 - 1 + 1 * 0.4 + 0.2 * p.Y) * 0.6));
    EXPECT_FLOAT_EQ(t.Z, static_cast<float>(0.2 * p.Z * 0.6));
    EXPECT_FLOAT_EQ(t.Radius, static_cast<float>(0.2 * p.Radius * 0.6));
}

TEST_F(CompositeTest, NorthArrowUnitIsAFlatRelief) {
    for (int k = 0; k < 100; ++k) {
        // Tile row 4, column 2 starts at (4 * 5 + 2) * 100 = 2200. Its heights come from
        // NorthArrow instead of the unit's Z, and its radius is the same throughout.
        const TBlob& b = composite.Blobs[2200 + k];
        EXPECT_FLOAT_EQ(b.Radius, 0.036f);
        EXPECT_THAT(b.Z, ::testing::AnyOf(::testing::FloatEq(-0.05f),
                                          ::testing::FloatEq(-0.05f + 0.5f / 30),
                                          ::testing::FloatEq(-0.05f + 1.0f / 30)));
        EXPECT_FLOAT_EQ(b.Z, static_cast<float>(NorthArrow[k] / 30.0 - 0.05));
        // It keeps the basic unit's place in its tile (row 4, column 2).
        EXPECT_FLOAT_EQ(b.X,
                        static_cast<float>((0.2 - 1 + 2 * 0.4 + 0.2 * unit.Placed[k].X) * 0.6));
    }
    // The head (wide rows) lies north of the tail.
    EXPECT_GT(composite.Blobs[2200 + 62].Y, composite.Blobs[2200 + 14].Y);
    // Both entries are in column 2: raised in row 6, flat in row 1. An arrow stored upside down
    // would fail here.
    EXPECT_EQ(NorthArrow[62], 1.0f);
    EXPECT_EQ(NorthArrow[12], 0.0f);
}

// A file in a folder of the test's own, removed afterwards.
class UnitFileTest : public CompositeTest {
protected:
    test_support::ScratchFolder scratch{"unit_file_test"};
    std::string folderOfTest = scratch.Path().string() + "/";
    std::string path = folderOfTest + "unit_file_test.j_p";

    // A file that cannot be opened gives an empty vector, which the callers' size or content
    // checks then report.
    std::vector<unsigned char> ReadAll() const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(UnitFileTest, WritesHeaderAndPlacedRecords) {
    composite.SaveToFile(path);
    const std::vector<unsigned char> bytes = ReadAll();
    // 16 header bytes and 100 records of 16 bytes make 1616.
    ASSERT_EQ(bytes.size(), 1616u);
    const unsigned char header[16] = {0x00, 0x00, 0x20, 0x41, 0,    0,    0,    0,
                                      0,    0,    0,    0,    0xCD, 0xCC, 0x4C, 0x3E};
    EXPECT_EQ(std::memcmp(bytes.data(), header, 16), 0);
    // Read back: the records are the basic unit, not the composite.
    std::vector<TBlob> records(100);
    std::memcpy(records.data(), bytes.data() + 16, 1600);
    EXPECT_TRUE(SameBits(records, unit.Placed));
}

TEST_F(UnitFileTest, SameShapeGivesTheSameFile) {
    composite.SaveToFile(path);
    const std::vector<unsigned char> first = ReadAll();
    // The whole chain is run again on objects already used once, so anything carried over from the
    // first run would change the bytes.
    unit.Generate(10);
    unit.Jitter(1, 1, 1, 1, 0, 0, 0, 0);
    composite.Assemble(5);
    composite.SaveToFile(path);
    EXPECT_EQ(ReadAll(), first);
}

TEST_F(UnitFileTest, BeforeAnyJitterWritesTheGeneratedUnit) {
    TJedPod fresh(10);
    TMetaJed owner(10);
    owner.BasicUnit = &fresh;
    // Neither Jitter nor Assemble has run, so Placed and the composite's tiles cannot be the
    // source; the records must come from Grid.
    owner.SaveToFile(path);
    const std::vector<unsigned char> bytes = ReadAll();
    ASSERT_EQ(bytes.size(), 1616u);
    std::vector<TBlob> records(100);
    std::memcpy(records.data(), bytes.data() + 16, 1600);
    EXPECT_TRUE(SameBits(records, fresh.Grid));
}

TEST_F(UnitFileTest, UnwritablePathRaisesAnErrorNamingTheFile) {
    const std::string bad = folderOfTest + "no_such_folder/unit.j_p";
    try {
        composite.SaveToFile(bad);
        FAIL() << "no error raised";
    } catch (const Error& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(bad));
    }
}

TEST_F(UnitFileTest, ReplacesAnExistingFileWhole) {
    {
        // The inner scope closes the stream, so the old content is on disk before the save starts.
        // If the file were overwritten without being shortened, its size would stay 5000.
        std::ofstream old(path, std::ios::binary);
        old << std::string(5000, 'x');  // longer than the new file
    }
    composite.SaveToFile(path);
    EXPECT_EQ(ReadAll().size(), 1616u);
}

TEST_F(UnitFileTest, TargetsThatAreNoRegularFileAreRefusedAndKept) {
    // A folder and a named pipe: refused with the name, without blocking, and
    // still there afterwards.
    const std::string folder = folderOfTest + "unit_file_test_folder";
    const std::string pipe = folderOfTest + "unit_file_test_pipe";
    ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const std::string& target : {folder, pipe}) {
        try {
            composite.SaveToFile(target);
            ADD_FAILURE() << "no error raised for " << target;
        } catch (const Error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(target));
        }
    }
    struct stat info {};
    EXPECT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(::stat(pipe.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    ::rmdir(folder.c_str());
    std::remove(pipe.c_str());
}

}  // namespace
}  // namespace didactics
