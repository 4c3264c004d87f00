// The folder the hdr-data command writes opens in the HDR Directivity tool:
// the program is run as a person runs it (no display), then its output is
// loaded the way the window's start-up loads a chosen folder.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <thread>

#include "hdr/directivity_data.h"
#include "hdr/hdr_state.h"
#include "hdr/measured_import.h"
#include "hdr/raw_image.h"
#include "reflectance/measured_brdf.h"
#include "tests/hdr/analytic_merl.h"
#include "tests/support/file_faults.h"

namespace fs = std::filesystem;
using namespace didactics;

namespace {

using test_support::FolderEntries;
using test_support::FolderTree;

struct Folder {
    // One per test run: the tests may run at the same time. The folder holds
    // what the test names, so it starts empty.
    test_support::ScratchFolder Scratch{"app_hdr_data_test"};
    fs::path Path = Scratch.Path() / "work";
};

// "env" words that run the program without the remembered settings of the
// person running the tests (a language chosen in the menu): an empty settings
// folder of this test's own, removed when it ends.
std::string WithoutSettings() {
    static const test_support::ScratchFolder noSettings("app_hdr_data_test_no_settings");
    // English whatever the locale: the messages are checked in English here
    // (the language walk checks them in Polish).
    return "env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en XDG_CONFIG_HOME='" +
           noSettings.Path().string() + "' ";
}

int RunProgram(const std::string& arguments) {
    const std::string command =
        WithoutSettings() + "'" + DIDACTICS_PROGRAM + "' " + arguments + " 2>&1";
    return std::system(command.c_str());
}

// The exit status of a shell command that runs the program, and what it
// printed.
int RunShell(const std::string& shellWords, const std::string& arguments, std::string& output) {
    const std::string command = "sh -c \"" + shellWords + " exec " + WithoutSettings() + "'" +
                                DIDACTICS_PROGRAM + "' " + arguments + "\" 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Starts the program and kills it outright (as a power cut or kill -9 would)
// after the given time.
void RunProgramKilledAfter(const std::string& arguments, std::chrono::milliseconds delay) {
    // Made before the fork: the child only runs the shell.
    const std::string command = "exec " + WithoutSettings() + "'" + DIDACTICS_PROGRAM + "' " +
                                arguments + " >/dev/null 2>&1";
    const pid_t child = ::fork();
    if (child == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(HdrDataCommand, ItsFolderLoadsAsTheWindowsStartUpLoadsIt) {
    const Folder output;
    ASSERT_EQ(RunProgram("hdr-data --relief 0.5,1.5 --bumps 0.3 --shininess 10,100 --samples 3 "
                         "--threads 1 --quiet --output '" +
                         output.Path.string() + "'"),
              0);
    ASSERT_TRUE(fs::is_regular_file(output.Path / "HDR.Example"));

    HdrState state;
    ASSERT_NO_THROW(state.LoadDataSets(output.Path.string()));
    struct Expected {
        const TDatas* Data;
        const char* Title;
        const char* FirstFolder;
        const char* LastFolder;
    };
    const Expected sets[] = {
        {state.DataSet1.get(), "Ridged relief", "ridged_relief050_bumps030_shine010",
         "ridged_relief150_bumps030_shine100"},
        {state.DataSet2.get(), "Crossed relief", "crossed_relief050_bumps030_shine010",
         "crossed_relief150_bumps030_shine100"},
    };
    for (const Expected& set : sets) {
        SCOPED_TRACE(set.Title);
        ASSERT_NE(set.Data, nullptr);
        EXPECT_EQ(set.Data->Count1, 2);  // relief amplitudes
        EXPECT_EQ(set.Data->Count2, 1);  // bump amplitudes
        EXPECT_EQ(set.Data->Count3, 2);  // shininess values
        EXPECT_TRUE(set.Data->Title.starts_with(set.Title)) << set.Data->Title;
        ASSERT_EQ(set.Data->Folders.size(), 4u);
        EXPECT_EQ(set.Data->Folder(0, 0, 0), set.FirstFolder);
        EXPECT_EQ(set.Data->Folder(1, 0, 1), set.LastFolder);
        // The window's first picture: light from 70 degrees zenith, azimuth 0.
        TDatas& data = const_cast<TDatas&>(*set.Data);
        ASSERT_TRUE(data.SelectSource(0.0f, 70.0f));
        EXPECT_GT(data.ValueAt(0.0f, 0.0f), 0.0f);
    }

    // The three images the window reads beside the data, the same as the
    // example folder's (drawn by the same code).
    const std::pair<const char*, size_t> images[] = {{"cyfry.raw", kGlyphImageBytes},
                                                     {"stopnie.raw", kGlyphImageBytes},
                                                     {"pasek.raw", kBarImageBytes}};
    for (const auto& [name, bytes] : images) {
        SCOPED_TRACE(name);
        const std::string beside = (output.Path / name).string();
        EXPECT_EQ(fs::file_size(beside), bytes);
        EXPECT_EQ(ReadRawImage(beside, bytes),
                  ReadRawImage((fs::path(HDR_EXAMPLE_DIR) / name).string(), bytes));
    }
}

TEST(HdrDataCommand, ImportsAMeasuredBrdfThatOpensAsTheWindowOpensIt) {
    const Folder folder;
    fs::create_directories(folder.Path);
    const fs::path file = folder.Path / "grey.binary";
    // A grey Lambertian surface.
    analytic_merl::Write(
        [](const UnitVector&, const UnitVector&) {
            return analytic_merl::Rgb{0.4 / 3.141592653589793, 0.4 / 3.141592653589793,
                                      0.4 / 3.141592653589793};
        },
        file);
    const fs::path output = folder.Path / "grey set";
    ASSERT_EQ(RunProgram("hdr-data --quiet --from '" + file.string() + "' --output '" +
                         output.string() + "'"),
              0);
    ASSERT_TRUE(fs::is_regular_file(output / kMeasuredMarker));
    HdrState state;
    ASSERT_NO_THROW(state.LoadDataSets(output.string()));
    EXPECT_TRUE(state.DataSet1->Title.starts_with("Measured: grey.binary"))
        << state.DataSet1->Title;
    state.UpdatePlot(0.0f, 70.0f);
    EXPECT_NEAR(state.DataSet1->ValueAt(0.0f, 0.0f), 0.4f, 1e-6f);
}

TEST(HdrDataCommand, ABadMeasuredFileIsNamedAndNothingIsWritten) {
    const Folder folder;
    fs::create_directories(folder.Path);
    const fs::path file = folder.Path / "cut.binary";
    std::ofstream(file, std::ios::binary) << std::string("\x5a\0\0\0\x5a\0\0\0\xb4\0\0\0", 12);
    const fs::path output = folder.Path / "out";
    EXPECT_NE(RunProgram("hdr-data --from '" + file.string() + "' --output '" + output.string() +
                         "' > '" + (folder.Path / "said").string() + "'"),
              0);
    EXPECT_FALSE(fs::exists(output));
    std::ifstream said(folder.Path / "said");
    const std::string text((std::istreambuf_iterator<char>(said)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(file.string() + ": 12 bytes where a MERL BRDF"), std::string::npos) << text;
    // Options of the relief computation do not go with an import.
    EXPECT_NE(RunProgram("hdr-data --from x --samples 3 --output y > /dev/null"), 0);
}

// --shape v-grooves writes the grooves along and across as the two data sets;
// a shape, a bounce count or a samples count it does not know is refused
// before anything is written.
TEST(HdrDataCommand, VGroovesAndBouncesAreItsOptions) {
    const Folder output;
    ASSERT_EQ(RunProgram("hdr-data --shape v-grooves --relief 1.3 --bumps 0 --shininess 20 "
                         "--samples 4 --bounces 2 --threads 2 --quiet --output '" +
                         output.Path.string() + "'"),
              0);
    HdrState state;
    ASSERT_NO_THROW(state.LoadDataSets(output.Path.string()));
    EXPECT_EQ(state.DataSet1->Title.rfind("V-grooves: reflectance factor R", 0), 0u);
    EXPECT_EQ(state.DataSet2->Title.rfind("V-grooves across: reflectance factor R", 0), 0u);
    EXPECT_EQ(state.DataSet1->Folder(0, 0, 0), "vgrooves_relief130_bumps000_shine020");
    const std::string refused[] = {"--shape cones", "--bounces 0", "--bounces 65", "--bounces two",
                                   "--shape"};
    for (const std::string& options : refused) {
        const fs::path other = output.Path.parent_path() / "refused";
        EXPECT_NE(
            RunProgram("hdr-data " + options + " --output '" + other.string() + "' > /dev/null"), 0)
            << options;
        EXPECT_FALSE(fs::exists(other)) << options;
    }
}

// A run killed at any moment over an earlier data folder leaves that folder
// byte for byte, or the new one whole; the next run removes what the killed
// one left beside it and succeeds.
TEST(HdrDataCommand, AKilledRunLeavesTheEarlierFolderOrTheNewOneWhole) {
    const Folder parent;
    fs::create_directories(parent.Path);
    const fs::path data = parent.Path / "data";
    const std::string small =
        "--relief 0.5 --bumps 0.3 --shininess 10 --samples 3 --threads 1 "
        "--quiet --output '" +
        data.string() + "'";
    const std::string large =
        "--relief 0.5,1 --bumps 0.3,0.6 --shininess 10,20,30 --samples 3 "
        "--threads 1 --quiet --output '" +
        data.string() + "'";
    ASSERT_EQ(RunProgram("hdr-data " + small), 0);
    int keptEarlier = 0;
    for (const int delay : {150, 400, 700, 1000, 1300}) {
        SCOPED_TRACE(delay);
        // Each run names itself in the manifests: the earlier folder is the
        // one the last run wrote.
        const auto earlier = FolderTree(data);
        RunProgramKilledAfter("hdr-data " + large, std::chrono::milliseconds(delay));
        if (FolderTree(data) == earlier) {
            ++keptEarlier;
        } else {
            // Not the earlier folder: then the new one, complete.
            HdrState state;
            ASSERT_NO_THROW(state.LoadDataSets(data.string()));
            EXPECT_EQ(state.DataSet1->Count3, 3);
        }
        ASSERT_EQ(RunProgram("hdr-data " + small), 0);
        EXPECT_EQ(FolderEntries(parent.Path), std::set<std::string>{"data"});
    }
    EXPECT_GT(keptEarlier, 0);  // at least one kill came while it was writing
}

// A full disk (a file size limit, its signal ignored so the write fails):
// the command says which file could not be written, fails, and leaves the
// earlier folder as it was with nothing beside it.
TEST(HdrDataCommand, AFullDiskFailsAndKeepsTheEarlierFolder) {
    const Folder parent;
    fs::create_directories(parent.Path);
    const fs::path data = parent.Path / "data";
    const std::string arguments =
        "hdr-data --relief 0.5 --bumps 0.3 --shininess 10 --samples 3 "
        "--threads 1 --quiet --output '" +
        data.string() + "'";
    ASSERT_EQ(RunProgram(arguments), 0);
    const auto earlier = FolderTree(data);
    std::string output;
    // 100 blocks of 512 bytes: the sample files fit, the 192 KiB images do not.
    EXPECT_EQ(RunShell("trap '' XFSZ; ulimit -f 100;", arguments, output), 1);
    // With the system's reason (the limit's, in the program's language).
    EXPECT_NE(output.find("Cannot write file " + data.string() + "/cyfry.raw: "), std::string::npos)
        << output;
    EXPECT_EQ(FolderTree(data), earlier);
    EXPECT_EQ(FolderEntries(parent.Path), std::set<std::string>{"data"});
}

TEST(HdrDataCommand, AFolderOfOtherFilesIsRefusedAndLeftAlone) {
    const Folder parent;
    fs::create_directories(parent.Path / "notes");
    std::ofstream(parent.Path / "notes" / "letter.txt") << "someone's letter";
    std::string output;
    EXPECT_EQ(
        RunShell("",
                 "hdr-data --samples 2 --quiet --output '" + (parent.Path / "notes").string() + "'",
                 output),
        1);
    EXPECT_NE(output.find("it holds other files and no HDR.Example"), std::string::npos) << output;
    EXPECT_EQ(FolderEntries(parent.Path / "notes"), std::set<std::string>{"letter.txt"});
    EXPECT_EQ(FolderEntries(parent.Path), std::set<std::string>{"notes"});
}

}  // namespace
