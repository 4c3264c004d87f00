// The part the figure and data commands share: a tool's settings from the
// options (each naming a field of the tool's table), checked by the tool's
// own validation. Options set the fields they name in settings (the tool's
// start values, or a lesson's). Every failure is a UsageError naming the option.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "app/tool_list.h"
#include "common/settings_options.h"

namespace app {

// Every tool's fields as options the command knows.
inline void AddToolFields(didactics::cli::KnownOptions& known) {
    ForEachTool([&](const auto& record) { known.AddFields(record.Fields()); });
}

template <class Settings>
Settings SettingsFromOptions(const didactics::cli::Words& words,
                             std::span<const didactics::Field<Settings>> fields,
                             std::span<const std::string_view> commandOptions,
                             std::string_view tool, Settings settings = {}) {
    didactics::cli::ApplyOptions(words, fields, commandOptions, tool, settings);
    if (auto error = Validate(settings)) {
        throw didactics::cli::UsageError(
            didactics::Message(DIDACTICS_TR_NOOP("Message", "--{option}: {problem}"))
                .Text("option", error->Field())
                .Part("problem", error->Problem()));
    }
    return settings;
}

// A file's or folder's name given relative to the working folder, as the
// command writes it whole.
using AbsoluteName = std::string (*)(const std::string& name);

// What a tool's options take besides its fields: nothing for most tools. The
// Plot Editor's --example and --file exclude each other, and --example
// replaces a lesson's file; a measurement file is named whole.
inline void BeforeOptions(const didactics::cli::Words&, const auto&) {}
void BeforeOptions(const didactics::cli::Words& words, didactics::PlotEditorSettings& start);
inline void AfterOptions(const auto&, AbsoluteName) {}
void AfterOptions(didactics::PlotEditorSettings& settings, AbsoluteName absolute);
// The HDR tool's data folder must be one ("Cannot open folder NAME", a
// failure of the work, not of the words) and is named whole.
void AfterOptions(didactics::HdrSettings& settings, AbsoluteName absolute);

// The tool's settings: start with the options set over it, checked, and the
// tool's own rules above applied.
template <class Settings>
Settings ToolSettingsFromOptions(const didactics::cli::Words& words,
                                 const ToolRecord<Settings>& tool,
                                 std::span<const std::string_view> commandOptions, Settings start,
                                 AbsoluteName absolute) {
    BeforeOptions(words, start);
    Settings settings =
        SettingsFromOptions(words, tool.Fields(), commandOptions, tool.Name, std::move(start));
    AfterOptions(settings, absolute);
    return settings;
}

}  // namespace app
