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
        // "<file>, line <n>: <what>"
        const auto where = [&](Message what) {
            return Error(
                Message(DIDACTICS_TR_NOOP("Message", "{place}: {what}"))
                    .Part("place", Message(DIDACTICS_TR_NOOP("Message", "{file}, line {line}"))
                                       .Text("file", name)
                                       .Whole("line", static_cast<long long>(n + 1)))
                    .Part("what", std::move(what)));
        };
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
            if (count == 7)
                throw where(Message(DIDACTICS_TR_NOOP("Message", "more than seven numbers")));
            const DecimalScan scan = ScanDecimal(word, {});
            if (scan.Status != DecimalStatus::Read && scan.Status != DecimalStatus::TooSmall) {
                throw where(Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a number"))
                                .Text("text", std::string(word.substr(0, 40))));
            }
            fields[count++] = scan.Value;
            i = end;
        }
        if (count == 0) continue;
        if (count < 5) {
            throw where(Message(DIDACTICS_TR_NOOP(
                                    "Message",
                                    "four angles and one to three values are needed, the line has "
                                    "{count} numbers"))
                            .Whole("count", count));
        }
        const int bands = count - 4;
        if (table.Bands == 0) table.Bands = bands;
        if (bands != table.Bands) {
            throw where(
                Message(DIDACTICS_TR_NOOP("Message",
                                          "{count} values where the first measurement has {first}"))
                    .Whole("count", bands)
                    .Whole("first", table.Bands));
        }
        for (int k : {0, 2}) {
            if (!(fields[k] >= 0.0 && fields[k] <= 90.0)) {
                throw where(Message(
                    k == 0 ? DIDACTICS_TR_NOOP("Message",
                                               "illumination zenith out of range (0 to 90 degrees)")
                           : DIDACTICS_TR_NOOP("Message",
                                               "viewing zenith out of range (0 to 90 degrees)")));
            }
        }
        for (int k : {1, 3}) {
            if (!(fields[k] >= -360.0 && fields[k] <= 360.0)) {
                throw where(Message(
                    k == 1
                        ? DIDACTICS_TR_NOOP(
                              "Message", "illumination azimuth out of range (-360 to 360 degrees)")
                        : DIDACTICS_TR_NOOP("Message",
                                            "viewing azimuth out of range (-360 to 360 degrees)")));
            }
        }
        if (table.Rows.size() == kMaxRows) {
            throw Error(
                Message(DIDACTICS_TR_NOOP("Message", "{file}: more than {most} measurements"))
                    .Text("file", name)
                    .Whole("most", static_cast<long long>(kMaxRows)));
        }
        ReflectanceRow row{fields[0], fields[1], fields[2], fields[3], {}};
        for (int b = 0; b < bands; ++b) row.Values[b] = fields[4 + b];
        table.Rows.push_back(row);
    }
    if (table.Rows.empty()) {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "{file}: no measurement in the table"))
                        .Text("file", name));
    }
    return table;
}

ReflectanceTable ReflectanceTable::ReadFile(const std::string& fileName) {
    const std::optional<std::string> text =
        ReadWholeFile(fileName, static_cast<int64_t>(kMaxBytes));
    if (!text) {
        throw Error(
            Message(DIDACTICS_TR_NOOP(
                        "Message",
                        "{file}: larger than the {megabytes} MB a reflectance table may have"))
                .Text("file", fileName)
                .Whole("megabytes", static_cast<long long>(kMaxBytes >> 20)));
    }
    return Parse(*text, fileName);
}

}  // namespace didactics
