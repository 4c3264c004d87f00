/*
 * Turns a finished rendering into notes and a grey-level histogram. MakeViewTable and
 * ViewCaptionNotes only read the renderer's view, and neither compares it with the settings passed
 * in, so the caller must pair them correctly. RenderViewTable does so by rendering the settings
 * itself with a local renderer.
 */
#include "view/view_tables.h"

#include <array>
#include <cstdint>

namespace didactics {

CsvTable MakeViewTable(const ViewSettings& settings, const TViewRender& renderer) {
    CsvTable table;
    AddSettingsNotes(table, ViewFields(), settings);
    const TFast_depth_2& view = *renderer.Calc.View;
    table.Notes.emplace_back("mean_grey_picture", CsvNumber(MeanGrey(view)));
    table.Notes.emplace_back("mean_grey_surface", CsvNumber(MeanSurfaceGrey(view)));
    std::array<int64_t, 256> pixels{}, surface{};
    for (const TViewCell& cell : view.Cells) {
        const int grey = CellGrey(cell);
        ++pixels[static_cast<size_t>(grey)];
        // A negative Marker counts the cell as surface: grey 120 with Marker -1 raises both counts
        // at 120, with Marker 0 only the picture's.
        if (cell.Marker < 0) ++surface[static_cast<size_t>(grey)];
    }
    table.Columns = {"grey_level", "picture_pixels", "surface_pixels"};
    // Levels with no pixels still get a row, so there are 256 rows and row n describes grey n.
    for (int grey = 0; grey < 256; ++grey) {
        table.Rows.push_back({static_cast<double>(grey), static_cast<double>(pixels[grey]),
                              static_cast<double>(surface[grey])});
    }
    return table;
}

std::vector<std::pair<std::string, std::string>> ViewCaptionNotes(const ViewSettings& settings,
                                                                  const TViewRender& renderer) {
    CsvTable table;
    AddSettingsNotes(table, ViewFields(), settings);
    const TFast_depth_2& view = *renderer.Calc.View;
    table.Notes.emplace_back("mean_grey_picture", CsvNumber(MeanGrey(view)));
    table.Notes.emplace_back("mean_grey_surface", CsvNumber(MeanSurfaceGrey(view)));
    table.Notes.emplace_back("unit", "grey level, 0 black .. 255 white");
    // A member of a local is not moved implicitly on return; without std::move the notes would be
    // copied.
    return std::move(table.Notes);
}

CsvTable RenderViewTable(const ViewSettings& settings) {
    TViewRender renderer;
    renderer.Prepare(settings.Render);
    renderer.Run();
    return MakeViewTable(settings, renderer);
}

}  // namespace didactics
