// Data folders are written whole and their data sets load only when their
// files belong together: the writer every data-folder path uses, the manifest
// beside each index, and what a failed or killed run leaves.
#include "hdr/data_set_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/whole_folder.h"
#include "hdr/data_set_manifest.h"
#include "hdr/directivity_data.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

using test_support::FolderEntries;
using test_support::FolderTree;
using test_support::MessageOf;
using test_support::RunInChild;

namespace fs = std::filesystem;

// The window names every file relative to the folder of the chosen file.
struct InFolder {
    fs::path Before = fs::current_path();
    explicit InFolder(const fs::path& folder) { fs::current_path(folder); }
    ~InFolder() { fs::current_path(Before); }
};

// A data set whose every value tells where it sits, offset by seed so two
// runs write different bytes.
DataSet MakeSet(const std::string& index, const std::string& prefix, int count1, int count3,
                float seed) {
    DataSet set;
    set.IndexName = index;
    set.Title = "Set " + prefix;
    set.Count1 = count1;
    set.Count2 = 1;
    set.Count3 = count3;
    for (int a = 0; a < count1; ++a) {
        for (int d = 0; d < count3; ++d) {
            set.Folders.push_back(prefix + "_" + std::to_string(a) + "_" + std::to_string(d));
        }
    }
    set.Samples.resize(set.Folders.size() * TDatas::kBlockValues);
    for (size_t i = 0; i < set.Samples.size(); ++i) {
        set.Samples[i] = seed + static_cast<float>(i % 100003) * 0.001f;
    }
    return set;
}

// Two data sets (2 + 1 blocks of 222 files, each with index and manifest),
// one other file and the marker: 672 files.
struct Content {
    std::vector<DataSet> Sets;
    std::vector<DataFolderFile> Files;
    explicit Content(float seed) {
        Sets.push_back(MakeSet("Inter_dat.ttxt.txt", "first", 2, 1, seed));
        Sets.push_back(MakeSet("Inter_dat2.ttxt.txt", "second", 1, 1, seed + 7.0f));
        Files.push_back({"pasek.raw", std::string(96, static_cast<char>(seed))});
    }
};
constexpr int kFiles = 3 * 222 + 2 * 2 + 2;

class DataFolderTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(scratch_.Path().empty());
        base_ = scratch_.Path();
        target_ = base_ / "data";
    }
    void TearDown() override { SetWholeFolderStepHookForTests({}); }
    void Write(const Content& content) {
        WriteDataFolder(target_.string(), content.Sets, content.Files);
    }
    // Loads one data set as the window does; gives its error message.
    std::string Load(const std::string& index, TDatas& data, const fs::path& folder = {}) {
        const InFolder inside(folder.empty() ? target_ : folder);
        return MessageOf([&] {
            data.LoadIndex(index);
            data.LoadSamples();
        });
    }

    test_support::ScratchFolder scratch_{"data-folder-test"};
    fs::path base_, target_;
};

TEST_F(DataFolderTest, WritesDataSetsTheLoaderReadsBackBitForBit) {
    const Content content(1.0f);
    Write(content);
    const auto tree = FolderTree(target_);
    EXPECT_EQ(tree.size(), static_cast<size_t>(kFiles + 3));  // and three folders
    EXPECT_EQ(tree.at("pasek.raw"), content.Files[0].Bytes);
    EXPECT_TRUE(tree.count("HDR.Example"));
    // The index keeps its format: CR LF, b outer and a inner, a blank after
    // every name.
    EXPECT_EQ(tree.at("Inter_dat.ttxt.txt"), "Set first\r\n2 1 1\r\nfirst_0_0 \r\nfirst_1_0 \r\n");

    std::string run;
    for (const DataSet& set : content.Sets) {
        SCOPED_TRACE(set.IndexName);
        TDatas data;
        ASSERT_EQ(Load(set.IndexName, data), "");
        EXPECT_EQ(data.Title, set.Title);
        EXPECT_EQ(data.Folders, set.Folders);
        ASSERT_EQ(data.Samples.size(), set.Samples.size());
        EXPECT_EQ(std::memcmp(data.Samples.data(), set.Samples.data(),
                              set.Samples.size() * sizeof(float)),
                  0);
        EXPECT_EQ(data.RunId.size(), 16u);
        EXPECT_TRUE(run.empty() || data.RunId == run);  // one run wrote both
        run = data.RunId;
    }
}

// Files that do not belong together are refused with one message naming the
// folder; without a manifest the set loads as before.
TEST_F(DataFolderTest, ASetWhoseFilesDoNotMatchItsManifestIsRefusedNamingTheFolder) {
    const Content content(1.0f);
    const std::string prefix = "The data set Inter_dat.ttxt.txt does not match its manifest: ";
    struct Case {
        const char* Name;
        std::function<void(const fs::path&)> Spoil;
        std::string Message;
    };
    const Case cases[] = {
        {"a file of another run",
         [](const fs::path& f) {
             fs::copy_file(f / "second_0_0/wyk_2_183.ext", f / "first_1_0/wyk_2_183.ext",
                           fs::copy_options::overwrite_existing);
         },
         prefix + "folder first_1_0 holds files other than those it was written with"},
        {"a file longer than written",
         [](const fs::path& f) {
             std::ofstream(f / "first_0_0/wyk_0_152.ext", std::ios::app) << "x";
         },
         prefix + "folder first_0_0 holds files other than those it was written with"},
        {"a file too many",
         [](const fs::path& f) { std::ofstream(f / "first_1_0/wyk_0_9999.ext") << "stray"; },
         prefix + "folder first_1_0 holds 223 files, not the 222 it was written with"},
        {"a file missing", [](const fs::path& f) { fs::remove(f / "first_0_0/wyk_1_296.ext"); },
         prefix + "folder first_0_0 holds 221 files, not the 222 it was written with"},
        {"a folder the manifest does not list",
         [](const fs::path& f) {
             std::ofstream(f / "Inter_dat.ttxt.txt", std::ios::binary)
                 << "Set first\r\n2 1 1\r\nfirst_0_0 \r\nsecond_0_0 \r\n";
         },
         prefix + "folder second_0_0 is not listed in it"},
        {"a manifest that is not one",
         [](const fs::path& f) {
             std::ofstream(f / "Inter_dat.ttxt.txt.manifest") << "Didactics data set manifest\n";
         },
         "Invalid manifest file Inter_dat.ttxt.txt.manifest: line 2 is missing (the run)"},
        {"no manifest (an older or hand-made set)",
         [](const fs::path& f) {
             fs::remove(f / "Inter_dat.ttxt.txt.manifest");
             std::ofstream(f / "first_1_0/wyk_0_9999.ext") << "stray";
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Write(content);
        c.Spoil(target_);
        TDatas data;
        EXPECT_EQ(Load("Inter_dat.ttxt.txt", data), c.Message);
    }
}

TEST_F(DataFolderTest, AFolderAWriterLeftUnfinishedIsNeverLoaded) {
    Write(Content(1.0f));
    const fs::path left = base_ / ".data.partial-0123456789abcdef";
    fs::rename(target_, left);
    TDatas data;
    EXPECT_EQ(Load("Inter_dat.ttxt.txt", data, left),
              "The data set Inter_dat.ttxt.txt is in the folder " + left.string() +
                  ", which a run writing data sets left unfinished");
}

// A run that fails at the first file, inside and at the end of a block, at
// an index, at the last file or flushing the folders: the old folder stays
// byte for byte (or there is none), nothing is left beside it, and the next
// run succeeds.
TEST_F(DataFolderTest, AFailedRunLeavesTheOldFolderByteForByteAndTheNextRunSucceeds) {
    const Content next(2.0f);
    for (const bool hadOld : {true, false}) {
        for (const int failAt : {1, 100, 222, 445, kFiles, kFiles + 1}) {
            SCOPED_TRACE(testing::Message() << "old " << hadOld << ", step " << failAt);
            fs::remove_all(target_);
            if (hadOld) Write(Content(1.0f));
            const auto before = FolderTree(target_);
            SetWholeFolderStepHookForTests([failAt](int step) {
                if (step == failAt) throw Error("No space left");
            });
            EXPECT_EQ(MessageOf([&] { Write(next); }), "No space left");
            SetWholeFolderStepHookForTests({});
            EXPECT_EQ(FolderTree(target_), before);
            EXPECT_EQ(FolderEntries(base_),
                      hadOld ? std::set<std::string>{"data"} : std::set<std::string>{});
            Write(next);
            TDatas data;
            EXPECT_EQ(Load("Inter_dat2.ttxt.txt", data), "");
            EXPECT_EQ(data.Samples[0], 9.0f);
        }
    }
}

// A run killed while writing (a child process that ends itself at a given
// file): the old folder stays byte for byte until the new one is complete;
// the next run removes what the killed one left and succeeds.
TEST_F(DataFolderTest, AKilledRunLeavesTheOldFolderAndTheNextRunCleansUp) {
    const Content next(2.0f);
    for (const int killAt : {1, 223, kFiles, kFiles + 1, kFiles + 2}) {
        SCOPED_TRACE(killAt);
        fs::remove_all(target_);
        Write(Content(1.0f));
        const auto before = FolderTree(target_);
        const int code = RunInChild([&] {
            SetWholeFolderStepHookForTests([killAt](int step) {
                if (step == killAt) ::raise(SIGKILL);
            });
            Write(next);
            return 0;
        });
        EXPECT_EQ(code, 100 + SIGKILL);
        TDatas data;
        if (killAt <= kFiles + 1) {
            EXPECT_EQ(FolderTree(target_), before);
        } else {
            EXPECT_EQ(Load("Inter_dat2.ttxt.txt", data), "");  // the new one, whole
            EXPECT_EQ(data.Samples[0], 9.0f);
        }
        Write(next);
        EXPECT_EQ(FolderEntries(base_), std::set<std::string>{"data"});
        EXPECT_EQ(Load("Inter_dat.ttxt.txt", data), "");
    }
}

TEST_F(DataFolderTest, AFolderOfOtherFilesIsNotReplaced) {
    fs::create_directories(target_);
    std::ofstream(target_ / "thesis.tex") << "months of work";
    EXPECT_EQ(MessageOf([&] { Write(Content(1.0f)); }),
              "Cannot write folder " + target_.string() +
                  ": it holds other files and no HDR.Example; choose a new or an empty folder");
    EXPECT_EQ(FolderEntries(target_), std::set<std::string>{"thesis.tex"});
    EXPECT_EQ(FolderEntries(base_), std::set<std::string>{"data"});
}

TEST(DataSetManifest, ReadsWhatItWritesAndRefusesAnythingElse) {
    DataSetManifest manifest;
    manifest.RunId = "00ff00ff00ff00ff";
    manifest.Folders["a_1"] = {222, 0x0123456789abcdefULL};
    manifest.Folders["b"] = {0, 0};
    const std::string text = FormatManifest(manifest);
    EXPECT_EQ(text,
              "Didactics data set manifest\nrun 00ff00ff00ff00ff\n"
              "folder a_1 222 0123456789abcdef\nfolder b 0 0000000000000000\n");
    const DataSetManifest back = ParseManifest(text, "m");
    EXPECT_EQ(back.RunId, manifest.RunId);
    ASSERT_EQ(back.Folders.size(), 2u);
    EXPECT_EQ(back.Folders.at("a_1").FileCount, 222);
    EXPECT_EQ(back.Folders.at("a_1").Checksum, 0x0123456789abcdefULL);

    const std::string head = "Didactics data set manifest\nrun r\n";
    const std::string folderLine =
        "is not \"folder\", a folder's name, its file count and checksum";
    struct Case {
        std::string Text, Message;
    };
    for (const Case& c : {
             Case{"", "line 1 is not \"Didactics data set manifest\""},
             Case{"Didactics data set manifest\nrun\n", "line 2 is not \"run\" and the run's name"},
             Case{head + "folder a 222\n", "line 3 " + folderLine},
             Case{head + "folder a -1 0123456789abcdef\n", "line 3 " + folderLine},
             Case{head + "folder a 2x2 0123456789abcdef\n", "line 3 " + folderLine},
             Case{head + "folder a 222 0123456789abcdeg\n", "line 3 " + folderLine},
             Case{head + "folder a 222 123456789abcdef\n", "line 3 " + folderLine},
             Case{head + "folder a  222 0123456789abcdef\n", "line 3 " + folderLine},
             Case{head + "folder a 1 0000000000000000\nfolder a 1 0000000000000000\n",
                  "line 4 names a folder listed before"},
         }) {
        EXPECT_EQ(MessageOf([&] { ParseManifest(c.Text, "m"); }),
                  "Invalid manifest file m: " + c.Message)
            << c.Text;
    }
}

}  // namespace
}  // namespace didactics
