/*
 * Binds a relief's amplitudes and bump table to the shared height functions, so a single point and
 * a whole mesh follow one formula.
 */
#include "hdr/relief.h"

#include "relief/height_field.h"

namespace didactics {

void Relief::FillBumpTable(PseudoRandom& generator) {
    FillBumpHeights(BumpTable, generator);
}

float Relief::SurfaceHeight(float x, float y) const {
    return ReliefHeight({ReliefAmplitude, ReliefCross, BumpAmplitude}, BumpTable, x, y);
}

void Relief::WriteHeights(Tnapis& plane) const {
    WriteSurfaceHeights(plane, [this](float x, float y) { return SurfaceHeight(x, y); });
}

}  // namespace didactics
