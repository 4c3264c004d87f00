// The decimal scanner under every number policy: the shape, the point
// characters and trailing blanks the rules choose, and the three outcomes
// besides a reading, told apart. The same table holds in a comma locale.
#include "common/decimal_scan.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace didactics {
namespace {

using namespace std::string_literals;
using enum DecimalStatus;

constexpr DecimalRules kPoint{.Points = ".", .TrailingBlanks = false};
constexpr DecimalRules kComma{.Points = ",", .TrailingBlanks = true};
constexpr DecimalRules kEither{.Points = ".,", .TrailingBlanks = false};

struct Case {
    std::string text;
    DecimalRules rules;
    DecimalStatus status;
    double value;  // with its sign; 0 unless Read or TooSmall
};

const Case kCases[] = {
    // Blanks: before always, after only when the rules allow.
    {" \t2.5", kPoint, Read, 2.5},
    {"2.5 ", kPoint, Malformed, 0.0},
    {" 2,5\t ", kComma, Read, 2.5},
    {"2 5", kComma, Malformed, 0.0},
    {"   ", kComma, Malformed, 0.0},
    // The points the rules take, and no other.
    {"0,1", kPoint, Malformed, 0.0},
    {"0.1", kComma, Malformed, 0.0},
    {"0,1", kEither, Read, 0.1},
    {"0.1", kEither, Read, 0.1},
    {"1,2.3", kEither, Malformed, 0.0},
    // The mantissa: a digit on either side of the point, one sign.
    {"+.5", kPoint, Read, 0.5},
    {"5.", kPoint, Read, 5.0},
    {".", kPoint, Malformed, 0.0},
    {"-", kPoint, Malformed, 0.0},
    {"+-1", kPoint, Malformed, 0.0},
    {"-0", kPoint, Read, -0.0},
    {"007.50", kPoint, Read, 7.5},
    // The exponent needs a digit.
    {"-1,5E+2", kEither, Read, -150.0},
    {"1e", kPoint, Malformed, 0.0},
    {"1e+", kPoint, Malformed, 0.0},
    {"e5", kPoint, Malformed, 0.0},
    // Spellings from_chars or strtod would take.
    {"inf", kPoint, Malformed, 0.0},
    {"nan", kPoint, Malformed, 0.0},
    {"0x10", kPoint, Malformed, 0.0},
    {"1\0"s, kPoint, Malformed, 0.0},
    {"\xef\xbc\x91", kPoint, Malformed, 0.0},  // a full-width digit one
    // Range: the nearest double, down to the smallest denormal.
    {"4.9406564584124654e-324", kPoint, Read, std::numeric_limits<double>::denorm_min()},
    {"1.7976931348623157e308", kPoint, Read, std::numeric_limits<double>::max()},
    {"0e99999999999999999999", kPoint, Read, 0.0},
    {"2e-324", kPoint, TooSmall, 0.0},
    {"-1e-400", kPoint, TooSmall, -0.0},
    {"0,000000000000000000000000000000001e-300", kComma, TooSmall, 0.0},
    {"1.8e308", kPoint, TooLarge, 0.0},
    {"-1e99999999999999999999", kPoint, TooLarge, 0.0},
    {"100000000000000000000000000000000e300", kPoint, TooLarge, 0.0},
};

void ExpectEveryCase(const char* locale) {
    for (const Case& c : kCases) {
        SCOPED_TRACE("'" + c.text + "' with points '" + std::string(c.rules.Points) + "' in " +
                     locale);
        const DecimalScan scan = ScanDecimal(c.text, c.rules);
        EXPECT_EQ(scan.Status, c.status);
        EXPECT_EQ(scan.Value, c.value);
        EXPECT_EQ(std::signbit(scan.Value), std::signbit(c.value));
    }
}

TEST(ScanDecimal, ShapePointsBlanksAndRangeInTheCLocale) {
    std::setlocale(LC_ALL, "C");
    ExpectEveryCase("C");
}

TEST(ScanDecimal, TheSameInACommaDecimalLocale) {
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    }
    ExpectEveryCase("pl_PL.UTF-8");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace didactics
