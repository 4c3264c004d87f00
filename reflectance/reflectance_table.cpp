#include "reflectance/reflectance_table.h"

#include <cmath>
#include <optional>

#include "common/decimal_scan.h"
#include "common/errors.h"
#include "common/text_file.h"

namespace didactics {

namespace {

bool IsSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',';
}

}  // namespace

ReflectanceTable ReflectanceTable::Parse(std::string_view text, const std::string& fileName) {
    const std::string name = Printable(fileName);
    ReflectanceTable table;
    // Line by line without a list of them: a large file of empty lines costs
    // nothing.
    size_t start = 0;
    for (size_t n = 0; start < text.size(); ++n) {
        size_t stop = text.find('\n', start);
        if (stop == std::string_view::npos) stop = text.size();
        std::string_view line = text.substr(start, stop - start);
        start = stop + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::string where = name + ", line " + std::to_string(n + 1) + ": ";
        if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        double fields[7];
        int count = 0;
        size_t i = 0;
        while (true) {
            while (i < line.size() && IsSeparator(line[i])) ++i;
            if (i == line.size()) break;
            size_t end = i;
            while (end < line.size() && !IsSeparator(line[end])) ++end;
            const std::string_view word = line.substr(i, end - i);
            if (count == 7) throw Error(where + "more than seven numbers");
            const DecimalScan scan = ScanDecimal(word, {});
            if (scan.Status != DecimalStatus::Read && scan.Status != DecimalStatus::TooSmall) {
                throw Error(where + "'" + Printable(std::string(word.substr(0, 40))) +
                            "' is not a number");
            }
            fields[count++] = scan.Value;
            i = end;
        }
        if (count == 0) continue;
        if (count < 5) {
            throw Error(where + "four angles and one to three values are needed, the line has " +
                        std::to_string(count) + " numbers");
        }
        const int bands = count - 4;
        if (table.Bands == 0) table.Bands = bands;
        if (bands != table.Bands) {
            throw Error(where + std::to_string(bands) + " values where the first measurement has " +
                        std::to_string(table.Bands));
        }
        for (int k : {0, 2}) {
            if (!(fields[k] >= 0.0 && fields[k] <= 90.0)) {
                throw Error(where + (k == 0 ? "illumination" : "viewing") +
                            " zenith out of range (0 to 90 degrees)");
            }
        }
        for (int k : {1, 3}) {
            if (!(fields[k] >= -360.0 && fields[k] <= 360.0)) {
                throw Error(where + (k == 1 ? "illumination" : "viewing") +
                            " azimuth out of range (-360 to 360 degrees)");
            }
        }
        if (table.Rows.size() == kMaxRows) {
            throw Error(name + ": more than " + std::to_string(kMaxRows) + " measurements");
        }
        ReflectanceRow row{fields[0], fields[1], fields[2], fields[3], {}};
        for (int b = 0; b < bands; ++b) row.Values[b] = fields[4 + b];
        table.Rows.push_back(row);
    }
    if (table.Rows.empty()) throw Error(name + ": no measurement in the table");
    return table;
}

ReflectanceTable ReflectanceTable::ReadFile(const std::string& fileName) {
    const std::optional<std::string> text =
        ReadWholeFile(fileName, static_cast<int64_t>(kMaxBytes));
    if (!text) {
        throw Error(Printable(fileName) + ": larger than the " + std::to_string(kMaxBytes >> 20) +
                    " MB a reflectance table may have");
    }
    return Parse(*text, fileName);
}

}  // namespace didactics
