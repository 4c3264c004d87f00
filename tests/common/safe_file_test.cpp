#include "common/safe_file.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/errors.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

using test_support::FolderEntries;
using test_support::MessageOf;
using test_support::RunInChild;

using namespace std::string_literals;

// Takes the size from the string, so NUL characters inside the text are kept.
std::vector<std::byte> Bytes(const std::string& text) {
    std::vector<std::byte> bytes(text.size());
    for (size_t i = 0; i < text.size(); ++i) bytes[i] = static_cast<std::byte>(text[i]);
    return bytes;
}

// Reads in binary so that NUL and 0xff bytes compare exactly. A file that cannot be opened also
// reads as empty, so an empty result alone does not show that the file exists.
std::string Content(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Writes straight to the path, without the routine under test. The unnamed stream closes at the
// end of the statement, so the bytes can be read back on the next line.
void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class WriteFileSafelyTest : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running. With an empty scratch path,
        // Path("a") would be "/a", in the root folder.
        ASSERT_FALSE(scratch_.Path().empty());
        folder_ = scratch_.Path().string();
    }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    test_support::ScratchFolder scratch_{"safe-file-test"};
    std::string folder_;
};

TEST_F(WriteFileSafelyTest, WritesNewFilesAndReplacesOldOnesWithNothingLeftOver) {
    const std::string target = Path("picture.jpg");
    // The length counts 5 + 1 + 7 + 1 = 14 bytes; without it the string would end at the NUL,
    // after "first".
    const std::string first("first\0content\xff", 14);
    WriteFileSafely(target, Bytes(first));
    EXPECT_EQ(Content(target), first);
    // The mask can only be read by setting it, so it is changed and put back at once. With a mask
    // of 022 a new file should get 0666 & ~022 = 0644.
    const mode_t mask = ::umask(022);
    ::umask(mask);
    struct stat made {};
    ASSERT_EQ(::stat(target.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0666 & ~mask);

    // 0640 is not what a new file gets under the usual mask of 022, so finding it after the save
    // shows that the mode came from the old file.
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    WriteFileSafely(target, Bytes("second"));
    EXPECT_EQ(Content(target), "second");
    ASSERT_EQ(::stat(target.c_str(), &made), 0);
    EXPECT_EQ(made.st_mode & 0777, 0640u);

    // Empty content is a valid save. The listing below tells the empty file apart from a missing
    // one.
    WriteFileSafely(target, {});
    EXPECT_EQ(Content(target), "");
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"picture.jpg"});
}

TEST_F(WriteFileSafelyTest, ALinkStaysALinkAndItsFileIsReplaced) {
    Put(Path("real.jpg"), "old");
    // The link holds a relative name, which is resolved from the folder of the link, not from the
    // current folder.
    ASSERT_EQ(::symlink("real.jpg", Path("link.jpg").c_str()), 0);
    WriteFileSafely(Path("link.jpg"), Bytes("new"));
    struct stat link {};
    // lstat looks at the link itself; stat would follow it and report the regular file.
    ASSERT_EQ(::lstat(Path("link.jpg").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    EXPECT_EQ(Content(Path("real.jpg")), "new");
    EXPECT_EQ(FolderEntries(folder_), (std::set<std::string>{"link.jpg", "real.jpg"}));
}

// Each refused save names the target, changes nothing that was there and
// leaves no file behind - including files that look like temporary ones.
TEST_F(WriteFileSafelyTest, RefusedSavesLeaveEverythingAsItWas) {
    ASSERT_EQ(::mkdir(Path("folder.jpg").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("nowhere.jpg", Path("dangling.jpg").c_str()), 0);
    Put(Path(".picture.jpg.1234.tmp"), "someone else's");
    Put(Path("a"), "kept");
    struct Case {
        std::string target;
        std::string message;
    };
    const std::vector<Case> cases = {
        {Path("folder.jpg"),
         "Cannot write file " + Path("folder.jpg") + ": it is not a regular file"},
        {Path("a\0b.jpg"s),
         "Cannot write file " + Path("a") + "\\0b.jpg: the name holds a NUL character"},
        {Path("missing/picture.jpg"),
         "Cannot write file " + Path("missing/picture.jpg") + ": " + SystemReason(ENOENT)},
        {Path("dangling.jpg"),
         "Cannot write file " + Path("dangling.jpg") + ": it is a link to nothing"},
        {Path("picture.jpg/"),
         "Cannot write file " + Path("picture.jpg/") + ": the name is not a file name"},
        {"", "Cannot write file : the name is not a file name"},
    };
    const std::set<std::string> before = FolderEntries(folder_);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(MessageOf([&] { WriteFileSafely(c.target, Bytes("new content")); }), c.message);
        EXPECT_EQ(FolderEntries(folder_), before);
    }
    EXPECT_EQ(Content(Path("a")), "kept");
    EXPECT_EQ(Content(Path(".picture.jpg.1234.tmp")), "someone else's");
    EXPECT_TRUE(FolderEntries(Path("folder.jpg")).empty());
}

TEST_F(WriteFileSafelyTest, ANamedPipeIsRefusedWithoutWaitingForAReader) {
    const std::string pipe = Path("pipe.jpg");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    // Opening a pipe for writing can block until a reader comes, so the save runs in a child,
    // where a wait cannot hang the tests.
    const int code = RunInChild([&] {
        const std::string message = MessageOf([&] { WriteFileSafely(pipe, Bytes("data")); });
        return message == "Cannot write file " + pipe + ": it is not a regular file" ? 0 : 1;
    });
    // A child ended by a signal is reported as 100 plus the signal number, so SIGALRM, 14, gives
    // 114.
    EXPECT_EQ(code, 0) << "1: wrong message, 114: blocked until the alarm";
    struct stat still {};
    ASSERT_EQ(::lstat(pipe.c_str(), &still), 0);
    EXPECT_TRUE(S_ISFIFO(still.st_mode));
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"pipe.jpg"});
}

// The folder lets anyone make files, so only the file's own protection
// stands between the save and the old content. As root (to whom every file is
// writable) the save runs in a child that has become an ordinary user.
TEST_F(WriteFileSafelyTest, AReadOnlyFileIsNotReplaced) {
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const std::string target = Path("locked.jpg");
    Put(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0444), 0);
    const int code = RunInChild([&] {
        // The group is changed first, because setgid is no longer permitted once setuid has given
        // up root. Code 3 tells a failed switch from a wrong message.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
        const std::string message = MessageOf([&] { WriteFileSafely(target, Bytes("new")); });
        return message == "Cannot write file " + target + ": it is read-only" ? 0 : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Content(target), "old");
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"locked.jpg"});
}

// A folder that may not be written: the message gives the system's reason.
// As root the save runs as an ordinary user.
TEST_F(WriteFileSafelyTest, AReadOnlyFolderGivesTheSystemsReason) {
    const std::string folder = Path("locked");
    ASSERT_EQ(::mkdir(folder.c_str(), 0555), 0);
    const std::string target = folder + "/picture.jpg";
    const int code = RunInChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
        const std::string message = MessageOf([&] { WriteFileSafely(target, Bytes("new")); });
        if (message == "Cannot write file " + target + ": " + SystemReason(EACCES)) return 0;
        std::fprintf(stderr, "got '%s'\n", message.c_str());
        return 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(FolderEntries(folder).empty());
    ::chmod(folder.c_str(), 0755);
}

// A full disk, made safely: a file size limit in a child process, with the
// limit's signal ignored so the write fails with EFBIG instead.
TEST_F(WriteFileSafelyTest, AFullDiskKeepsTheOldFileByteForByte) {
    const std::string target = Path("picture.jpg");
    std::string old;
    for (int i = 0; i < 300; ++i) old += static_cast<char>(i * 37);
    Put(target, old);
    struct Case {
        size_t size;
        bool fits;
    };
    for (const Case c : {Case{4097, false}, Case{100000, false}, Case{4096, true}}) {
        SCOPED_TRACE(c.size);
        const std::string content(c.size, 'x');
        const int code = RunInChild([&] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
            const std::string message = MessageOf([&] { WriteFileSafely(target, Bytes(content)); });
            if (c.fits) return message.empty() ? 0 : 2;
            // The system's reason: the limit stands for a full disk.
            return message == "Cannot write file " + target + ": " + SystemReason(EFBIG) ? 0 : 1;
        });
        EXPECT_EQ(code, 0);
        EXPECT_EQ(Content(target), c.fits ? content : old);
        EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"picture.jpg"});
        if (c.fits) Put(target, old);
    }
}

// Two tables of one export: when the second cannot be written (the disk fills
// on it, or its name is refused) neither old file changes, nothing is left
// beside them, and the error names the file that failed.
TEST_F(WriteFileSafelyTest, ASaveOfSeveralFilesReplacesNoneUnlessAllAreWritten) {
    const std::string first = Path("ring.csv"), second = Path("ring-profile.csv");
    Put(first, "old ring");
    Put(second, "old profile");
    const std::string bigProfile(10000, 'p');
    const std::vector<std::byte> ring = Bytes("new ring"), profile = Bytes(bigProfile);
    const std::vector<FileToWrite> files = {{first, ring}, {second, profile}};
    const int code = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        return MessageOf([&] { WriteFilesSafely(files); }) ==
                       "Cannot write file " + second + ": " + SystemReason(EFBIG)
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Content(first), "old ring");
    EXPECT_EQ(Content(second), "old profile");

    ASSERT_EQ(::mkdir(Path("profile-folder").c_str(), 0777), 0);
    const std::vector<FileToWrite> refused = {{first, ring}, {Path("profile-folder"), profile}};
    EXPECT_NE(MessageOf([&] { WriteFilesSafely(refused); }).find("it is not a regular file"),
              std::string::npos);
    EXPECT_EQ(Content(first), "old ring");
    EXPECT_EQ(FolderEntries(folder_),
              (std::set<std::string>{"ring.csv", "ring-profile.csv", "profile-folder"}));

    WriteFilesSafely(files);
    EXPECT_EQ(Content(first), "new ring");
    EXPECT_EQ(Content(second), bigProfile);
}

}  // namespace
}  // namespace didactics
