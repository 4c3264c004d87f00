#include "hdr/hdr_tables.h"

#include <cmath>

#include "hdr/plot_pick.h"

namespace didactics {

namespace {

// As the data set decides which plot points carry a value.
bool CarriesValue(const PlotPoint& p) {
    // Decided by place, not by value: a point inside the radius is written even if its value is 0.
    // The limit itself is excluded and lies near a viewing zenith of 71.8 degrees.
    return std::sqrt(p.X * p.X + p.Y * p.Y) < 0.95f;
}

void AddNotes(CsvTable& table, const HdrSettings& settings, const HdrState& state) {
    AddSettingsNotes(table, HdrFields(), settings);
    table.Notes.emplace_back("data_set", state.FirstSet ? "1" : "2");
    // Where the active set cannot blend the chosen illumination the plot keeps
    // the last one it could: the values belong to that one.
    if (const auto plotted = state.PlottedIllumination()) {
        table.Notes.emplace_back("plotted_illumination_azimuth", CsvNumber(plotted->Azimuth));
        table.Notes.emplace_back("plotted_illumination_zenith", CsvNumber(plotted->Zenith));
    }
    // What the set sends back of the plotted illumination's light, and how far
    // its values are from reciprocity.
    if (const TDatas* data = state.ActiveData()) {
        table.Notes.emplace_back("directional_albedo", CsvNumber(data->CurrentAlbedo()));
        table.Notes.emplace_back("reciprocity_error", CsvNumber(data->ReciprocityError()));
    }
}

}  // namespace

HdrTables MakeHdrTables(const HdrSettings& settings, const HdrState& state) {
    HdrTables tables;
    AddNotes(tables.Grid, settings, state);
    AddNotes(tables.Section, settings, state);
    // The value's column names the quantity plotted.
    const char* value =
        state.PhotometerReading ? "relative_R_cos_viewing_zenith" : "relative_reflectance_factor_R";
    tables.Grid.Columns = {"plot_x", "plot_y", "viewing_zenith_deg", "viewing_azimuth_deg", value};
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j) {
            const PlotPoint& p = state.Plot[i][j];
            if (!CarriesValue(p)) continue;
            const PlotDirection direction = DirectionOfPlotPoint(p.X, p.Y);
            // + 0.0 writes the azimuth along the +X axis as 0, not -0.
            tables.Grid.Rows.push_back(
                {p.X, p.Y, direction.ZenithDegrees, direction.AzimuthDegrees + 0.0, p.Value});
        }
    }
    tables.Section.Columns = {"plot_x", "signed_viewing_zenith_deg", "viewing_azimuth_deg", value};
    for (int i = 0; i < kPlotSide; ++i) {
        const PlotPoint& p = state.Plot[i][kIncidenceColumn];
        if (!CarriesValue(p)) continue;
        const PlotDirection direction = DirectionOfPlotPoint(p.X, p.Y);
        // Positive towards the plot's 0-degree label, negative towards 180.
        const double signedZenith = p.X < 0.0f ? -direction.ZenithDegrees : direction.ZenithDegrees;
        tables.Section.Rows.push_back({p.X, signedZenith, direction.AzimuthDegrees + 0.0, p.Value});
    }
    return tables;
}

std::vector<std::pair<std::string, std::string>> HdrCaptionNotes(const HdrSettings& settings,
                                                                 const HdrState& state) {
    CsvTable table;
    AddNotes(table, settings, state);
    if (const TDatas* data = state.ActiveData()) table.Notes.emplace_back("title", data->Title);
    // A fitted or predicted model drawn as the reference wire is named too.
    if (state.Reference && !state.Reference->Model.empty()) {
        table.Notes.emplace_back("reference_model", state.Reference->Model);
    }
    table.Notes.emplace_back("unit", PlottedQuantity(state.PhotometerReading));
    return std::move(table.Notes);
}

void PrepareHdrState(HdrState& state, const HdrSettings& settings, const std::string& folder) {
    state.ResetRelief();
    state.LoadDataSets(folder);
    state.PlotStartIllumination();
    state.ResetView();
    if (settings.SecondSet == state.FirstSet) state.SwitchSet();
    state.SetIllumination(settings.IllumAzimuthDegrees, settings.IllumZenithDegrees);
}

}  // namespace didactics
