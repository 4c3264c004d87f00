#include "common/text_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/errors.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

Lines Owned(const std::vector<std::string_view>& lines) {
    return Lines(lines.begin(), lines.end());
}

TEST(SplitLines, EveryLineEndAndTheFinalOne) {
    struct Case {
        std::string text;
        Lines any;     // LineEnds::CrLfLfOrCr
        Lines lfOnly;  // LineEnds::LfOrCrLf
    };
    const Case cases[] = {
        {"", {}, {}},
        {"a", {"a"}, {"a"}},
        {"a\nb\n", {"a", "b"}, {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}, {"a", "b"}},
        {"a\rb\r", {"a", "b"}, {"a\rb"}},
        {"a\nb", {"a", "b"}, {"a", "b"}},
        {"\n", {""}, {""}},
        {"\n\n", {"", ""}, {"", ""}},
        {"a\r\r\nb", {"a", "", "b"}, {"a\r", "b"}},
        {"a\n\rb", {"a", "", "b"}, {"a", "\rb"}},
        {"a\0b\n"s, {"a\0b"s}, {"a\0b"s}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Owned(SplitLines(c.text)), c.any) << testing::PrintToString(c.text);
        EXPECT_EQ(Owned(SplitLines(c.text, LineEnds::LfOrCrLf)), c.lfOnly)
            << testing::PrintToString(c.text);
    }
}

class ReadWholeFileTest : public testing::Test {
protected:
    ReadWholeFileTest() : folder_(scratch_.Path()) {}

    std::string File(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    test_support::ScratchFolder scratch_{"text_file_test"};
    fs::path folder_;
};

TEST_F(ReadWholeFileTest, ReadsEveryByteUpToTheCap) {
    const std::string bytes = "line\r\n\0\xff end"s;
    const std::string name = File("bytes.txt", bytes);
    EXPECT_EQ(ReadWholeFile(name, static_cast<int64_t>(bytes.size())), bytes);
    EXPECT_EQ(ReadWholeFile(name, static_cast<int64_t>(bytes.size()) - 1), std::nullopt);
    EXPECT_EQ(ReadWholeFile(File("empty.txt", ""), 0), "");
}

TEST_F(ReadWholeFileTest, RefusesAFileOverTheCapBeforeMakingRoomForIt) {
    // A terabyte with no blocks on disk: allocating it would fail, reading it
    // would take hours.
    const std::string name = File("huge.txt", "");
    constexpr int64_t kTerabyte = int64_t{1} << 40;
    std::error_code error;
    fs::resize_file(name, kTerabyte, error);
    if (error) GTEST_SKIP() << "no sparse files here: " << error.message();
    EXPECT_EQ(ReadWholeFile(name, kTerabyte - 1), std::nullopt);
}

TEST_F(ReadWholeFileTest, AMissingFileIsNamed) {
    const std::string name = (folder_ / "missing.txt").string();
    try {
        ReadWholeFile(name, 100);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), "Cannot open file " + name);
    }
}

}  // namespace
}  // namespace didactics
