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

void SetCut(RoughSurface& surface, float azimuthDegrees) {
    const CutDirection cut = CutDirectionOf(azimuthDegrees);
    surface.CutCos = cut.Cos;
    surface.CutSin = cut.Sin;
}

}  // namespace

std::array<CutMeasure, kRingSlots> MeasureRing(const GeometricSettings& settings) {
    RoughSurface surface = SurfaceOf(settings);
    std::array<CutMeasure, kRingSlots> ring{};
    constexpr int kHalfTurn = RoughSurface::kOppositeSlotOffset;
    for (int k = 0; k < kHalfTurn; ++k) {
        SetCut(surface, static_cast<float>(k) * kAzimuthStepDegrees);
        surface.UpdateProfile();
        ring[k] = ring[k + kHalfTurn] = {surface.Roughness, surface.ProfileMean};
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
    tables.Ring.Columns = {"cut_azimuth_deg", "mean_square_f_units", "mean_value_d_R_units"};
    for (int k = 0; k < kRingSlots; ++k) {
        tables.Ring.Rows.push_back(
            {static_cast<double>(k) * kAzimuthStepDegrees, ring[k].MeanSquare, ring[k].MeanValue});
    }

    RoughSurface surface = SurfaceOf(settings);
    SetCut(surface, settings.CutAzimuthDegrees);
    surface.UpdateProfile();
    tables.Profile.Notes.emplace_back("mean_square_f", CsvNumber(surface.Roughness));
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
    notes.emplace_back("unit", "scene units (the patch is 10 across)");
    return notes;
}

}  // namespace didactics
