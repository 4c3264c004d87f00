#include "geom/geom_tables.h"

#include <algorithm>

#include "geom/directivity_state.h"
#include "relief/plane_mesh.h"

namespace didactics {

namespace {

RoughSurface SurfaceOf(const GeometricSettings& settings) {
    RoughSurface surface;
    surface.ParamA = settings.A;
    surface.ParamB = settings.B;
    surface.ParamC = settings.C;
    surface.InitRoughnessTable();
    return surface;
}

// Sets the direction only; Profile, Roughness and ProfileMean are out of date until UpdateProfile
// runs.
void SetCut(RoughSurface& surface, float azimuthDegrees) {
    const CutDirection cut = CutDirectionOf(azimuthDegrees);
    surface.CutCos = cut.Cos;
    surface.CutSin = cut.Sin;
}

// The shown profile's ISO 4287 parameters as notes.
void AddProfileNotes(std::vector<std::pair<std::string, std::string>>& notes,
                     const ProfileTexture& iso) {
    notes.emplace_back("Ra", CsvNumber(iso.Ra));
    notes.emplace_back("Rq", CsvNumber(iso.Rq));
    notes.emplace_back("Rz", CsvNumber(iso.Rz));
    notes.emplace_back("RDq", CsvNumber(iso.RDq));
}

// The surface's ISO 25178-2 parameters as notes.
void AddArealNotes(CsvTable& table, const ArealTexture& areal) {
    table.Notes.emplace_back("Sq", CsvNumber(areal.Sq));
    table.Notes.emplace_back("Sdq", CsvNumber(areal.Sdq));
    table.Notes.emplace_back("Str", CsvNumber(areal.Str));
    table.Notes.emplace_back("Std_cut_azimuth_deg", CsvNumber(areal.StdDegrees));
}

}  // namespace

std::array<CutMeasure, kRingSlots> MeasureRing(const GeometricSettings& settings) {
    RoughSurface surface = SurfaceOf(settings);
    std::array<CutMeasure, kRingSlots> ring{};
    constexpr int kHalfTurn = RoughSurface::kOppositeSlotOffset;
    for (int k = 0; k < kHalfTurn; ++k) {
        SetCut(surface, static_cast<float>(k) * kAzimuthStepDegrees);
        surface.UpdateProfile();
        ring[k] = ring[k + kHalfTurn] = {surface.Roughness, surface.ProfileMean,
                                         surface.ProfileParameters()};
    }
    return ring;
}

float RingDirectivity(const std::array<CutMeasure, kRingSlots>& ring) {
    float smallest = ring[0].MeanSquare, largest = ring[0].MeanSquare;
    for (const CutMeasure& cut : ring) {
        smallest = std::min(smallest, cut.MeanSquare);
        largest = std::max(largest, cut.MeanSquare);
    }
    return DirectivityFactor(smallest, largest);
}

float RingDirectivity(const GeometricSettings& settings) {
    return RingDirectivity(MeasureRing(settings));
}

GeometricTables MakeGeometricTables(const GeometricSettings& settings) {
    GeometricTables tables;
    AddSettingsNotes(tables.Ring, GeometricFields(), settings);
    AddSettingsNotes(tables.Profile, GeometricFields(), settings);

    const auto ring = MeasureRing(settings);
    tables.Ring.Notes.emplace_back("directivity_factor_D_R", CsvNumber(RingDirectivity(ring)));
    AddArealNotes(tables.Ring, SurfaceOf(settings).ArealParameters());
    tables.Ring.Columns = {"cut_azimuth_deg",
                           "mean_square_f_units",
                           "mean_value_d_R_units",
                           "Ra_units",
                           "Rq_units",
                           "Rz_units",
                           "RDq"};
    for (int k = 0; k < kRingSlots; ++k) {
        const ProfileTexture& iso = ring[k].Standard;
        tables.Ring.Rows.push_back({static_cast<double>(k) * kAzimuthStepDegrees,
                                    ring[k].MeanSquare, ring[k].MeanValue, iso.Ra, iso.Rq, iso.Rz,
                                    iso.RDq});
    }

    RoughSurface surface = SurfaceOf(settings);
    SetCut(surface, settings.CutAzimuthDegrees);
    surface.UpdateProfile();
    tables.Profile.Notes.emplace_back("mean_square_f", CsvNumber(surface.Roughness));
    AddProfileNotes(tables.Profile.Notes, surface.ProfileParameters());
    tables.Profile.Columns = {"position_along_cut_units", "height_units", "mean_value_d_R_units"};
    for (int i = 0; i < RoughSurface::kProfileSamples; ++i) {
        const double t = i / 128.0 - 1.0;
        tables.Profile.Rows.push_back(
            {Tnapis::kDiscRadius * t, surface.Profile[i], surface.ProfileMean});
    }
    return tables;
}

std::vector<std::pair<std::string, std::string>> GeometricCaptionNotes(
    const GeometricSettings& settings) {
    GeometricTables tables = MakeGeometricTables(settings);
    auto notes = std::move(tables.Ring.Notes);
    RoughSurface surface = SurfaceOf(settings);
    SetCut(surface, settings.CutAzimuthDegrees);
    surface.UpdateProfile();
    notes.emplace_back("mean_square_f", CsvNumber(surface.Roughness));
    notes.emplace_back("mean_value_d_R", CsvNumber(surface.ProfileMean));
    AddProfileNotes(notes, surface.ProfileParameters());
    notes.emplace_back("unit", "scene units (the patch is 10 across)");
    return notes;
}

}  // namespace didactics
