// What each tool makes beyond its settings, beside its record
// (app/tool_list.h): its picture as its window saves it, the caption for
// students under it, the tables its File > Export data... writes, how the
// commands' help introduces them, and the window the menu opens for it. The
// figure, data and worksheet code and the menu iterate these parts instead of
// naming the tools.
//
// The pictures are drawn off screen, so a GL context must be current or
// shared (a window's, or gl/headless.h's).
#pragma once

#include <QImage>
#include <QLocale>
#include <QString>
#include <cstddef>
#include <optional>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "app/tool_list.h"
#include "common/csv_table.h"

class TKier_geom;
class TView_Ed;
class TPlot_ed;
class Tform_hdr;

namespace app {

// What a picture may show beyond the settings.
struct PictureChoices {
    bool FullRing = false;  // Geometric: the ring as after the cut's full turn
    bool Section = false;   // HDR: the section chart at the picture's right
};

// A tool's data: the first table, and a second where the tool has one.
struct ToolTables {
    didactics::CsvTable First;
    std::optional<didactics::CsvTable> Second;
};

template <class Settings, class Window>
struct ToolParts {
    using SettingsType = Settings;
    using WindowType = Window;  // the window the menu makes for the tool
    const ToolRecord<Settings>& Record;
    QImage (*Picture)(const Settings&, const PictureChoices&);
    // Sentences naming the quantities with their values and units ("The
    // ridges' amplitude A is 1.25, ..."), numbers in the locale's format.
    QString (*Caption)(const Settings&, const QLocale&);
    ToolTables (*Tables)(const Settings&);
    // The commands' help texts (context "app::Commands"): the figure
    // command's line on the picture; the data command's on the first table,
    // the second table's option (empty when there is none) and its table.
    const char* FigureHeading;
    const char* FirstTable;
    std::string_view SecondTableOption;
    const char* SecondTable;
};

// In the order of Tool (and of kToolRecords).
using ToolPartsList = std::tuple<ToolParts<didactics::GeometricSettings, TKier_geom>,
                                 ToolParts<didactics::ViewSettings, TView_Ed>,
                                 ToolParts<didactics::PlotEditorSettings, TPlot_ed>,
                                 ToolParts<didactics::HdrSettings, Tform_hdr>>;
static_assert(std::tuple_size_v<ToolPartsList> == kToolCount);
const ToolPartsList& AllToolParts();

// fn(parts) for every tool, in the order of Tool.
template <class Fn>
void ForEachToolParts(Fn&& fn) {
    std::apply([&](const auto&... parts) { (fn(parts), ...); }, AllToolParts());
}

// fn(parts) for the tool's parts.
template <class Fn>
void WithToolParts(Tool tool, Fn&& fn) {
    ForEachToolParts([&](const auto& parts) {
        if (parts.Record.Id == tool) fn(parts);
    });
}

// The parts of the tool whose window is Window.
template <class Window, size_t I = 0>
const auto& PartsOfWindow() {
    using Parts = std::tuple_element_t<I, ToolPartsList>;
    if constexpr (std::is_same_v<typename Parts::WindowType, Window>) {
        return std::get<I>(AllToolParts());
    } else {
        return PartsOfWindow<Window, I + 1>();
    }
}

}  // namespace app
