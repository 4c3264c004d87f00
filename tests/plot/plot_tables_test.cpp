// The Plot Editor's tables read back from their CSV text: the measurement
// equals the example file's values calibrated, the grid the plot's lookups.
#include "plot/plot_tables.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "plot/plot_geometry.h"
#include "tests/support/csv_read.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

// The data lines of an example file as cells, decimal commas made points.
std::vector<std::vector<std::string>> ExampleFileLines(const std::string& name) {
    std::ifstream file(std::string(PLOT_EXAMPLES_DIR) + "/" + name);
    // A function that returns a value cannot use ASSERT_, so a missing file records a failure and
    // gives an empty list; the caller's ASSERT_GE on the line count then stops the test before a
    // cell is indexed.
    EXPECT_TRUE(file.good()) << name;
    std::vector<std::vector<std::string>> lines;
    std::string line;
    for (int n = 0; std::getline(file, line); ++n) {
        // n counts blank lines too, because the increment also runs on continue: the first four
        // lines are skipped whatever they hold.
        if (n < 4 || line.empty()) continue;
        if (line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::istringstream fields(line);
        std::string cell;
        while (std::getline(fields, cell, ';')) {
            for (char& c : cell) c = c == ',' ? '.' : c;
            cells.push_back(cell);
        }
        lines.push_back(cells);
    }
    return lines;
}

TEST(PlotTables, MeasurementIsTheExampleFileCalibrated) {
    PlotEditorSettings settings;  // the second example, 30 positions x 24 sweeps
    TMDatas data;
    LoadPlotMeasurement(data, settings);
    const auto csv = testing::ParseCsv(CsvText(MakePlotTables(settings, data).Measurement));
    EXPECT_EQ(csv.Note("example"), "2");
    EXPECT_EQ(csv.Note("date"), "2004-03-31");
    const auto lines = ExampleFileLines("clear_sky_sza50.txt");
    constexpr int kColumns = 30, kRows = 24;
    ASSERT_EQ(csv.Rows.size(), static_cast<size_t>(kColumns * kRows));
    ASSERT_GE(lines.size(), csv.Rows.size());
    const float offset[] = {-4.67f, -0.66f, 0.49f, 0.0f};
    const float scale[] = {986.0f, 235.0f, 61.0f, 5000.0f};
    for (int sweep = 0; sweep < kRows; ++sweep) {
        for (int position = 0; position < kColumns; ++position) {
            const auto& row = csv.Rows[sweep * kColumns + position];
            EXPECT_EQ(row[0], sweep);
            EXPECT_EQ(row[1], position);
            // Odd sweeps were scanned backwards.
            const int scanned = sweep % 2 == 0 ? position : kColumns - 1 - position;
            const auto& cells = lines[sweep * kColumns + scanned];
            EXPECT_EQ(std::stoi(cells[1]), position);  // the file counts positions down there
            int h = 0, m = 0, s = 0;
            std::sscanf(cells[0].c_str(), "%d:%d:%d", &h, &m, &s);
            EXPECT_NEAR(row[2], h * 3600 + m * 60 + s, 1e-6);
            EXPECT_NEAR(row[3], 360.0 * sweep / (kRows - 1), 1e-9);
            for (int channel = 0; channel < 4; ++channel) {
                float raw = 0.0f;
                const std::string& cell = cells[2 + channel];
                std::from_chars(cell.data(), cell.data() + cell.size(), raw);
                const float calibrated = (raw * scale[channel] + offset[channel]) / 1000.0f;
                EXPECT_FLOAT_EQ(static_cast<float>(row[5 + channel]), calibrated)
                    << sweep << " " << position << " " << channel;
                // The saturated column: the reading at the top of the range.
                EXPECT_EQ(row[9 + channel], raw >= 1.0f ? 1.0 : 0.0)
                    << sweep << " " << position << " " << channel;
            }
        }
    }
    EXPECT_EQ(csv.Columns[11], "saturated_650nm");
    int saturatedRed = 0;
    for (const auto& row : csv.Rows) saturatedRed += row[11] == 1.0;
    EXPECT_EQ(saturatedRed, 307);  // the red channel of the clear sky stops at 1 near the sun
    // The plots' zenith: the middle of the span read at 18/41, the horizon at 36/41.
    EXPECT_NEAR(PositionZenithDeg(0, kColumns), -90.0, 1e-9);
    EXPECT_NEAR(PositionZenithDeg(29, kColumns), 90.0 * (2.0 * 41.0 / 36.0 - 1.0), 1e-9);
}

TEST(PlotTables, GridIsThePlottedChannelsLookups) {
    for (const int type : {0, 1}) {
        PlotEditorSettings settings;
        settings.PlotType = type;
        settings.Channel = 2;
        settings.Measurement = 1;
        TMDatas data;
        LoadPlotMeasurement(data, settings);
        const auto csv = testing::ParseCsv(CsvText(MakePlotTables(settings, data).Grid));
        EXPECT_EQ(csv.Columns[4], "radiance_650nm_W_m-2_sr-1_nm-1");
        EXPECT_EQ(csv.Columns[5], "saturated");
        // A reading of 1 calibrates to the channel's top; a node that blends
        // only readings below 1 lies below it, one at the top is marked.
        const float top = (1.0f * 61.0f + 0.49f) / 1000.0f;
        int saturated = 0, unsaturated = 0;
        if (type == 0) EXPECT_EQ(csv.Rows.size(), 38u * 38u);
        if (type == 1) EXPECT_LT(csv.Rows.size(), 38u * 38u);
        for (const auto& row : csv.Rows) {
            const auto x = static_cast<float>(row[0]), y = static_cast<float>(row[1]);
            const float value = type == 0 ? data.ValueAt(2, 1, (y + 1.0f) / 2.0f, (x + 1.0f) / 2.0f)
                                          : data.SphericalValueAt(2, 1, (y + 1.0f) / 2.0f, x);
            EXPECT_EQ(static_cast<float>(row[4]), value);
            if (row[5] == 1.0) {
                ++saturated;
            } else {
                ++unsaturated;
                EXPECT_EQ(row[5], 0.0);
                EXPECT_LT(static_cast<float>(row[4]), top);
            }
            if (static_cast<float>(row[4]) >= top) EXPECT_EQ(row[5], 1.0);
        }
        EXPECT_GT(saturated, 100) << type;
        EXPECT_GT(unsaturated, 100) << type;
    }
}

TEST(PlotTables, AFileThatIsNoMeasurementIsRefused) {
    const test_support::ScratchFolder scratch("plot_tables_test");
    const std::string path = (scratch.Path() / "not_a_measurement.txt").string();
    std::ofstream(path) << "hello\n";
    PlotEditorSettings settings;
    settings.File = path;
    TMDatas data;
    try {
        LoadPlotMeasurement(data, settings);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Invalid Data: " + path);
    }
}

}  // namespace
}  // namespace didactics
