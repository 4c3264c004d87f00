#include "app/commands.h"

#include <QString>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "app/lesson.h"
#include "common/data_folder.h"
#include "shell/language.h"

namespace app {

// A string_view need not end in a zero byte, so the text is copied into a std::string to get the C
// string the catalogue call takes.
std::string Said(std::string_view text) {
    return shell::CatalogueText("app::Commands", std::string(text).c_str()).toStdString();
}

namespace {

// A setting's help text (common/settings_fields.h) in the program's language.
std::string FieldHelpText(std::string_view text) {
    // The context differs from the one Said uses: the same words looked up under "app::Commands"
    // would be another catalogue entry.
    return shell::CatalogueText("didactics::Settings", std::string(text).c_str()).toStdString();
}

}  // namespace

std::string ToolOptionsHelp(std::string_view tool) {
    std::string lines;
    WithTool(ToolNamed(tool).value_or(Tool::Geometric), [&](const auto& record) {
        lines = didactics::FieldHelpLines(record.Fields(), FieldHelpText);
    });
    return lines;
}

std::string HelpText() {
    return shell::CatalogueText(
               "app::Commands",
               "Usage: didactics [COMMAND [OPTIONS]]\n"
               "\n"
               "A teaching tool about how rough surfaces send light back in different\n"
               "directions. Without a command it opens the \"Didactics Menu\" window.\n"
               "\n"
               "With a lesson file (FILE.didactics) it opens the menu and the lesson.\n"
               "\n"
               "Commands:\n"
               "  figure TOOL [--lesson FILE] [OPTIONS] --output FILE\n"
               "        Draws the picture of a tool (geometric, view, plot or hdr) into a PNG\n"
               "        or JPEG file (by its extension), with no display needed.\n"
               "  data TOOL [OPTIONS] --output FILE.csv\n"
               "        Writes the data of a tool as CSV tables, as its File > Export data...\n"
               "        item does, with no display needed.\n"
               "  hdr-data [OPTIONS] --output FOLDER\n"
               "        Computes directional-reflectance data sets into a folder that the\n"
               "        HDR Directivity tool opens.\n"
               "  fit FOLDER --model NAME\n"
               "        Fits an analytic reflectance model to an HDR Directivity data set.\n"
               "  lesson check FILE\n"
               "        Checks a lesson file (.didactics) without opening a window.\n"
               "  worksheet LESSON --output FILE.pdf\n"
               "        Writes the lesson's worksheet (notes, pictures, questions) as a PDF,\n"
               "        with no display needed.\n"
               "\n"
               "Options:\n"
               "  -h, --help     Shows this text and ends.\n"
               "      --version  Shows the version and ends.\n"
               "      --data     Shows where the help pages and example data are found;\n"
               "                 status 1 when one of them is missing.\n"
               "\n"
               "'didactics figure --help', 'didactics data --help' and 'didactics hdr-data\n"
               "--help' list the options of each command. Exit status: 0 done, 1 failed, 2 wrong "
               "options.\n")
        .toStdString();
}

int ShowDataFolders() {
    namespace fs = std::filesystem;
    const fs::path folder = didactics::DataFolder();
    const fs::path needed[] = {
        fs::path(didactics::kHelpFolder) / "G_dir.htm",
        fs::path(didactics::kHelpFolder) / "H_dir.htm",
        fs::path(didactics::kHelpFolder) / "V_ed.htm",
        fs::path(didactics::kHelpFolder) / "P_ed.htm",
        fs::path(didactics::kHdrExampleFolder) / "HDR.Example",
        fs::path(didactics::kHdrExampleFolder) / "Inter_dat.ttxt.txt",
        fs::path(didactics::kHdrExampleFolder) / "Inter_dat2.ttxt.txt",
        fs::path(didactics::kPlotExampleFolder) / "clear_sky_sza49.txt",
        fs::path(kLessonFolder) / "ridges.didactics",
    };
    int missing = 0;
    std::printf("%s\n", shell::CatalogueText("app::Commands", "data folder: %1")
                            .arg(QString::fromStdString(folder.string()))
                            .toStdString()
                            .c_str());
    // The two words padded to one width, so the names stand in a column.
    const QString foundWord = shell::CatalogueText("app::Commands", "found");
    const QString missingWord = shell::CatalogueText("app::Commands", "MISSING");
    const qsizetype width = std::max<qsizetype>(8, std::max(foundWord.size(), missingWord.size()));
    for (const fs::path& file : needed) {
        std::error_code error;
        const bool found = fs::is_regular_file(folder / file, error);
        missing += found ? 0 : 1;
        std::printf("%s %s\n",
                    (found ? foundWord : missingWord).leftJustified(width).toStdString().c_str(),
                    (folder / file).c_str());
    }
    return missing == 0 ? 0 : kExitFailed;
}

bool IsLessonFileWord(int argc, char** argv) {
    // argv[0] is the program, so two entries mean exactly one word. 'ridges.didactics' passes;
    // '--x.didactics' is left to the option handling, and 'ridges.DIDACTICS' fails because the
    // comparison minds case.
    if (argc != 2) return false;
    const std::string_view word = argv[1];
    return !word.starts_with("-") && word.ends_with(".didactics");
}

int RunCommand(int argc, char** argv) {
    // The commands' messages speak the windows' language.
    shell::InstallMessageStyle(shell::ProgramLanguage(), shell::MessageNumbers::Point);
    std::vector<std::string> words(argv + 1, argv + argc);
    const std::string& first = words.front();
    if (first == "--help" || first == "-h") {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (first == "--version") {
        std::printf("didactics %s\n", DIDACTICS_VERSION);
        return 0;
    }
    if (first == "--data") return ShowDataFolders();
    const std::span<const std::string> rest(words.begin() + 1, words.end());
    if (first == "figure") return RunFigure(argc, argv, rest);
    if (first == "data") return RunData(rest);
    if (first == "hdr-data") return RunHdrData(rest);
    if (first == "fit") return RunFit(rest);
    if (first == "lesson") return RunLesson(rest);
    if (first == "worksheet") return RunWorksheet(argc, argv, rest);
    const QString message =
        first.starts_with("-")
            ? shell::CatalogueText("app::Commands",
                                   "didactics: unknown option '%1' (see didactics --help)")
            : shell::CatalogueText("app::Commands",
                                   "didactics: unknown command '%1' (see didactics --help)");
    std::fprintf(stderr, "%s\n", message.arg(QString::fromStdString(first)).toStdString().c_str());
    return kExitUsage;
}

}  // namespace app
