// The rough surface of the Geometric Directivity window, and what is measured
// on it along a vertical cut through the origin.
//
// Height h(x, y) = ParamA * ridge(x) * modulation(y) - 0.5 + ParamC * bump(x, y):
//   - ridges parallel to y with period 2.6 in x, amplitude ParamA;
//   - ParamB breaks the ridges into mounds with period 2.6 in y (0: unbroken);
//   - a hemispherical bump in every cell of a lattice turned by 45 degrees,
//     cells 1/3 wide, each with its own random height from RoughnessTable,
//     scaled by ParamC.
// The cut at azimuth a runs through the origin along (sin a, -cos a); its
// profile gives a mean height and a roughness value, recorded per azimuth in
// History (slot k stands for k/4 degrees, and a and a + 180 degrees are the
// same line, so every profile writes two slots).
//
// Contracts: InitRoughnessTable seeds the shared generator with 2;
// WriteHeights and UpdateProfile leave its seed at 0 (the window's drawing of
// other windows' random values must not depend on how many frames ran).
// Results are the same bits for the same inputs in every build.
#pragma once

#include <array>

#include "relief/surface_heights.h"
#include "relief/surface_texture.h"

namespace didactics {

class Tnapis;

// What the ring records for every cut: the legend's mean square f~ (the
// window's own measure, the default) or one of the standard profile
// parameters of ISO 4287.
enum class RingQuantity { MeanSquare, Ra, Rq, Rz, RDq };
inline constexpr int kRingQuantities = 5;
// The value of the quantity for a profile whose f~ and standard parameters
// are these.
float RingValue(RingQuantity quantity, float meanSquare, const ProfileTexture& standard);

class RoughSurface {
public:
    static constexpr int kTableSide = kBumpTableSide;   // RoughnessTable is 100 x 100
    static constexpr int kTableBlock = kBumpTileSide;   // ... a 10 x 10 block repeated
    static constexpr int kProfileSamples = 257;         // samples along the cut
    static constexpr int kHistorySlots = 1441;          // slots 0..1440, a quarter degree each
    static constexpr int kOppositeSlotOffset = 720;     // 180 degrees
    static constexpr float kProfileLift = 0.01953125f;  // 5/256 above the surface

    // Parameter ranges; the keys step them by 1/16.
    static constexpr float kParamStep = 0.0625f;
    static constexpr float kParamAMax = 1.5f;
    static constexpr float kParamBMax = 1.0f;
    static constexpr float kParamCMax = 1.0f;
    static constexpr float kParamCMin = 0.0625f;

    // Set from a GeometricSettings, whose defaults are the surface the tool
    // starts with; 0 until then.
    float ParamA = 0.0f;  // ridge amplitude, 0..1.5
    float ParamB = 0.0f;  // ridge modulation along y, 0..1
    float ParamC = 0.0f;  // bump amplitude, 0.0625..1

    // Random bump heights in [0, 1), indexed [row][column]; entry [i][j] equals
    // entry [i mod 10][j mod 10].
    BumpHeightTable RoughnessTable{};

    // The cut direction (cos, sin of the azimuth); the owner sets it before
    // every UpdateProfile.
    float CutCos = 1.0f;
    float CutSin = 0.0f;

    // Results of the last UpdateProfile.
    std::array<float, kProfileSamples> Profile{};
    float ProfileMean = 0.0f;
    float Roughness = 0.0f;
    std::array<float, kHistorySlots> History{};    // 0 means "not measured yet"
    RingQuantity Ring = RingQuantity::MeanSquare;  // what History records
    int HistoryIndex = 0;                          // the current slot, 0..1440

    // Fills the table from the shared generator after seeding it with 2.
    void InitRoughnessTable();

    // The height at (x, y). On the plane (|x|, |y| <= 5) the lattice cells
    // are the table's rows and columns 30..72; farther out the lattice goes on
    // with the table repeated (cell indices wrap modulo 100), so no position
    // reads outside the table. A point that is not finite, or so far out that
    // its cell is not finite, has no height: the result is NaN.
    // (RoughSurfaceHeight of geom/surface_heights.h.)
    float SurfaceHeight(float x, float y) const;

    // Writes the heights into every vertex of the plane and recomputes its
    // frames (the model part of the window's RebuildSurface), by
    // WriteSurfaceHeights of geom/height_field.h.
    void WriteHeights(Tnapis& plane) const;

    // Samples the profile along the current cut, its mean and roughness value,
    // and records the ring's quantity (the roughness value f~ unless Ring
    // says otherwise) in the slots of the cut's two azimuths.
    void UpdateProfile();

    // The standard parameters (ISO 4287) of the last profile: its 257
    // samples over the 10 units from rim to rim as one sampling length.
    ProfileTexture ProfileParameters() const;

    // The standard areal parameters (ISO 25178-2) of the surface: its heights
    // on kArealSide x kArealSide points over the square of the plane
    // (|x|, |y| <= 5). Std is returned as the azimuth of the cut that runs
    // along the lay (the cut at azimuth a runs along (sin a, -cos a)), in
    // [0, 180) degrees.
    static constexpr int kArealSide = 64;
    ArealTexture ArealParameters() const;
};

}  // namespace didactics
