// The HDR Directivity window's data as tables, for File -> Export data... and
// the data command: both write what these functions return.
//
// The grid: every node of the plotted 65 x 65 grid that carries a value (the
// nodes within 0.95 of the middle), with the viewing direction it stands for
// and the reflectance towards it relative to the reflectance towards the
// zenith. The section: the same along the plane of incidence (the plot's X
// axis, about which the pins measure the asymmetry), the viewing zenith signed
// by the side of the plane's middle it lies on.
#pragma once

#include <string>

#include "common/csv_table.h"
#include "hdr/hdr_settings.h"
#include "hdr/hdr_state.h"

namespace didactics {

struct HdrTables {
    CsvTable Grid;
    CsvTable Section;
};

// The tables of a state whose plot shows these settings.
HdrTables MakeHdrTables(const HdrSettings& settings, const HdrState& state);

// The caption of a saved picture: the settings, the data set and the
// illumination plotted, and the unit of the values, as name = value notes.
std::vector<std::pair<std::string, std::string>> HdrCaptionNotes(const HdrSettings& settings,
                                                                 const HdrState& state);

// A state as the window holds it for these settings, without the window: the
// folder's two data sets loaded, the start-up illumination plotted, the set
// chosen and the illumination set as the window's Apply sets it. folder is the
// data-set folder (the settings' own, or the example folder when it is empty).
// Raises Error naming a file that cannot be read.
void PrepareHdrState(HdrState& state, const HdrSettings& settings, const std::string& folder);

// The grid row along the plane of incidence (Y = 0).
inline constexpr int kIncidenceColumn = kPlotSide / 2;

}  // namespace didactics
