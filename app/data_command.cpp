// didactics data: a tool's data as CSV tables, with no display. The options
// fill the tool's settings as for the figure command; the tables come from the
// tool's model through the same functions the window's File -> Export data...
// item writes, so the files equal what the window exports for those settings.
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/commands.h"
#include "app/tool_options.h"
#include "common/command_line.h"
#include "common/csv_table.h"
#include "common/data_folder.h"
#include "common/errors.h"
#include "geom/geom_tables.h"
#include "hdr/hdr_tables.h"
#include "plot/plot_tables.h"
#include "shell/language.h"
#include "view/view_tables.h"

namespace app {

namespace {

namespace cli = didactics::cli;
namespace fs = std::filesystem;
using didactics::CsvTable;

constexpr std::array<std::string_view, 4> kTools = {"geometric", "view", "plot", "hdr"};
constexpr cli::KnownOption kCommandOptions[] = {
    {"output"}, {"profile"}, {"section"}, {"grid"}, {"help", false}};

// The tables a tool writes: the first into --output, the second (if the tool
// has one) into the file of its own option.
struct Tables {
    CsvTable First;
    std::optional<CsvTable> Second;
};

struct ToolData {
    std::string_view Tool;
    std::string_view First;   // what --output receives
    std::string_view Second;  // the second table's option, empty when none
    std::string_view SecondText;
    Tables (*Make)(const cli::Words& words, std::span<const std::string_view> own);
};

Tables GeometricData(const cli::Words& words, std::span<const std::string_view> own) {
    const auto settings =
        SettingsFromOptions(words, didactics::GeometricFields(), own, "geometric");
    auto tables = didactics::MakeGeometricTables(settings);
    return {std::move(tables.Ring), std::move(tables.Profile)};
}

Tables ViewData(const cli::Words& words, std::span<const std::string_view> own) {
    const auto settings = SettingsFromOptions(words, didactics::ViewFields(), own, "view");
    return {didactics::RenderViewTable(settings), std::nullopt};
}

Tables PlotData(const cli::Words& words, std::span<const std::string_view> own) {
    if (words.Has("file") && words.Has("example")) {
        throw cli::UsageError(
            shell::CatalogueText("app::Commands", "--example and --file exclude each other")
                .toStdString());
    }
    auto settings = SettingsFromOptions(words, didactics::PlotEditorFields(), own, "plot");
    if (!settings.File.empty()) settings.File = fs::absolute(settings.File).string();
    didactics::TMDatas data;
    didactics::LoadPlotMeasurement(data, settings);
    auto tables = didactics::MakePlotTables(settings, data);
    return {std::move(tables.Measurement), std::move(tables.Grid)};
}

Tables HdrData(const cli::Words& words, std::span<const std::string_view> own) {
    auto settings = SettingsFromOptions(words, didactics::HdrFields(), own, "hdr");
    fs::path folder = didactics::DataFolder() / didactics::kHdrExampleFolder;
    if (!settings.DataFolder.empty()) {
        std::error_code error;
        if (!fs::is_directory(settings.DataFolder, error)) {
            throw didactics::Error(
                didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot open folder {folder}"))
                    .Text("folder", settings.DataFolder));
        }
        settings.DataFolder = fs::absolute(settings.DataFolder).string();
        folder = settings.DataFolder;
    }
    didactics::HdrState state;
    didactics::PrepareHdrState(state, settings, folder.string());
    auto tables = didactics::MakeHdrTables(settings, state);
    return {std::move(tables.Grid), std::move(tables.Section)};
}

const ToolData kData[] = {
    {"geometric",
     QT_TRANSLATE_NOOP("app::Commands", "the ring: cut azimuth, mean square f~ and mean value d_R"),
     "profile",
     QT_TRANSLATE_NOOP("app::Commands",
                       "the profile along the cut: position, height, mean value d_R"),
     GeometricData},
    {"view",
     QT_TRANSLATE_NOOP("app::Commands",
                       "the brightness histogram, the settings and mean greys as notes"),
     "", "", ViewData},
    {"plot",
     QT_TRANSLATE_NOOP("app::Commands",
                       "the measurement: time, sweep azimuth, zenith, four calibrated channels"),
     "grid", QT_TRANSLATE_NOOP("app::Commands", "the plotted channel's grid"), PlotData},
    {"hdr",
     QT_TRANSLATE_NOOP("app::Commands",
                       "the plotted grid: viewing zenith and azimuth, relative reflectance"),
     "section", QT_TRANSLATE_NOOP("app::Commands", "the section in the plane of incidence"),
     HdrData},
};

const ToolData& DataOf(std::string_view tool) {
    for (const ToolData& data : kData) {
        if (data.Tool == tool) return data;
    }
    return kData[0];
}

std::string HelpText(const ToolData* only) {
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
    for (const ToolData& data : kData) {
        if (only && only != &data) continue;
        text += "\n" + std::string(data.Tool) + ": --output " + Said(data.First) + "\n";
        if (!data.Second.empty()) {
            text += "  --" + std::string(data.Second) + " " +
                    shell::CatalogueText("app::Commands", "FILE.csv").toStdString() + "   " +
                    Said(data.SecondText) + "\n";
        }
        text += ToolOptionsHelp(data.Tool);
    }
    text += "\n" + shell::CatalogueText(
                       "app::Commands",
                       "Exit status: 0 written, 1 the data could not be made or written,\n"
                       "2 wrong options.\n")
                       .toStdString();
    return text;
}

bool EndsInCsv(const std::string& name) {
    std::string suffix = fs::path(name).extension().string();
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return suffix == ".csv";
}

std::string CsvFileOption(const cli::Words& words, std::string_view option) {
    const auto file = words.Value(option);
    if (!file || file->empty()) return {};
    if (!EndsInCsv(*file)) {
        throw cli::UsageError(
            shell::CatalogueText("app::Commands", "--%1: '%2' does not end in .csv")
                .arg(QString::fromUtf8(option.data(), option.size()), QString::fromStdString(*file))
                .toStdString());
    }
    return fs::absolute(*file).string();
}

}  // namespace

int RunData(std::span<const std::string> words) {
    const ToolData* data = nullptr;
    std::string first, second;
    Tables tables;
    try {
        cli::Words parsed;
        cli::KnownOptions known(kCommandOptions);
        known.AddFields(didactics::GeometricFields());
        known.AddFields(didactics::ViewFields());
        known.AddFields(didactics::PlotEditorFields());
        known.AddFields(didactics::HdrFields());
        parsed = cli::Parse(words, known.List());
        if (!parsed.Others.empty()) {
            data = &DataOf(
                kTools[cli::Choice(shell::CatalogueText("app::Commands", "tool").toStdString(),
                                   parsed.Others[0], kTools)]);
        }
        if (parsed.Has("help")) {
            std::fputs(HelpText(data).c_str(), stdout);
            return 0;
        }
        if (!data)
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "which tool? geometric, view, plot or hdr")
                    .toStdString());
        if (parsed.Others.size() > 1) {
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "unexpected word '%1'")
                    .arg(QString::fromStdString(didactics::Printable(parsed.Others[1])))
                    .toStdString());
        }
        first = CsvFileOption(parsed, "output");
        if (first.empty())
            throw cli::UsageError(
                shell::CatalogueText("app::Commands", "--output FILE.csv is required")
                    .toStdString());
        // The tool's own options; a second table's option of another tool is
        // named as not this tool's.
        std::vector<std::string_view> own = {"output", "help"};
        if (!data->Second.empty()) {
            own.push_back(data->Second);
            second = CsvFileOption(parsed, data->Second);
            if (second == first) {
                throw cli::UsageError(
                    shell::CatalogueText("app::Commands", "--%1: the same file as --output")
                        .arg(QString::fromUtf8(data->Second.data(), data->Second.size()))
                        .toStdString());
            }
        }
        tables = data->Make(parsed, own);
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "didactics data: %s %s\n", didactics::ShownText(e).c_str(),
                     shell::CatalogueText("app::Commands", "(see didactics data --help)")
                         .toStdString()
                         .c_str());
        return kExitUsage;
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
