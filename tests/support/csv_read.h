// Reads an exported CSV file back the way a person's script would: "#" lines
// as "name = value" notes, one header line, then rows of numbers parsed with
// std::from_chars (a point, whatever the locale). Any cell that is not a
// number fails the test that reads it.
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace didactics::testing {

// Turns CSV text into notes, column names and rows of doubles that a test looks up by name.
// ReadCsvFile loads the file's text and hands it to ParseCsv, which cuts lines with SplitCommas
// and converts data cells with CellNumber. Failures are recorded in the running gtest test without
// stopping the parse, so the caller still gets a ReadCsv, perhaps an incomplete one.
struct ReadCsv {
    std::vector<std::pair<std::string, std::string>> Notes;
    std::vector<std::string> Columns;
    std::vector<std::vector<double>> Rows;

    std::string Note(const std::string& name) const {
        for (const auto& [key, value] : Notes) {
            if (key == name) return value;
        }
        ADD_FAILURE() << "no note " << name;
        return {};
    }
    // An unknown name fails the test but still returns 0, so the caller goes on with the first
    // column.
    int Column(const std::string& name) const {
        for (size_t i = 0; i < Columns.size(); ++i) {
            if (Columns[i] == name) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
};

// Quotes have no special meaning. Empty cells are kept: "1,,2" gives three cells, and an empty
// line gives one empty cell.
inline std::vector<std::string> SplitCommas(const std::string& line) {
    std::vector<std::string> cells;
    std::string cell;
    for (const char c : line) {
        if (c == ',') {
            cells.push_back(cell);
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells.push_back(cell);
    return cells;
}

inline double CellNumber(const std::string& cell) {
    if (cell == "nan") return std::nan("");
    if (cell == "inf") return INFINITY;
    if (cell == "-inf") return -INFINITY;
    double value = 0.0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The whole cell must be used up: "1.5x" parses as 1.5 but stops before the x, so it fails.
    EXPECT_TRUE(result.ec == std::errc() && result.ptr == cell.data() + cell.size())
        << "not a number: '" << cell << "'";
    return value;
}

inline ReadCsv ParseCsv(const std::string& text) {
    ReadCsv csv;
    std::istringstream lines(text);
    std::string line;
    bool header = false;
    while (std::getline(lines, line)) {
        if (!header && line.starts_with("# ")) {
            const size_t equals = line.find(" = ");
            EXPECT_NE(equals, std::string::npos) << line;
            if (equals == std::string::npos) continue;
            // For "# step = 0.2" equals is 6, so the name is the 4 characters from 2 and the value
            // starts at 9.
            csv.Notes.emplace_back(line.substr(2, equals - 2), line.substr(equals + 3));
        } else if (!header) {
            csv.Columns = SplitCommas(line);
            header = true;
        } else {
            std::vector<double> row;
            for (const std::string& cell : SplitCommas(line)) row.push_back(CellNumber(cell));
            EXPECT_EQ(row.size(), csv.Columns.size()) << line;
            csv.Rows.push_back(std::move(row));
        }
    }
    EXPECT_TRUE(header) << "no header line";
    return csv;
}

inline ReadCsv ReadCsvFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file.good()) << "cannot read " << path;
    std::ostringstream text;
    text << file.rdbuf();
    return ParseCsv(text.str());
}

}  // namespace didactics::testing
