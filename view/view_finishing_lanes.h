// The body of the view map's finishing kernel for a lane width, and the two
// widths: Lanes4 (SSE2) and Lanes8 (AVX2; usable only in code built for it).
// Everything here has internal linkage, so the AVX2 build of it never stands
// in for the SSE2 one.
#pragma once

#include <immintrin.h>

#include <cfloat>
#include <cstdint>

#include "view/smooth_falloff.h"
#include "view/view_finishing.h"

namespace didactics {
namespace {

// The kernel writes +, -, * and / directly on F, so the compiler must support arithmetic on vector
// types, as GCC and Clang do. Both lane structs must offer the same names with the same results
// per lane.
struct Lanes4 {
    static constexpr int kWidth = 4;
    using F = __m128;
    using I = __m128i;
    static F Set(float v) { return _mm_set1_ps(v); }
    static I SetInt(int v) { return _mm_set1_epi32(v); }
    static I Index(int c) { return _mm_add_epi32(_mm_set1_epi32(c), _mm_setr_epi32(0, 1, 2, 3)); }
    static I LoadInt(const int32_t* p) { return _mm_loadu_si128(reinterpret_cast<const I*>(p)); }
    static void StoreInt(int32_t* p, I v) { _mm_storeu_si128(reinterpret_cast<I*>(p), v); }
    static void Store(float* p, F v) { _mm_storeu_ps(p, v); }
    static F ToFloat(I v) { return _mm_cvtepi32_ps(v); }
    static I AddInt(I a, I b) { return _mm_add_epi32(a, b); }
    static I SubInt(I a, I b) { return _mm_sub_epi32(a, b); }
    static I LessInt(I a, I b) { return _mm_cmplt_epi32(a, b); }
    static I AndInt(I a, I b) { return _mm_and_si128(a, b); }
    // Reinterprets the bits, so an integer comparison can serve as a float mask; ToFloat converts
    // the value instead.
    static F AsFloat(I v) { return _mm_castsi128_ps(v); }
    static F Sqrt(F v) { return _mm_sqrt_ps(v); }
    static F LessEqual(F a, F b) { return _mm_cmple_ps(a, b); }
    static F NotEqual(F a, F b) { return _mm_cmpneq_ps(a, b); }  // true for NaN
    static F Greater(F a, F b) { return _mm_cmpgt_ps(a, b); }
    static F And(F a, F b) { return _mm_and_ps(a, b); }
    // Picks bit by bit, so each lane of the mask must be all ones or all zeros, as the comparisons
    // give.
    static F Select(F mask, F a, F b) {
        return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
    }
    static int AnyLane(F mask) { return _mm_movemask_ps(mask); }
};

#if defined(__AVX2__)
struct Lanes8 {
    static constexpr int kWidth = 8;
    using F = __m256;
    using I = __m256i;
    static F Set(float v) { return _mm256_set1_ps(v); }
    static I SetInt(int v) { return _mm256_set1_epi32(v); }
    static I Index(int c) {
        return _mm256_add_epi32(_mm256_set1_epi32(c), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    }
    static I LoadInt(const int32_t* p) { return _mm256_loadu_si256(reinterpret_cast<const I*>(p)); }
    static void StoreInt(int32_t* p, I v) { _mm256_storeu_si256(reinterpret_cast<I*>(p), v); }
    static void Store(float* p, F v) { _mm256_storeu_ps(p, v); }
    static F ToFloat(I v) { return _mm256_cvtepi32_ps(v); }
    static I AddInt(I a, I b) { return _mm256_add_epi32(a, b); }
    static I SubInt(I a, I b) { return _mm256_sub_epi32(a, b); }
    // AVX2 compares integers only for greater-than, hence the swapped operands.
    static I LessInt(I a, I b) { return _mm256_cmpgt_epi32(b, a); }
    static I AndInt(I a, I b) { return _mm256_and_si256(a, b); }
    static F AsFloat(I v) { return _mm256_castsi256_ps(v); }
    static F Sqrt(F v) { return _mm256_sqrt_ps(v); }
    static F LessEqual(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_LE_OQ); }
    static F NotEqual(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_NEQ_UQ); }  // true for NaN
    static F Greater(F a, F b) { return _mm256_cmp_ps(a, b, _CMP_GT_OQ); }
    static F And(F a, F b) { return _mm256_and_ps(a, b); }
    // The blend looks only at each lane's sign bit and takes its second operand where that is set,
    // so b comes first. For comparison masks this equals the bitwise Select of Lanes4.
    static F Select(F mask, F a, F b) { return _mm256_blendv_ps(b, a, mask); }
    static int AnyLane(F mask) { return _mm256_movemask_ps(mask); }
};
#endif

// Normal and position of every found cell of one row, kWidth cells at a time.
// The tiles are kTile columns wide, a whole number of lane groups.
template <class L>
void FinishRowLanes(const FinishRowInput& in, int y, const int32_t* words, TViewCell* cells) {
    using F = typename L::F;
    using I = typename L::I;
    constexpr int kWidth = L::kWidth;
    // A lane group must never straddle two tiles, because the whole group uses the blob list of
    // the tile holding its first cell.
    static_assert(kTile % kWidth == 0);
    const int M = in.size, halfSize = M / 2;
    const float pixel = in.pixel;
    const float py = static_cast<float>(y - halfSize) * pixel;
    const F vPixel = L::Set(pixel), vPy = L::Set(py);
    const F zero = L::Set(0.0f), one = L::Set(1.0f);
    const auto& inv = in.inverse;
    for (int c = 0; c < M; c += kWidth) {
        const int lanes = M - c < kWidth ? M - c : kWidth;
        const I index = L::Index(c);
        const I marker = L::LoadInt(words + c);
        // A negative word marks a found cell. The index test drops lanes past the row's end, where
        // the load has read padding.
        const F hit = L::AsFloat(
            L::AndInt(L::LessInt(marker, L::SetInt(0)), L::LessInt(index, L::SetInt(M))));
        float normal[3][kWidth] = {}, position[3][kWidth] = {};
        int32_t mark[kWidth];
        L::StoreInt(mark, marker);
        if (L::AnyLane(hit) != 0) {
            const F px = L::ToFloat(L::SubInt(index, L::SetInt(halfSize))) * vPixel;
            // The marker encodes depth: with M = 512, marker -1 gives pz = 1, -257 gives 0 and
            // -513 gives -1. The offset is added as an integer, before any rounding.
            const F pz = L::ToFloat(L::AddInt(marker, L::SetInt(halfSize + 1))) * vPixel;
            F nx = zero, ny = zero, nz = zero;
            const int tx = c / kTile;
            for (int32_t i = in.tileStart[tx]; i < in.tileStart[tx + 1]; ++i) {
                const TFrameBlob& b = in.blobs[in.tileBlobs[i]];
                const float dyScalar = py - b.Y;
                // Every lane's squared distance is at least dy² (rounding is
                // monotonic); past the radius with a margin far above float
                // rounding, no lane passes dist <= r. NaN is not skipped, nor
                // a radius whose square is not a normal float.
                const float r2Scalar = b.Radius * b.Radius;
                // A list serves four rows, so a blob in it may miss this one: radius 0.1 with dy =
                // 0.11 compares 0.0121 to 0.01001 and is skipped.
                if (r2Scalar >= FLT_MIN && dyScalar * dyScalar > r2Scalar * kFarMargin) continue;
                const F dy = L::Set(dyScalar);
                const F dy2 = L::Set(dyScalar * dyScalar);
                const F dx = px - L::Set(b.X);
                const F dz = pz - L::Set(b.Z);
                // Float addition depends on grouping, so changing these brackets could change the
                // last bits of the picture.
                const F d2 = (dx * dx + dy2) + dz * dz;
                const F dist = L::Sqrt(d2);
                const F r = L::Set(b.Radius);
                // Distance zero is left out because the weight divides by it and a blob's centre
                // gives no direction. A NaN distance fails the ordered <= test.
                const F near = L::And(L::And(L::LessEqual(dist, r), L::NotEqual(dist, zero)), hit);
                if (L::AnyLane(near) == 0) continue;
                const F t = dist / r;
                // Dividing by dist here turns q * dx, q * dy and q * dz into the unit direction
                // away from the blob's centre, scaled by the falloff.
                const F q = SmoothFalloff(t * t, t) / dist;
                // Lanes outside the mask may hold NaN from 0 / 0; selecting the old sum keeps that
                // out of the normal.
                nx = L::Select(near, nx + q * dx, nx);
                ny = L::Select(near, ny + q * dy, ny);
                nz = L::Select(near, nz + q * dz, nz);
            }
            const F length = L::Sqrt((nx * nx + ny * ny) + nz * nz);
            // Where no blob contributed or the contributions cancel, the length is zero and the
            // normal falls back to (0, 0, 1), facing along the frame's z axis. A sum of (0, 3, 4)
            // has length 5 and becomes (0, 0.6, 0.8).
            const F usable = L::Greater(length, zero);
            L::Store(normal[0], L::Select(usable, nx / length, zero));
            L::Store(normal[1], L::Select(usable, ny / length, zero));
            L::Store(normal[2], L::Select(usable, nz / length, one));
            // Only the position is turned into world axes; the normal stays in the axes of the
            // frame blobs.
            for (int row = 0; row < 3; ++row) {
                L::Store(position[row], (L::Set(inv[row][0]) * px + L::Set(inv[row][1]) * vPy) +
                                            L::Set(inv[row][2]) * pz);
            }
        }
        // The last group may be partial: M = 10 with eight lanes writes just two cells at c = 8,
        // so cells needs no padding. A cell not found is cleared completely, so nothing from an
        // earlier render remains in it.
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
}  // namespace didactics
