#include "common/convert.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/errors.h"

namespace didactics {
namespace {

std::string MessageOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

TEST(StrToInt, AcceptsBlanksSignAndDigits) {
    EXPECT_EQ(StrToInt("42"), 42);
    EXPECT_EQ(StrToInt("  -17"), -17);
    EXPECT_EQ(StrToInt("+5"), 5);
    EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
}

TEST(StrToInt, RejectsWithTheProgramMessage) {
    for (const std::string text : {"", " ", "12a", "1.5", "12 ", "-", "2147483648", "abc"}) {
        EXPECT_EQ(MessageOf([&] { StrToInt(text); }), "'" + text + "' is not a valid integer value");
    }
}

TEST(StrToTime, ReadsHoursMinutesAndSeconds) {
    EXPECT_DOUBLE_EQ(StrToTime("12:00"), 0.5);
    EXPECT_DOUBLE_EQ(StrToTime("6:30:00"), 6.5 / 24);
    EXPECT_DOUBLE_EQ(StrToTime("23:59:59"), 86399.0 / 86400);
    EXPECT_DOUBLE_EQ(StrToTime("0:00"), 0.0);
}

TEST(StrToTime, RejectsWithTheProgramMessage) {
    for (const std::string text : {"", "24:00", "12:60", "12:00:60", "12", "ab:cd", "12:00x", "1:2:3:4"}) {
        EXPECT_EQ(MessageOf([&] { StrToTime(text); }), "'" + text + "' is not a valid time");
    }
}

TEST(StrToFloat, ReadsWithTheGivenSeparator) {
    EXPECT_DOUBLE_EQ(StrToFloat("0.25"), 0.25);
    EXPECT_DOUBLE_EQ(StrToFloat(" -1.5e2 "), -150.0);
    EXPECT_DOUBLE_EQ(StrToFloat("0,25", ','), 0.25);
    EXPECT_DOUBLE_EQ(StrToFloat("7"), 7.0);
    EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
}

TEST(StrToFloat, RejectsWithTheProgramMessage) {
    for (const std::string text : {"", "abc", "0,25", "1e", "inf", "nan", "0x10", "1.2.3", "1e999"}) {
        EXPECT_EQ(MessageOf([&] { StrToFloat(text); }),
                  "'" + text + "' is not a valid floating point value");
    }
    EXPECT_EQ(MessageOf([] { StrToFloat("0.25", ','); }),
              "'0.25' is not a valid floating point value");
}

TEST(ErrorReporter, GuardedHandsEveryConversionMessageToTheReporter) {
    std::vector<std::string> seen;
    ErrorReporter previous = SetErrorReporter([&](const std::string& m) { seen.push_back(m); });
    Guarded([] { StrToInt("x1"); });
    Guarded([] { StrToTime("25:00"); });
    Guarded([] { StrToFloat("1,5"); });
    Guarded([] { ThrowCannotOpen("/no/such/file.txt"); });
    Guarded([] { ThrowReadBeyondEnd("short.txt"); });
    SetErrorReporter(previous);
    const std::vector<std::string> expected = {
        "'x1' is not a valid integer value", "'25:00' is not a valid time",
        "'1,5' is not a valid floating point value", "Cannot open file /no/such/file.txt",
        "Read beyond end of file short.txt"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace didactics
