// A uniform grid over the projected triangles of the sphere mesh that finds
// the last triangle (in list order) containing a point, the same answer as a
// scan of every triangle, while testing only the few whose bounds reach the
// point's cell.
#pragma once

#include <functional>
#include <vector>

#include "hdr/sphere.h"

namespace didactics {

class TriangleLocator {
public:
    using Contains = bool (*)(const SphereVertex* triangle, float x, float y);

    // triangles: three records per triangle, X and Y in the plane.
    void Build(const std::vector<SphereVertex>& triangles, Contains contains);
    // The last containing triangle, or -1 (also for non-finite points).
    int Find(float x, float y) const;

private:
    static constexpr int kCells = 48;
    bool CellOf(float x, float y, int& cx, int& cy) const;

    const std::vector<SphereVertex>* triangles_ = nullptr;
    Contains contains_ = nullptr;
    float minX_ = 0.0f, minY_ = 0.0f, cellW_ = 1.0f, cellH_ = 1.0f;
    std::vector<int> cellStart_;      // kCells * kCells + 1 offsets into cellTriangles_
    std::vector<int> cellTriangles_;  // per cell, in descending triangle order
};

}  // namespace didactics
