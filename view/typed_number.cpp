#include "view/typed_number.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace didactics {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsPoint(char c) {
    return c == '.' || c == ',';
}

// Whether a number that std::from_chars finds out of range is too small
// rather than too large: the power of ten of its first non-zero digit, with
// the exponent added (saturated), is negative. normal is digits with an
// optional "." and an optional exponent "e", sign and digits.
bool IsTooSmall(const std::string& normal) {
    const size_t e = normal.find('e');
    const std::string_view mantissa = std::string_view(normal).substr(0, e);
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    long long lead = 0;
    for (size_t i = 0; i < mantissa.size(); ++i) {
        if (mantissa[i] == '.' || mantissa[i] == '0') continue;
        lead =
            i < point ? static_cast<long long>(point - i - 1) : -static_cast<long long>(i - point);
        break;
    }
    long long exponent = 0;
    if (e != std::string::npos) {
        size_t i = e + 1;
        const bool negative = i < normal.size() && normal[i] == '-';
        if (i < normal.size() && (normal[i] == '-' || normal[i] == '+')) ++i;
        for (; i < normal.size(); ++i) {
            exponent = std::min(exponent * 10 + (normal[i] - '0'), 1000000000LL);
        }
        if (negative) exponent = -exponent;
    }
    return lead + exponent < 0;
}

}  // namespace

std::optional<double> ReadTypedNumber(std::string_view text) {
    size_t pos = 0;
    const size_t end = text.size();
    while (pos < end && IsBlank(text[pos])) ++pos;
    // The number in the shape std::from_chars reads: no "+", "." as point.
    std::string normal;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    size_t digits = 0;
    while (pos < end && IsDigit(text[pos])) normal += text[pos++], ++digits;
    if (pos < end && IsPoint(text[pos])) {
        normal += '.';
        ++pos;
        while (pos < end && IsDigit(text[pos])) normal += text[pos++], ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        normal += 'e';
        ++pos;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) normal += text[pos++];
        size_t exponentDigits = 0;
        while (pos < end && IsDigit(text[pos])) normal += text[pos++], ++exponentDigits;
        if (exponentDigits == 0) return std::nullopt;
    }
    if (pos != end) return std::nullopt;

    double value = 0.0;
    const char* first = normal.data();
    const char* last = first + normal.size();
    const std::from_chars_result read = std::from_chars(first, last, value);
    if (read.ec == std::errc::result_out_of_range) {
        // Too small reads as zero; too large is no number.
        if (IsTooSmall(normal)) return negative ? -0.0 : 0.0;
        return std::nullopt;
    }
    if (read.ec != std::errc() || read.ptr != last) return std::nullopt;
    return negative ? -value : value;
}

double TypedNumberOrZero(std::string_view text) {
    return ReadTypedNumber(text).value_or(0.0);
}

}  // namespace didactics
