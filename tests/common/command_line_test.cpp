#include "common/command_line.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace didactics::cli {
namespace {

constexpr KnownOption kKnownOptions[] = {{"output"},       {"zenith"},     {"isolines"},
                                         {"quiet", false}, {"fit", false}, {"no-fit", false},
                                         {"no-go"}};

Words ParseAll(std::vector<std::string> args) {
    return Parse(args, kKnownOptions);
}

// A parse that succeeds gives "no error", so a missing refusal shows up as a plain mismatch of
// texts.
std::string UsageMessage(std::vector<std::string> args) {
    try {
        ParseAll(std::move(args));
    } catch (const UsageError& e) {
        return e.what();
    }
    return "no error";
}

TEST(CommandLine, SortsOptionsAndOtherWords) {
    const Words words =
        ParseAll({"plot", "--output", "a.png", "--zenith=30", "--quiet", "x", "--", "--y"});
    EXPECT_EQ(words.Others, (std::vector<std::string>{"plot", "x", "--y"}));
    EXPECT_EQ(words.Value("output"), "a.png");
    EXPECT_EQ(words.Value("zenith"), "30");
    EXPECT_TRUE(words.Has("quiet"));
    EXPECT_FALSE(words.Has("isolines"));
    EXPECT_EQ(words.Value("isolines"), std::nullopt);
    // A value may itself look like an option or be empty.
    EXPECT_EQ(ParseAll({"--output", "--quiet"}).Value("output"), "--quiet");
    EXPECT_EQ(ParseAll({"--output="}).Value("output"), "");
    EXPECT_EQ(ParseAll({"-"}).Others, std::vector<std::string>{"-"});
    // An option whose name starts with "no-" but takes a value is no switch's
    // other form.
    EXPECT_EQ(ParseAll({"--no-go", "1", "--fit"}).Value("no-go"), "1");
}

TEST(CommandLine, BadWordsAreNamed) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"--colour", "red"}, "unknown option '--colour'"},
        {{"--colour=red"}, "unknown option '--colour'"},
        {{"-o", "x"}, "unknown option '-o'"},
        {{"--output"}, "option --output needs a value"},
        {{"--quiet=yes"}, "option --quiet takes no value"},
        // One of two values would go unused without a word.
        {{"--output", "a.png", "--output=b.png"}, "option --output is given more than once"},
        {{"--quiet", "x", "--quiet"}, "option --quiet is given more than once"},
        {{"--fit", "--no-fit"}, "options --fit and --no-fit are both given; one of them is meant"},
        {{"--no-fit", "--fit"}, "options --no-fit and --fit are both given; one of them is meant"},
    };
    for (const auto& c : cases) EXPECT_EQ(UsageMessage(c.args), c.message) << c.args[0];
}

// Both limits belong to the range: 4 is accepted in 1..4 and 5 is refused. The last argument of
// the list readers is the largest number of values allowed.
TEST(CommandLine, NumbersAreReadWithoutTheLocaleAndChecked) {
    EXPECT_EQ(Integer("--example", "4", 1, 4), 4);
    EXPECT_EQ(Integer("--example", "-3", -5, 4), -3);
    EXPECT_DOUBLE_EQ(Number("--zenith", "42.5", 0, 90), 42.5);
    EXPECT_DOUBLE_EQ(Number("--zenith", "1e1", 0, 90), 10.0);
    EXPECT_EQ(NumberList("--relief", "0.5,1", 0, 2, 4), (std::vector<double>{0.5, 1.0}));
    EXPECT_EQ(IntegerList("--shininess", "20,60,180", 1, 1000, 8), (std::vector<int>{20, 60, 180}));
    constexpr std::array<std::string_view, 2> kinds = {"normal", "spherical"};
    // The result is the index in the list, here 1 for the second entry.
    EXPECT_EQ(Choice("--type", "spherical", kinds), 1u);

    // Does for any callable what UsageMessage does for a parse.
    const auto message = [](auto read) {
        try {
            read();
        } catch (const UsageError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message([] { Integer("--example", "5", 1, 4); }), "--example: '5' is outside 1..4");
    EXPECT_EQ(message([] { Integer("--example", "", 1, 4); }),
              "--example: '' is not a whole number");
    EXPECT_EQ(message([] { Integer("--example", "2x", 1, 4); }),
              "--example: '2x' is not a whole number");
    // Too large for an int, yet reported as out of range, since the text is a whole number. An
    // overflowing Number, such as 1e400 below, is called not a number instead.
    EXPECT_EQ(message([] { Integer("--example", "99999999999", 1, 4); }),
              "--example: '99999999999' is outside 1..4");
    EXPECT_EQ(message([] { Number("--zenith", "4,5", 0, 90); }), "--zenith: '4,5' is not a number");
    EXPECT_EQ(message([] { Number("--zenith", "nan", 0, 90); }), "--zenith: 'nan' is not a number");
    EXPECT_EQ(message([] { Number("--zenith", "1e400", 0, 90); }),
              "--zenith: '1e400' is not a number");
    EXPECT_EQ(message([] { Number("--zenith", "90.5", 0, 90); }),
              "--zenith: '90.5' is outside 0..90");
    // Two commas in a row enclose an empty item, which is refused and not skipped.
    EXPECT_EQ(message([] { NumberList("--relief", "1,,2", 0, 2, 4); }),
              "--relief: '' is not a number");
    EXPECT_EQ(message([] { IntegerList("--shininess", "1,2,3", 1, 9, 2); }),
              "--shininess: at most 2 values, not 3");
    EXPECT_EQ(message([&] { Choice("--type", "round", kinds); }),
              "--type: 'round' is not one of normal, spherical");
}

}  // namespace
}  // namespace didactics::cli
