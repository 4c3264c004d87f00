#include "common/convert.h"

#include <charconv>
#include <climits>
#include <string_view>
#include <system_error>

#include "common/errors.h"

// Every reader here looks at the characters themselves and hands only plain
// ASCII digits to std::from_chars, which never consults the C library's
// locale: the window's typed numbers read the same under a Polish or German
// LANG as under C.

namespace didactics {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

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

// The decimal order of magnitude of digits[.digits]e<exponent>, enough to tell
// an overflow (large positive) from an underflow (large negative) when
// from_chars reports a result out of range. The exponent is read saturating.
long long OrderOfMagnitude(std::string_view intPart, std::string_view fracPart,
                           std::string_view exponent) {
    long long exp = 0;
    bool negativeExp = false;
    size_t pos = 0;
    if (pos < exponent.size() && (exponent[pos] == '+' || exponent[pos] == '-')) {
        negativeExp = exponent[pos++] == '-';
    }
    for (; pos < exponent.size(); ++pos) {
        if (exp < 1'000'000'000) exp = exp * 10 + (exponent[pos] - '0');
    }
    if (negativeExp) exp = -exp;
    const size_t firstNonZero = intPart.find_first_not_of('0');
    if (firstNonZero != std::string_view::npos) {
        return static_cast<long long>(intPart.size() - firstNonZero) + exp;
    }
    const size_t fracNonZero = fracPart.find_first_not_of('0');
    if (fracNonZero == std::string_view::npos) return exp;  // zero: never out of range
    return exp - static_cast<long long>(fracNonZero);
}

}  // namespace

int StrToInt(const std::string& text) {
    auto fail = [&]() -> int {
        throw Error("'" + Printable(text) + "' is not a valid integer value");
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
    auto fail = [&]() -> double { throw Error("'" + Printable(text) + "' is not a valid time"); };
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
    auto fail = [&]() -> double {
        throw Error("'" + Printable(text) + "' is not a valid floating point value");
    };
    const std::string_view s(text);
    size_t begin = 0, end = s.size();
    while (begin < end && IsBlank(s[begin])) ++begin;
    while (end > begin && IsBlank(s[end - 1])) --end;

    // The shape is checked here, because from_chars would also take "inf",
    // "nan" and other spellings the rule does not allow.
    size_t pos = begin;
    bool negative = false;
    if (pos < end && (s[pos] == '+' || s[pos] == '-')) negative = s[pos++] == '-';
    const size_t intBegin = pos;
    while (pos < end && IsDigit(s[pos])) ++pos;
    const std::string_view intPart = s.substr(intBegin, pos - intBegin);
    std::string_view fracPart;
    if (pos < end && s[pos] == decimalSeparator) {
        const size_t fracBegin = ++pos;
        while (pos < end && IsDigit(s[pos])) ++pos;
        fracPart = s.substr(fracBegin, pos - fracBegin);
    }
    if (intPart.empty() && fracPart.empty()) return fail();
    std::string_view exponent;
    if (pos < end && (s[pos] == 'e' || s[pos] == 'E')) {
        const size_t expBegin = ++pos;
        if (pos < end && (s[pos] == '+' || s[pos] == '-')) ++pos;
        const size_t expDigits = pos;
        while (pos < end && IsDigit(s[pos])) ++pos;
        if (pos == expDigits) return fail();
        exponent = s.substr(expBegin, pos - expBegin);
    }
    if (pos != end) return fail();

    // Rebuilt with '.' whatever the separator was, for from_chars.
    std::string plain;
    plain.reserve(end - begin + 2);
    if (negative) plain += '-';
    // ".5": from_chars needs a digit before the point.
    if (intPart.empty()) {
        plain += '0';
    } else {
        plain.append(intPart);
    }
    if (!fracPart.empty()) {
        plain += '.';
        plain.append(fracPart);
    }
    if (!exponent.empty()) {
        plain += 'e';
        plain.append(exponent);
    }

    double value = 0;
    const auto [last, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value,
                                            std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero; too large is refused.
        if (OrderOfMagnitude(intPart, fracPart, exponent) > 0) return fail();
        return negative ? -0.0 : 0.0;
    }
    if (ec != std::errc() || last != plain.data() + plain.size()) return fail();
    return value;
}

}  // namespace didactics
