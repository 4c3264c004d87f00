// The program's four tools, listed once. Each tool's record says what the
// settings side knows of it: its name (the command line's TOOL word, a
// lesson's object, a help link's target), its part of ToolSettings, its table
// of fields and its validation. Lessons, links, the commands and the menu go
// through the records (ForEachTool, WithTool) instead of naming the tools;
// the records of the pictures, tables, captions and windows build on these
// (app/tool_parts.h).
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "common/settings_fields.h"
#include "geom/geom_settings.h"
#include "hdr/hdr_settings.h"
#include "plot/plot_settings.h"
#include "view/view_settings.h"

namespace app {

enum class Tool { Geometric, View, Plot, Hdr };

// Every tool's settings, as a lesson carries them.
struct ToolSettings {
    didactics::GeometricSettings Geometric;
    didactics::ViewSettings View;
    didactics::PlotEditorSettings Plot;
    didactics::HdrSettings Hdr;
    bool operator==(const ToolSettings&) const = default;
};

// What a tool's text field names: data the tool reads when it opens, which
// lessons and links check first.
enum class NamedData { None, Folder, File };

// The checks of the named data (app/lesson.cpp): the HDR tool's folder must
// hold a data set's index, the Plot Editor's file must be a measurement.
// Raise Error "WHERE: TOOL.FIELD: WHAT".
void CheckHdrFolder(const std::string& where, const std::string& folder);
void CheckPlotFile(const std::string& where, const std::string& file);

template <class Settings>
struct ToolRecord {
    using SettingsType = Settings;
    Tool Id;
    std::string_view Name;
    Settings ToolSettings::*Part;
    std::span<const didactics::Field<Settings>> (*Fields)();
    // The first field out of range, or a combination the tool cannot show.
    std::optional<didactics::FieldError> (*Check)(const Settings&);
    NamedData Names = NamedData::None;
    void (*CheckNamed)(const std::string& where, const std::string& name) = nullptr;

    Settings& Of(ToolSettings& all) const { return all.*Part; }
    const Settings& Of(const ToolSettings& all) const { return all.*Part; }
};

// In the order of Tool.
inline constexpr std::tuple kToolRecords{
    ToolRecord<didactics::GeometricSettings>{Tool::Geometric, "geometric", &ToolSettings::Geometric,
                                             didactics::GeometricFields, didactics::Validate},
    ToolRecord<didactics::ViewSettings>{Tool::View, "view", &ToolSettings::View,
                                        didactics::ViewFields, didactics::Validate},
    ToolRecord<didactics::PlotEditorSettings>{Tool::Plot, "plot", &ToolSettings::Plot,
                                              didactics::PlotEditorFields, didactics::Validate,
                                              NamedData::File, CheckPlotFile},
    ToolRecord<didactics::HdrSettings>{Tool::Hdr, "hdr", &ToolSettings::Hdr, didactics::HdrFields,
                                       didactics::Validate, NamedData::Folder, CheckHdrFolder},
};
inline constexpr size_t kToolCount = std::tuple_size_v<decltype(kToolRecords)>;

// fn(record) for every tool, in the order of Tool.
template <class Fn>
constexpr void ForEachTool(Fn&& fn) {
    std::apply([&](const auto&... record) { (fn(record), ...); }, kToolRecords);
}

// fn(record) for the tool's record.
template <class Fn>
constexpr void WithTool(Tool tool, Fn&& fn) {
    ForEachTool([&](const auto& record) {
        if (record.Id == tool) fn(record);
    });
}

inline constexpr std::array<std::string_view, kToolCount> kToolNames =
    std::apply([](const auto&... record) { return std::array{record.Name...}; }, kToolRecords);
inline constexpr std::array<Tool, kToolCount> kTools =
    std::apply([](const auto&... record) { return std::array{record.Id...}; }, kToolRecords);

// The field that names the tool's data (its text field), or nullptr.
template <class Settings>
const didactics::Field<Settings>* NamedDataField(const ToolRecord<Settings>& record) {
    if (record.Names == NamedData::None) return nullptr;
    for (const auto& field : record.Fields()) {
        if (field.Kind == didactics::FieldKind::Text) return &field;
    }
    return nullptr;
}

std::string_view ToolName(Tool tool);
std::optional<Tool> ToolNamed(std::string_view name);

}  // namespace app
