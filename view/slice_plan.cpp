#include "view/slice_plan.h"

#include <algorithm>
#include <cmath>

namespace didactics {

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

namespace {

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

}  // namespace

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

}  // namespace didactics
