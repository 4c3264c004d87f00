// The part the figure and data commands share: a tool's settings from the
// options (each naming a field of the tool's table), checked by the tool's
// own validation. Options set the fields they name in settings (the tool's
// start values, or a lesson's). Every failure is a UsageError naming the option.
#pragma once

#include <span>
#include <string_view>

#include "common/settings_options.h"

namespace app {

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

}  // namespace app
