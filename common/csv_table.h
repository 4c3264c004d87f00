// A table of numbers as the program exports it: CSV in UTF-8, comma
// separated, a point as the decimal separator whatever the locale.
//
// A file starts with the settings that produced it, one "# name = value" line
// each (numpy, pandas and gnuplot skip such lines as comments; a spreadsheet
// shows them as text rows), then any further notes of the same form (results
// that hold for the whole table), then one line of column names with their
// units, then the rows.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/settings_fields.h"

namespace didactics {

struct CsvTable {
    // "name = value" pairs written as "# name = value" lines before the header.
    std::vector<std::pair<std::string, std::string>> Notes;
    std::vector<std::string> Columns;  // each with its unit, e.g. "azimuth_deg"
    std::vector<std::vector<double>> Rows;
};

// Every field of a tool's table as a note, in the table's order.
template <class Settings>
void AddSettingsNotes(CsvTable& table, std::span<const Field<Settings>> fields,
                      const Settings& settings) {
    for (const Field<Settings>& field : fields) {
        table.Notes.emplace_back(std::string(field.Name), FieldText(field.Get(settings)));
    }
}

// The file's text. Numbers are written as the shortest text that reads back as
// the same double, or as the same float for a value that is a float (the
// models' own precision, so 0.1f shows as 0.1); a cell that is not finite is written as "nan",
// "inf" or
// "-inf", which numpy and pandas read. A note's text has its line breaks
// replaced by spaces, so every note stays one line.
std::string CsvText(const CsvTable& table);

// Writes the text through the safe writer: a failed write leaves an old file
// as it was. Raises Error naming the file.
void WriteCsvFile(const std::string& path, const CsvTable& table);

// Several tables of one export, each to its file, as one save: no file is
// replaced before all are written (WriteFilesSafely), so the tables on disk
// always come from the same export.
struct CsvFile {
    std::string Path;
    const CsvTable* Table;
};
void WriteCsvFiles(const std::vector<CsvFile>& files);

// A number as a cell or a note shows it (see CsvText).
std::string CsvNumber(double value);

// A column name is quoted when it holds a comma or a quote.
std::string CsvCell(std::string_view text);

}  // namespace didactics
