/*
 * Evaluates a height function over a plane's vertices or over a square table.
 */
#include "relief/height_field.h"

#include "common/random.h"
#include "relief/plane_mesh.h"

namespace didactics {

void WriteSurfaceHeights(Tnapis& plane, const HeightFunction& height) {
    SharedRandom().SetSeed(0);
    for (PlaneVertex& vertex : plane.Vertices) {
        vertex.Position.z = height(vertex.Position.x, vertex.Position.y);
    }
    // The frames derive from neighbouring heights, so this must follow the complete loop.
    plane.ComputeFrames();
}

std::vector<float> TabulateHeights(const HeightFunction& height, int side, double first,
                                   double step) {
    std::vector<float> table(static_cast<size_t>(side) * static_cast<size_t>(side));
    for (int i = 0; i < side; ++i) {
        for (int j = 0; j < side; ++j) {
            // With side 3, first -1 and step 1, entry 5 (i = 1, j = 2) holds height(0, 1).
            table[static_cast<size_t>(i) * side + j] =
                height(static_cast<float>(first + i * step), static_cast<float>(first + j * step));
        }
    }
    return table;
}

}  // namespace didactics
