// Slice planning of the depth maps: for every blob, the slices and rows in
// which it can change anything, and for every row, the blobs that cover it.
//
// Every range is settled with the slicing's own single-precision comparisons,
// so leaving a blob out of a slice or a row never changes a bit.
#pragma once

#include <cstdint>
#include <vector>

#include "view/depth_maps.h"

namespace didactics {

// One blob's reach in one row of its rectangle: slices from .. to (empty when
// to < from) and columns c0 .. c1 - 1.
struct RowRange {
    int32_t from, to;
    int32_t c0, c1;
};

struct SlicePlan {
    int M = 0;
    float pixel = 0.0f;
    std::vector<float> levels;         // L_k by the same repeated subtraction
    std::vector<int32_t> first, last;  // per blob: its active slice range
    std::vector<int32_t> rowStart;     // per row: start in rowBlobs (M + 1 entries)
    std::vector<int32_t> rowBlobs;     // blobs whose rectangle covers the row, ascending
    std::vector<int32_t> rangeStart;   // per blob: where its rows begin in ranges
    std::vector<RowRange> ranges;      // per blob, per row of its rectangle
};

// The slice levels, every blob's slice range and the blobs of every row.
// ranges is sized here and filled by BlobRowRanges.
void BuildPlan(const TDepthMapFrame& map, SlicePlan& plan);

// Columns of a blob's rectangle that it can reach in a row whose distance from
// its centre is dy: |px - X| <= sqrt(r² - dy²), widened by two pixels for
// float rounding (the distance test itself decides).
void ReachableColumns(const TFrameBlob& b, float dy2, float r2, float halfSize, int32_t& c0,
                      int32_t& c1);

// For every row of a blob's rectangle, the slices of [first, last] in which
// the blob reaches the row and the columns it can reach there, into out (one
// entry per row of the rectangle). dz2 is scratch.
void BlobRowRanges(const SlicePlan& plan, const TFrameBlob& b, int32_t first, int32_t last,
                   std::vector<float>& dz2, RowRange* out);

}  // namespace didactics
