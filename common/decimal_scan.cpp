#include "common/decimal_scan.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <system_error>

namespace didactics {
namespace {

// Far beyond any order of magnitude a text in memory can reach, and far from
// overflowing: exponents are read saturating at this.
constexpr long long kSaturated = 1'000'000'000'000'000;

// The decimal order of magnitude of intPart.fracPart e exponent (the power of
// ten just above its first non-zero digit), enough to tell a number too large
// for a double (positive) from one too small (zero or negative) once
// from_chars has found it out of range.
long long OrderOfMagnitude(std::string_view intPart, std::string_view fracPart,
                           std::string_view exponent) {
    long long power = 0;
    size_t pos = 0;
    const bool negative = !exponent.empty() && exponent[0] == '-';
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) ++pos;
    for (; pos < exponent.size(); ++pos) {
        power = std::min(power * 10 + (exponent[pos] - '0'), kSaturated);
    }
    if (negative) power = -power;
    const size_t intNonZero = intPart.find_first_not_of('0');
    if (intNonZero != std::string_view::npos) {
        return static_cast<long long>(intPart.size() - intNonZero) + power;
    }
    const size_t fracNonZero = fracPart.find_first_not_of('0');
    if (fracNonZero == std::string_view::npos) return power;  // zero: never out of range
    return power - static_cast<long long>(fracNonZero);
}

}  // namespace

DecimalScan ScanDecimal(std::string_view text, const DecimalRules& rules) {
    const DecimalScan malformed;
    size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin])) ++begin;
    if (rules.TrailingBlanks) {
        while (end > begin && IsBlank(text[end - 1])) --end;
    }

    // The shape is checked here, because from_chars would also take "inf",
    // "nan" and other spellings the shape does not allow.
    size_t pos = begin;
    bool negative = false;
    if (pos < end && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    const size_t intBegin = pos;
    while (pos < end && IsDigit(text[pos])) ++pos;
    const std::string_view intPart = text.substr(intBegin, pos - intBegin);
    std::string_view fracPart;
    if (pos < end && rules.Points.find(text[pos]) != std::string_view::npos) {
        const size_t fracBegin = ++pos;
        while (pos < end && IsDigit(text[pos])) ++pos;
        fracPart = text.substr(fracBegin, pos - fracBegin);
    }
    if (intPart.empty() && fracPart.empty()) return malformed;
    std::string_view exponent;
    if (pos < end && (text[pos] == 'e' || text[pos] == 'E')) {
        const size_t expBegin = ++pos;
        if (pos < end && (text[pos] == '+' || text[pos] == '-')) ++pos;
        const size_t expDigits = pos;
        while (pos < end && IsDigit(text[pos])) ++pos;
        if (pos == expDigits) return malformed;
        exponent = text.substr(expBegin, pos - expBegin);
    }
    if (pos != end) return malformed;

    // Rebuilt in the one spelling from_chars takes: '.' whatever the point
    // was, a digit before it, no '+'.
    std::string plain;
    plain.reserve(end - begin + 2);
    if (negative) plain += '-';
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

    double value = 0.0;
    const char* last = plain.data() + plain.size();
    const auto [stop, ec] = std::from_chars(plain.data(), last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        if (OrderOfMagnitude(intPart, fracPart, exponent) > 0) {
            return {DecimalStatus::TooLarge, 0.0};
        }
        return {DecimalStatus::TooSmall, negative ? -0.0 : 0.0};
    }
    if (ec != std::errc() || stop != last) return malformed;
    return {DecimalStatus::Read, value};
}

}  // namespace didactics
