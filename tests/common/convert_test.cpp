/*
 * Checks the readers that turn text into floating point numbers, integers and times, and the path
 * their errors take to the reporter. The reader tests run once per locale: the fixture switches
 * the whole process to it and puts the former one back afterwards. Their tables pair a text with a
 * value or with none, and none means that the reader must throw an Error with exactly the expected
 * message, which MessageOf catches and returns.
 */
#include "common/convert.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/errors.h"

namespace didactics {
namespace {

using namespace std::string_literals;

// Returns an empty text when nothing is thrown, which can never equal an expected message, so a
// reader that wrongly accepts a text fails the comparison.
std::string MessageOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// Runs each case under the C locale and under comma-decimal locales, which
// the program's users have: the readers must not care.
class UnderLocale : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // With a null name setlocale only reports the current locale. The text it returns may be
        // overwritten by the next call, so it is copied into saved_ before the switch.
        const char* old = std::setlocale(LC_ALL, nullptr);
        saved_ = old ? old : "C";
        // A failed switch leaves the locale as it was. The test is then skipped, because running
        // it would repeat the current locale under another name; TearDown still runs.
        if (!std::setlocale(LC_ALL, GetParam())) {
            GTEST_SKIP() << "locale " << GetParam() << " is not installed";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

INSTANTIATE_TEST_SUITE_P(Locales, UnderLocale, testing::Values("C", "pl_PL.UTF-8", "de_DE.UTF-8"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "pl_PL.UTF-8" becomes "pl_PL_UTF_8".
                             std::string name = info.param;
                             for (char& c : name) {
                                 // The cast matters because isalnum is undefined for negative
                                 // values, which a plain char can hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

// The separator argument alone decides: "0,1" is 0.1 with a comma and refused with a point,
// whatever the locale says.
TEST_P(UnderLocale, StrToFloatReadsExactlyTheGivenSeparator) {
    struct Case {
        std::string text;
        char separator;
        std::optional<double> value;  // none: refused
    };
    // Blanks are allowed on both sides but not inside. A value too small for a double reads as
    // zero, one too large is refused, and a zero mantissa gives zero however large its exponent.
    // The s suffix keeps the zero byte in "1\0", which a plain literal would end at.
    const std::vector<Case> cases = {
        {"0,1", '.', std::nullopt},
        {"0.1", '.', 0.1},
        {" 0,6", '.', std::nullopt},
        {"+.5", '.', 0.5},
        {"1E-1", '.', 0.1},
        {"0,1", ',', 0.1},
        {"0.1", ',', std::nullopt},
        {" 0,6", ',', 0.6},
        {"+.5", ',', std::nullopt},
        {"+,5", ',', 0.5},
        {"1E-1", ',', 0.1},
        {"2,5", ',', 2.5},
        {"-1,5e2 ", ',', -150.0},
        {"\t2.5\t", '.', 2.5},
        {"5.", '.', 5.0},
        {"-.25e+1", '.', -2.5},
        {"7", '.', 7.0},
        {"0.25", '.', 0.25},
        {" -1.5e2 ", '.', -150.0},
        {"0,25", ',', 0.25},
        {".5", '.', 0.5},
        {"abc", '.', std::nullopt},
        {"0,25", '.', std::nullopt},
        {"0.25", ',', std::nullopt},
        {"007.50", '.', 7.5},
        {"0.1000000000000000055511151231257827", '.', 0.1},
        {"1.7976931348623157e308", '.', 1.7976931348623157e308},
        {"4.9e-324", '.', 4.9e-324},
        {"0e99999999999999999999", '.', 0.0},
        {"1e-400", '.', 0.0},
        {"0.000000000000000000000000000000001e-300", '.', 0.0},
        {"1.8e308", '.', std::nullopt},
        {"1e99999999999999999999", '.', std::nullopt},
        {"100000000000000000000000000000000e300", '.', std::nullopt},
        {"", '.', std::nullopt},
        {"   ", '.', std::nullopt},
        {".", '.', std::nullopt},
        {"-", '.', std::nullopt},
        {"+-1", '.', std::nullopt},
        {"e5", '.', std::nullopt},
        {"1e", '.', std::nullopt},
        {"1e+", '.', std::nullopt},
        {"1.2.3", '.', std::nullopt},
        {"1 000", '.', std::nullopt},
        {"inf", '.', std::nullopt},
        {"nan", '.', std::nullopt},
        {"infinity", '.', std::nullopt},
        {"0x10", '.', std::nullopt},
        {"0x1p3", '.', std::nullopt},
        {"1\0"s, '.', std::nullopt},
        {"\xef\xbc\x91", '.', std::nullopt},  // a full-width digit one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + c.text + "' with '" + c.separator + "'");
        if (c.value) {
            double read = 0;
            ASSERT_NO_THROW(read = StrToFloat(c.text, c.separator));
            // Compared exactly, since the reader must give the very double that the compiler gives
            // for the literal.
            EXPECT_EQ(read, *c.value);
        } else {
            // The message quotes the text as Printable renders it, which matters for the entries
            // with a zero byte or bytes outside ASCII.
            EXPECT_EQ(MessageOf([&] { StrToFloat(c.text, c.separator); }),
                      "'" + Printable(c.text) + "' is not a valid floating point value");
        }
    }
}

// Negative zero equals zero in a comparison, so the sign has to be asked for separately. "-1e-400"
// is too small to hold but must still keep its minus.
TEST_P(UnderLocale, StrToFloatKeepsTheSignOfZero) {
    EXPECT_TRUE(std::signbit(StrToFloat("-0")));
    EXPECT_TRUE(std::signbit(StrToFloat("-1e-400")));
    EXPECT_FALSE(std::signbit(StrToFloat("1e-400")));
}

// Unlike the other two readers, this one takes blanks only in front: "  -17" is read and "12 " is
// refused.
TEST_P(UnderLocale, StrToIntReadsBlanksSignAndDigitsOnly) {
    struct Case {
        std::string text;
        std::optional<int> value;
    };
    // Both ends of a 32-bit int are read and the next number beyond each is refused. The lowest is
    // written as a subtraction because 2147483648 itself does not fit an int.
    const std::vector<Case> cases = {
        {"42", 42},
        {"  -17", -17},
        {"+5", 5},
        {"\t7", 7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"1,5", std::nullopt},
        {"12 ", std::nullopt},
        {"-", std::nullopt},
        {"+-5", std::nullopt},
        {"-+5", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"0x10", std::nullopt},
        {"1 000", std::nullopt},
        {"1\0"s, std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + Printable(c.text) + "'");
        if (c.value) {
            int read = 0;
            ASSERT_NO_THROW(read = StrToInt(c.text));
            EXPECT_EQ(read, *c.value);
        } else {
            EXPECT_EQ(MessageOf([&] { StrToInt(c.text); }),
                      "'" + Printable(c.text) + "' is not a valid integer value");
        }
    }
}

// The reader returns a fraction of a day, while the table holds seconds: 12:00 is 43200 s, and
// 43200 / 86400 = 0.5.
TEST_P(UnderLocale, StrToTimeReadsHoursMinutesAndSeconds) {
    struct Case {
        std::string text;
        std::optional<double> seconds;
    };
    // Seconds may be left out, but hours and minutes may not. Hours end at 23, minutes and seconds
    // at 59, so "24:00" and "12:60" are refused and do not roll over.
    const std::vector<Case> cases = {
        {"12:00", 43200},
        {"6:30:00", 23400},
        {"23:59:59", 86399},
        {"0:00", 0},
        {"  9:05:07  ", 9 * 3600 + 5 * 60 + 7},
        {"", std::nullopt},
        {"24:00", std::nullopt},
        {"12:60", std::nullopt},
        {"12:00:60", std::nullopt},
        {"12", std::nullopt},
        {"ab:cd", std::nullopt},
        {"12:00x", std::nullopt},
        {"1:2:3:4", std::nullopt},
        {"123:00", std::nullopt},
        {"-1:00", std::nullopt},
        {"12.30", std::nullopt},
        {"12:00\0"s, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("'" + Printable(c.text) + "'");
        if (c.seconds) {
            double read = 0;
            ASSERT_NO_THROW(read = StrToTime(c.text));
            EXPECT_DOUBLE_EQ(read, *c.seconds / 86400.0);
        } else {
            EXPECT_EQ(MessageOf([&] { StrToTime(c.text); }),
                      "'" + Printable(c.text) + "' is not a valid time");
        }
    }
}

TEST(ErrorReporter, GuardedHandsEveryConversionMessageToTheReporter) {
    std::vector<std::string> seen;
    // The reporter is shared by the process and this one refers to the local list, so the previous
    // one must be restored before the test returns.
    ErrorReporter previous = SetErrorReporter([&](const std::string& m) { seen.push_back(m); });
    Guarded([] { StrToInt("x1"); });
    Guarded([] { StrToTime("25:00"); });
    Guarded([] { StrToFloat("1,5"); });
    Guarded([] { ThrowCannotOpen("/no/such/file.txt"); });
    Guarded([] { ThrowReadBeyondEnd("short.txt"); });
    SetErrorReporter(previous);
    // The messages must arrive in the order of the calls, one for each. The relative name
    // "short.txt" is reported with its full path.
    const std::vector<std::string> expected = {
        "'x1' is not a valid integer value", "'25:00' is not a valid time",
        "'1,5' is not a valid floating point value", "Cannot open file /no/such/file.txt",
        "Read beyond end of file " + (std::filesystem::current_path() / "short.txt").string()};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace didactics
