/*
 * Builds the whole CSV text in memory, notes first, then the header, then the rows, and only then
 * hands its bytes to the safe writers. Text and numbers take separate paths: names are quoted or
 * flattened to one line, numbers go through CsvNumber. The byte spans given to the writers point
 * into local strings, which must outlive the call.
 */
#include "common/csv_table.h"

#include <charconv>
#include <cmath>
#include <cstddef>

#include "common/safe_file.h"

namespace didactics {

namespace {

std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

}  // namespace

std::string CsvNumber(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    // Most of the models work in single precision: their values are written
    // as the shortest text that reads back as the same float, not as the
    // float's long exact expansion.
    const auto single = static_cast<float>(value);
    // A float 0.1f held as a double passes and is written "0.1"; the double 0.1 changes when
    // narrowed and goes to ShortestText.
    if (static_cast<double>(single) == value) {
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, single);
        return std::string(buffer, result.ptr);
    }
    return ShortestText(value);
}

std::string CsvCell(std::string_view text) {
    if (text.find_first_of(",\"\n\r") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string CsvText(const CsvTable& table) {
    std::string text;
    for (const auto& [name, value] : table.Notes) {
        text += "# " + OneLine(name) + " = " + OneLine(value) + "\n";
    }
    for (size_t i = 0; i < table.Columns.size(); ++i) {
        if (i > 0) text += ',';
        text += CsvCell(table.Columns[i]);
    }
    text += '\n';
    for (const std::vector<double>& row : table.Rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += ',';
            text += CsvNumber(row[i]);
        }
        text += '\n';
    }
    return text;
}

void WriteCsvFile(const std::string& path, const CsvTable& table) {
    const std::string text = CsvText(table);
    WriteFileSafely(path, std::as_bytes(std::span(text.data(), text.size())));
}

void WriteCsvFiles(const std::vector<CsvFile>& files) {
    std::vector<std::string> texts;
    // Each entry in writes points into a string in texts, so texts must not reallocate while it
    // grows; without this reserve, short strings stored inside their objects would move and leave
    // earlier spans dangling.
    texts.reserve(files.size());
    std::vector<FileToWrite> writes;
    for (const CsvFile& file : files) {
        texts.push_back(CsvText(*file.Table));
        writes.push_back(
            {file.Path, std::as_bytes(std::span(texts.back().data(), texts.back().size()))});
    }
    WriteFilesSafely(writes);
}

}  // namespace didactics
