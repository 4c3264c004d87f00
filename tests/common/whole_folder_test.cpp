#include "common/whole_folder.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/errors.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

using test_support::FolderEntries;
using test_support::FolderTree;
using test_support::MessageOf;
using test_support::RunInChild;

namespace fs = std::filesystem;

void Put(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// The new content every run below writes: five files in three folders.
const std::vector<std::pair<std::string, std::string>> kNewFiles = {
    {"index.txt", "new index"}, {"a/one.bin", std::string("\0\1\2new", 6)},
    {"a/two.bin", "new two"},   {"b/c/three.bin", "new three"},
    {"MARK", "written whole"},
};
constexpr int kNewFileCount = 5;

void WriteNew(const std::string& target) {
    WholeFolderWriter writer(target, "MARK");
    for (const auto& [name, bytes] : kNewFiles) writer.WriteFile(name, bytes);
    writer.Commit();
}

class WholeFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.Path().empty());
        folder_ = scratch_.Path();
        target_ = folder_ / "data";
    }
    void TearDown() override { SetWholeFolderStepHookForTests({}); }
    // An older content of the target, with a file the new one lacks.
    void PutOld() {
        Put(target_ / "index.txt", "old index");
        Put(target_ / "a/one.bin", "old one");
        Put(target_ / "only-old/file.bin", "old only");
        Put(target_ / "MARK", "old mark");
    }
    std::map<std::string, std::string> NewTree() {
        const fs::path other = folder_ / "expected";
        WriteNew(other.string());
        auto tree = FolderTree(other);
        fs::remove_all(other);
        return tree;
    }

    test_support::ScratchFolder scratch_{"whole-folder-test"};
    fs::path folder_, target_;
};

TEST_F(WholeFolderTest, ANewFolderAppearsCompleteAndAnOldOneIsReplacedWhole) {
    WriteNew(target_.string());
    const auto expected = FolderTree(target_);
    EXPECT_EQ(expected.size(), 8u);  // five files, three folders
    EXPECT_EQ(expected.at("a/one.bin"), std::string("\0\1\2new", 6));
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"data"});

    fs::remove_all(target_);
    PutOld();
    ::chmod(target_.c_str(), 0750);
    WriteNew(target_.string());
    EXPECT_EQ(FolderTree(target_), expected);  // nothing of the old content stays
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"data"});
    struct stat info {};
    ASSERT_EQ(::stat(target_.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0750u);
}

TEST_F(WholeFolderTest, ALinkToAFolderStaysALinkAndItsFolderIsReplaced) {
    PutOld();
    const fs::path link = folder_ / "link";
    fs::create_directory_symlink(target_, link);
    WriteNew(link.string());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(FolderTree(target_), NewTree());
}

// A run that fails at any step before the new folder is in place - at the
// first file, a middle one, the last one, or flushing the folders - leaves
// the old folder byte for byte (or no folder when there was none), and
// nothing beside it; the next run succeeds.
TEST_F(WholeFolderTest, AFailedRunLeavesTheOldFolderOrNoneAndTheNextRunSucceeds) {
    const auto expected = NewTree();
    for (const bool hadOld : {true, false}) {
        for (const int failAt : {1, 3, kNewFileCount, kNewFileCount + 1}) {
            SCOPED_TRACE(testing::Message() << "old " << hadOld << ", step " << failAt);
            fs::remove_all(target_);
            if (hadOld) PutOld();
            const auto before = FolderTree(target_);
            SetWholeFolderStepHookForTests([failAt](int step) {
                if (step == failAt) throw Error("Cannot write file (disk full)");
            });
            EXPECT_EQ(MessageOf([&] { WriteNew(target_.string()); }),
                      "Cannot write file (disk full)");
            SetWholeFolderStepHookForTests({});
            EXPECT_EQ(FolderTree(target_), before);
            EXPECT_EQ(fs::exists(target_), hadOld);
            EXPECT_EQ(FolderEntries(folder_),
                      hadOld ? std::set<std::string>{"data"} : std::set<std::string>{});
            WriteNew(target_.string());
            EXPECT_EQ(FolderTree(target_), expected);
        }
    }
}

// A run killed at every step: before each file, before the swap and right
// after it. Until the swap the target is the old folder byte for byte; after
// it, the new one. What the run left is never taken for the target, and the
// next run removes it.
TEST_F(WholeFolderTest, AKilledRunLeavesTheOldFolderOrTheNewOneAndTheNextRunCleansUp) {
    const auto expected = NewTree();
    for (const bool hadOld : {true, false}) {
        for (int killAt = 1; killAt <= kNewFileCount + 2; ++killAt) {
            SCOPED_TRACE(testing::Message() << "old " << hadOld << ", step " << killAt);
            fs::remove_all(target_);
            if (hadOld) PutOld();
            const auto before = FolderTree(target_);
            const int code = RunInChild([&] {
                SetWholeFolderStepHookForTests([killAt](int step) {
                    if (step == killAt) ::raise(SIGKILL);
                });
                WriteNew(target_.string());
                return 0;
            });
            EXPECT_EQ(code, 100 + SIGKILL);
            const bool swapped = killAt > kNewFileCount + 1;
            EXPECT_EQ(FolderTree(target_), swapped ? expected : before);
            for (const std::string& name : FolderEntries(folder_)) {
                EXPECT_TRUE(name == "data" || IsUnfinishedFolderName(name)) << name;
            }
            WriteNew(target_.string());
            EXPECT_EQ(FolderTree(target_), expected);
            EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"data"});
        }
    }
}

// A real write error: a file size limit in a child, with its signal ignored
// so the write fails as on a full disk.
TEST_F(WholeFolderTest, AFullDiskNamesTheFileAndKeepsTheOldFolder) {
    PutOld();
    const auto before = FolderTree(target_);
    const int code = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) return 3;
        const std::string message = MessageOf([&] {
            WholeFolderWriter writer(target_.string(), "MARK");
            writer.WriteFile("a/small.bin", std::string(100, 's'));
            writer.WriteFile("a/large.bin", std::string(5000, 'l'));
            writer.Commit();
        });
        return message == "Cannot write file " + target_.string() +
                              "/a/large.bin: " + SystemReason(EFBIG)
                   ? 0
                   : 1;
    });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(FolderTree(target_), before);
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"data"});
}

TEST_F(WholeFolderTest, RefusesTargetsItMustNotReplaceAndNamesThatLeaveTheFolder) {
    Put(folder_ / "file", "a file");
    Put(folder_ / "notes/letter.txt", "someone's letter");
    const auto before = FolderTree(folder_);
    struct Case {
        fs::path Target;
        const char* Reason;
    };
    for (const Case& c : {Case{folder_ / "file", "it is not a folder"},
                          Case{folder_ / "notes",
                               "it holds other files and no MARK; choose a new or an empty folder"},
                          Case{"", "the name is empty"}}) {
        EXPECT_EQ(MessageOf([&] { WholeFolderWriter writer(c.Target.string(), "MARK"); }),
                  "Cannot write folder " + c.Target.string() + ": " + c.Reason);
    }
    EXPECT_EQ(FolderTree(folder_), before);

    WholeFolderWriter writer(target_.string(), "MARK");
    for (const char* name : {"", "/etc/x", "../x", "a/../../x", "a//b", "./x", "a/"}) {
        EXPECT_EQ(MessageOf([&] { writer.WriteFile(name, "x"); }),
                  "Cannot write file " + target_.string() + "/" + name);
    }
}

// Two writers of one target: the second leaves the first one's scratch
// folder alone (only a killed run's is removed), and both commit.
TEST_F(WholeFolderTest, ALiveWritersScratchFolderIsLeftAlone) {
    WholeFolderWriter first(target_.string(), "MARK");
    first.WriteFile("MARK", "first");
    {
        WholeFolderWriter second(target_.string(), "MARK");
        EXPECT_NE(second.RunId(), first.RunId());
        second.WriteFile("MARK", "second");
        second.Commit();
    }
    first.WriteFile("later.txt", "first again");
    first.Commit();
    EXPECT_EQ(FolderTree(target_), (std::map<std::string, std::string>{
                                       {"MARK", "first"}, {"later.txt", "first again"}}));
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"data"});
}

// The old content set aside by a run killed between its two renames (where
// the file system cannot exchange two folders) comes back at the next start.
TEST_F(WholeFolderTest, AnOldFolderSetAsideComesBackWhenTheTargetIsMissing) {
    PutOld();
    const auto before = FolderTree(target_);
    fs::rename(target_, folder_ / ".data.previous-0123456789abcdef");
    { WholeFolderWriter writer(target_.string(), "MARK"); }
    EXPECT_EQ(FolderTree(target_), before);
    EXPECT_EQ(FolderEntries(folder_), std::set<std::string>{"data"});
}

TEST(WholeFolderNames, OnlyScratchAndSetAsideFoldersAreUnfinished) {
    EXPECT_TRUE(IsUnfinishedFolderName(".data.partial-0123456789abcdef"));
    EXPECT_TRUE(IsUnfinishedFolderName(".data.previous-0123456789abcdef"));
    EXPECT_FALSE(IsUnfinishedFolderName("data.partial-0123456789abcdef"));
    EXPECT_FALSE(IsUnfinishedFolderName(".data.partial-"));
    EXPECT_FALSE(IsUnfinishedFolderName("HDR_example"));
    EXPECT_FALSE(IsUnfinishedFolderName(".config"));
}

}  // namespace
}  // namespace didactics
