#include "common/convert.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "common/errors.h"

namespace didactics {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Reads 1 or 2 digits as a number in [0, limit]; false when absent or too large.
bool ReadTimeField(const std::string& s, size_t& pos, int limit, int& value) {
    size_t start = pos;
    value = 0;
    while (pos < s.size() && IsDigit(s[pos]) && pos - start < 2) {
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    return pos > start && value <= limit;
}

}  // namespace

int StrToInt(const std::string& text) {
    auto fail = [&]() -> int { throw Error("'" + text + "' is not a valid integer value"); };
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos >= text.size()) return fail();
    long long value = 0;
    for (; pos < text.size(); ++pos) {
        if (!IsDigit(text[pos])) return fail();
        value = value * 10 + (text[pos] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) return fail();
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return fail();
    return static_cast<int>(value);
}

double StrToTime(const std::string& text) {
    auto fail = [&]() -> double { throw Error("'" + text + "' is not a valid time"); };
    size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    int hours = 0, minutes = 0, seconds = 0;
    if (!ReadTimeField(text, pos, 23, hours)) return fail();
    if (pos >= text.size() || text[pos] != ':') return fail();
    ++pos;
    if (!ReadTimeField(text, pos, 59, minutes)) return fail();
    if (pos < text.size() && text[pos] == ':') {
        ++pos;
        if (!ReadTimeField(text, pos, 59, seconds)) return fail();
    }
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    if (pos != text.size()) return fail();
    return ((hours * 60.0 + minutes) * 60.0 + seconds) / 86400.0;
}

double StrToFloat(const std::string& text, char decimalSeparator) {
    auto fail = [&]() -> double {
        throw Error("'" + text + "' is not a valid floating point value");
    };
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    // Validate the shape ourselves: strtod would also take hex, inf and nan.
    std::string normal;
    size_t pos = begin;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) normal += text[pos++];
    size_t digits = 0;
    while (pos < end && IsDigit(text[pos])) normal += text[pos++], ++digits;
    if (pos < end && text[pos] == decimalSeparator) {
        normal += '.';
        ++pos;
        while (pos < end && IsDigit(text[pos])) normal += text[pos++], ++digits;
    }
    if (digits == 0) return fail();
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        normal += 'e';
        ++pos;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) normal += text[pos++];
        size_t expDigits = 0;
        while (pos < end && IsDigit(text[pos])) normal += text[pos++], ++expDigits;
        if (expDigits == 0) return fail();
    }
    if (pos != end) return fail();
    // strtod reads '.' whatever the C locale says only in the "C" locale, which
    // the program never changes.
    errno = 0;
    double value = std::strtod(normal.c_str(), nullptr);
    if (errno == ERANGE && (value == HUGE_VAL || value == -HUGE_VAL)) return fail();
    return value;
}

}  // namespace didactics
