#include "common/convert.h"

#include <charconv>
#include <climits>
#include <string_view>
#include <system_error>

#include "common/decimal_scan.h"
#include "common/errors.h"

// Every reader here looks at the characters themselves and hands only plain
// ASCII digits to std::from_chars, which never consults the C library's
// locale: the window's typed numbers read the same under a Polish or German
// LANG as under C.

namespace didactics {
namespace {

// Reads 1 or 2 digits as a number in [0, limit]; false when absent or too large.
bool ReadTimeField(std::string_view s, size_t& pos, int limit, int& value) {
    const size_t start = pos;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos]) && pos - start < 2) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    return pos > start && value <= limit;
}

}  // namespace

int StrToInt(const std::string& text) {
    auto fail = [&]() -> int {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a valid integer value"))
                        .Text("text", text));
    };
    const std::string_view s(text);
    size_t pos = 0;
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    // from_chars takes a '-' but never a '+', so the sign is read here.
    const size_t signPos = pos;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) ++pos;
    const size_t digits = pos;
    while (pos < s.size() && IsDigit(s[pos])) ++pos;
    if (pos == digits || pos != s.size()) return fail();
    const size_t from = s[signPos] == '-' ? signPos : digits;
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data() + from, s.data() + s.size(), value, 10);
    if (ec != std::errc() || end != s.data() + s.size()) return fail();
    return value;
}

double StrToTime(const std::string& text) {
    auto fail = [&]() -> double {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a valid time"))
                        .Text("text", text));
    };
    const std::string_view s(text);
    size_t pos = 0;
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    int hours = 0, minutes = 0, seconds = 0;
    if (!ReadTimeField(s, pos, 23, hours)) return fail();
    if (pos >= s.size() || s[pos] != ':') return fail();
    ++pos;
    if (!ReadTimeField(s, pos, 59, minutes)) return fail();
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadTimeField(s, pos, 59, seconds)) return fail();
    }
    while (pos < s.size() && IsBlank(s[pos])) ++pos;
    if (pos != s.size()) return fail();
    return ((hours * 60.0 + minutes) * 60.0 + seconds) / 86400.0;
}

double StrToFloat(const std::string& text, char decimalSeparator) {
    const DecimalScan scan = ScanDecimal(
        text, {.Points = std::string_view(&decimalSeparator, 1), .TrailingBlanks = true});
    // Too small for a double reads as zero (with its sign); too large is refused.
    if (scan.Status == DecimalStatus::Read || scan.Status == DecimalStatus::TooSmall) {
        return scan.Value;
    }
    throw Error(
        Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a valid floating point value"))
            .Text("text", text));
}

}  // namespace didactics
