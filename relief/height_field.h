// Laying a relief's height function out, the one way every window and tool
// does it: onto the plane mesh (the windows' surface views) or into a table
// on a square grid (the HDR example generator's shadow rays).
#pragma once

#include <functional>
#include <vector>

namespace didactics {

class Tnapis;

// z of the relief at plane position (x, y).
using HeightFunction = std::function<float(float x, float y)>;

// Writes height(x, y) into z of every vertex of plane and recomputes its
// frames. Leaves the shared generator's seed at 0: the heights draw nothing
// random, and whatever the windows draw from the generator afterwards must not
// depend on how many rebuilds ran before.
void WriteSurfaceHeights(Tnapis& plane, const HeightFunction& height);

// height on a side x side grid: entry [i * side + j] is height at
// (first + i * step, first + j * step), each coordinate worked in double and
// rounded to float once.
std::vector<float> TabulateHeights(const HeightFunction& height, int side, double first,
                                   double step);

}  // namespace didactics
