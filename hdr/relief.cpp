#include "hdr/relief.h"

#include "relief/height_field.h"

namespace didactics {

void Relief::FillBumpTable(PseudoRandom& generator) {
    FillBumpHeights(BumpTable, generator);
}

float Relief::SurfaceHeight(float x, float y) const {
    if (VGrooves) {
        const float grooves = VGrooveHeight(ReliefAmplitude, ReliefCross > 0.5f ? y : x);
        if (BumpAmplitude == 0.0f) return grooves;
        // The bumps alone: the relief without ridges, raised by its 0.5.
        const float bumps = ReliefHeight({0.0f, 0.0f, BumpAmplitude}, BumpTable, x, y) + 0.5f;
        return grooves + bumps;
    }
    return ReliefHeight({ReliefAmplitude, ReliefCross, BumpAmplitude}, BumpTable, x, y);
}

void Relief::WriteHeights(Tnapis& plane) const {
    WriteSurfaceHeights(plane, [this](float x, float y) { return SurfaceHeight(x, y); });
}

}  // namespace didactics
