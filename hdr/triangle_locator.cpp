#include "hdr/triangle_locator.h"

#include <algorithm>
#include <cmath>

namespace didactics {

bool TriangleLocator::CellOf(float x, float y, int& cx, int& cy) const {
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const double fx = std::floor((static_cast<double>(x) - minX_) / cellW_);
    const double fy = std::floor((static_cast<double>(y) - minY_) / cellH_);
    if (fx < 0.0 || fy < 0.0 || fx >= kCells || fy >= kCells) return false;
    cx = static_cast<int>(fx);
    cy = static_cast<int>(fy);
    return true;
}

void TriangleLocator::Build(const std::vector<SphereVertex>& triangles, Contains contains) {
    triangles_ = &triangles;
    contains_ = contains;
    const size_t count = triangles.size() / 3;
    float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const SphereVertex& v : triangles) {
        minX = std::min(minX, v.X);
        minY = std::min(minY, v.Y);
        maxX = std::max(maxX, v.X);
        maxY = std::max(maxY, v.Y);
    }
    if (count == 0) {
        minX = minY = 0.0f;
        maxX = maxY = 1.0f;
    }
    // A little margin so the largest coordinate still falls in the last cell.
    const float margin = 1e-3f;
    minX_ = minX - margin;
    minY_ = minY - margin;
    cellW_ = (maxX - minX + 2 * margin) / kCells;
    cellH_ = (maxY - minY + 2 * margin) / kCells;

    std::vector<std::vector<int>> cells(kCells * kCells);
    // Descending, so the first hit of a cell's list is the last triangle.
    for (size_t t = count; t-- > 0;) {
        const SphereVertex* v = &triangles[3 * t];
        int x0, y0, x1, y1;
        const float lx = std::min({v[0].X, v[1].X, v[2].X}),
                    hx = std::max({v[0].X, v[1].X, v[2].X});
        const float ly = std::min({v[0].Y, v[1].Y, v[2].Y}),
                    hy = std::max({v[0].Y, v[1].Y, v[2].Y});
        if (!CellOf(lx, ly, x0, y0) || !CellOf(hx, hy, x1, y1)) continue;
        for (int cx = x0; cx <= x1; ++cx) {
            for (int cy = y0; cy <= y1; ++cy)
                cells[cx * kCells + cy].push_back(static_cast<int>(t));
        }
    }
    cellStart_.assign(1, 0);
    cellTriangles_.clear();
    for (const std::vector<int>& cell : cells) {
        cellTriangles_.insert(cellTriangles_.end(), cell.begin(), cell.end());
        cellStart_.push_back(static_cast<int>(cellTriangles_.size()));
    }
}

int TriangleLocator::Find(float x, float y) const {
    int cx, cy;
    if (!triangles_ || !CellOf(x, y, cx, cy)) return -1;
    // A triangle that contains the point has bounds containing it, and the
    // same cell mapping puts the point inside the cells of those bounds.
    const int cell = cx * kCells + cy;
    for (int n = cellStart_[cell]; n < cellStart_[cell + 1]; ++n) {
        const int t = cellTriangles_[n];
        if (contains_(&(*triangles_)[3 * static_cast<size_t>(t)], x, y)) return t;
    }
    return -1;
}

}  // namespace didactics
