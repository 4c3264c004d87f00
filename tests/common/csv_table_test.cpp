// The exported table's text: notes, header, rows with a point whatever the
// locale, floats written short, and the file through the safe writer.
#include "common/csv_table.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <filesystem>

#include "tests/support/csv_read.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

TEST(CsvTable, NotesHeaderAndRowsReadBack) {
    CsvTable table;
    table.Notes = {{"a", "1.5"}, {"file", "two\nlines"}};
    table.Columns = {"azimuth_deg", "height, raw"};
    table.Rows = {{0.25, 0.1}, {1e-7, static_cast<double>(0.1f)}, {NAN, -INFINITY}};
    const std::string text = CsvText(table);
    EXPECT_EQ(text,
              "# a = 1.5\n# file = two lines\nazimuth_deg,\"height, raw\"\n0.25,0.1\n1e-07,0.1\n"
              "nan,-inf\n");
    const auto csv = testing::ParseCsv("# a = 1.5\nx_m,y_m\n0.1,2\n");
    EXPECT_EQ(csv.Note("a"), "1.5");
    ASSERT_EQ(csv.Rows.size(), 1u);
    EXPECT_EQ(csv.Rows[0][0], 0.1);
}

TEST(CsvTable, PointDecimalsUnderACommaLocale) {
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) GTEST_SKIP() << "no pl_PL.UTF-8 locale";
    CsvTable table;
    table.Columns = {"x"};
    table.Rows = {{2.5}, {static_cast<double>(0.3f)}};
    const std::string text = CsvText(table);
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "x\n2.5\n0.3\n");
}

TEST(CsvTable, WrittenThroughTheSafeWriter) {
    const test_support::ScratchFolder scratch("csv_table_test");
    const auto folder = scratch.Path();
    const std::string path = (folder / "t.csv").string();
    CsvTable table;
    table.Columns = {"x"};
    table.Rows = {{1.0}};
    WriteCsvFile(path, table);
    EXPECT_EQ(testing::ReadCsvFile(path).Rows.at(0).at(0), 1.0);
    // A folder in the file's place is refused and left alone.
    const std::string busy = (folder / "dir.csv").string();
    std::filesystem::create_directories(busy);
    EXPECT_THROW(WriteCsvFile(busy, table), Error);
    EXPECT_TRUE(std::filesystem::is_directory(busy));
}

}  // namespace
}  // namespace didactics
