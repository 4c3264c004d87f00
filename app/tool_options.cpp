#include "app/tool_options.h"

#include <filesystem>

#include "common/errors.h"
#include "shell/language.h"

namespace app {

void BeforeOptions(const didactics::cli::Words& words, didactics::PlotEditorSettings& start) {
    if (words.Has("file") && words.Has("example")) {
        throw didactics::cli::UsageError(
            shell::CatalogueText("app::Commands", "--example and --file exclude each other")
                .toStdString());
    }
    // An example chosen on the command line replaces the lesson's file.
    if (words.Has("example")) start.File.clear();
}

void AfterOptions(didactics::PlotEditorSettings& settings, AbsoluteName absolute) {
    if (!settings.File.empty()) settings.File = absolute(settings.File);
}

void AfterOptions(didactics::HdrSettings& settings, AbsoluteName absolute) {
    if (settings.DataFolder.empty()) return;
    std::error_code error;
    if (!std::filesystem::is_directory(settings.DataFolder, error)) {
        throw didactics::Error(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "Cannot open folder {folder}"))
                .Text("folder", settings.DataFolder));
    }
    settings.DataFolder = absolute(settings.DataFolder);
}

}  // namespace app
