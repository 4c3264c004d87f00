// The standard roughness parameters of the Geometric Directivity surface:
// ridges give a strong lay along them, bumps alone none; the ring's and the
// profile's tables carry them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "geom/directivity_state.h"
#include "geom/geom_tables.h"
#include "geom/rough_surface.h"

namespace didactics {
namespace {

RoughSurface Surface(float a, float b, float c) {
    RoughSurface surface;
    surface.ParamA = a;
    surface.ParamB = b;
    surface.ParamC = c;
    surface.InitRoughnessTable();
    return surface;
}

// Ridges parallel to y: the cut along them (azimuth 0) is the lay; across
// them the profile is far rougher and steeper than along them.
TEST(StandardRoughness, RidgesHaveAStrongLayAlongThem) {
    RoughSurface ridged = Surface(1.5f, 0.0f, 0.0625f);
    const ArealTexture areal = ridged.ArealParameters();
    EXPECT_LT(areal.Str, 0.2);
    EXPECT_LE(std::fabs(std::remainder(areal.StdDegrees - 0.0, 180.0)), 3.0) << areal.StdDegrees;
    const auto cut = [&](float azimuth) {
        const CutDirection d = CutDirectionOf(azimuth);
        ridged.CutCos = d.Cos;
        ridged.CutSin = d.Sin;
        ridged.UpdateProfile();
        return ridged.ProfileParameters();
    };
    const ProfileTexture along = cut(0.0f), across = cut(90.0f);
    EXPECT_GT(across.Rq, 5 * along.Rq);
    EXPECT_GT(across.RDq, 3 * along.RDq);
    EXPECT_GT(areal.Sdq, along.RDq);
    std::printf(
        "ridged: Sq %.4f Sdq %.4f Str %.3f Std %.1f; along Rq %.4f RDq %.4f, across Rq %.4f RDq "
        "%.4f\n",
        areal.Sq, areal.Sdq, areal.Str, areal.StdDegrees, along.Rq, along.RDq, across.Rq,
        across.RDq);
}

TEST(StandardRoughness, BumpsAloneLookAlikeInEveryDirection) {
    const ArealTexture areal = Surface(0.0f, 0.0f, 1.0f).ArealParameters();
    EXPECT_GT(areal.Str, 0.7);
    std::printf("bumps: Sq %.4f Sdq %.4f Str %.3f Std %.1f\n", areal.Sq, areal.Sdq, areal.Str,
                areal.StdDegrees);
}

TEST(StandardRoughness, TablesCarryThem) {
    GeometricSettings settings;
    const GeometricTables tables = MakeGeometricTables(settings);
    for (const char* column : {"Ra_units", "Rq_units", "Rz_units", "RDq"}) {
        EXPECT_NE(std::find(tables.Ring.Columns.begin(), tables.Ring.Columns.end(), column),
                  tables.Ring.Columns.end())
            << column;
    }
    const auto has = [](const CsvTable& table, const std::string& name) {
        for (const auto& [key, value] : table.Notes) {
            if (key == name) return true;
        }
        return false;
    };
    for (const char* note : {"Sq", "Sdq", "Str", "Std_cut_azimuth_deg"}) {
        EXPECT_TRUE(has(tables.Ring, note)) << note;
    }
    for (const char* note : {"Ra", "Rq", "Rz", "RDq"}) EXPECT_TRUE(has(tables.Profile, note));
    // Each row's Rq is the profile's own: Rq >= Ra, Rz >= 2 Ra for any profile.
    for (const auto& row : tables.Ring.Rows) {
        ASSERT_GE(row[4], row[3]);
        ASSERT_GE(row[5], row[3]);
    }
}

}  // namespace
}  // namespace didactics
