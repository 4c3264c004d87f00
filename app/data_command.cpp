// didactics data: a tool's data as CSV tables, with no display. The options
// fill the tool's settings as for the figure command; the tables come from the
// tool's model through the same functions the window's File -> Export data...
// item writes, so the files equal what the window exports for those settings.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/command_words.h"
#include "app/commands.h"
#include "app/tool_options.h"
#include "app/tool_parts.h"
#include "common/command_line.h"
#include "common/csv_table.h"
#include "common/errors.h"
#include "shell/language.h"

namespace app {

namespace {

namespace cli = didactics::cli;
namespace fs = std::filesystem;
using didactics::CsvTable;

// Besides each tool's second table's option.
constexpr cli::KnownOption kCommandOptions[] = {{"output"}, {"help", false}};

std::string FsAbsolute(const std::string& name) {
    return fs::absolute(name).string();
}

// The tool's tables for the options.
template <class Parts>
ToolTables TablesOf(const Parts& parts, const cli::Words& words,
                    std::span<const std::string_view> own) {
    return parts.Tables(ToolSettingsFromOptions(words, parts.Record, own, {}, FsAbsolute));
}

std::string HelpText(std::optional<Tool> only) {
    std::string text =
        shell::CatalogueText(
            "app::Commands",
            "Usage: didactics data TOOL [OPTIONS] --output FILE.csv [--SECOND FILE.csv]\n"
            "\n"
            "Writes a tool's data as CSV (UTF-8, comma separated, a point as the\n"
            "decimal separator): the settings first as '# name = value' lines, then\n"
            "one line of column names with their units, then the rows. The tables equal\n"
            "the ones the tool's window exports (File > Export data...) for the same\n"
            "settings. The options are the figure command's; an option left out keeps\n"
            "the tool's start value. Where a tool has a second table, its option names\n"
            "the second file; without it only the first is written.\n")
            .toStdString();
    ForEachToolParts([&](const auto& parts) {
        if (only && *only != parts.Record.Id) return;
        text +=
            "\n" + std::string(parts.Record.Name) + ": --output " + Said(parts.FirstTable) + "\n";
        if (!parts.SecondTableOption.empty()) {
            text += "  --" + std::string(parts.SecondTableOption) + " " +
                    shell::CatalogueText("app::Commands", "FILE.csv").toStdString() + "   " +
                    Said(parts.SecondTable) + "\n";
        }
        text += ToolOptionsHelp(parts.Record.Name);
    });
    text += "\n" + shell::CatalogueText(
                       "app::Commands",
                       "Exit status: 0 written, 1 the data could not be made or written,\n"
                       "2 wrong options.\n")
                       .toStdString();
    return text;
}

// Only the last extension counts, in either case: 'ring.CSV' passes, 'ring.csv.txt' does not, and
// neither does a file named just '.csv', which has no extension for std::filesystem.
bool EndsInCsv(const std::string& name) {
    std::string suffix = fs::path(name).extension().string();
    // tolower is undefined for negative values other than EOF, and the bytes of a non-ASCII name
    // can be negative in a plain char, hence the unsigned parameter.
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".csv";
}

// An option left out and one with an empty value both give an empty string, and the caller decides
// what that means: an error for --output, no second file for the other option.
std::string CsvFileOption(const cli::Words& words, std::string_view option) {
    const auto file = words.Value(option);
    if (!file || file->empty()) return {};
    if (!EndsInCsv(*file)) {
        throw cli::UsageError(
            shell::CatalogueText("app::Commands", "--%1: '%2' does not end in .csv")
                .arg(QString::fromUtf8(option.data(), option.size()), QString::fromStdString(*file))
                .toStdString());
    }
    // The absolute form lets RunData see that 'a.csv' and '/work/a.csv' are one file when the
    // program runs in /work.
    return fs::absolute(*file).string();
}

}  // namespace

int RunData(std::span<const std::string> words) {
    std::optional<Tool> tool;
    std::string first, second;
    ToolTables tables;
    try {
        cli::Words parsed;
        cli::KnownOptions known(kCommandOptions);
        ForEachToolParts([&](const auto& parts) {
            if (!parts.SecondTableOption.empty())
                known.Add(std::string(parts.SecondTableOption), true);
        });
        AddToolFields(known);
        parsed = cli::Parse(words, known.List());
        tool = ToolOfFirstWord(parsed);
        if (parsed.Has("help")) {
            std::fputs(HelpText(tool).c_str(), stdout);
            return 0;
        }
        RequireTool(tool);
        RefuseWordsPast(parsed, 1);
        first = CsvFileOption(parsed, "output");
        if (first.empty())
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--output FILE.csv is required")
                    .toStdString());
        WithToolParts(*tool, [&](const auto& parts) {
            // The tool's own options; a second table's option of another tool
            // is named as not this tool's.
            std::vector<std::string_view> own = {"output", "help"};
            const std::string_view secondOption = parts.SecondTableOption;
            if (!secondOption.empty()) {
                own.push_back(secondOption);
                second = CsvFileOption(parsed, secondOption);
                if (second == first) {
                    throw cli::UsageError(
                        shell::CatalogueText("app::Commands", "--%1: the same file as --output")
                            .arg(QString::fromUtf8(secondOption.data(), secondOption.size()))
                            .toStdString());
                }
            }
            tables = TablesOf(parts, parsed, own);
        });
    } catch (const cli::UsageError& e) {
        return WrongWords("data", didactics::ShownText(e),
                          QT_TRANSLATE_NOOP("app::Commands", "(see didactics data --help)"));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics data: %s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    try {
        std::vector<didactics::CsvFile> files = {{first, &tables.First}};
        if (!second.empty() && tables.Second) files.push_back({second, &*tables.Second});
        didactics::WriteCsvFiles(files);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "didactics data: %s\n", didactics::ShownText(e).c_str());
        return kExitFailed;
    }
    return 0;
}

}  // namespace app
