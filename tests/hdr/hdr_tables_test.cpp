// The HDR Directivity tables read back from their CSV text and compared with
// the data set's own answers for the plotted illumination.
#include "hdr/hdr_tables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/csv_read.h"

namespace didactics {
namespace {

// Builds HDR tables from a prepared state, turns them into CSV text, parses that text and compares
// the rows with what PlotValueAt and DirectionOfPlotPoint give for the same points. Prepare first
// brings the settings and the state to one illumination over two made-up data sets, since
// MakeHdrTables takes both. The made-up values vary with viewing direction and source, and the
// scale tells the sets apart: at zenith 0, azimuth 0 and source 0 they are 1.5 and 2.0.
std::unique_ptr<TDatas> SyntheticData(float scale) {
    auto data = std::make_unique<TDatas>();
    for (int s = 0; s < TDatas::kSources; ++s) {
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            const auto& d = data->Sphere->Directions[v];
            data->Mixed[static_cast<size_t>(s) * TDatas::kCrossings + v] =
                (1.0f + scale * 0.5f * std::cos(d.Zenith) + 0.02f * s +
                 0.2f * std::sin(d.Azimuth + 0.1f * s));
        }
    }
    return data;
}

struct Plotted {
    HdrSettings Settings;
    HdrState State;
};

// The state after start-up moved to the settings' illumination.
void Prepare(Plotted& p, bool second, float azimuth, float zenith) {
    p.Settings.SecondSet = second;
    p.Settings.IllumAzimuthDegrees = azimuth;
    p.Settings.IllumZenithDegrees = zenith;
    p.State.ResetRelief();
    p.State.DataSet1 = SyntheticData(1.0f);
    p.State.DataSet2 = SyntheticData(2.0f);
    p.State.IllumZenith = 70.0f;
    p.State.IllumAzimuth = 0.0f;
    p.State.UpdatePlot(0.0f, 70.0f);
    // Switching comes before the move, so the final illumination is set with the tested data set
    // already active.
    if (second) p.State.SwitchSet();
    p.State.MoveIllumination(azimuth, zenith);
}

TEST(HdrTables, SectionIsThePlotAlongThePlaneOfIncidence) {
    for (const bool second : {false, true}) {
        Plotted p;
        Prepare(p, second, 30.0f, 44.0f);
        const HdrTables tables = MakeHdrTables(p.Settings, p.State);
        const auto csv = testing::ParseCsv(CsvText(tables.Section));
        EXPECT_EQ(csv.Note("azimuth"), "30");
        EXPECT_EQ(csv.Note("data_set"), second ? "2" : "1");
        const TDatas& data = *p.State.ActiveData();
        // The plotted azimuth need not equal the chosen one, so the expected values are looked up
        // at the former while the note holds the chosen 30.
        const float plotAzimuth = p.State.PlotAzimuth(30.0f);
        // Nodes 2..62 lie within 0.95 of the middle.
        ASSERT_EQ(csv.Rows.size(), 61u);
        for (size_t n = 0; n < csv.Rows.size(); ++n) {
            const auto& row = csv.Rows[n];
            // Row 0 is node 2 at x = -0.9375, row 30 the middle at 0 and row 60 node 62 at 0.9375.
            // These are multiples of 1/32, exact in a float, so plain equality works.
            const float x = 2.0f * static_cast<float>(n + 2) / 64.0f - 1.0f;
            EXPECT_EQ(static_cast<float>(row[0]), x);
            EXPECT_EQ(static_cast<float>(row[3]), data.PlotValueAt(plotAzimuth, x, 0.0f)) << n;
            EXPECT_EQ(std::fabs(row[1]), DirectionOfPlotPoint(x, 0.0f).ZenithDegrees);
            // The sign of the zenith tells the two halves apart; the middle, x = 0, counts with
            // the positive half and has azimuth 0.
            EXPECT_EQ(row[1] < 0.0, x < 0.0f);
            EXPECT_EQ(row[2], x < 0.0f ? 180.0 : 0.0);
        }
    }
}

TEST(HdrTables, GridHoldsEveryNodeWithAValue) {
    Plotted p;
    Prepare(p, false, 12.0f, 50.0f);
    const auto csv = testing::ParseCsv(CsvText(MakeHdrTables(p.Settings, p.State).Grid));
    EXPECT_EQ(csv.Note("plotted_illumination_zenith"), "50");
    const TDatas& data = *p.State.ActiveData();
    size_t inside = 0;
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j) {
            const float x = 2.0f * i / 64.0f - 1.0f, y = 2.0f * j / 64.0f - 1.0f;
            if (std::sqrt(x * x + y * y) < 0.95f) ++inside;
        }
    }
    ASSERT_EQ(csv.Rows.size(), inside);
    const int zenith = csv.Column("viewing_zenith_deg");
    const int value = csv.Column("relative_reflectance_factor_R");
    for (const auto& row : csv.Rows) {
        const auto x = static_cast<float>(row[0]), y = static_cast<float>(row[1]);
        EXPECT_EQ(static_cast<float>(row[value]), data.PlotValueAt(12.0f, x, y));
        EXPECT_EQ(row[zenith], DirectionOfPlotPoint(x, y).ZenithDegrees);
    }

    // As a photometer reads it: R x cos of the viewing zenith, named so in the
    // columns, every node the plot's R times the cosine of its zenith.
    p.State.PhotometerReading = true;
    p.State.UpdatePlot(p.State.IllumAzimuth, p.State.IllumZenith);
    const auto tables = MakeHdrTables(p.Settings, p.State);
    const auto photometer = testing::ParseCsv(CsvText(tables.Grid));
    const int reading = photometer.Column("relative_R_cos_viewing_zenith");
    ASSERT_EQ(photometer.Rows.size(), csv.Rows.size());
    for (size_t k = 0; k < csv.Rows.size(); ++k) {
        const double cosine = std::cos(csv.Rows[k][zenith] * std::acos(-1.0) / 180.0);
        EXPECT_NEAR(photometer.Rows[k][reading], csv.Rows[k][value] * cosine,
                    1e-5 * std::max(1.0, std::fabs(csv.Rows[k][value])))
            << k;
    }
    EXPECT_EQ(testing::ParseCsv(CsvText(tables.Section)).Columns.back(),
              "relative_R_cos_viewing_zenith");
    for (const auto& [name, text] : HdrCaptionNotes(p.Settings, p.State)) {
        if (name == "unit") EXPECT_EQ(text, "photometer reading R × cos θv (1 towards the zenith)");
    }
}

}  // namespace
}  // namespace didactics
