// The relief of the HDR window's surface view: a periodic pattern of ridges
// (or, crossed, of knolls) with a round random bump in every cell of a grid
// turned by 45 degrees, three cells per unit. The example data sets are
// computed from this very height function, so the lit relief and the plotted
// reflectance show the same surface. The formula is ReliefHeight of
// relief/surface_heights.h, beside the Geometric Directivity window's.
#pragma once

#include "common/random.h"
#include "relief/surface_heights.h"

namespace didactics {

class Tnapis;

struct Relief {
    static constexpr int kBumpSide = kBumpTableSide;  // a 10 x 10 tile repeated
    static constexpr float kPeriod = kReliefPeriod;   // of the ridges, along x (and y when crossed)

    float ReliefAmplitude = 1.0f;
    float ReliefCross = 0.0f;  // 0: ridges varying along x; 1: crossed pattern
    float BumpAmplitude = 0.25f;
    // Long V-grooves (VGrooveHeight of relief/surface_heights.h, the
    // amplitude their height) instead of the ridges: along y, or along x
    // when crossed; the bumps on top alike.
    bool VGrooves = false;
    BumpHeightTable BumpTable{};

    // 100 uniform draws for the 10 x 10 tile (j inner), then the tile repeated.
    void FillBumpTable(PseudoRandom& generator);

    // The height at a plane position (x, y in [-5, 5]).
    float SurfaceHeight(float x, float y) const;

    // Writes the heights into every vertex of the plane and recomputes its
    // frames (the model part of the window's RebuildSurface), by
    // WriteSurfaceHeights of relief/height_field.h.
    void WriteHeights(Tnapis& plane) const;
};

}  // namespace didactics
