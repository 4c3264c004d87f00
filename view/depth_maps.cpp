#include "view/depth_maps.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <string>

#include "common/errors.h"
#include "view/picture.h"

#include "view/slice_kernels.h"
#include "view/slice_plan.h"
#include "view/two_thread_rows.h"
#include "view/view_finishing.h"

namespace didactics {

// ---------------------------------------------------------------------------
// Frame, blobs and bounds

namespace {
void CheckBlobCount(int n) {
    if (n < 0 || n > kMaxBlobCount) {
        throw Error(Message(DIDACTICS_TR_NOOP(
                                "Message", "A depth map of {count} blobs is outside 0 .. {most}"))
                        .Whole("count", n)
                        .Whole("most", kMaxBlobCount));
    }
}
}  // namespace

void TDepthMapFrame::SetSize(int16_t s) {
    if (s < 1 || s > kMaxSizeExp) {
        throw Error(Message(DIDACTICS_TR_NOOP(
                                "Message",
                                "A depth map size exponent of {exponent} is outside 1 .. {most}"))
                        .Whole("exponent", s)
                        .Whole("most", kMaxSizeExp));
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
    // Taken after the assign, which may move the storage.
    Source = placeholders_.data();
    FrameBlobs.assign(placeholders_.size(), TFrameBlob{});
    Count = static_cast<int32_t>(placeholders_.size());
}

void TDepthMapFrame::SetElements(const TBlob* blobs, int n) {
    CheckBlobCount(n);
    Source = blobs;
    Count = n;
    // The rotated blobs stay all zero, with empty rectangles, until SetFrame fills them from
    // Source.
    FrameBlobs.assign(static_cast<size_t>(Count), TFrameBlob{});
}

void TDepthMapFrame::SetFrame(float p1, float p2) {
    const double c1 = std::cos(static_cast<double>(p1)), s1 = std::sin(static_cast<double>(p1));
    const double c2 = std::cos(static_cast<double>(p2)), s2 = std::sin(static_cast<double>(p2));
    // Products are formed in double and rounded to float once per entry; the blobs are then
    // rotated in single precision. Row 2 is the frame's Z axis in world terms, and p1 = p2 = 0
    // gives the identity.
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
        // Both clamps end within 0 .. last, so the cast to int32_t cannot overflow. A blob wholly
        // off one side gets the same index for both corners and so an empty rectangle.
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
            // Zeroed in place rather than removed, so that index i still refers to the same blob
            // in Source and FrameBlobs.
            f = TFrameBlob{};
            continue;
        }
        const float r = f.Radius;
        f.ZTop = f.Z + r;
        f.ZBottom = f.Z - r;
        // Maps -1 .. 1 in the frame onto 0 .. M in pixels. With M = 512, X = 0 and radius 0.1, the
        // edges 230.4 and 281.6 round to 230 and 282: Cols is 52, covering columns 230 to 281,
        // with the high index excluded.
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

void TDepthMapFrame::SliceAllRows(bool keepPartialSums, bool eightLanes,
                                  const std::function<void(int y, int32_t* words)>& loadRow,
                                  const std::function<void(int y, const int32_t* words)>& takeRow,
                                  const std::function<void()>& alongsidePlan) {
    const int M = Size;
    SlicePlan plan;
    // The plan and the caller's own preparation are independent: one per thread.
    ForEachRowOnTwoThreads(
        alongsidePlan ? 2 : 1,
        [&](int task, int) {
            // The two tasks may run at the same time, so alongsidePlan must not alter this frame,
            // which BuildPlan is working from.
            if (task == 0) {
                BuildPlan(*this, plan);
            } else {
                alongsidePlan();
            }
        },
        1);
    RowScratch scratch[kRowThreads];
    for (RowScratch& s : scratch) s.Resize(M, FrameBlobs.size());
    const TFrameBlob* blobs = FrameBlobs.data();
    // Needs the finished plan for first, last and rangeStart. Each blob writes from its own
    // rangeStart, so the order in which threads take blobs does not matter.
    ForEachRowOnTwoThreads(static_cast<int>(FrameBlobs.size()), [&](int i, int thread) {
        if (plan.first[i] > plan.last[i] || blobs[i].Cols <= 0 || blobs[i].Rows <= 0) return;
        BlobRowRanges(plan, blobs[i], plan.first[i], plan.last[i], scratch[thread].dz2,
                      plan.ranges.data() + plan.rangeStart[i]);
    });
    ForEachRowOnTwoThreads(M, [&](int y, int thread) {
        RowScratch& s = scratch[thread];
        // Rows are shared between threads, so loadRow and takeRow may write only to what belongs
        // to row y.
        loadRow(y, s.words.data());
        SliceRow(plan, blobs, y, s, keepPartialSums, eightLanes);
        takeRow(y, s.words.data());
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
    // Scales to the brightness units of the picture: x = 1 gives 32767.
    Intensity = kFullBrightness * x;
}

void TFast_depth_1::SetDirection(float p1, float p2) {
    SetFrame(p1, p2);
    // The direction towards the sun is the frame's Z axis; p2 = 0 gives (0, 0, 1), a sun straight
    // overhead.
    for (int j = 0; j < 3; ++j) SunDirection[j] = Matrix[2][j];
}

void TFast_depth_1::Rasterise(LaneWidth lanes) {
    const size_t M = static_cast<size_t>(Size);
    // Unfound cells keep their partial sums: the shading reads them.
    SliceAllRows(
        true, UseCellGroups(lanes),
        [&](int y, int32_t* words) { std::copy_n(Cells.data() + y * M, M, words); },
        [&](int y, const int32_t* words) { std::copy_n(words, M, Cells.data() + y * M); });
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
    // Only the marker has to be reset, since it is the one field Rasterise loads as the starting
    // state of a row.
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
        // The inverse of a rotation is its transpose, so no further trigonometry is needed.
        for (int j = 0; j < 3; ++j) Inverse[i][j] = Matrix[j][i];
        Inverse[i][3] = 0.0f;
    }
}

void TFast_depth_2::Rasterise(LaneWidth lanes) {
    const size_t M = static_cast<size_t>(Size);
    // Filled by BuildTiles while the plan is built, and read by the row callbacks only after both
    // are complete.
    TileLists tiles;
    const bool eightLanes = UseCellGroups(lanes);
    SliceAllRows(
        false, eightLanes,
        [&](int y, int32_t* words) {
            const TViewCell* row = Cells.data() + y * M;
            for (size_t c = 0; c < M; ++c) words[c] = row[c].Marker;
        },
        [&](int y, const int32_t* words) {
            FinishViewRow(*this, tiles, y, words, Cells.data() + y * M, eightLanes);
        },
        [&] { BuildTiles(*this, tiles); });
}

}  // namespace didactics
