// The Geometric Directivity tables read back from their CSV text and compared
// with the rough surface model measured cut by cut.
#include "geom/geom_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "geom/directivity_state.h"
#include "tests/support/csv_read.h"

namespace didactics {
namespace {

using testing::ParseCsv;

// The model measured at one azimuth, as the window's frame does it.
RoughSurface MeasuredAt(const GeometricSettings& settings, float azimuthDegrees) {
    RoughSurface surface;
    surface.ParamA = settings.A;
    surface.ParamB = settings.B;
    surface.ParamC = settings.C;
    surface.InitRoughnessTable();
    const CutDirection cut = CutDirectionOf(azimuthDegrees);
    surface.CutCos = cut.Cos;
    surface.CutSin = cut.Sin;
    surface.UpdateProfile();
    return surface;
}

TEST(GeometricTables, RidgedSurfaceHasATwoFoldRingLowestAlongTheRidges) {
    GeometricSettings settings;
    settings.A = 1.0f;
    settings.B = 0.0f;
    settings.C = 0.0f;
    const auto csv = ParseCsv(CsvText(MakeGeometricTables(settings).Ring));
    EXPECT_EQ(csv.Note("a"), "1");
    EXPECT_EQ(csv.Note("c"), "0");
    ASSERT_EQ(csv.Rows.size(), 1440u);
    const int azimuth = csv.Column("cut_azimuth_deg");
    const int square = csv.Column("mean_square_f_units");
    const int mean = csv.Column("mean_value_d_R_units");
    size_t lowest = 0, highest = 0;
    for (size_t k = 0; k < 1440; ++k) {
        const auto& row = csv.Rows[k];
        EXPECT_EQ(row[azimuth], k * 0.25);
        // Half a turn later the cut is the same line.
        EXPECT_EQ(row[square], csv.Rows[(k + 720) % 1440][square]);
        if (row[square] < csv.Rows[lowest][square]) lowest = k;
        if (row[square] > csv.Rows[highest][square]) highest = k;
    }
    // The ridges run along y: the cut at 0 (and 180) degrees follows them and
    // sees a flat profile; every cut across them sees ups and downs.
    EXPECT_EQ(csv.Rows[lowest][azimuth], 0.0);
    EXPECT_NEAR(csv.Rows[lowest][square], 0.0, 1e-6);
    EXPECT_GT(csv.Rows[360][square], 0.1);  // 90 degrees
    EXPECT_GT(csv.Rows[highest][square], 0.5);
    // Every row is the model's own measurement at that azimuth.
    for (const size_t k : {0u, 1u, 90u, 360u, 500u, 719u, 1000u, 1439u}) {
        const RoughSurface model = MeasuredAt(settings, static_cast<float>(k % 720) * 0.25f);
        EXPECT_EQ(static_cast<float>(csv.Rows[k][square]), model.Roughness) << k;
        EXPECT_EQ(static_cast<float>(csv.Rows[k][mean]), model.ProfileMean) << k;
    }
    // D_R from the ring's extremes: nearly 1 for unbroken ridges.
    const double factor = testing::CellNumber(csv.Note("directivity_factor_D_R"));
    const double low = csv.Rows[lowest][square], high = csv.Rows[highest][square];
    EXPECT_NEAR(factor, (high - low) / (high + low), 1e-6);
    EXPECT_GT(factor, 0.99);
}

TEST(GeometricTables, ProfileIsTheCutAtTheSettingsAzimuth) {
    GeometricSettings settings;
    settings.C = 0.5f;
    settings.CutAzimuthDegrees = 33.5f;
    const auto csv = ParseCsv(CsvText(MakeGeometricTables(settings).Profile));
    EXPECT_EQ(csv.Note("azimuth"), "33.5");
    const RoughSurface model = MeasuredAt(settings, 33.5f);
    ASSERT_EQ(csv.Rows.size(), 257u);
    EXPECT_EQ(csv.Rows.front()[0], -5.0);
    EXPECT_EQ(csv.Rows[128][0], 0.0);
    EXPECT_EQ(csv.Rows.back()[0], 5.0);
    for (size_t i = 0; i < 257; ++i) {
        EXPECT_EQ(static_cast<float>(csv.Rows[i][1]), model.Profile[i]) << i;
        EXPECT_EQ(static_cast<float>(csv.Rows[i][2]), model.ProfileMean);
    }
    EXPECT_EQ(static_cast<float>(testing::CellNumber(csv.Note("mean_square_f"))), model.Roughness);
}

TEST(GeometricTables, DirectivityFactorOfARecordedRing) {
    std::array<float, RoughSurface::kHistorySlots> history{};
    EXPECT_EQ(DirectivityFactor(history), 0.0f);  // nothing measured
    history[3] = 0.2f;
    history[723] = 0.2f;
    EXPECT_EQ(DirectivityFactor(history), 0.0f);  // one direction: no spread
    history[400] = 0.6f;
    // Slots not measured yet do not count as smooth directions.
    EXPECT_FLOAT_EQ(DirectivityFactor(history), 0.5f);
}

}  // namespace
}  // namespace didactics
