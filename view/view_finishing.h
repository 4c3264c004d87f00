// Finishing of the view map: the unit normal and the world position of every
// found cell.
// A blob adds to a point's normal only within its radius, so each tile of
// kTile x kTileRows pixels lists (in ascending index, keeping the summation
// order) the blobs whose disc, widened by a pixel, reaches the tile. The
// exact distance test then picks the same blobs as a visit of every blob.
//
// One kernel body serves both lane widths (four with SSE2, eight with AVX2);
// every lane does the same single-precision operations in the same order.
#pragma once

#include <cstdint>
#include <vector>

#include "view/depth_maps.h"

namespace didactics {

constexpr int kTile = 8;  // columns of a tile
constexpr float kFarMargin = 1.001f;
constexpr int kTileRows = 4;  // rows of a tile: short tiles list fewer far blobs

struct TileLists {
    int perRow = 0;
    std::vector<int32_t> start;
    std::vector<int32_t> blobs;
};

// The blobs of every tile, from the view map's frame blobs.
void BuildTiles(const TDepthMapFrame& map, TileLists& tiles);

// What the finishing of one row reads.
struct FinishRowInput {
    const TFrameBlob* blobs;
    const int32_t* tileStart;  // the row's tile row: start of tile tx in tileBlobs
    const int32_t* tileBlobs;
    int size;             // M
    float pixel;          // 2 / M
    float inverse[3][4];  // frame to world
};

// Normal, position and final marker of every cell of row y from its sliced
// words (padded by eight); four or eight cells at a time.
void FinishViewRow4(const FinishRowInput& in, int y, const int32_t* words, TViewCell* cells);
void FinishViewRow8(const FinishRowInput& in, int y, const int32_t* words, TViewCell* cells);

// The same for row y of the view map, on eight lanes when eightLanes.
void FinishViewRow(const TFast_depth_2& map, const TileLists& tiles, int y, const int32_t* words,
                   TViewCell* cells, bool eightLanes);

}  // namespace didactics
