#include "view/depth_maps.h"

#include <immintrin.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "common/errors.h"
#include "view/picture.h"

#include "view/two_thread_rows.h"

namespace didactics {

// ---------------------------------------------------------------------------
// Frame, blobs and bounds

namespace {
void CheckBlobCount(int n) {
    if (n < 0 || n > kMaxBlobCount) {
        throw Error("A depth map of " + std::to_string(n) + " blobs is outside 0 .. " +
                    std::to_string(kMaxBlobCount));
    }
}
}  // namespace

void TDepthMapFrame::SetSize(int16_t s) {
    if (s < 1 || s > kMaxSizeExp) {
        throw Error("A depth map size exponent of " + std::to_string(s) + " is outside 1 .. " +
                    std::to_string(kMaxSizeExp));
    }
    SizeExp = s;
    Size = int32_t{1} << s;
    HalfSize = static_cast<float>(Size / 2);
    LastIndex = static_cast<float>(Size - 1);
    PixelWidth = 2.0f / static_cast<float>(Size);
}

void TDepthMapFrame::SetCapacity(int n) {
    CheckBlobCount(n);
    placeholders_.assign(static_cast<size_t>(n), TBlob{});
    Source = placeholders_.data();
    FrameBlobs.assign(placeholders_.size(), TFrameBlob{});
    Count = static_cast<int32_t>(placeholders_.size());
}

void TDepthMapFrame::SetElements(const TBlob* blobs, int n) {
    CheckBlobCount(n);
    Source = blobs;
    Count = n;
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
    // The low corner is clamped below first, the high corner above first.
    auto clampLo = [&](float v) {
        v = v > 0.0f ? v : 0.0f;
        return v < last ? v : last;
    };
    auto clampHi = [&](float v) {
        v = v < last ? v : last;
        return v > 0.0f ? v : 0.0f;
    };
    auto toIndex = [](float v) { return static_cast<int32_t>(std::nearbyint(v)); };
    auto withinExtent = [](float v) { return std::fabs(v) <= kMaxBlobExtent; };  // NaN is not
    for (TFrameBlob& f : FrameBlobs) {
        if (!withinExtent(f.X) || !withinExtent(f.Y) || !withinExtent(f.Z) ||
            !withinExtent(f.Radius)) {
            f = TFrameBlob{};
            continue;
        }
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

bool gRasteriseFourLanesOnly = false;

namespace {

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
    plan.rangeStart.assign(n, 0);
    int32_t ranges = 0;
    for (size_t i = 0; i < n; ++i) {
        plan.rangeStart[i] = ranges;
        const TFrameBlob& b = map.FrameBlobs[i];
        if (b.Cols > 0 && b.Rows > 0 && plan.first[i] <= plan.last[i]) ranges += b.Rows;
    }
    plan.ranges.resize(static_cast<size_t>(ranges));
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

// One blob's part in one row: the slices in which it can add to the row.
struct RowEntry {
    int32_t blob;
    int32_t from, to;  // slice range; to < from once its columns are all found
    int32_t c0, c1;    // columns it can reach in this row, within its rectangle
};

// Columns of a blob's rectangle that it can reach in a row whose distance from
// its centre is dy: |px - X| <= sqrt(r² - dy²), widened by two pixels for
// float rounding (the distance test itself decides).
void ReachableColumns(const TFrameBlob& b, float dy2, float r2, float halfSize, int32_t& c0,
                      int32_t& c1) {
    const int32_t rectEnd = b.Col0 + b.Cols;
    const float chord = std::sqrt(std::max(r2 - dy2, 0.0f));
    const float from = (b.X - chord) * halfSize + halfSize - 2.0f;
    const float to = (b.X + chord) * halfSize + halfSize + 3.0f;
    // Clamped before conversion; NaN keeps the whole rectangle.
    c0 = from > static_cast<float>(b.Col0) ? (from < rectEnd ? static_cast<int32_t>(from) : rectEnd)
                                           : b.Col0;
    c1 = to < static_cast<float>(rectEnd) ? (to > c0 ? static_cast<int32_t>(to) : c0) : rectEnd;
}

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
    // The shift by 64 - shift stays below 64; for shift <= 60 it adds nothing.
    found[(c >> 6) + 1] |= shift > 60 ? uint64_t{lanes4} >> (64 - shift) : 0;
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

// What the lane kernels of pass 2 need for one blob in one slice and row.
struct BlobInRow {
    float x, dy2, dz2, r2, pixel;
    int32_t slice, halfSize, first, end;  // columns first .. end - 1
};

// Pass 2 over columns first .. end - 1, four lanes at a time. Found cells and
// lanes past the end are masked out, so the body has no branches. Returns the
// lanes that reached the iso-level, or-ed together.
unsigned AddBlobLanesSse2(int32_t* words, int32_t* stamps, uint64_t* found, const BlobInRow& p) {
    const __m128 vX = _mm_set1_ps(p.x), vDy2 = _mm_set1_ps(p.dy2), vDz2 = _mm_set1_ps(p.dz2);
    const __m128 vR2 = _mm_set1_ps(p.r2), vPixel = _mm_set1_ps(p.pixel);
    const __m128 one = _mm_set1_ps(1.0f), two = _mm_set1_ps(2.0f), three = _mm_set1_ps(3.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128i vSlice = _mm_set1_epi32(p.slice), vMarker = _mm_set1_epi32(-(p.slice + 1));
    const __m128i minusOne = _mm_set1_epi32(-1);
    unsigned reachedAny = 0;
    for (int c = p.first; c < p.end; c += 4) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(words + c));
        const __m128i stamp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(stamps + c));
        const __m128i column = _mm_add_epi32(_mm_set1_epi32(c - p.halfSize), kLaneOffsets);
        const __m128 px = _mm_mul_ps(_mm_cvtepi32_ps(column), vPixel);
        const __m128 dx = _mm_sub_ps(px, vX);
        const __m128 d2 = _mm_add_ps(_mm_add_ps(_mm_mul_ps(dx, dx), vDy2), vDz2);
        const __m128i update = _mm_and_si128(
            _mm_and_si128(_mm_castps_si128(_mm_cmpngt_ps(d2, vR2)), _mm_cmpgt_epi32(w, minusOne)),
            LanesBefore(c, p.end));
        const __m128i previous = _mm_and_si128(_mm_cmpeq_epi32(stamp, vSlice), w);
        const __m128 t2 = _mm_div_ps(d2, vR2);
        const __m128 t = _mm_sqrt_ps(t2);
        const __m128 f = _mm_add_ps(_mm_mul_ps(t2, _mm_sub_ps(_mm_mul_ps(two, t), three)), one);
        const __m128 sum = _mm_add_ps(f, _mm_castsi128_ps(previous));
        const __m128i partial = _mm_castps_si128(_mm_cmplt_ps(sum, half));
        const __m128i next = SelectInt(partial, _mm_castps_si128(sum), vMarker);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(words + c), SelectInt(update, next, w));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(stamps + c), SelectInt(update, vSlice, stamp));
        const unsigned reached = static_cast<unsigned>(
            _mm_movemask_ps(_mm_castsi128_ps(_mm_andnot_si128(partial, update))));
        MarkFound(found, c, reached);
        reachedAny |= reached;
    }
    return reachedAny;
}

// The same operations eight lanes wide. Every lane does the same IEEE single
// operations as above (no fused multiply-add: the target adds AVX2 only).
__attribute__((target("avx2"))) unsigned AddBlobLanesAvx2(int32_t* words, int32_t* stamps,
                                                          uint64_t* found, const BlobInRow& p) {
    const __m256 vX = _mm256_set1_ps(p.x), vDy2 = _mm256_set1_ps(p.dy2);
    const __m256 vDz2 = _mm256_set1_ps(p.dz2), vR2 = _mm256_set1_ps(p.r2);
    const __m256 vPixel = _mm256_set1_ps(p.pixel);
    const __m256 one = _mm256_set1_ps(1.0f), two = _mm256_set1_ps(2.0f);
    const __m256 three = _mm256_set1_ps(3.0f), half = _mm256_set1_ps(0.5f);
    const __m256i vSlice = _mm256_set1_epi32(p.slice);
    const __m256i vMarker = _mm256_set1_epi32(-(p.slice + 1));
    const __m256i minusOne = _mm256_set1_epi32(-1);
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256i vEnd = _mm256_set1_epi32(p.end);
    unsigned reachedAny = 0;
    for (int c = p.first; c < p.end; c += 8) {
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + c));
        const __m256i stamp = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(stamps + c));
        const __m256i index = _mm256_add_epi32(_mm256_set1_epi32(c), lanes);
        const __m256i column = _mm256_sub_epi32(index, _mm256_set1_epi32(p.halfSize));
        const __m256 px = _mm256_mul_ps(_mm256_cvtepi32_ps(column), vPixel);
        const __m256 dx = _mm256_sub_ps(px, vX);
        const __m256 d2 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), vDy2), vDz2);
        const __m256i update = _mm256_and_si256(
            _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(d2, vR2, _CMP_NGT_UQ)),
                             _mm256_cmpgt_epi32(w, minusOne)),
            _mm256_cmpgt_epi32(vEnd, index));
        const __m256i previous = _mm256_and_si256(_mm256_cmpeq_epi32(stamp, vSlice), w);
        const __m256 t2 = _mm256_div_ps(d2, vR2);
        const __m256 t = _mm256_sqrt_ps(t2);
        const __m256 f =
            _mm256_add_ps(_mm256_mul_ps(t2, _mm256_sub_ps(_mm256_mul_ps(two, t), three)), one);
        const __m256 sum = _mm256_add_ps(f, _mm256_castsi256_ps(previous));
        const __m256i partial = _mm256_castps_si256(_mm256_cmp_ps(sum, half, _CMP_LT_OQ));
        const __m256i next = _mm256_blendv_epi8(vMarker, _mm256_castps_si256(sum), partial);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(words + c),
                            _mm256_blendv_epi8(w, next, update));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(stamps + c),
                            _mm256_blendv_epi8(stamp, vSlice, update));
        const unsigned reached = static_cast<unsigned>(
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_andnot_si256(partial, update))));
        MarkFound(found, c, reached & 0xFu);
        MarkFound(found, c + 4, reached >> 4);
        reachedAny |= reached;
    }
    return reachedAny;
}

using AddBlobLanes = unsigned (*)(int32_t*, int32_t*, uint64_t*, const BlobInRow&);

AddBlobLanes ChooseAddBlobLanes() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") ? AddBlobLanesAvx2 : AddBlobLanesSse2;
}

const AddBlobLanes kAddBlobLanes = ChooseAddBlobLanes();

// Pass 1 (clearing a stale partial sum wherever an active rectangle lies) is
// folded into pass 2 and a final fix-up: a cell that pass 2 reaches lies in an
// active rectangle, so the sum it continues is its word only when that word
// was written in this same slice (stamp == slice), else 0. After the sweep an
// unfound cell keeps its word only if its latest sum came from the last slice
// that covered it; otherwise that slice cleared it.
//
// Pass 2 for one blob: adds its field to every unfound cell within its radius.
// Returns true when the blob's segment is then entirely found.
bool AddBlob(RowScratch& s, const TFrameBlob& b, const RowEntry& e, float py, float level,
             int32_t slice, int halfSize, float pixel) {
    const int c0 = e.c0, c1 = e.c1;
    // Neighbours may have found the whole segment since the last slice.
    if (AllFound(s.found.data(), c0, c1)) return true;
    BlobInRow p;
    const float dz = b.Z - level;
    p.dz2 = dz * dz;
    const float dy = py - b.Y;
    p.dy2 = dy * dy;
    p.r2 = b.Radius * b.Radius;
    p.x = b.X;
    p.pixel = pixel;
    p.slice = slice;
    p.halfSize = halfSize;
    // Only the chord of the blob's cross-section can change: columns whose
    // |px - X| exceeds sqrt(r² - dy² - dz²) by more than float rounding fail
    // the distance test, so two pixels of margin on each side keep every hit.
    const float chord = std::sqrt(std::max(p.r2 - p.dy2 - p.dz2, 0.0f));
    const float halfSizeF = static_cast<float>(halfSize);
    const float from = (b.X - chord) * halfSizeF + halfSizeF - 2.0f;
    const float to = (b.X + chord) * halfSizeF + halfSizeF + 3.0f;
    // Clamped before conversion; NaN keeps the whole segment.
    p.first = from > static_cast<float>(c0) ? (from < c1 ? static_cast<int>(from) : c1) : c0;
    p.end = to < static_cast<float>(c1) ? (to > c0 ? static_cast<int>(to) : c0) : c1;
    const AddBlobLanes lanes = gRasteriseFourLanesOnly ? AddBlobLanesSse2 : kAddBlobLanes;
    const unsigned reached = lanes(s.words.data(), s.stamps.data(), s.found.data(), p);
    return reached != 0 && AllFound(s.found.data(), c0, c1);
}

// The slices of [first, last] in which a blob reaches the row at all, that is
// where (py - Y)² + (Z - L)² <= r² with pass 2's own float operations. Every
// cell's d² is at least that sum (rounding is monotonic), so outside this
// range the blob adds nothing to the row. |Z - L| falls and then rises with
// the slice, so the range is one interval around the slice nearest to Z.
bool ReachInRow(const SlicePlan& plan, const TFrameBlob& b, float py, int32_t first, int32_t last,
                int32_t& from, int32_t& to) {
    const float dy = py - b.Y;
    const float dy2 = dy * dy;
    const float r2 = b.Radius * b.Radius;
    // dy² + dz² is never below dy² (rounding is monotonic): rows beyond the
    // radius are out for every slice.
    if (dy2 > r2) return false;
    const float* levels = plan.levels.data();
    auto reaches = [&](int32_t k) {
        const float dz = b.Z - levels[k];
        return !(dy2 + dz * dz > r2);
    };
    // Estimate the interval from |Z - L| <= sqrt(r² - dy²), then settle each
    // end with the exact test: the predicate holds on one interval, so an end
    // is right when it reaches and its outer neighbour does not.
    const float reach = std::sqrt(std::max(r2 - dy2, 0.0f));
    const float kFrom = (1.0f - b.Z - reach) / plan.pixel;
    const float kTo = (1.0f - b.Z + reach) / plan.pixel;
    auto clampSlice = [&](float k) {
        return k > static_cast<float>(first)
                   ? (k < static_cast<float>(last) ? static_cast<int32_t>(k) : last)
                   : first;
    };
    int32_t lo = clampSlice(kFrom), hi = clampSlice(kTo);
    if (!reaches(lo) || !reaches(hi)) {
        // The estimate missed the interval's inside; find any reaching slice.
        int32_t inside = lo;
        while (inside <= hi && !reaches(inside)) ++inside;
        if (inside > hi) {
            inside = first;
            while (inside <= last && !reaches(inside)) ++inside;
            if (inside > last) return false;
        }
        lo = hi = inside;
    }
    while (lo > first && reaches(lo - 1)) --lo;
    while (lo < last && !reaches(lo)) ++lo;
    while (hi < last && reaches(hi + 1)) ++hi;
    from = lo;
    to = hi;
    return true;
}

// ReachInRow and ReachableColumns for every row of a blob's rectangle. From
// the row nearest the centre outwards dy² never falls, so each row's slice
// interval lies inside the previous one and is found by moving its ends
// inwards: a few exact tests per row instead of a search per row.
void BlobRowRanges(const SlicePlan& plan, const TFrameBlob& b, int32_t first, int32_t last,
                   std::vector<float>& dz2, RowRange* out) {
    const int halfSize = plan.M / 2;
    const float halfSizeF = static_cast<float>(halfSize);
    const float r2 = b.Radius * b.Radius;
    const int rowEnd = b.Row0 + b.Rows;
    auto rowY = [&](int y) { return static_cast<float>(y - halfSize) * plan.pixel; };
    auto rowDy2 = [&](int y) {
        const float dy = rowY(y) - b.Y;
        return dy * dy;
    };
    auto setColumns = [&](float dy2, RowRange& r) {
        ReachableColumns(b, dy2, r2, halfSizeF, r.c0, r.c1);
    };
    if (!std::isfinite(b.Y) || !std::isfinite(b.Z) || !std::isfinite(b.Radius)) {
        // NaN breaks the ordering of rows; search each row on its own.
        for (int y = b.Row0; y < rowEnd; ++y) {
            RowRange& r = out[y - b.Row0];
            if (!ReachInRow(plan, b, rowY(y), first, last, r.from, r.to)) {
                r = RowRange{0, -1, 0, 0};
                continue;
            }
            setColumns(rowDy2(y), r);
        }
        return;
    }
    // (Z - L)² per slice, and the slice where it is least.
    dz2.resize(static_cast<size_t>(last - first) + 1);
    int32_t nearest = first;
    for (int32_t k = first; k <= last; ++k) {
        const float dz = b.Z - plan.levels[k];
        dz2[k - first] = dz * dz;
        if (dz2[k - first] < dz2[nearest - first]) nearest = k;
    }
    int centre = b.Row0;
    for (int y = b.Row0 + 1; y < rowEnd; ++y) {
        if (rowDy2(y) < rowDy2(centre)) centre = y;
    }
    auto reaches = [&](float dy2, int32_t k) { return !(dy2 + dz2[k - first] > r2); };
    const float centreDy2 = rowDy2(centre);
    int32_t lo = nearest, hi = nearest - 1;
    if (reaches(centreDy2, nearest)) {
        hi = nearest;
        while (lo > first && reaches(centreDy2, lo - 1)) --lo;
        while (hi < last && reaches(centreDy2, hi + 1)) ++hi;
    }
    for (const int step : {1, -1}) {
        int32_t from = lo, to = hi;
        for (int y = step > 0 ? centre : centre - 1; y >= b.Row0 && y < rowEnd; y += step) {
            const float dy2 = rowDy2(y);
            while (from <= to && !reaches(dy2, from)) ++from;
            while (to >= from && !reaches(dy2, to)) --to;
            RowRange& r = out[y - b.Row0];
            if (from > to) {
                r = RowRange{0, -1, 0, 0};
                continue;
            }
            r.from = from;
            r.to = to;
            setColumns(dy2, r);
        }
    }
}

// Pass 2 cell-major, for eight cells at a time: each group of eight columns
// runs down its slices with its own list of the row's blobs that can reach
// it (ascending index). Per slice the group's sum starts at 0 and takes the
// active blobs in reverse index order, as pass 2 does; every contribution is
// non-negative, so a cell reaches 0.5 within a slice exactly when the slice's
// full sum does, and the check can wait for the end of the slice. Sums stay
// in registers; the divisions and roots of different blobs overlap.
//
// Within a group, (px - X)² + dy² of a blob is the same in every slice, and
// pass 2 adds dz² to exactly that partial sum, so it is computed once. Each
// slice visits only the blobs whose slice range covers it, from a bit set.

// Adds one blob's field to the slice sum of the group's open lanes it reaches.
__attribute__((target("avx2"), always_inline)) inline void AddToSlice(const GroupBlob& gb,
                                                                      float level, __m256i found,
                                                                      __m256& sum,
                                                                      __m256i& touched) {
    const __m256 one = _mm256_set1_ps(1.0f), two = _mm256_set1_ps(2.0f);
    const __m256 three = _mm256_set1_ps(3.0f);
    const float dz = gb.z - level;
    const __m256 d2 = _mm256_add_ps(_mm256_load_ps(gb.base), _mm256_set1_ps(dz * dz));
    const __m256 r2 = _mm256_set1_ps(gb.r2);
    const __m256i update = _mm256_andnot_si256(
        found, _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(d2, r2, _CMP_NGT_UQ)),
                                _mm256_load_si256(reinterpret_cast<const __m256i*>(gb.columns))));
    const __m256 t2 = _mm256_div_ps(d2, r2);
    const __m256 t = _mm256_sqrt_ps(t2);
    const __m256 f =
        _mm256_add_ps(_mm256_mul_ps(t2, _mm256_sub_ps(_mm256_mul_ps(two, t), three)), one);
    sum = _mm256_blendv_ps(sum, _mm256_add_ps(f, sum), _mm256_castsi256_ps(update));
    touched = _mm256_or_si256(touched, update);
}

// The end of slice k for a group: reached lanes take the marker, the others
// touched keep their sum and its slice. Returns the lanes newly found.
__attribute__((target("avx2"), always_inline)) inline __m256i EndSlice(
    int32_t k, __m256 sum, __m256i touched, __m256i& words, __m256i& lastSum, __m256i& lastSlice) {
    const __m256i partial =
        _mm256_castps_si256(_mm256_cmp_ps(sum, _mm256_set1_ps(0.5f), _CMP_LT_OQ));
    const __m256i reached = _mm256_andnot_si256(partial, touched);
    const __m256i written = _mm256_and_si256(partial, touched);
    words = _mm256_blendv_epi8(words, _mm256_set1_epi32(-(k + 1)), reached);
    lastSum = _mm256_blendv_epi8(lastSum, _mm256_castps_si256(sum), written);
    lastSlice = _mm256_blendv_epi8(lastSlice, _mm256_set1_epi32(k), written);
    return reached;
}

__attribute__((target("avx2"))) void SliceGroupsAvx2(const SlicePlan& plan, const TFrameBlob* blobs,
                                                     RowScratch& s, float py, bool wantFoundBits) {
    const int M = plan.M, halfSize = M / 2;
    const int groups = (M + 7) / 8;
    s.groupStart.assign(static_cast<size_t>(groups) + 1, 0);
    for (const RowEntry& e : s.entries) {
        for (int g = e.c0 / 8; g <= (e.c1 - 1) / 8; ++g) ++s.groupStart[g + 1];
    }
    for (int g = 0; g < groups; ++g) s.groupStart[g + 1] += s.groupStart[g];
    s.groupEntries.resize(static_cast<size_t>(s.groupStart[groups]));
    s.slots.assign(s.groupStart.begin(), s.groupStart.end() - 1);
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const RowEntry& e = s.entries[i];
        for (int g = e.c0 / 8; g <= (e.c1 - 1) / 8; ++g) {
            s.groupEntries[s.slots[g]++] = static_cast<int32_t>(i);
        }
    }

    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vPixel = _mm256_set1_ps(plan.pixel);
    const __m256i zero = _mm256_setzero_si256(), allOnes = _mm256_set1_epi32(-1);
    for (int g = 0; g < groups; ++g) {
        const int32_t* list = s.groupEntries.data() + s.groupStart[g];
        const int n = s.groupStart[g + 1] - s.groupStart[g];
        if (n == 0) continue;
        const int c = g * 8;
        const __m256i index = _mm256_add_epi32(_mm256_set1_epi32(c), lanes);
        const __m256i valid = _mm256_cmpgt_epi32(_mm256_set1_epi32(M), index);
        const __m256i original = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&s.words[c]));
        __m256i found =
            _mm256_or_si256(_mm256_cmpgt_epi32(zero, original), _mm256_xor_si256(valid, allOnes));
        if (_mm256_movemask_epi8(found) == -1) continue;
        const __m256 px = _mm256_mul_ps(
            _mm256_cvtepi32_ps(_mm256_sub_epi32(index, _mm256_set1_epi32(halfSize))), vPixel);

        if (s.groupBlobs.size() < static_cast<size_t>(n))
            s.groupBlobs.resize(static_cast<size_t>(n));
        GroupBlob* kept = s.groupBlobs.data();
        int count = 0;
        int32_t kStart = INT32_MAX, kEnd = INT32_MIN;
        for (int j = 0; j < n; ++j) {
            const RowEntry& e = s.entries[list[j]];
            const TFrameBlob& b = blobs[e.blob];
            const __m256i columns =
                _mm256_and_si256(_mm256_cmpgt_epi32(index, _mm256_set1_epi32(e.c0 - 1)),
                                 _mm256_cmpgt_epi32(_mm256_set1_epi32(e.c1), index));
            const __m256i open = _mm256_andnot_si256(found, columns);
            if (_mm256_testz_si256(open, open)) continue;
            const float dy = py - b.Y;
            const __m256 dx = _mm256_sub_ps(px, _mm256_set1_ps(b.X));
            const __m256 base = _mm256_add_ps(_mm256_mul_ps(dx, dx), _mm256_set1_ps(dy * dy));
            const float r2 = b.Radius * b.Radius;
            const int32_t from = e.from, to = e.to;
            GroupBlob& gb = kept[count++];
            _mm256_store_ps(gb.base, base);
            _mm256_store_si256(reinterpret_cast<__m256i*>(gb.columns), columns);
            gb.z = b.Z;
            gb.r2 = r2;
            gb.from = from;
            gb.to = to;
            kStart = std::min(kStart, from);
            kEnd = std::max(kEnd, to);
        }
        if (count == 0) continue;

        __m256i words = original;
        __m256i lastSum = original;
        __m256i lastSlice = _mm256_set1_epi32(-1);
        if (count <= 64) {
            // Bit j of `active` tells whether kept blob j covers the slice:
            // it flips on at the blob's first slice and off after its last.
            s.toggles.assign(static_cast<size_t>(kEnd - kStart) + 2, 0);
            for (int j = 0; j < count; ++j) {
                const uint64_t bit = uint64_t{1} << j;
                s.toggles[kept[j].from - kStart] ^= bit;
                s.toggles[kept[j].to + 1 - kStart] ^= bit;
            }
            uint64_t active = 0;
            // Blobs with some lane still open.
            uint64_t alive = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
            for (int32_t k = kStart; k <= kEnd; ++k) {
                active ^= s.toggles[k - kStart];
                uint64_t todo = active & alive;
                if (todo == 0) continue;
                const float level = plan.levels[k];
                __m256 sum = _mm256_setzero_ps();
                __m256i touched = zero;
                while (todo != 0) {
                    const int j = 63 - __builtin_clzll(todo);
                    todo ^= uint64_t{1} << j;
                    AddToSlice(kept[j], level, found, sum, touched);
                }
                const __m256i reached = EndSlice(k, sum, touched, words, lastSum, lastSlice);
                if (_mm256_testz_si256(reached, reached)) continue;
                found = _mm256_or_si256(found, reached);
                if (_mm256_movemask_epi8(found) == -1) break;
                for (uint64_t rest = alive; rest != 0; rest &= rest - 1) {
                    const int j = __builtin_ctzll(rest);
                    const __m256i columns =
                        _mm256_load_si256(reinterpret_cast<const __m256i*>(kept[j].columns));
                    if (_mm256_testc_si256(found, columns)) alive ^= uint64_t{1} << j;
                }
            }
        } else {
            for (int32_t k = kStart; k <= kEnd; ++k) {
                const float level = plan.levels[k];
                __m256 sum = _mm256_setzero_ps();
                __m256i touched = zero;
                for (int j = count - 1; j >= 0; --j) {
                    if (k < kept[j].from || k > kept[j].to) continue;
                    AddToSlice(kept[j], level, found, sum, touched);
                }
                const __m256i reached = EndSlice(k, sum, touched, words, lastSum, lastSlice);
                found = _mm256_or_si256(found, reached);
                if (_mm256_movemask_epi8(found) == -1) break;
            }
        }
        // Found cells hold their marker; the others their latest partial sum
        // and its slice, for the fix-up of cleared sums.
        const __m256i unfound = _mm256_andnot_si256(found, valid);
        words = _mm256_blendv_epi8(words, lastSum, unfound);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&s.words[c]),
                            _mm256_blendv_epi8(original, words, valid));
        const __m256i stamps = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&s.stamps[c]));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(&s.stamps[c]),
                            _mm256_blendv_epi8(stamps, lastSlice, unfound));
    }
    // The fix-up of cleared sums reads the found bits.
    if (!wantFoundBits) return;
    std::fill(s.found.begin(), s.found.end(), 0);
    for (int c = 0; c < M; c += 8) {
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&s.words[c]));
        const unsigned negative = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(w)));
        // Lanes past the row's end are not cells.
        const unsigned bits = M - c < 8 ? negative & ((1u << (M - c)) - 1) : negative;
        s.found[c >> 6] |= uint64_t{bits} << (c & 63);
    }
}

void SweepBlobs(const SlicePlan& plan, const TFrameBlob* blobs, RowScratch& s, float py);
void FixClearedSums(const SlicePlan& plan, const TFrameBlob* blobs, const int32_t* list, int n,
                    RowScratch& s);

bool UseCellGroups() {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2 && !gRasteriseFourLanesOnly;
}

void SliceRow(const SlicePlan& plan, const TFrameBlob* blobs, int y, RowScratch& s,
              bool keepPartialSums) {
    const int32_t* list = plan.rowBlobs.data() + plan.rowStart[y];
    const int n = plan.rowStart[y + 1] - plan.rowStart[y];
    if (n == 0) return;
    const int M = plan.M, halfSize = M / 2;
    const float py = static_cast<float>(y - halfSize) * plan.pixel;

    // The cell groups find their found cells themselves.
    const bool groups = UseCellGroups();
    if (!groups) {
        std::fill(s.found.begin(), s.found.end(), 0);
        for (int c = 0; c < M; ++c) {
            if (s.words[c] < 0) s.found[c >> 6] |= uint64_t{1} << (c & 63);
        }
    }
    std::fill(s.stamps.begin(), s.stamps.end(), -1);

    // Every blob's slice range in this row, in order of its first slice and,
    // within a slice, of blob index.
    s.entries.clear();
    for (int i = 0; i < n; ++i) {
        const int32_t blob = list[i];
        const RowRange& r = plan.ranges[plan.rangeStart[blob] + (y - blobs[blob].Row0)];
        if (r.from <= r.to && r.c0 < r.c1)
            s.entries.push_back(RowEntry{blob, r.from, r.to, r.c0, r.c1});
    }
    if (groups) {
        SliceGroupsAvx2(plan, blobs, s, py, keepPartialSums);
    } else {
        SweepBlobs(plan, blobs, s, py);
    }
    if (keepPartialSums) FixClearedSums(plan, blobs, list, n, s);
}

// Pass 2 blob-major, four lanes at a time, for machines without AVX2.
void SweepBlobs(const SlicePlan& plan, const TFrameBlob* blobs, RowScratch& s, float py) {
    const int halfSize = plan.M / 2;
    // Counting sort on the first slice keeps index order within a slice.
    s.byFrom.clear();
    if (!s.entries.empty()) {
        int32_t lowest = s.entries.front().from, highest = lowest;
        for (const RowEntry& e : s.entries) {
            lowest = std::min(lowest, e.from);
            highest = std::max(highest, e.from);
        }
        s.slots.assign(static_cast<size_t>(highest - lowest) + 2, 0);
        for (const RowEntry& e : s.entries) ++s.slots[e.from - lowest + 1];
        for (size_t i = 1; i < s.slots.size(); ++i) s.slots[i] += s.slots[i - 1];
        s.byFrom.resize(s.entries.size());
        for (const RowEntry& e : s.entries) s.byFrom[s.slots[e.from - lowest]++] = e;
        s.entries.swap(s.byFrom);
    }

    // Sweep the slices, keeping the active blobs in index order.
    s.active.clear();
    size_t next = 0;
    int32_t slice = s.entries.empty() ? 0 : s.entries.front().from;
    while (next < s.entries.size() || !s.active.empty()) {
        if (s.active.empty()) slice = std::max(slice, s.entries[next].from);
        const size_t staying = s.active.size();
        for (; next < s.entries.size() && s.entries[next].from <= slice; ++next) {
            const RowEntry& e = s.entries[next];
            if (AllFound(s.found.data(), e.c0, e.c1)) continue;
            s.active.push_back(e);
        }
        if (s.active.size() > staying) {
            // Both runs are in index order; merge them.
            s.byFrom.resize(s.active.size());
            std::merge(s.active.begin(), s.active.begin() + staying, s.active.begin() + staying,
                       s.active.end(), s.byFrom.begin(),
                       [](const RowEntry& a, const RowEntry& b) { return a.blob < b.blob; });
            s.active.swap(s.byFrom);
        }
        const float level = plan.levels[slice];
        for (auto it = s.active.rbegin(); it != s.active.rend(); ++it) {
            if (AddBlob(s, blobs[it->blob], *it, py, level, slice, halfSize, plan.pixel))
                it->to = -1;
        }
        std::erase_if(s.active, [slice](const RowEntry& e) { return e.to <= slice; });
        ++slice;
    }
}

void FixClearedSums(const SlicePlan& plan, const TFrameBlob* blobs, const int32_t* list, int n,
                    RowScratch& s) {
    const int M = plan.M;
    // The last slice covering each unfound cell: its word survives only if
    // written in that slice.
    std::fill(s.lastCovered.begin(), s.lastCovered.end(), -1);
    for (int i = 0; i < n; ++i) {
        const TFrameBlob& b = blobs[list[i]];
        const int c0 = b.Col0, c1 = b.Col0 + b.Cols;
        if (AllFound(s.found.data(), c0, c1)) continue;
        const __m128i last = _mm_set1_epi32(plan.last[list[i]]);
        for (int c = c0; c < c1; c += 4) {
            auto* at = reinterpret_cast<__m128i*>(s.lastCovered.data() + c);
            const __m128i current = _mm_loadu_si128(at);
            const __m128i later = _mm_and_si128(_mm_cmpgt_epi32(last, current), LanesBefore(c, c1));
            _mm_storeu_si128(at, SelectInt(later, last, current));
        }
    }
    for (int c = 0; c < M; ++c) {
        if (s.words[c] >= 0 && s.lastCovered[c] >= 0 && s.stamps[c] != s.lastCovered[c]) {
            s.words[c] = 0;
        }
    }
}

// ---------------------------------------------------------------------------
// Finishing of the view map
//
// A blob adds to a point's normal only within its radius, so each tile of
// kTile x kTileRows pixels lists (in ascending index, keeping the summation
// order) the blobs whose disc, widened by a pixel, reaches the tile. The
// exact distance test then picks the same blobs as a visit of every blob.

constexpr int kTile = 8;  // columns of a tile
constexpr float kFarMargin = 1.001f;
constexpr int kTileRows = 4;  // rows of a tile: short tiles list fewer far blobs

struct TileLists {
    int perRow = 0;
    std::vector<int32_t> start;
    std::vector<int32_t> blobs;
};

void BuildTiles(const TDepthMapFrame& map, TileLists& tiles) {
    const int M = map.Size;
    tiles.perRow = (M + kTile - 1) / kTile;
    const size_t tileCount = static_cast<size_t>(tiles.perRow) * ((M + kTileRows - 1) / kTileRows);
    tiles.start.assign(tileCount + 1, 0);
    const double half = map.HalfSize, last = M - 1;
    struct Range {
        int tx0, tx1, ty0, ty1;
    };
    std::vector<Range> ranges(map.FrameBlobs.size(), Range{0, -1, 0, -1});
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
    const int32_t* tileRow = tiles.start.data() + static_cast<size_t>(y / kTileRows) * tiles.perRow;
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
                // Every lane's squared distance is at least dy² (rounding is
                // monotonic); past the radius with a margin far above float
                // rounding, no lane passes dist <= r. NaN is not skipped, nor
                // a radius whose square is not a normal float.
                const float r2Scalar = b.Radius * b.Radius;
                if (r2Scalar >= FLT_MIN && dyScalar * dyScalar > r2Scalar * kFarMargin) continue;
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

// The same, eight cells (one tile) at a time, with the same operations per lane.
__attribute__((target("avx2"))) void FinishViewRowAvx2(const TFast_depth_2& map,
                                                       const TileLists& tiles, int y,
                                                       const int32_t* words, TViewCell* cells) {
    static_assert(kTile == 8);
    const int M = map.Size, halfSize = M / 2;
    const float pixel = map.PixelWidth;
    const float py = static_cast<float>(y - halfSize) * pixel;
    const __m256 vPixel = _mm256_set1_ps(pixel), vPy = _mm256_set1_ps(py);
    const __m256 zero = _mm256_setzero_ps(), one = _mm256_set1_ps(1.0f);
    const __m256 two = _mm256_set1_ps(2.0f), three = _mm256_set1_ps(3.0f);
    const __m256i lanesIndex = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const auto& inv = map.Inverse;
    const int32_t* tileRow = tiles.start.data() + static_cast<size_t>(y / kTileRows) * tiles.perRow;
    for (int c = 0; c < M; c += 8) {
        const int lanes = std::min(8, M - c);
        const __m256i index = _mm256_add_epi32(_mm256_set1_epi32(c), lanesIndex);
        const __m256i marker = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(words + c));
        const __m256i hitInt = _mm256_and_si256(_mm256_cmpgt_epi32(_mm256_setzero_si256(), marker),
                                                _mm256_cmpgt_epi32(_mm256_set1_epi32(M), index));
        const __m256 hit = _mm256_castsi256_ps(hitInt);
        alignas(32) float normal[3][8] = {}, position[3][8] = {};
        alignas(32) int32_t mark[8];
        _mm256_store_si256(reinterpret_cast<__m256i*>(mark), marker);
        if (_mm256_movemask_ps(hit) != 0) {
            const __m256i column = _mm256_sub_epi32(index, _mm256_set1_epi32(halfSize));
            const __m256 px = _mm256_mul_ps(_mm256_cvtepi32_ps(column), vPixel);
            const __m256i depth = _mm256_add_epi32(marker, _mm256_set1_epi32(halfSize + 1));
            const __m256 pz = _mm256_mul_ps(_mm256_cvtepi32_ps(depth), vPixel);
            __m256 nx = zero, ny = zero, nz = zero;
            const int tx = c / kTile;
            for (int32_t i = tileRow[tx]; i < tileRow[tx + 1]; ++i) {
                const TFrameBlob& b = map.FrameBlobs[tiles.blobs[i]];
                const float dyScalar = py - b.Y;
                // Every lane's squared distance is at least dy² (rounding is
                // monotonic); past the radius with a margin far above float
                // rounding, no lane passes dist <= r. NaN is not skipped, nor
                // a radius whose square is not a normal float.
                const float r2Scalar = b.Radius * b.Radius;
                if (r2Scalar >= FLT_MIN && dyScalar * dyScalar > r2Scalar * kFarMargin) continue;
                const __m256 dy = _mm256_set1_ps(dyScalar);
                const __m256 dy2 = _mm256_set1_ps(dyScalar * dyScalar);
                const __m256 dx = _mm256_sub_ps(px, _mm256_set1_ps(b.X));
                const __m256 dz = _mm256_sub_ps(pz, _mm256_set1_ps(b.Z));
                const __m256 d2 =
                    _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(dx, dx), dy2), _mm256_mul_ps(dz, dz));
                const __m256 dist = _mm256_sqrt_ps(d2);
                const __m256 r = _mm256_set1_ps(b.Radius);
                const __m256 near =
                    _mm256_and_ps(_mm256_and_ps(_mm256_cmp_ps(dist, r, _CMP_LE_OQ),
                                                _mm256_cmp_ps(dist, zero, _CMP_NEQ_UQ)),
                                  hit);
                if (_mm256_movemask_ps(near) == 0) continue;
                const __m256 t = _mm256_div_ps(dist, r);
                const __m256 w = _mm256_add_ps(
                    _mm256_mul_ps(_mm256_mul_ps(t, t), _mm256_sub_ps(_mm256_mul_ps(two, t), three)),
                    one);
                const __m256 q = _mm256_div_ps(w, dist);
                nx = _mm256_blendv_ps(nx, _mm256_add_ps(nx, _mm256_mul_ps(q, dx)), near);
                ny = _mm256_blendv_ps(ny, _mm256_add_ps(ny, _mm256_mul_ps(q, dy)), near);
                nz = _mm256_blendv_ps(nz, _mm256_add_ps(nz, _mm256_mul_ps(q, dz)), near);
            }
            const __m256 length = _mm256_sqrt_ps(
                _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(nx, nx), _mm256_mul_ps(ny, ny)),
                              _mm256_mul_ps(nz, nz)));
            const __m256 usable = _mm256_cmp_ps(length, zero, _CMP_GT_OQ);
            _mm256_store_ps(normal[0], _mm256_blendv_ps(zero, _mm256_div_ps(nx, length), usable));
            _mm256_store_ps(normal[1], _mm256_blendv_ps(zero, _mm256_div_ps(ny, length), usable));
            _mm256_store_ps(normal[2], _mm256_blendv_ps(one, _mm256_div_ps(nz, length), usable));
            for (int row = 0; row < 3; ++row) {
                const __m256 p =
                    _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(_mm256_set1_ps(inv[row][0]), px),
                                                _mm256_mul_ps(_mm256_set1_ps(inv[row][1]), vPy)),
                                  _mm256_mul_ps(_mm256_set1_ps(inv[row][2]), pz));
                _mm256_store_ps(position[row], p);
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
    TileLists tiles;
    // The two plans are independent: one per core.
    ForEachRowOnTwoThreads(
        viewMap ? 2 : 1,
        [&](int task, int) {
            if (task == 0) {
                BuildPlan(*this, plan);
            } else {
                BuildTiles(*this, tiles);
            }
        },
        1);
    RowScratch scratch[kRowThreads];
    for (RowScratch& s : scratch) s.Resize(M, FrameBlobs.size());
    const TFrameBlob* blobs = FrameBlobs.data();
    ForEachRowOnTwoThreads(static_cast<int>(FrameBlobs.size()), [&](int i, int worker) {
        if (plan.first[i] > plan.last[i] || blobs[i].Cols <= 0 || blobs[i].Rows <= 0) return;
        BlobRowRanges(plan, blobs[i], plan.first[i], plan.last[i], scratch[worker].dz2,
                      plan.ranges.data() + plan.rangeStart[i]);
    });
    // Only the derived classes own cells; this object is one of them.
    auto* view = viewMap ? static_cast<TFast_depth_2*>(this) : nullptr;
    auto* sun = viewMap ? nullptr : static_cast<TFast_depth_1*>(this);
    ForEachRowOnTwoThreads(M, [&](int y, int worker) {
        RowScratch& s = scratch[worker];
        const size_t rowStart = static_cast<size_t>(y) * M;
        if (view) {
            const TViewCell* cells = view->Cells.data() + rowStart;
            for (int c = 0; c < M; ++c) s.words[c] = cells[c].Marker;
            SliceRow(plan, blobs, y, s, false);
            if (UseCellGroups()) {
                FinishViewRowAvx2(*view, tiles, y, s.words.data(), view->Cells.data() + rowStart);
            } else {
                FinishViewRow(*view, tiles, y, s.words.data(), view->Cells.data() + rowStart);
            }
        } else {
            int32_t* words = sun->Cells.data() + rowStart;
            std::copy(words, words + M, s.words.begin());
            SliceRow(plan, blobs, y, s, true);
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
    Intensity = kFullBrightness * x;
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

// A field of every 32-byte cell: a sweep over the whole map that is bound by
// memory, so both cores share it.
void TFast_depth_2::ClearMarkers() {
    const size_t rowCells = static_cast<size_t>(Size);
    ForEachRowOnTwoThreads(
        Size,
        [&](int y, int) {
            TViewCell* row = Cells.data() + static_cast<size_t>(y) * rowCells;
            for (size_t c = 0; c < rowCells; ++c) row[c].Marker = 0;
        },
        16);
}

void TFast_depth_2::ClearBrightness() {
    const size_t rowCells = static_cast<size_t>(Size);
    ForEachRowOnTwoThreads(
        Size,
        [&](int y, int) {
            TViewCell* row = Cells.data() + static_cast<size_t>(y) * rowCells;
            for (size_t c = 0; c < rowCells; ++c) row[c].Brightness = 0;
        },
        16);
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
