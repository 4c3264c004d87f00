#include "view/slice_kernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

#include "view/smooth_falloff.h"

namespace didactics {

namespace {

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

const __m128i kLaneOffsets = _mm_setr_epi32(0, 1, 2, 3);

// Lanes c .. c + 3 that lie before end.
inline __m128i LanesBefore(int c, int end) {
    return _mm_cmplt_epi32(_mm_add_epi32(_mm_set1_epi32(c), kLaneOffsets), _mm_set1_epi32(end));
}

// What the lane kernel of pass 2 needs for one blob in one slice and row.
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
        const __m128 f = SmoothFalloff(t2, t);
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
    const unsigned reached = AddBlobLanesSse2(s.words.data(), s.stamps.data(), s.found.data(), p);
    return reached != 0 && AllFound(s.found.data(), c0, c1);
}

void SliceGroups(const SlicePlan& plan, const TFrameBlob* blobs, RowScratch& s, float py,
                 bool wantFoundBits);
void SweepBlobs(const SlicePlan& plan, const TFrameBlob* blobs, RowScratch& s, float py);
void FixClearedSums(const SlicePlan& plan, const TFrameBlob* blobs, const int32_t* list, int n,
                    RowScratch& s);

}  // namespace

bool UseCellGroups(LaneWidth lanes) {
    static const bool avx2 = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return avx2 && lanes == LaneWidth::Widest;
}

void SliceRow(const SlicePlan& plan, const TFrameBlob* blobs, int y, RowScratch& s,
              bool keepPartialSums, bool cellGroups) {
    const int32_t* list = plan.rowBlobs.data() + plan.rowStart[y];
    const int n = plan.rowStart[y + 1] - plan.rowStart[y];
    if (n == 0) return;
    const int M = plan.M, halfSize = M / 2;
    const float py = static_cast<float>(y - halfSize) * plan.pixel;

    // The cell groups find their found cells themselves.
    if (!cellGroups) {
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
    if (cellGroups) {
        SliceGroups(plan, blobs, s, py, keepPartialSums);
    } else {
        SweepBlobs(plan, blobs, s, py);
    }
    if (keepPartialSums) FixClearedSums(plan, blobs, list, n, s);
}

namespace {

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

// The row's blob entries listed by group of eight columns (ascending entry
// index), room for the kernel's scratch, then pass 2 on eight lanes.
void SliceGroups(const SlicePlan& plan, const TFrameBlob* blobs, RowScratch& s, float py,
                 bool wantFoundBits) {
    const int M = plan.M;
    const int groups = (M + 7) / 8;
    s.groupStart.assign(static_cast<size_t>(groups) + 1, 0);
    for (const RowEntry& e : s.entries) {
        for (int g = e.c0 / 8; g <= (e.c1 - 1) / 8; ++g) ++s.groupStart[g + 1];
    }
    int32_t largest = 0;
    for (int g = 0; g < groups; ++g) {
        largest = std::max(largest, s.groupStart[g + 1]);
        s.groupStart[g + 1] += s.groupStart[g];
    }
    s.groupEntries.resize(static_cast<size_t>(s.groupStart[groups]));
    s.slots.assign(s.groupStart.begin(), s.groupStart.end() - 1);
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const RowEntry& e = s.entries[i];
        for (int g = e.c0 / 8; g <= (e.c1 - 1) / 8; ++g) {
            s.groupEntries[s.slots[g]++] = static_cast<int32_t>(i);
        }
    }
    if (s.groupBlobs.size() < static_cast<size_t>(largest)) {
        s.groupBlobs.resize(static_cast<size_t>(largest));
    }
    s.toggles.resize(plan.levels.size() + 2);

    CellGroupRow row;
    row.entries = s.entries.data();
    row.groupStart = s.groupStart.data();
    row.groupEntries = s.groupEntries.data();
    row.blobs = blobs;
    row.levels = plan.levels.data();
    row.words = s.words.data();
    row.stamps = s.stamps.data();
    row.found = s.found.data();
    row.foundWords = static_cast<int>(s.found.size());
    row.groupBlobs = s.groupBlobs.data();
    row.toggles = s.toggles.data();
    row.size = M;
    row.pixel = plan.pixel;
    row.py = py;
    row.wantFoundBits = wantFoundBits;
    SliceGroupsAvx2(row);
}

}  // namespace
}  // namespace didactics
