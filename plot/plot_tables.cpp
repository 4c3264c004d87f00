#include "plot/plot_tables.h"

#include <string>

#include "common/errors.h"
#include "plot/examples.h"
#include "plot/plot_geometry.h"
#include "plot/plot_pick.h"
#include "plot/plot_stand.h"

namespace didactics {

namespace {

constexpr const char* kChannelNames[] = {"450nm", "550nm", "650nm", "1650nm"};
// The unit of a calibrated value in a column name: W m^-2 sr^-1 nm^-1.
constexpr char kUnitSuffix[] = "_W_m-2_sr-1_nm-1";

// Scale and Offset apply to the raw value first and the division by 1000 comes last, so Offset is
// in the undivided unit. With Scale 2 and Offset 100, a raw 200 gives 0.5. The channel is not
// checked here and must be a valid index.
float Calibrated(float raw, int channel) {
    const ChannelCalibrationRow& calibration = ChannelCalibration[static_cast<size_t>(channel)];
    return (raw * calibration.Scale + calibration.Offset) / 1000.0f;
}

}  // namespace

double PositionZenithDeg(int position, int columns) {
    // A single position has a span of 0, which the division below could not take.
    if (columns < 2) return 0.0;
    // The plots read a sweep from its middle over 36/41 of its positions'
    // span: v = 0 (the zenith) at 18/41 of the span, v = 1 (the horizon) at
    // 36/41 (see TMDatas::ValueAt).
    const double span = (columns - 1) * (36.0 / 41.0);
    // With 42 columns the span is 36, so position 18 gives 0 degrees, position 36 gives 90,
    // position 0 gives -90 and position 41 gives 115.
    const double v = 2.0 * position / span - 1.0;
    return 90.0 * v;
}

std::vector<std::pair<std::string, std::string>> PlotCaptionNotes(
    const PlotEditorSettings& settings, const TMDatas& data) {
    CsvTable table;
    AddSettingsNotes(table, PlotEditorFields(), settings);
    table.Notes.emplace_back("date", data.Date());
    table.Notes.emplace_back("sweeps", std::to_string(data.Rows));
    table.Notes.emplace_back("positions", std::to_string(data.Columns));
    table.Notes.emplace_back("unit", kCalibratedUnit);
    return std::move(table.Notes);
}

PlotTables MakePlotTables(const PlotEditorSettings& settings, const TMDatas& data) {
    PlotTables tables;
    for (CsvTable* table : {&tables.Measurement, &tables.Grid}) {
        AddSettingsNotes(*table, PlotEditorFields(), settings);
        table->Notes.emplace_back("date", data.Date());
        table->Notes.emplace_back("sweeps", std::to_string(data.Rows));
        table->Notes.emplace_back("positions", std::to_string(data.Columns));
    }
    if (!data.Loaded) return tables;

    tables.Measurement.Columns = {"sweep", "position", "time_of_day_s", "sweep_azimuth_deg",
                                  "zenith_deg"};
    for (const char* channel : kChannelNames) {
        tables.Measurement.Columns.push_back(std::string("radiance_") + channel + kUnitSuffix);
    }
    // 1 where the channel's reading is at the top of the instrument's range:
    // the radiance there is only a lower bound.
    for (const char* channel : kChannelNames) {
        tables.Measurement.Columns.push_back(std::string("saturated_") + channel);
    }
    for (int sweep = 0; sweep < data.Rows; ++sweep) {
        for (int position = 0; position < data.Columns; ++position) {
            const FieldSample& sample =
                data.Samples[static_cast<size_t>(sweep) * data.Columns + position];
            std::vector<double> row = {static_cast<double>(sweep), static_cast<double>(position),
                                       sample.TimeOfDay * 86400.0,
                                       SweepAzimuthDeg(sweep, data.Rows),
                                       PositionZenithDeg(position, data.Columns)};
            for (int channel = 0; channel < 4; ++channel) {
                row.push_back(Calibrated(sample.ChannelValues[channel], channel));
            }
            for (int channel = 0; channel < 4; ++channel) {
                row.push_back(IsSaturated(sample.ChannelValues[channel]) ? 1.0 : 0.0);
            }
            tables.Measurement.Rows.push_back(std::move(row));
        }
    }

    const PlotShape plot{settings.PlotType, settings.Channel, settings.Measurement, 1.0f};
    tables.Grid.Columns = {"plot_x",
                           "plot_y",
                           "sweep_azimuth_deg",
                           "zenith_deg",
                           std::string("radiance_") + kChannelNames[settings.Channel] + kUnitSuffix,
                           "saturated"};
    for (int i = 0; i < kPlotNodes; ++i) {
        for (int j = 0; j < kPlotNodes; ++j) {
            const auto point = PlotPointAt(data, plot, PlotCoordinate(i), PlotCoordinate(j));
            if (!point) continue;
            tables.Grid.Rows.push_back({point->X, point->Y, point->AzimuthDeg, point->ZenithDeg,
                                        point->Value, point->Saturated ? 1.0 : 0.0});
        }
    }
    return tables;
}

void LoadPlotMeasurement(TMDatas& data, const PlotEditorSettings& settings) {
    if (!settings.File.empty()) {
        data.LoadFromFile(settings.File);
        if (!data.Loaded) {
            throw Error(Message(DIDACTICS_TR_NOOP("Message", "Invalid Data: {file}"))
                            .Text("file", settings.File));
        }
        return;
    }
    data.LoadFromLines(ExampleMeasurement(settings.Example - 1));
    if (!data.Loaded)
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "Invalid Data: the example measurement")));
}

}  // namespace didactics
