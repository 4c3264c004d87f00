/*
 * Lists for each tile the blobs that can reach it, then passes one row at a time to the four- or
 * eight-lane kernel with the lists of its tile row. BuildTiles must run on the same map before
 * FinishViewRow, because the lists hold indices into that map's FrameBlobs. All lists share one
 * array, in which tile t owns the entries from start[t] up to start[t + 1].
 */
#include "view/view_finishing.h"

#include <algorithm>
#include <cmath>

#include "view/view_finishing_lanes.h"

namespace didactics {

void BuildTiles(const TDepthMapFrame& map, TileLists& tiles) {
    const int M = map.Size;
    tiles.perRow = (M + kTile - 1) / kTile;
    const size_t tileCount = static_cast<size_t>(tiles.perRow) * ((M + kTileRows - 1) / kTileRows);
    tiles.start.assign(tileCount + 1, 0);
    const double half = map.HalfSize, last = M - 1;
    struct Range {
        int tx0, tx1, ty0, ty1;
    };
    // The empty range 0..-1 makes both passes skip a rejected blob, so counts and fill agree.
    std::vector<Range> ranges(map.FrameBlobs.size(), Range{0, -1, 0, -1});
    // Clamping comes before the cast, so a far blob cannot overflow int. With half = 256, centre 0
    // and r = 0.1 give pixels 229..283, which are tile columns 28..35.
    auto pixelRange = [&](double centre, double r, int tile, int& t0, int& t1) {
        const double lo = std::clamp(std::floor((centre - r) * half + half) - 1.0, 0.0, last);
        const double hi = std::clamp(std::ceil((centre + r) * half + half) + 1.0, 0.0, last);
        t0 = static_cast<int>(lo) / tile;
        t1 = static_cast<int>(hi) / tile;
    };
    for (size_t i = 0; i < map.FrameBlobs.size(); ++i) {
        const TFrameBlob& b = map.FrameBlobs[i];
        // A blob adds only where 0 < distance <= radius; NaN never passes.
        if (!(b.Radius > 0.0f) || std::isnan(b.X) || std::isnan(b.Y) || std::isnan(b.Z)) continue;
        Range& g = ranges[i];
        pixelRange(b.X, b.Radius, kTile, g.tx0, g.tx1);
        pixelRange(b.Y, b.Radius, kTileRows, g.ty0, g.ty1);
        for (int ty = g.ty0; ty <= g.ty1; ++ty) {
            for (int tx = g.tx0; tx <= g.tx1; ++tx) ++tiles.start[ty * tiles.perRow + tx + 1];
        }
    }
    // Tile t was counted in start[t + 1], so counts 2, 0, 3 become starts 0, 2, 2, 5.
    for (size_t t = 0; t < tileCount; ++t) tiles.start[t + 1] += tiles.start[t];
    tiles.blobs.resize(static_cast<size_t>(tiles.start[tileCount]));
    std::vector<int32_t> fill(tiles.start.begin(), tiles.start.end() - 1);
    for (size_t i = 0; i < ranges.size(); ++i) {
        const Range& g = ranges[i];
        for (int ty = g.ty0; ty <= g.ty1; ++ty) {
            for (int tx = g.tx0; tx <= g.tx1; ++tx) {
                tiles.blobs[fill[ty * tiles.perRow + tx]++] = static_cast<int32_t>(i);
            }
        }
    }
}

void FinishViewRow4(const FinishRowInput& in, int y, const int32_t* words, TViewCell* cells) {
    FinishRowLanes<Lanes4>(in, y, words, cells);
}

void FinishViewRow(const TFast_depth_2& map, const TileLists& tiles, int y, const int32_t* words,
                   TViewCell* cells, bool eightLanes) {
    FinishRowInput in;
    in.blobs = map.FrameBlobs.data();
    // The kernel also reads the entry after the row's last tile; the extra final start makes that
    // valid for the bottom row.
    in.tileStart = tiles.start.data() + static_cast<size_t>(y / kTileRows) * tiles.perRow;
    in.tileBlobs = tiles.blobs.data();
    in.size = map.Size;
    in.pixel = map.PixelWidth;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 4; ++j) in.inverse[i][j] = map.Inverse[i][j];
    }
    if (eightLanes) {
        FinishViewRow8(in, y, words, cells);
    } else {
        FinishViewRow4(in, y, words, cells);
    }
}

}  // namespace didactics
