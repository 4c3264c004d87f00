// Slicing of one row of a depth map: the kernels of pass 1 and pass 2.
//
// Each cell's result depends only on the operations applied to that cell, in
// slice order, and within a slice on pass 1 (clear a stale partial sum) before
// pass 2 (add the active blobs in reverse index order). So the sweep is done
// row by row, and within a row only where it can change anything:
// - a blob takes part only in rows of its rectangle and in the slices between
//   its ZBottom and ZTop (a precomputed slice range, same comparisons);
// - a segment whose cells are all found is skipped: both passes leave markers
//   alone;
// - pass 2 skips a blob when (py - Y)² + dz² already exceeds r² — every
//   cell's d² is at least that, since rounding is monotonic;
// - four cells at a time, with the same single-precision operations per lane.
//
// Two kernels do pass 2: blob-major four lanes wide (SSE2, every machine) and
// cell-major eight lanes wide (AVX2, where the processor has it). Both give
// the same bits.
#pragma once

#include <cstdint>
#include <vector>

#include "view/depth_maps.h"
#include "view/slice_plan.h"

namespace didactics {

// One blob's part in one row: the slices in which it can add to the row.
struct RowEntry {
    int32_t blob;
    int32_t from, to;  // slice range; to < from once its columns are all found
    int32_t c0, c1;    // columns it can reach in this row, within its rectangle
};

// One blob of a cell group (see SliceGroupsAvx2): its per-lane (px - X)² + dy² and its columns.
struct alignas(32) GroupBlob {
    float base[8];
    int32_t columns[8];
    float z, r2;
    int32_t from, to;
};

// Working copy of one row: the cell words (with room for a whole last group
// of four), the slice of each cell's latest partial sum, the last slice that
// covers each cell, and one "found" bit per cell.
struct RowScratch {
    std::vector<int32_t> words, stamps, lastCovered;
    std::vector<uint64_t> found;
    std::vector<RowEntry> entries, active, byFrom;
    std::vector<int32_t> slots, groupStart;
    std::vector<int32_t> groupEntries;  // indices into entries, by cell group
    std::vector<float> dz2;
    std::vector<GroupBlob> groupBlobs;
    std::vector<uint64_t> toggles;

    void Resize(int M, size_t blobs) {
        const size_t padded = static_cast<size_t>(M) + 8;
        words.assign(padded, 0);
        stamps.assign(padded, -1);
        lastCovered.assign(padded, -1);
        found.assign(static_cast<size_t>(M) / 64 + 2, 0);
        entries.reserve(blobs);
        active.reserve(blobs);
        byFrom.reserve(blobs);
    }
};

// Whether pass 2 runs cell-major on eight lanes: the processor has AVX2 and
// lanes allows eight.
bool UseCellGroups(LaneWidth lanes);

// Slices row y: s.words holds the row's M cell words on entry and the sliced
// words on return. keepPartialSums: unfound cells keep the partial sum a
// slicing of the whole map would leave (the sun map needs them); otherwise
// only found cells are meaningful. cellGroups: pass 2 cell-major on eight
// lanes, as UseCellGroups decided.
void SliceRow(const SlicePlan& plan, const TFrameBlob* blobs, int y, RowScratch& s,
              bool keepPartialSums, bool cellGroups);

// What pass 2 on eight lanes reads and writes for one row, as plain arrays.
struct CellGroupRow {
    const RowEntry* entries;      // the row's blob entries
    const int32_t* groupStart;    // per group of eight columns: start in groupEntries
    const int32_t* groupEntries;  // indices into entries, by group
    const TFrameBlob* blobs;
    const float* levels;  // slice levels
    int32_t* words;       // the row's cell words (padded by eight)
    int32_t* stamps;      // slice of each cell's latest partial sum
    uint64_t* found;      // found bits, foundWords words
    int foundWords;
    GroupBlob* groupBlobs;  // room for the largest group
    uint64_t* toggles;      // room for one more than the number of slices
    int size;               // M
    float pixel, py;
    bool wantFoundBits;  // leave found describing the row
};

// Pass 2 cell-major on eight lanes; only where the processor has AVX2.
void SliceGroupsAvx2(const CellGroupRow& row);

}  // namespace didactics
