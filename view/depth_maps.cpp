#include "view/depth_maps.h"

#include <emmintrin.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>

#include "view/row_bands.h"

namespace didactics {

// ---------------------------------------------------------------------------
// Frame, blobs and bounds

void TDepthMapFrame::SetSize(int16_t s) {
    SizeExp = s;
    Size = int32_t{1} << s;
    HalfSize = static_cast<float>(Size / 2);
    LastIndex = static_cast<float>(Size - 1);
    PixelWidth = 2.0f / static_cast<float>(Size);
}

void TDepthMapFrame::SetCapacity(int n) {
    placeholders_.assign(static_cast<size_t>(std::max(n, 0)), TBlob{});
    Source = placeholders_.data();
    FrameBlobs.assign(placeholders_.size(), TFrameBlob{});
    Count = static_cast<int32_t>(placeholders_.size());
}

void TDepthMapFrame::SetElements(const TBlob* blobs, int n) {
    Source = blobs;
    Count = std::max(n, 0);
    FrameBlobs.assign(static_cast<size_t>(Count), TFrameBlob{});
}

void TDepthMapFrame::SetFrame(float p1, float p2) {
    const double c1 = std::cos(static_cast<double>(p1)), s1 = std::sin(static_cast<double>(p1));
    const double c2 = std::cos(static_cast<double>(p2)), s2 = std::sin(static_cast<double>(p2));
    const double rows[3][3] = {{c1, -s1, 0.0}, {c2 * s1, c2 * c1, -s2}, {s2 * s1, s2 * c1, c2}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) Matrix[i][j] = static_cast<float>(rows[i][j]);
        Matrix[i][3] = 0.0f;
    }
    const auto& R = Matrix;
    for (int32_t i = 0; i < Count; ++i) {
        const TBlob& b = Source[i];
        TFrameBlob& f = FrameBlobs[i];
        f.Radius = b.Radius;
        // Row 0 has no Z term: R02 is 0 for every angle.
        f.X = R[0][0] * b.X + R[0][1] * b.Y;
        f.Y = R[1][0] * b.X + R[1][1] * b.Y + R[1][2] * b.Z;
        f.Z = R[2][0] * b.X + R[2][1] * b.Y + R[2][2] * b.Z;
    }
    ComputeBounds();
}

void TDepthMapFrame::ComputeBounds() {
    const float half = HalfSize, last = LastIndex;
    // NaN coordinates clamp to the low edge (lo) and the high edge (hi); such
    // a blob has NaN Z bounds and is never active anyway.
    auto clampLo = [&](float v) {
        v = v > 0.0f ? v : 0.0f;
        return v < last ? v : last;
    };
    auto clampHi = [&](float v) {
        v = v < last ? v : last;
        return v > 0.0f ? v : 0.0f;
    };
    auto toIndex = [](float v) { return static_cast<int32_t>(std::nearbyint(v)); };
    for (TFrameBlob& f : FrameBlobs) {
        const float r = f.Radius;
        f.ZTop = f.Z + r;
        f.ZBottom = f.Z - r;
        const int32_t c0 = toIndex(clampLo((f.X - r) * half + half));
        const int32_t r0 = toIndex(clampLo((f.Y - r) * half + half));
        const int32_t c1 = toIndex(clampHi((f.X + r) * half + half));
        const int32_t r1 = toIndex(clampHi((f.Y + r) * half + half));
        f.Col0 = c0;
        f.Row0 = r0;
        f.Cols = c1 - c0;
        f.Rows = r1 - r0;
    }
}

// ---------------------------------------------------------------------------
// Slicing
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

namespace {

struct SlicePlan {
    int M = 0;
    float pixel = 0.0f;
    std::vector<float> levels;         // L_k by the same repeated subtraction
    std::vector<int32_t> first, last;  // per blob: its active slice range
    std::vector<int32_t> rowStart;     // per row: start in rowBlobs (M + 1 entries)
    std::vector<int32_t> rowBlobs;     // blobs whose rectangle covers the row, ascending
};

void BuildPlan(const TDepthMapFrame& map, SlicePlan& plan) {
    const int M = map.Size;
    plan.M = M;
    plan.pixel = map.PixelWidth;
    plan.levels.resize(static_cast<size_t>(std::max(M - 1, 0)));
    float level = 1.0f;
    for (float& l : plan.levels) {
        l = level;
        level = level - map.PixelWidth;
    }
    const size_t n = map.FrameBlobs.size();
    plan.first.assign(n, 0);
    plan.last.assign(n, -1);
    plan.rowStart.assign(static_cast<size_t>(M) + 1, 0);
    const auto begin = plan.levels.begin(), end = plan.levels.end();
    for (size_t i = 0; i < n; ++i) {
        const TFrameBlob& b = map.FrameBlobs[i];
        if (b.Cols <= 0 || b.Rows <= 0) continue;
        // Levels fall strictly, so "L <= ZTop" holds from some slice on and
        // "ZBottom <= L" up to some slice.
        const float zTop = b.ZTop, zBottom = b.ZBottom;
        plan.first[i] = static_cast<int32_t>(
            std::partition_point(begin, end, [&](float l) { return !(l <= zTop); }) - begin);
        plan.last[i] = static_cast<int32_t>(
            std::partition_point(begin, end, [&](float l) { return zBottom <= l; }) - begin - 1);
        if (plan.first[i] > plan.last[i]) continue;
        for (int y = b.Row0; y < b.Row0 + b.Rows; ++y) ++plan.rowStart[y + 1];
    }
    for (int y = 0; y < M; ++y) plan.rowStart[y + 1] += plan.rowStart[y];
    plan.rowBlobs.resize(static_cast<size_t>(plan.rowStart[M]));
    std::vector<int32_t> fill(plan.rowStart.begin(), plan.rowStart.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        const TFrameBlob& b = map.FrameBlobs[i];
        if (b.Cols <= 0 || b.Rows <= 0 || plan.first[i] > plan.last[i]) continue;
        for (int y = b.Row0; y < b.Row0 + b.Rows; ++y) {
            plan.rowBlobs[fill[y]++] = static_cast<int32_t>(i);
        }
    }
}

// Working copy of one row: the cell words (with room for a whole last group
// of four) and one "found" bit per cell.
struct RowScratch {
    std::vector<int32_t> words;
    std::vector<uint64_t> found;
    std::vector<int32_t> active;

    void Resize(int M, size_t blobs) {
        words.assign(static_cast<size_t>(M) + 8, 0);
        found.assign(static_cast<size_t>(M) / 64 + 2, 0);
        active.reserve(blobs);
    }
};

bool AllFound(const uint64_t* found, int c0, int c1) {
    for (int c = c0; c < c1;) {
        const int shift = c & 63;
        const int take = std::min(64 - shift, c1 - c);
        const uint64_t mask = (take == 64 ? ~uint64_t{0} : ((uint64_t{1} << take) - 1)) << shift;
        if ((found[c >> 6] & mask) != mask) return false;
        c += take;
    }
    return true;
}

void MarkFound(uint64_t* found, int c, unsigned lanes4) {
    const int shift = c & 63;
    found[c >> 6] |= uint64_t{lanes4} << shift;
    if (shift > 60) found[(c >> 6) + 1] |= uint64_t{lanes4} >> (64 - shift);
}

inline __m128i SelectInt(__m128i mask, __m128i a, __m128i b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}
inline __m128 Select(__m128 mask, __m128 a, __m128 b) {
    return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

const __m128i kLaneOffsets = _mm_setr_epi32(0, 1, 2, 3);

// Lanes c .. c + 3 that lie before end.
inline __m128i LanesBefore(int c, int end) {
    return _mm_cmplt_epi32(_mm_add_epi32(_mm_set1_epi32(c), kLaneOffsets), _mm_set1_epi32(end));
}

// Pass 1 for one blob: stale partial sums in its segment become 0.
void ClearPartialSums(int32_t* words, const uint64_t* found, int c0, int c1) {
    if (AllFound(found, c0, c1)) return;
    const __m128i zero = _mm_setzero_si128();
    for (int c = c0; c < c1; c += 4) {
        __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + c));
        const __m128i stale = _mm_and_si128(_mm_cmpgt_epi32(w, zero), LanesBefore(c, c1));
        w = _mm_andnot_si128(stale, w);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + c), w);
    }
}

// Pass 2 for one blob: adds its field to every unfound cell within its radius.
void AddBlob(int32_t* words, uint64_t* found, const TFrameBlob& b, float py, float level,
             int32_t marker, int halfSize, float pixel) {
    const int c0 = b.Col0, c1 = b.Col0 + b.Cols;
    if (AllFound(found, c0, c1)) return;
    const float dz = b.Z - level;
    const float dz2 = dz * dz;
    const float dy = py - b.Y;
    const float dy2 = dy * dy;
    const float r2 = b.Radius * b.Radius;
    if (dy2 + dz2 > r2) return;

    const __m128 vX = _mm_set1_ps(b.X), vDy2 = _mm_set1_ps(dy2), vDz2 = _mm_set1_ps(dz2);
    const __m128 vR2 = _mm_set1_ps(r2), vPixel = _mm_set1_ps(pixel);
    const __m128 one = _mm_set1_ps(1.0f), two = _mm_set1_ps(2.0f), three = _mm_set1_ps(3.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128i vMarker = _mm_set1_epi32(marker), minusOne = _mm_set1_epi32(-1);
    for (int c = c0; c < c1; c += 4) {
        __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + c));
        const __m128i column = _mm_add_epi32(_mm_set1_epi32(c - halfSize), kLaneOffsets);
        const __m128 px = _mm_mul_ps(_mm_cvtepi32_ps(column), vPixel);
        const __m128 dx = _mm_sub_ps(px, vX);
        const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), vDy2), vDz2);
        const __m128i update = _mm_and_si128(
            _mm_and_si128(_mm_castps_si128(_mm_cmpngt_ps(d2, vR2)), _mm_cmpgt_epi32(w, minusOne)),
            LanesBefore(c, c1));
        if (_mm_movemask_epi8(update) == 0) continue;
        const __m128 t2 = _mm_div_ps(d2, vR2);
        const __m128 t = _mm_sqrt_ps(t2);
        const __m128 f = _mm_add_ps(_mm_mul_ps(t2, _mm_sub_ps(_mm_mul_ps(two, t), three)), one);
        const __m128 sum = _mm_add_ps(f, _mm_castsi128_ps(w));
        const __m128i partial = _mm_castps_si128(_mm_cmplt_ps(sum, half));
        const __m128i next = SelectInt(partial, _mm_castps_si128(sum), vMarker);
        w = SelectInt(update, next, w);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + c), w);
        const unsigned reached = static_cast<unsigned>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(partial, update))));
        if (reached != 0) MarkFound(found, c, reached);
    }
}

void SliceRow(const SlicePlan& plan, const TFrameBlob* blobs, int y, RowScratch& s) {
    const int32_t* list = plan.rowBlobs.data() + plan.rowStart[y];
    const int n = plan.rowStart[y + 1] - plan.rowStart[y];
    if (n == 0) return;
    const int M = plan.M, halfSize = M / 2;
    int kBegin = INT_MAX, kEnd = -1;
    for (int i = 0; i < n; ++i) {
        kBegin = std::min(kBegin, plan.first[list[i]]);
        kEnd = std::max(kEnd, plan.last[list[i]]);
    }
    std::fill(s.found.begin(), s.found.end(), 0);
    for (int c = 0; c < M; ++c) {
        if (s.words[c] < 0) s.found[c >> 6] |= uint64_t{1} << (c & 63);
    }
    const float py = static_cast<float>(y - halfSize) * plan.pixel;
    for (int k = kBegin; k <= kEnd; ++k) {
        s.active.clear();
        for (int i = 0; i < n; ++i) {
            const int32_t b = list[i];
            if (plan.first[b] <= k && k <= plan.last[b]) s.active.push_back(b);
        }
        if (s.active.empty()) continue;
        for (const int32_t b : s.active) {
            ClearPartialSums(s.words.data(), s.found.data(), blobs[b].Col0,
                             blobs[b].Col0 + blobs[b].Cols);
        }
        const float level = plan.levels[k];
        const int32_t marker = -(k + 1);
        for (auto it = s.active.rbegin(); it != s.active.rend(); ++it) {
            AddBlob(s.words.data(), s.found.data(), blobs[*it], py, level, marker, halfSize,
                    plan.pixel);
        }
    }
}

// ---------------------------------------------------------------------------
// Finishing of the view map
//
// A blob adds to a point's normal only within its radius, so each tile of
// kTile x kTile pixels lists (in ascending index, keeping the summation
// order) the blobs whose disc, widened by a pixel, reaches the tile. The
// exact distance test then picks the same blobs as a visit of every blob.

constexpr int kTile = 8;

struct TileLists {
    int perRow = 0;
    std::vector<int32_t> start;
    std::vector<int32_t> blobs;
};

void BuildTiles(const TDepthMapFrame& map, TileLists& tiles) {
    const int M = map.Size;
    tiles.perRow = (M + kTile - 1) / kTile;
    const size_t tileCount = static_cast<size_t>(tiles.perRow) * tiles.perRow;
    tiles.start.assign(tileCount + 1, 0);
    const double half = map.HalfSize, last = M - 1;
    struct Range {
        int tx0, tx1, ty0, ty1;
    };
    std::vector<Range> ranges(map.FrameBlobs.size(), Range{0, -1, 0, -1});
    auto pixelRange = [&](double centre, double r, int& t0, int& t1) {
        const double lo = std::clamp(std::floor((centre - r) * half + half) - 1.0, 0.0, last);
        const double hi = std::clamp(std::ceil((centre + r) * half + half) + 1.0, 0.0, last);
        t0 = static_cast<int>(lo) / kTile;
        t1 = static_cast<int>(hi) / kTile;
    };
    for (size_t i = 0; i < map.FrameBlobs.size(); ++i) {
        const TFrameBlob& b = map.FrameBlobs[i];
        // A blob adds only where 0 < distance <= radius; NaN never passes.
        if (!(b.Radius > 0.0f) || std::isnan(b.X) || std::isnan(b.Y) || std::isnan(b.Z)) continue;
        Range& g = ranges[i];
        pixelRange(b.X, b.Radius, g.tx0, g.tx1);
        pixelRange(b.Y, b.Radius, g.ty0, g.ty1);
        for (int ty = g.ty0; ty <= g.ty1; ++ty) {
            for (int tx = g.tx0; tx <= g.tx1; ++tx) ++tiles.start[ty * tiles.perRow + tx + 1];
        }
    }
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

// Normal and position of every found cell of one row, four cells at a time.
void FinishViewRow(const TFast_depth_2& map, const TileLists& tiles, int y, const int32_t* words,
                   TViewCell* cells) {
    const int M = map.Size, halfSize = M / 2;
    const float pixel = map.PixelWidth;
    const float py = static_cast<float>(y - halfSize) * pixel;
    const __m128 vPixel = _mm_set1_ps(pixel), vPy = _mm_set1_ps(py);
    const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
    const __m128 two = _mm_set1_ps(2.0f), three = _mm_set1_ps(3.0f);
    const auto& inv = map.Inverse;
    const int32_t* tileRow = tiles.start.data() + static_cast<size_t>(y / kTile) * tiles.perRow;
    for (int c = 0; c < M; c += 4) {
        const int lanes = std::min(4, M - c);
        const __m128i marker = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + c));
        const __m128i hitInt =
            _mm_and_si128(_mm_cmplt_epi32(marker, _mm_setzero_si128()), LanesBefore(c, M));
        const __m128 hit = _mm_castsi128_ps(hitInt);
        alignas(16) float normal[3][4] = {}, position[3][4] = {};
        alignas(16) int32_t mark[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(mark), marker);
        if (_mm_movemask_ps(hit) != 0) {
            const __m128i column = _mm_add_epi32(_mm_set1_epi32(c - halfSize), kLaneOffsets);
            const __m128 px = _mm_mul_ps(_mm_cvtepi32_ps(column), vPixel);
            const __m128i depth = _mm_add_epi32(marker, _mm_set1_epi32(halfSize + 1));
            const __m128 pz = _mm_mul_ps(_mm_cvtepi32_ps(depth), vPixel);
            __m128 nx = zero, ny = zero, nz = zero;
            const int tx = c / kTile;
            for (int32_t i = tileRow[tx]; i < tileRow[tx + 1]; ++i) {
                const TFrameBlob& b = map.FrameBlobs[tiles.blobs[i]];
                const float dyScalar = py - b.Y;
                const __m128 dy = _mm_set1_ps(dyScalar);
                const __m128 dy2 = _mm_set1_ps(dyScalar * dyScalar);
                const __m128 dx = _mm_sub_ps(px, _mm_set1_ps(b.X));
                const __m128 dz = _mm_sub_ps(pz, _mm_set1_ps(b.Z));
                const __m128 d2 =
                    _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), dy2), _mm_mul_ps(dz, dz));
                const __m128 dist = _mm_sqrt_ps(d2);
                const __m128 r = _mm_set1_ps(b.Radius);
                const __m128 near =
                    _mm_and_ps(_mm_and_ps(_mm_cmple_ps(dist, r), _mm_cmpneq_ps(dist, zero)), hit);
                if (_mm_movemask_ps(near) == 0) continue;
                const __m128 t = _mm_div_ps(dist, r);
                const __m128 w = _mm_add_ps(
                    _mm_mul_ps(_mm_mul_ps(t, t), _mm_sub_ps(_mm_mul_ps(two, t), three)), one);
                const __m128 q = _mm_div_ps(w, dist);
                nx = Select(near, _mm_add_ps(nx, _mm_mul_ps(q, dx)), nx);
                ny = Select(near, _mm_add_ps(ny, _mm_mul_ps(q, dy)), ny);
                nz = Select(near, _mm_add_ps(nz, _mm_mul_ps(q, dz)), nz);
            }
            const __m128 length = _mm_sqrt_ps(
                _mm_add_ps(_mm_add_ps(_mm_mul_ps(nx, nx), _mm_mul_ps(ny, ny)), _mm_mul_ps(nz, nz)));
            const __m128 usable = _mm_cmpgt_ps(length, zero);
            _mm_store_ps(normal[0], Select(usable, _mm_div_ps(nx, length), zero));
            _mm_store_ps(normal[1], Select(usable, _mm_div_ps(ny, length), zero));
            _mm_store_ps(normal[2], Select(usable, _mm_div_ps(nz, length), one));
            for (int row = 0; row < 3; ++row) {
                const __m128 p = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(inv[row][0]), px),
                                                       _mm_mul_ps(_mm_set1_ps(inv[row][1]), vPy)),
                                            _mm_mul_ps(_mm_set1_ps(inv[row][2]), pz));
                _mm_store_ps(position[row], p);
            }
        }
        for (int lane = 0; lane < lanes; ++lane) {
            TViewCell& cell = cells[c + lane];
            const bool found = mark[lane] < 0;
            cell.Marker = found ? mark[lane] : 0;
            for (int axis = 0; axis < 3; ++axis) {
                cell.Normal[axis] = found ? normal[axis][lane] : 0.0f;
                cell.Position[axis] = found ? position[axis][lane] : 0.0f;
            }
        }
    }
}

}  // namespace

void TDepthMapFrame::SliceAllRows(bool viewMap) {
    const int M = Size;
    SlicePlan plan;
    BuildPlan(*this, plan);
    TileLists tiles;
    if (viewMap) BuildTiles(*this, tiles);
    RowScratch scratch[kRowWorkers];
    for (RowScratch& s : scratch) s.Resize(M, FrameBlobs.size());
    const TFrameBlob* blobs = FrameBlobs.data();
    // Only the derived classes own cells; this object is one of them.
    auto* view = viewMap ? static_cast<TFast_depth_2*>(this) : nullptr;
    auto* sun = viewMap ? nullptr : static_cast<TFast_depth_1*>(this);
    ForRowsOnTwoCores(M, [&](int y, int worker) {
        RowScratch& s = scratch[worker];
        const size_t rowStart = static_cast<size_t>(y) * M;
        if (view) {
            const TViewCell* cells = view->Cells.data() + rowStart;
            for (int c = 0; c < M; ++c) s.words[c] = cells[c].Marker;
            SliceRow(plan, blobs, y, s);
            FinishViewRow(*view, tiles, y, s.words.data(), view->Cells.data() + rowStart);
        } else {
            int32_t* words = sun->Cells.data() + rowStart;
            std::copy(words, words + M, s.words.begin());
            SliceRow(plan, blobs, y, s);
            std::copy(s.words.begin(), s.words.begin() + M, words);
        }
    });
    // The marker the last of the M - 1 slices leaves behind.
    SliceMarker = -1 - std::max(M - 1, 0);
}

// ---------------------------------------------------------------------------
// Sun map

void TFast_depth_1::SetResolution(int16_t s) {
    SetSize(s);
    Cells.assign(static_cast<size_t>(Size) * Size, 0);
}

void TFast_depth_1::Clear() {
    std::fill(Cells.begin(), Cells.end(), 0);
}

void TFast_depth_1::SetIntensity(float x) {
    Intensity = 32767.0f * x;
}

void TFast_depth_1::SetDirection(float p1, float p2) {
    SetFrame(p1, p2);
    for (int j = 0; j < 3; ++j) SunDirection[j] = Matrix[2][j];
}

void TFast_depth_1::Rasterise() {
    SliceAllRows(false);
}

// ---------------------------------------------------------------------------
// View map

void TFast_depth_2::SetResolution(int16_t s) {
    SetSize(s);
    Cells.assign(static_cast<size_t>(Size) * Size, TViewCell{});
}

void TFast_depth_2::ClearMarkers() {
    for (TViewCell& c : Cells) c.Marker = 0;
}

void TFast_depth_2::ClearBrightness() {
    for (TViewCell& c : Cells) c.Brightness = 0;
}

void TFast_depth_2::SetDirection(float p1, float p2) {
    SetFrame(p1, p2);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) Inverse[i][j] = Matrix[j][i];
        Inverse[i][3] = 0.0f;
    }
}

void TFast_depth_2::Rasterise() {
    SliceAllRows(true);
}

}  // namespace didactics
