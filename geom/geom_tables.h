// The Geometric Directivity window's data as tables, for File -> Export data...
// and the data command: both write what these functions return.
//
// The ring: for every quarter degree of cut azimuth over a full turn, the
// legend's quantities of the profile along that cut - the mean square f~ (the
// roughness value) and the mean value d_R (the profile's mean height); the
// ring's directivity factor D_R is a note of the table. The whole ring is
// measured here for the settings' surface, as a full turn of the cut records
// it, whatever part of it the window has recorded so far.
//
// Beside them the standard parameters: per cut Ra, Rq, Rz and RDq (ISO 4287,
// relief/surface_texture.h), and for the whole surface Sq, Sdq, Str and Std
// (ISO 25178-2; Std as the azimuth of the cut along the lay) as notes.
//
// The profile: the heights along the cut at the settings' azimuth, with the
// mean value d_R; its Ra, Rq, Rz and RDq as notes.
//
// Lengths are in the scene's units (the patch is 10 units across).
#pragma once

#include <array>

#include "common/csv_table.h"
#include "geom/geom_settings.h"
#include "geom/rough_surface.h"

namespace didactics {

// What one cut measures: the legend's quantities.
struct CutMeasure {
    float MeanSquare = 0.0f;  // f~, the roughness value
    float MeanValue = 0.0f;   // d_R, the mean height
    ProfileTexture Standard;  // Ra, Rq, Rz, RDq of the same profile (ISO 4287)
};

// Slot k of a full turn stands for azimuth k/4 degrees (k = 0..1439). A cut at
// a and at a + 180 degrees is one line; both slots hold the one measurement,
// as the window's ring does.
inline constexpr int kRingSlots = RoughSurface::kHistorySlots - 1;
std::array<CutMeasure, kRingSlots> MeasureRing(const GeometricSettings& settings);

// The directivity factor D_R of that whole ring: what the window's readout
// shows and the exported ring's note says, whatever part of the ring the
// window has drawn so far.
float RingDirectivity(const std::array<CutMeasure, kRingSlots>& ring);
float RingDirectivity(const GeometricSettings& settings);

// The two tables (the ring and the profile) for these settings.
struct GeometricTables {
    CsvTable Ring;
    CsvTable Profile;
};
GeometricTables MakeGeometricTables(const GeometricSettings& settings);

// The caption of a saved picture for these settings: the settings, the
// legend's quantities of the cut shown (f~, d_R) and of the whole ring (D_R),
// and their unit, as name = value notes.
std::vector<std::pair<std::string, std::string>> GeometricCaptionNotes(
    const GeometricSettings& settings);

}  // namespace didactics
