// Typed numbers read the same in every C locale: "," and "." are both the
// decimal point, and the rule decides, never the environment.
#include "view/typed_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace didactics {
namespace {

// Reading and value are kept apart: "1e-400" underflows to a number that was read, while "1e400"
// is refused, although TypedNumberOrZero gives 0 for both.
struct Case {
    const char* text;
    std::optional<double> value;  // nothing: does not read, so 0
};

// Blanks and tabs may lead but not trail, and a text must read to its last character: "1,2,3" is
// refused whole rather than taken as 1.2.
const Case kCases[] = {
    {"0,1", 0.1},
    {"0.1", 0.1},
    {" 0,6", 0.6},
    {"\t 0.6", 0.6},
    {"+.5", 0.5},
    {"1E-1", 0.1},
    {"1e2", 100.0},
    {"  -2,5", -2.5},
    {"+3", 3.0},
    {"1,5E-1", 0.15},
    {",5", 0.5},
    {"5.", 5.0},
    {"-0", -0.0},
    {"1e-400", 0.0},
    {"-1e-400", -0.0},
    {"1e39", 1e39},
    {"-1e39", -1e39},
    {"1e308", 1e308},
    {"", std::nullopt},
    {"abc", std::nullopt},
    {"1,2,3", std::nullopt},
    {"1e", std::nullopt},
    {"0,1 ", std::nullopt},
    {"-", std::nullopt},
    {".", std::nullopt},
    {"+-1", std::nullopt},
    {"1e+", std::nullopt},
    {"inf", std::nullopt},
    {"nan", std::nullopt},
    {"0x10", std::nullopt},
    {"1e400", std::nullopt},
    {"2 5", std::nullopt},
    {"1'000", std::nullopt},
    {"0.1\n", std::nullopt},
    {"١", std::nullopt},
};

// Runs the whole table under the locale the caller has set; the name passed in serves the
// messages. A failed ASSERT leaves this helper alone, so the caller still goes on to restore its
// locale.
void ExpectEveryCase(const std::string& locale) {
    for (const Case& c : kCases) {
        const std::optional<double> read = ReadTypedNumber(c.text);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << '"' << c.text << "\" in " << locale;
        const double expected = c.value.value_or(0.0);
        const double zeroIfNot = TypedNumberOrZero(c.text);
        EXPECT_EQ(zeroIfNot, expected) << '"' << c.text << "\" in " << locale;
        // -0.0 == 0.0 holds, so the comparison above cannot see a lost minus sign in "-0" or
        // "-1e-400".
        EXPECT_EQ(std::signbit(zeroIfNot), std::signbit(expected)) << '"' << c.text << '"';
    }
}

TEST(ReadTypedNumber, FollowsTheRuleInTheCLocale) {
    std::setlocale(LC_ALL, "C");
    ExpectEveryCase("C");
}

TEST(ReadTypedNumber, FollowsTheSameRuleInACommaDecimalLocale) {
    // A null result means the locale was not set, and the old one stays in force, so the skip has
    // nothing to undo.
    if (std::setlocale(LC_ALL, "pl_PL.UTF-8") == nullptr) {
        GTEST_SKIP() << "the pl_PL.UTF-8 locale is not installed";
    }
    ExpectEveryCase("pl_PL.UTF-8");
    // The C locale belongs to the whole process; later tests would otherwise run with a decimal
    // comma.
    std::setlocale(LC_ALL, "C");
}

TEST(ReadTypedNumber, ReadsTheNearestDouble) {
    // The same bits as the compiler's own reading of the literal.
    EXPECT_EQ(TypedNumberOrZero("0,7"), 0.7);
    // More digits than a double holds, with an exponent on top: rounding in several steps could
    // miss the last bit, which the exact comparison would show.
    EXPECT_EQ(TypedNumberOrZero("123456789,123456789e-3"), 123456789.123456789e-3);
    // The smallest subnormal must survive and not be flushed to 0.
    EXPECT_EQ(TypedNumberOrZero("4,9406564584124654e-324"),
              std::numeric_limits<double>::denorm_min());
}

}  // namespace
}  // namespace didactics

// What the picture takes from a box: the number within the surface's range,
// anything else as 0 with its reason (never an infinite or huge height).
TEST(ReadShapeParameter, TakesNumbersWithinTheLimitAndNamesWhyNotOtherwise) {
    using didactics::TypedNumberProblem;
    struct Case {
        const char* text;
        double value;
        TypedNumberProblem problem;
    };
    // The limit itself is taken: -10 passes, 10.000001 does not. "-1e400" counts as out of range,
    // though ReadTypedNumber returns nothing for such a size, while "inf" is no number at all.
    const Case cases[] = {
        {"0,1", 0.1, TypedNumberProblem::None},
        {"-10", -10.0, TypedNumberProblem::None},
        {"1e1", 10.0, TypedNumberProblem::None},
        {"1e-400", 0.0, TypedNumberProblem::None},
        {"10.000001", 0.0, TypedNumberProblem::OutOfRange},
        {"1e39", 0.0, TypedNumberProblem::OutOfRange},
        {"-1e400", 0.0, TypedNumberProblem::OutOfRange},
        {"inf", 0.0, TypedNumberProblem::NotANumber},
        {"nan", 0.0, TypedNumberProblem::NotANumber},
        {"abc", 0.0, TypedNumberProblem::NotANumber},
    };
    for (const Case& c : cases) {
        const didactics::ShapeParameter read = didactics::ReadShapeParameter(c.text, 10.0);
        EXPECT_EQ(read.Value, c.value) << c.text;
        EXPECT_EQ(read.Problem, c.problem) << c.text;
    }
}
