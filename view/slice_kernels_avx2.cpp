// Pass 2 of the slicing cell-major, eight lanes wide, for processors with
// AVX2. This file alone is built for AVX2 (the caller picks it only where the
// processor has it); it works on plain arrays and calls nothing but its own
// functions and intrinsics, so no shared inline code is built for AVX2.
#include <immintrin.h>

#include <climits>
#include <cstdint>

#include "view/slice_kernels.h"
#include "view/smooth_falloff.h"

namespace didactics {
namespace {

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
__attribute__((always_inline)) inline void AddToSlice(const GroupBlob& gb, float level,
                                                      __m256i found, __m256& sum,
                                                      __m256i& touched) {
    const float dz = gb.z - level;
    const __m256 d2 = _mm256_add_ps(_mm256_load_ps(gb.base), _mm256_set1_ps(dz * dz));
    const __m256 r2 = _mm256_set1_ps(gb.r2);
    const __m256i update = _mm256_andnot_si256(
        found, _mm256_and_si256(_mm256_castps_si256(_mm256_cmp_ps(d2, r2, _CMP_NGT_UQ)),
                                _mm256_load_si256(reinterpret_cast<const __m256i*>(gb.columns))));
    const __m256 t2 = _mm256_div_ps(d2, r2);
    const __m256 t = _mm256_sqrt_ps(t2);
    const __m256 f = SmoothFalloff(t2, t);
    sum = _mm256_blendv_ps(sum, _mm256_add_ps(f, sum), _mm256_castsi256_ps(update));
    touched = _mm256_or_si256(touched, update);
}

// The end of slice k for a group: reached lanes take the marker, the others
// touched keep their sum and its slice. Returns the lanes newly found.
__attribute__((always_inline)) inline __m256i EndSlice(int32_t k, __m256 sum, __m256i touched,
                                                       __m256i& words, __m256i& lastSum,
                                                       __m256i& lastSlice) {
    const __m256i partial =
        _mm256_castps_si256(_mm256_cmp_ps(sum, _mm256_set1_ps(0.5f), _CMP_LT_OQ));
    const __m256i reached = _mm256_andnot_si256(partial, touched);
    const __m256i written = _mm256_and_si256(partial, touched);
    words = _mm256_blendv_epi8(words, _mm256_set1_epi32(-(k + 1)), reached);
    lastSum = _mm256_blendv_epi8(lastSum, _mm256_castps_si256(sum), written);
    lastSlice = _mm256_blendv_epi8(lastSlice, _mm256_set1_epi32(k), written);
    return reached;
}

}  // namespace

void SliceGroupsAvx2(const CellGroupRow& row) {
    const int M = row.size, halfSize = M / 2;
    const int groups = (M + 7) / 8;
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 vPixel = _mm256_set1_ps(row.pixel);
    const __m256i zero = _mm256_setzero_si256(), allOnes = _mm256_set1_epi32(-1);
    for (int g = 0; g < groups; ++g) {
        const int32_t* list = row.groupEntries + row.groupStart[g];
        const int n = row.groupStart[g + 1] - row.groupStart[g];
        if (n == 0) continue;
        const int c = g * 8;
        const __m256i index = _mm256_add_epi32(_mm256_set1_epi32(c), lanes);
        const __m256i valid = _mm256_cmpgt_epi32(_mm256_set1_epi32(M), index);
        const __m256i original =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.words + c));
        __m256i found =
            _mm256_or_si256(_mm256_cmpgt_epi32(zero, original), _mm256_xor_si256(valid, allOnes));
        if (_mm256_movemask_epi8(found) == -1) continue;
        const __m256 px = _mm256_mul_ps(
            _mm256_cvtepi32_ps(_mm256_sub_epi32(index, _mm256_set1_epi32(halfSize))), vPixel);

        GroupBlob* kept = row.groupBlobs;
        int count = 0;
        int32_t kStart = INT32_MAX, kEnd = INT32_MIN;
        for (int j = 0; j < n; ++j) {
            const RowEntry& e = row.entries[list[j]];
            const TFrameBlob& b = row.blobs[e.blob];
            const __m256i columns =
                _mm256_and_si256(_mm256_cmpgt_epi32(index, _mm256_set1_epi32(e.c0 - 1)),
                                 _mm256_cmpgt_epi32(_mm256_set1_epi32(e.c1), index));
            const __m256i open = _mm256_andnot_si256(found, columns);
            if (_mm256_testz_si256(open, open)) continue;
            const float dy = row.py - b.Y;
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
            kStart = from < kStart ? from : kStart;
            kEnd = to > kEnd ? to : kEnd;
        }
        if (count == 0) continue;

        __m256i words = original;
        __m256i lastSum = original;
        __m256i lastSlice = _mm256_set1_epi32(-1);
        if (count <= 64) {
            // Bit j of `active` tells whether kept blob j covers the slice:
            // it flips on at the blob's first slice and off after its last.
            uint64_t* toggles = row.toggles;
            for (int32_t k = 0; k <= kEnd - kStart + 1; ++k) toggles[k] = 0;
            for (int j = 0; j < count; ++j) {
                const uint64_t bit = uint64_t{1} << j;
                toggles[kept[j].from - kStart] ^= bit;
                toggles[kept[j].to + 1 - kStart] ^= bit;
            }
            uint64_t active = 0;
            // Blobs with some lane still open.
            uint64_t alive = count == 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
            for (int32_t k = kStart; k <= kEnd; ++k) {
                active ^= toggles[k - kStart];
                uint64_t todo = active & alive;
                if (todo == 0) continue;
                const float level = row.levels[k];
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
                const float level = row.levels[k];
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
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row.words + c),
                            _mm256_blendv_epi8(original, words, valid));
        const __m256i stamps = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.stamps + c));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(row.stamps + c),
                            _mm256_blendv_epi8(stamps, lastSlice, unfound));
    }
    // The fix-up of cleared sums reads the found bits.
    if (!row.wantFoundBits) return;
    for (int i = 0; i < row.foundWords; ++i) row.found[i] = 0;
    for (int c = 0; c < M; c += 8) {
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(row.words + c));
        const unsigned negative = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(w)));
        // Lanes past the row's end are not cells.
        const unsigned bits = M - c < 8 ? negative & ((1u << (M - c)) - 1) : negative;
        row.found[c >> 6] |= uint64_t{bits} << (c & 63);
    }
}

}  // namespace didactics
