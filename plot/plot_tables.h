// The Plot Editor's data as tables, for File -> Export data... and the data
// command: both write what these functions return.
//
// The measurement: every sample in grid order with its time of day, the
// azimuth of its sweep, the zenith angle of its position and the calibrated
// value of each of the four channels. The zenith angle is the one the plots
// give the position (0 at the zenith, 90 at the horizon); positions the plots
// do not reach lie beyond 0..90.
//
// The grid: the nodes of the plotted channel's plot (38 x 38; the spherical
// plot's within the unit disc) with the azimuth and zenith angle they stand for
// and the calibrated value there, as the status line reads them.
//
// Saturated readings (at the top of the instrument's range) are marked: the
// measurement has a saturated_<channel> column per channel, the grid a
// "saturated" column, 1 where a reading blended into the node is saturated.
#pragma once

#include "common/csv_table.h"
#include "plot/measurements.h"
#include "plot/plot_settings.h"

namespace didactics {

struct PlotTables {
    CsvTable Measurement;
    CsvTable Grid;
};

// The tables of a loaded measurement shown with these settings.
PlotTables MakePlotTables(const PlotEditorSettings& settings, const TMDatas& data);

// The caption of a saved picture: the settings (the channel among them), the
// measurement's date and size, and the unit of the plotted values, as
// name = value notes.
std::vector<std::pair<std::string, std::string>> PlotCaptionNotes(
    const PlotEditorSettings& settings, const TMDatas& data);

// The settings' measurement (the file, or else the example), as the window
// loads it. Raises Error naming a file that cannot be read, and "Invalid
// Data: <file>" when it is not a measurement.
void LoadPlotMeasurement(TMDatas& data, const PlotEditorSettings& settings);

// The zenith angle of a position of a sweep of columns positions, in degrees.
double PositionZenithDeg(int position, int columns);

}  // namespace didactics
