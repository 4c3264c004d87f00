/*
 * Computes depth maps and shading with plain scalar loops. Slice sweeps levels from the top down
 * over the frame blobs already stored in a map, keeping partial sums and markers in the same cell
 * words. For the sun map that is all; the view map then gets normals and world positions for its
 * found cells. ShadeAll comes last, because it looks up each found view cell in the finished sun
 * maps. No Rasterise clears old markers, so the caller must do that first. Results are compared
 * bit for bit, so the order of float operations is part of the contract.
 */
#include "tests/view/plain_render.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace didactics::plain {

std::vector<TFrameBlob> FrameBlobs(const TDepthMapFrame& map, const TBlob* blobs, int n) {
    const auto& R = map.Matrix;
    const float half = map.HalfSize, last = map.LastIndex;
    std::vector<TFrameBlob> out(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TBlob& b = blobs[i];
        TFrameBlob& f = out[i];
        // This row leaves out R[0][2] * b.Z, so it is the full rotation only while that matrix
        // entry is zero.
        f.X = R[0][0] * b.X + R[0][1] * b.Y;
        f.Y = R[1][0] * b.X + R[1][1] * b.Y + R[1][2] * b.Z;
        f.Z = R[2][0] * b.X + R[2][1] * b.Y + R[2][2] * b.Z;
        f.Radius = b.Radius;
        // Not finite, or too large for the distance test: left out, inert.
        if (!(std::fabs(f.X) <= kMaxBlobExtent && std::fabs(f.Y) <= kMaxBlobExtent &&
              std::fabs(f.Z) <= kMaxBlobExtent && std::fabs(f.Radius) <= kMaxBlobExtent)) {
            // The negated test also catches NaN, for which every <= is false. A zeroed blob has no
            // columns or rows, so Slice skips it, and its zero radius keeps it out of the normals.
            f = TFrameBlob{};
            continue;
        }
        const float r = f.Radius;
        f.ZTop = f.Z + r;
        f.ZBottom = f.Z - r;
        // Frame coordinates -1 to 1 become pixel indices. With half = 64, X = -0.5 and radius 0.2
        // give 19.2 and 44.8, rounded to 19 and 45: Col0 = 19, Cols = 26.
        float lo[2] = {(f.X - r) * half + half, (f.Y - r) * half + half};
        float hi[2] = {(f.X + r) * half + half, (f.Y + r) * half + half};
        for (int a = 0; a < 2; ++a) {
            // Both edges are clamped to the same range, so a blob wholly off one side gets equal
            // edges and an empty rectangle rather than a negative one.
            if (!(lo[a] > 0.0f)) lo[a] = 0.0f;
            if (lo[a] > last) lo[a] = last;
            if (!(hi[a] < last)) hi[a] = last;
            if (hi[a] < 0.0f) hi[a] = 0.0f;
        }
        f.Col0 = static_cast<int32_t>(std::nearbyint(lo[0]));
        f.Row0 = static_cast<int32_t>(std::nearbyint(lo[1]));
        f.Cols = static_cast<int32_t>(std::nearbyint(hi[0])) - f.Col0;
        f.Rows = static_cast<int32_t>(std::nearbyint(hi[1])) - f.Row0;
    }
    return out;
}

namespace {

// The slicing sweep over cell words reached through word(index).
template <class Word>
void Slice(TDepthMapFrame& map, Word word) {
    // A cell word has three states: negative is the marker of the slice that found the cell,
    // positive is a partial sum stored as float bits, and zero is empty. Float and int32_t share
    // the sign bit, so integer comparisons can tell them apart.
    const int M = map.Size, half = M / 2;
    const float pixel = map.PixelWidth;
    const std::vector<TFrameBlob>& blobs = map.FrameBlobs;
    std::vector<int> active;
    float level = 1.0f;
    map.SliceMarker = -1;
    // Slice k works at level 1 - k * pixel with marker -(k + 1); for M = 128, slice 48 is level
    // 0.25 and marker -49. The M - 1 slices leave SliceMarker at -M.
    for (int slice = 0; slice < M - 1; ++slice) {
        active.clear();
        for (int i = 0; i < static_cast<int>(blobs.size()); ++i) {
            const TFrameBlob& b = blobs[i];
            if (b.ZBottom <= level && level <= b.ZTop && b.Cols > 0 && b.Rows > 0) {
                active.push_back(i);
            }
        }
        // Pass 1: stale partial sums go where this slice will add.
        for (int i : active) {
            const TFrameBlob& b = blobs[i];
            for (int row = b.Row0; row < b.Row0 + b.Rows; ++row) {
                for (int col = b.Col0; col < b.Col0 + b.Cols; ++col) {
                    int32_t& w = word(row * M + col);
                    // All active rectangles are reset before anything is added. Resetting inside
                    // the second pass would erase what an overlapping blob had just contributed.
                    // Markers are negative and survive.
                    if (w > 0) w = 0;
                }
            }
        }
        // Pass 2: reverse index order.
        for (auto it = active.rbegin(); it != active.rend(); ++it) {
            // Float addition depends on order, so changing the direction of this loop could change
            // the last bit of a sum.
            const TFrameBlob& b = blobs[*it];
            const float dz2 = (b.Z - level) * (b.Z - level);
            const float r2 = b.Radius * b.Radius;
            float py = static_cast<float>(b.Row0 - half) * pixel;
            for (int row = b.Row0; row < b.Row0 + b.Rows; ++row) {
                float px = static_cast<float>(b.Col0 - half) * pixel;
                for (int col = b.Col0; col < b.Col0 + b.Cols; ++col) {
                    int32_t& w = word(row * M + col);
                    // A found cell takes no more contributions, so it keeps the marker of its
                    // highest slice.
                    if (w >= 0) {
                        const float d2 = (px - b.X) * (px - b.X) + (py - b.Y) * (py - b.Y) + dz2;
                        if (!(d2 > r2)) {
                            const float t2 = d2 / r2;
                            const float t = std::sqrt(t2);
                            // The falloff 2t³ - 3t² + 1 runs from 1 at the centre to 0 at the
                            // radius. Two blobs at t = 0.6 add 0.352 each: the first leaves a
                            // partial sum, the second brings it to 0.704 and the cell gets the
                            // marker.
                            const float sum =
                                t2 * (2.0f * t - 3.0f) + 1.0f + std::bit_cast<float>(w);
                            w = sum < 0.5f ? std::bit_cast<int32_t>(sum) : map.SliceMarker;
                        }
                    }
                    px = px + pixel;
                }
                py = py + pixel;
            }
        }
        level = level - pixel;
        map.SliceMarker = map.SliceMarker - 1;
    }
}

// NaN also gives 0, because the comparison is false for it.
float Max0(float x) {
    return x > 0.0f ? x : 0.0f;
}

// Nearest integer, ties to even; values that do not fit give INT32_MIN.
int32_t RoundToInt32(float v) {
    // The range is checked before the cast, which is undefined for values that do not fit. The
    // upper bound is exclusive because 2147483648 is one past INT32_MAX; NaN fails both
    // comparisons.
    if (v >= -2147483648.0f && v < 2147483648.0f) return static_cast<int32_t>(std::nearbyint(v));
    return INT32_MIN;
}

}  // namespace

void Rasterise(TFast_depth_1& sun) {
    Slice(sun, [&](int index) -> int32_t& { return sun.Cells[index]; });
}

void Rasterise(TFast_depth_2& view) {
    Slice(view, [&](int index) -> int32_t& { return view.Cells[index].Marker; });
    const int M = view.Size, half = M / 2;
    const float pixel = view.PixelWidth;
    for (int index = 0; index < M * M; ++index) {
        TViewCell& cell = view.Cells[index];
        if (cell.Marker >= 0) {
            // Partial sums from the sweep end here, so afterwards a marker is either negative or
            // 0.
            cell.Marker = 0;
            for (int a = 0; a < 3; ++a) cell.Normal[a] = cell.Position[a] = 0.0f;
            continue;
        }
        const float px = static_cast<float>(index % M - half) * pixel;
        const float py = static_cast<float>(index / M - half) * pixel;
        // Recovers the slice level from the marker: for M = 128, marker -49 gives (-49 + 64 + 1) /
        // 64 = 0.25.
        const float pz = static_cast<float>(cell.Marker + half + 1) * pixel;
        float nx = 0.0f, ny = 0.0f, nz = 0.0f;
        for (const TFrameBlob& b : view.FrameBlobs) {
            const float dx = px - b.X, dy = py - b.Y, dz = pz - b.Z;
            const float dist = std::sqrt(dx * dx + dy * dy + dz * dz);
            // A point exactly at a blob's centre has no outward direction, and dividing by its
            // distance would fail.
            if (dist <= b.Radius && dist != 0.0f) {
                const float t = dist / b.Radius;
                const float w = t * t * (2.0f * t - 3.0f) + 1.0f;
                // Dividing by the distance makes (dx, dy, dz) a unit vector, so each blob pushes
                // the normal away from its centre with the falloff as weight.
                const float q = w / dist;
                nx = nx + q * dx;
                ny = ny + q * dy;
                nz = nz + q * dz;
            }
        }
        const float length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (length > 0.0f) {
            cell.Normal[0] = nx / length;
            cell.Normal[1] = ny / length;
            cell.Normal[2] = nz / length;
        } else {
            // When no blob contributes or the pushes cancel, the normal falls back to the frame's
            // Z axis.
            cell.Normal[0] = 0.0f;
            cell.Normal[1] = 0.0f;
            cell.Normal[2] = 1.0f;
        }
    }
    // Inverse takes the frame point back to world coordinates, which lets ShadeAll project it into
    // any sun's frame.
    const auto& I = view.Inverse;
    for (int index = 0; index < M * M; ++index) {
        TViewCell& cell = view.Cells[index];
        if (cell.Marker >= 0) continue;
        const float p[3] = {static_cast<float>(index % M - half) * pixel,
                            static_cast<float>(index / M - half) * pixel,
                            static_cast<float>(cell.Marker + half + 1) * pixel};
        for (int a = 0; a < 3; ++a)
            cell.Position[a] = I[a][0] * p[0] + I[a][1] * p[1] + I[a][2] * p[2];
    }
}

void ShadeAll(TFast_Calc& calc) {
    TFast_depth_2& view = *calc.View;
    // Each sun adds to Brightness below, so it must start from zero.
    for (TViewCell& cell : view.Cells) cell.Brightness = 0;
    const bool glossy = calc.Gloss > 1.0f;
    for (int i = 0; i < calc.SunCount; ++i) {
        const TFast_depth_1& sun = *calc.Suns[i];
        const auto& V = view.Matrix;
        const float* sd = sun.SunDirection;
        // Normals are stored in the view frame, so the sun's world direction is rotated into it
        // before the dot product.
        const float L[3] = {V[0][0] * sd[0] + V[0][1] * sd[1] + V[0][2] * sd[2],
                            V[1][0] * sd[0] + V[1][1] * sd[1] + V[1][2] * sd[2],
                            V[2][0] * sd[0] + V[2][1] * sd[1] + V[2][2] * sd[2]};
        const float S = sun.Intensity;
        const int Ms = sun.Size, ss = sun.SizeExp;
        const float h = static_cast<float>(Ms / 2);
        const float k = calc.Gloss;
        const auto& R = sun.Matrix;
        for (TViewCell& cell : view.Cells) {
            if (cell.Marker >= 0) continue;
            const float* P = cell.Position;
            const float* N = cell.Normal;
            const float xs = R[0][0] * P[0] + R[0][1] * P[1] + R[0][2] * P[2];
            const float ys = R[1][0] * P[0] + R[1][1] * P[1] + R[1][2] * P[2];
            const float zs = R[2][0] * P[0] + R[2][1] * P[1] + R[2][2] * P[2];
            const float c = std::nearbyint(xs * h + h);
            const float r = std::nearbyint(ys * h + h);
            // A point that falls outside the sun map, or whose index is NaN, gets no light from
            // this sun.
            if (!(c >= 0.0f && c <= static_cast<float>(Ms - 1))) continue;
            if (!(r >= 0.0f && r <= static_cast<float>(Ms - 1))) continue;
            const float D =
                static_cast<float>(sun.Cells[static_cast<size_t>(r) * Ms + static_cast<size_t>(c)]);
            // Compares the point's height, in marker units, with the sun's marker, with some slack
            // against self-shadowing. For Ms = 512 and zs = 0.5 the left side is 128 - (256 - 11)
            // = -117, while a surface at that height has marker -129, leaving 12 slices of
            // tolerance.
            if (!(zs * h - (h - static_cast<float>(ss + 2)) >= D)) continue;
            const float NL = N[0] * L[0] + N[1] * L[1] + N[2] * L[2];
            const float NLp = Max0(NL);
            // Rz is the Z component of the light mirrored about the normal. With c = Rzp, 4c³ - 3c
            // is the cosine of three times the angle, so the highlight is gone from 30 degrees on.
            const float Rz = 2.0f * N[2] * NL - L[2];
            const float Rzp = Max0(Rz);
            const float T = Max0((4.0f * Rzp * Rzp - 3.0f) * Rzp);
            float B;
            if (glossy) {
                // With k = 1.5, NLp = 0.6 and T = 0.5 this gives 0.3 + 0.7 * 0.5 = 0.65 of S. At k
                // = 1 both branches reduce to the same formula, so the change-over has no jump.
                const float kp = 2.0f - k;
                B = S * (kp * NLp + (1.0f - kp * NLp) * T);
            } else {
                B = S * (NLp + (1.0f - NLp) * (1.0f + k * (T - 1.0f)));
            }
            // The sum is formed in unsigned arithmetic, where overflow wraps instead of being
            // undefined.
            cell.Brightness = static_cast<int32_t>(static_cast<uint32_t>(cell.Brightness) +
                                                   static_cast<uint32_t>(RoundToInt32(Max0(B))));
        }
    }
}

const TRenderKernels& PlainKernels() {
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const TRenderKernels kernels{
        [](TFast_depth_1& sun) { Rasterise(sun); },
        [](TFast_depth_2& view) { Rasterise(view); },
        [](TFast_Calc& calc) { ShadeAll(calc); },
    };
    return kernels;
}

}  // namespace didactics::plain
