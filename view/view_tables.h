// The View Editor's data as a table, for File -> Export data... and the data
// command: both write what this returns.
//
// The settings and the two mean grey levels (of the whole picture and of the
// surface alone, 0 black .. 255 white) as notes, then the picture's brightness
// histogram: for every grey level, how many pixels of the rendered picture
// (before any caption is written on it) have it, and how many of those show
// the surface.
#pragma once

#include "common/csv_table.h"
#include "view/render.h"
#include "view/view_settings.h"

namespace didactics {

// The table of a renderer that has just rendered these settings.
CsvTable MakeViewTable(const ViewSettings& settings, const TViewRender& renderer);

// The caption of a saved picture: the settings, the two mean grey levels and
// their unit, as name = value notes, from a renderer that has just rendered
// these settings.
std::vector<std::pair<std::string, std::string>> ViewCaptionNotes(const ViewSettings& settings,
                                                                  const TViewRender& renderer);

// Renders the settings with a renderer of the window's size and makes the
// table.
CsvTable RenderViewTable(const ViewSettings& settings);

}  // namespace didactics
