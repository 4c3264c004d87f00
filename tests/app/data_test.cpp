// The data command as a person runs it (no display): the files it writes read
// back against the tools' models, and its answers to wrong words.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/tool_list.h"
#include "geom/geom_tables.h"
#include "hdr/hdr_tables.h"
#include "tests/support/csv_read.h"
#include "tests/support/file_faults.h"

namespace fs = std::filesystem;
using namespace didactics;

namespace {

// A folder of the test's own: many tests run at once.
struct Folder {
    test_support::ScratchFolder Scratch{"app_data_test"};
    fs::path Path = Scratch.Path();
    std::string File(const std::string& name) const { return (Path / name).string(); }
};

struct Outcome {
    // Stays -1 when the program could not be started or did not exit normally. No exit status
    // equals it, so such a run fails every status check.
    int Status = -1;
    std::string Output;  // standard output and error
};

// The program with the environment given (variables, or "" for none) and the
// words, no display, no remembered settings of the person running the tests.
Outcome RunWith(const std::string& environment, const std::string& arguments) {
    // An empty settings folder of this test's own, removed when it ends.
    static const test_support::ScratchFolder noSettings("app_data_test_no_settings");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME='" +
                                noSettings.Path().string() + "' " + environment + " '" +
                                DIDACTICS_PROGRAM + "' " + arguments + " 2>&1";
    Outcome run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.Output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The program in a comma locale, as a Polish desktop runs it, its messages
// in English (LANGUAGE), so the words checked are the program's own.
Outcome RunData(const std::string& arguments) {
    // The locale writes decimals with a comma, so a number printed or parsed through it would show
    // up as a difference in the tables and notes checked below.
    return RunWith("LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 LANGUAGE=en", "data " + arguments);
}

TEST(DataCommand, GeometricRingAndProfileAreTheModels) {
    const Folder folder;
    const Outcome run =
        RunData("geometric --a 1 --b 0.5 --c 0.25 --azimuth 30 --output '" +
                folder.File("ring.csv") + "' --profile '" + folder.File("profile.csv") + "'");
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(run.Output, "");
    // Only the values that differ from the defaults are set; the comparison relies on the default
    // settings agreeing with --a 1 and --c 0.25.
    GeometricSettings settings;
    settings.B = 0.5f;
    settings.CutAzimuthDegrees = 30.0f;
    const auto ringModel = MeasureRing(settings);
    const auto ring = didactics::testing::ReadCsvFile(folder.File("ring.csv"));
    EXPECT_EQ(ring.Note("b"), "0.5");
    // Must hold before the loop, which uses one index for both the file's rows and the model.
    ASSERT_EQ(ring.Rows.size(), ringModel.size());
    // Every 37th row is enough to catch a shift or a wrong scale. Rows are a quarter degree apart,
    // so k = 37 stands at 9.25, which a double holds exactly. The other cells are narrowed to
    // float to meet the model's values without a tolerance.
    for (size_t k = 0; k < ringModel.size(); k += 37) {
        EXPECT_EQ(ring.Rows[k][0], k * 0.25);
        EXPECT_EQ(static_cast<float>(ring.Rows[k][1]), ringModel[k].MeanSquare);
        EXPECT_EQ(static_cast<float>(ring.Rows[k][2]), ringModel[k].MeanValue);
    }
    const auto profile = didactics::testing::ReadCsvFile(folder.File("profile.csv"));
    EXPECT_EQ(profile.Note("azimuth"), "30");
    EXPECT_EQ(profile.Rows.size(), 257u);
    // The profile's first row lies on the ring at the cut's azimuth: 30 / 0.25 = 120.
    EXPECT_EQ(static_cast<float>(profile.Rows[0][2]), ringModel[120].MeanValue);  // 30 degrees
}

TEST(DataCommand, HdrSectionIsThePlotAlongThePlaneOfIncidence) {
    const Folder folder;
    const Outcome run = RunData(std::string("hdr --folder '") + HDR_EXAMPLE_DIR +
                                "' --zenith 40 --azimuth 15 --output '" + folder.File("grid.csv") +
                                "' --section '" + folder.File("section.csv") + "'");
    ASSERT_EQ(run.Status, 0) << run.Output;
    HdrSettings settings;
    settings.IllumZenithDegrees = 40.0f;
    settings.IllumAzimuthDegrees = 15.0f;
    HdrState state;
    PrepareHdrState(state, settings, HDR_EXAMPLE_DIR);
    const auto section = didactics::testing::ReadCsvFile(folder.File("section.csv"));
    ASSERT_FALSE(section.Rows.empty());
    for (const auto& row : section.Rows) {
        const int i = static_cast<int>(std::lround((row[0] + 1.0) * 32.0));
        EXPECT_EQ(static_cast<float>(row[3]), state.Plot[i][kIncidenceColumn].Value) << i;
    }
    const auto grid = didactics::testing::ReadCsvFile(folder.File("grid.csv"));
    EXPECT_GT(grid.Rows.size(), section.Rows.size());
    EXPECT_EQ(grid.Columns.back(), "relative_reflectance_factor_R");
}

TEST(DataCommand, PlotAndViewWriteTheirTables) {
    const Folder folder;
    Outcome run = RunData("plot --example 2 --channel 550 --output '" + folder.File("m.csv") +
                          "' --grid '" + folder.File("g.csv") + "'");
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_EQ(didactics::testing::ReadCsvFile(folder.File("m.csv")).Rows.size(), 720u);
    EXPECT_EQ(didactics::testing::ReadCsvFile(folder.File("g.csv")).Rows.size(), 38u * 38u);

    // Without the second option only the first table is written.
    run = RunData("plot --output '" + folder.File("only.csv") + "'");
    ASSERT_EQ(run.Status, 0) << run.Output;
    EXPECT_TRUE(fs::exists(folder.File("only.csv")));
    // m.csv and g.csv from the first run plus only.csv; a fourth entry would be an unrequested
    // table or a leftover temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path), fs::directory_iterator{}), 3);

    run = RunData("view --c 0.3 --output '" + folder.File("v.csv") + "'");
    ASSERT_EQ(run.Status, 0) << run.Output;
    const auto view = didactics::testing::ReadCsvFile(folder.File("v.csv"));
    EXPECT_EQ(view.Note("c"), "0.3");
    EXPECT_EQ(view.Rows.size(), 256u);
    EXPECT_GT(didactics::testing::CellNumber(view.Note("mean_grey_surface")), 0.0);
}

// The figure and data commands' help for a tool names every field of the
// tool's table, and only that tool's.
TEST(DataCommand, EachToolsHelpNamesItsOwnFields) {
    app::ForEachTool([](const auto& record) {
        const std::string tool(record.Name);
        for (const std::string command : {"figure", "data"}) {
            SCOPED_TRACE(command + " " + tool);
            const Outcome help =
                RunWith("LANG=C LC_ALL=C LANGUAGE=en", command + " " + tool + " --help");
            EXPECT_EQ(help.Status, 0) << help.Output;
            for (const auto& field : record.Fields()) {
                // "  --a X" or, for a switch, "  --split, --no-split".
                const std::string line = "  --" + std::string(field.Name);
                EXPECT_TRUE(help.Output.find(line + " ") != std::string::npos ||
                            help.Output.find(line + ",") != std::string::npos)
                    << field.Name << "\n"
                    << help.Output;
            }
            app::ForEachTool([&](const auto& other) {
                const bool shown =
                    help.Output.find("\n" + std::string(other.Name) + ": ") != std::string::npos;
                EXPECT_EQ(shown, other.Id == record.Id) << other.Name << "\n" << help.Output;
            });
        }
    });
}

TEST(DataCommand, WrongWordsAndFailuresAreNamed) {
    const Folder folder;
    const std::string out = " --output '" + folder.File("x.csv") + "'";
    struct Case {
        std::string Words;
        int Status;
        std::string Message;
    };
    // Status 2 answers words that are wrong in themselves, status 1 a well-formed request that
    // failed on a file or folder. Cases without the shared output option test that option itself.
    const Case cases[] = {
        {"geometric --a 7" + out, 2, "--a: 7 is outside 0..1.5"},
        {"geometric --grid g.csv" + out, 2, "option --grid is not one of geometric's"},
        {"view --profile p.csv" + out, 2, "option --profile is not one of view's"},
        {"hdr --zenith x" + out, 2, "--zenith:"},
        {"geometric", 2, "--output FILE.csv is required"},
        {"geometric --output x.png", 2, "--output: 'x.png' does not end in .csv"},
        {"geometric --profile '" + folder.File("x.csv") + "'" + out, 2,
         "--profile: the same file as --output"},
        {"sky" + out, 2, "tool"},
        {"" + out, 2, "which tool?"},
        {"plot --example 1 --file a.txt" + out, 2, "--example and --file exclude each other"},
        {"plot --file '" + folder.File("missing.txt") + "'" + out, 1, "missing.txt"},
        {"hdr --folder '" + folder.File("none") + "'" + out, 1, "Cannot open folder"},
        {"view --output '" + folder.File("no/such/folder.csv") + "'", 1, "Cannot write file"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunData(c.Words);
        EXPECT_EQ(run.Status, c.Status) << c.Words << "\n" << run.Output;
        EXPECT_NE(run.Output.find("didactics data: "), std::string::npos) << run.Output;
        EXPECT_NE(run.Output.find(c.Message), std::string::npos) << c.Words << "\n" << run.Output;
    }
    // Checked after all cases, since most of them name x.csv as a valid output: neither a refusal
    // nor a failure may leave it behind.
    EXPECT_FALSE(fs::exists(folder.File("x.csv")));
    const Outcome help = RunData("geometric --help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Output.find("--profile FILE.csv"), std::string::npos) << help.Output;
}

// Every command that reads a file refuses a named pipe, a device or a folder
// in its place at once, saying what it is (a read that waited would end with
// timeout's status 124); an option given twice is refused with status 2; the
// documented limits are accepted as written.
TEST(DataCommand, InputsThatAreNoFileAreRefusedAtOnce) {
    const Folder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(folder.Path / "hdr");
    ASSERT_EQ(::mkfifo(folder.File("hdr/Inter_dat.ttxt.txt").c_str(), 0600), 0);
    const std::string png = " --output '" + folder.File("x.png") + "'";
    const std::string csv = " --output '" + folder.File("x.csv") + "'";
    const std::string fifo = ": it is a named pipe (FIFO), not a file";
    struct Case {
        std::string Words;
        int Status;
        std::string Message;
    };
    const Case cases[] = {
        {"lesson check '" + pipe + "'", 1, "Cannot read file " + pipe + fifo},
        {"figure plot --lesson '" + pipe + "'" + png, 1, "Cannot read file " + pipe + fifo},
        {"hdr-data --from '" + pipe + "' --output '" + folder.File("o") + "'", 1,
         "Cannot open file " + pipe + fifo},
        {"hdr-data --from '" + folder.Path.string() + "' --output '" + folder.File("o") + "'", 1,
         "Cannot open file " + folder.Path.string() + ": it is a folder, not a file"},
        {"figure plot --file '" + pipe + "'" + png, 1, "Cannot open file " + pipe + fifo},
        {"data plot --file /dev/zero" + csv, 1,
         "Cannot open file /dev/zero: it is a device, not a file"},
        {"figure hdr --folder '" + folder.File("hdr") + "'" + png, 1,
         "Cannot open file " + folder.File("hdr/Inter_dat.ttxt.txt") + fifo},
        {"figure plot --isolines 3 --isolines 4" + png, 2,
         "option --isolines is given more than once"},
        {"data geometric --range --no-range" + csv, 2,
         "options --range and --no-range are both given"},
        {"data plot --maximum 1e30 --minimum -1e30" + csv, 0, ""},
        {"data plot --maximum 0.25 --minimum 0.5" + csv, 2,
         "--maximum: 0.25 is below the minimum 0.5"},
    };
    for (const Case& c : cases) {
        const Outcome run = RunWith("LANG=C LC_ALL=C LANGUAGE=en timeout 20", c.Words);
        EXPECT_EQ(run.Status, c.Status) << c.Words << "\n" << run.Output;
        EXPECT_NE(run.Output.find(c.Message), std::string::npos) << c.Words << "\n" << run.Output;
    }
}

// The command line speaks the locale's language, or the one chosen in the
// menu and remembered in the settings: its help, the settings' lines and its
// own messages.
TEST(DataCommand, SpeaksTheChosenLanguage) {
    const Folder folder;
    const std::string polish = "LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8";
    struct Case {
        std::string Environment;
        std::string Words;
        std::string Expected;
        std::string Absent;
    };
    // Absent holds a word of the other language, so output that mixes translated and untranslated
    // text fails even when the expected text is there.
    const Case cases[] = {
        {polish, "data", "które narzędzie? geometric, view, plot lub hdr", "which tool?"},
        {"LANG=C LC_ALL=C", "data", "which tool? geometric, view, plot or hdr", "które"},
        {polish, "--help", "Użycie: didactics [POLECENIE [OPCJE]]", "Usage:"},
        {polish, "figure geometric --help", "grzbiety, amplituda A (0..1.5)", "ridges"},
        {polish, "data geometric --help", "Kod wyjścia: 0 zapisano", "Exit status"},
        {polish, "lesson", "oczekiwano 'check PLIK'", "is expected"},
        {"LANG=C LC_ALL=C", "hdr-data --help", "Usage: didactics hdr-data", "Użycie"},
        // The remembered choice is written where the program keeps its
        // settings; it outranks the locale.
        {"LANG=C LC_ALL=C XDG_CONFIG_HOME='" + folder.Path.string() + "'", "nonsense",
         "nieznane polecenie 'nonsense'", "unknown"},
    };
    // Written before any run, yet only the last case reads it: the others keep the settings folder
    // RunWith names.
    fs::create_directories(folder.Path / "Didactics");
    std::FILE* settings = std::fopen((folder.Path / "Didactics" / "Didactics.conf").c_str(), "w");
    ASSERT_NE(settings, nullptr);
    std::fputs("[General]\nLanguage=pl\n", settings);
    // Closing flushes the text to disk, so the programs started below can read it.
    std::fclose(settings);
    // Only the wording is compared; the cases mix help pages with refused commands, whose exit
    // statuses differ.
    for (const Case& c : cases) {
        const Outcome run = RunWith(c.Environment, c.Words);
        EXPECT_NE(run.Output.find(c.Expected), std::string::npos) << c.Words << "\n" << run.Output;
        EXPECT_EQ(run.Output.find(c.Absent), std::string::npos) << c.Words << "\n" << run.Output;
    }
}

// lesson check: a sound lesson's title in the program's language; a text
// missing in a language is a warning, and the lesson is still sound.
TEST(LessonCommand, ChecksInTheProgramsLanguageAndWarnsOfAMissingText) {
    const Folder folder;
    const std::string example = std::string(DIDACTICS_SOURCE_DIR) + "/Lessons/ridges.didactics";
    Outcome run = RunWith("LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8", "lesson check '" + example + "'");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("Grzbiety: dlaczego zaorane pole"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("warning"), std::string::npos) << run.Output;
    EXPECT_EQ(run.Output.find("ostrzeżenie"), std::string::npos) << run.Output;
    run = RunWith("LANG=C LC_ALL=C", "lesson check '" + example + "'");
    EXPECT_NE(run.Output.find("Ridges: why a ploughed field"), std::string::npos) << run.Output;

    const std::string english = folder.File("english.didactics");
    std::FILE* file = std::fopen(english.c_str(), "w");
    ASSERT_NE(file, nullptr);
    std::fputs(R"({"version": 1, "title": {"en": "Only English"}, "open": []})", file);
    std::fclose(file);
    run = RunWith("LANG=C LC_ALL=C", "lesson check '" + english + "'");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find(english + ": warning: title: no Polish text"), std::string::npos)
        << run.Output;
    run = RunWith("LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8", "lesson check '" + english + "'");
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("„Only English”"), std::string::npos) << run.Output;
    EXPECT_NE(run.Output.find(english + ": ostrzeżenie: title: brak tekstu polskiego"),
              std::string::npos)
        << run.Output;
}

}  // namespace
