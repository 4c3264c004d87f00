#include "common/text_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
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

// Copies the views into strings, so that they compare with the expected rows.
Lines Owned(const std::vector<std::string_view>& lines) {
    return Lines(lines.begin(), lines.end());
}

TEST(SplitLines, EveryLineEndAndTheFinalOne) {
    struct Case {
        std::string text;
        Lines any;     // LineEnds::CrLfLfOrCr
        Lines lfOnly;  // LineEnds::LfOrCrLf
    };
    // A line end closes a line and does not open another, so "\n" is one empty line. In "a\r\r\nb"
    // the second CR pairs with the LF; the first ends a line of its own or, under LfOrCrLf, stays
    // in the text as "a\r".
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
    // The cap is inclusive: one byte less gives nullopt, not a shortened text.
    EXPECT_EQ(ReadWholeFile(name, static_cast<int64_t>(bytes.size()) - 1), std::nullopt);
    EXPECT_EQ(ReadWholeFile(File("empty.txt", ""), 0), "");
}

TEST_F(ReadWholeFileTest, RefusesAFileOverTheCapBeforeMakingRoomForIt) {
    // A terabyte with no blocks on disk: allocating it would fail, reading it
    // would take hours.
    const std::string name = File("huge.txt", "");
    constexpr int64_t kTerabyte = int64_t{1} << 40;
    std::error_code error;
    // Sets the length without writing data, so the test stays quick.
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

// A folder, a named pipe with no writer, a device or a socket where a file is
// read: refused at once with what it is. Each read runs in a child process
// with a time limit, so a read that waits fails the test instead of holding
// up the suite.
TEST_F(ReadWholeFileTest, OnlyRegularFilesAreReadAndNothingWaits) {
    const std::string folder = (folder_ / "folder").string();
    const std::string pipe = (folder_ / "pipe").string();
    const std::string socket = (folder_ / "socket").string();
    const std::string link = (folder_ / "link").string();
    fs::create_directory(folder);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socket.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socket.c_str(), socket.size() + 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    fs::create_symlink(File("target.txt", "through a link"), link);
    struct Case {
        std::string name;
        std::string message;  // "" when the file reads
    };
    const Case cases[] = {
        {folder, "Cannot open file " + folder + ": it is a folder, not a file"},
        {pipe, "Cannot open file " + pipe + ": it is a named pipe (FIFO), not a file"},
        {"/dev/zero", "Cannot open file /dev/zero: it is a device, not a file"},
        {"/dev/null", "Cannot open file /dev/null: it is a device, not a file"},
        {socket, "Cannot open file " + socket + ": it is a socket, not a file"},
        {link, ""},
    };
    for (const Case& c : cases) {
        for (const bool stream : {false, true}) {
            const int status = test_support::RunInChild(
                [&] {
                    const std::string message = test_support::MessageOf([&] {
                        if (stream) {
                            std::fclose(OpenRegularFileStream(c.name));
                        } else {
                            ReadWholeFile(c.name, 1 << 20);
                        }
                    });
                    if (message == c.message) return 0;
                    std::fprintf(stderr, "got '%s'\n", message.c_str());
                    return 1;
                },
                5);
            // 1: another message (or none); 114: the read waited until the alarm.
            EXPECT_EQ(status, 0) << c.name << (stream ? " (stream)" : "") << ": expected '"
                                 << c.message << "'";
        }
    }
    ::close(listening);
}

}  // namespace
}  // namespace didactics
