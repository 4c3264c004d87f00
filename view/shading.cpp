#include "view/shading.h"

#include <emmintrin.h>

#include <string>

#include "common/errors.h"
#include "view/two_thread_rows.h"

namespace didactics {

TFast_Calc::TFast_Calc(int n, int capacity, int s, float k) : SunCount(n) {
    if (n < 0 || n > kMaxSuns) {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "{count} suns are outside 0 .. {most}"))
                        .Whole("count", n)
                        .Whole("most", kMaxSuns));
    }
    // Checked here too: a size of 2^16 or more would not even reach the map
    // as a 16-bit exponent intact.
    if (s < 1 || s > kMaxSizeExp) {
        throw Error(Message(DIDACTICS_TR_NOOP(
                                "Message",
                                "A depth map size exponent of {exponent} is outside 1 .. {most}"))
                        .Whole("exponent", s)
                        .Whole("most", kMaxSizeExp));
    }
    View = std::make_unique<TFast_depth_2>();
    View->SetResolution(static_cast<int16_t>(s));
    View->SetCapacity(capacity);
    for (int i = 0; i < n; ++i) {
        auto sun = std::make_unique<TFast_depth_1>();
        sun->SetResolution(static_cast<int16_t>(s));
        sun->SetCapacity(capacity);
        Suns.push_back(std::move(sun));
    }
    SetGloss(k);
}

void TFast_Calc::ShadeAll() {
    // The two formulas meet at Gloss = 1, where both reduce to NL⁺ + (1 − NL⁺)·T, so switching
    // there causes no jump.
    const bool glossy = Gloss > 1.0f;
    // Without suns no pass would run to reset the cells, so old brightness has to be cleared here.
    if (SunCount < 1) {
        View->ClearBrightness();
        return;
    }
    // The first sun's pass writes every cell's brightness, which clears it in
    // the same sweep over the view map.
    Shade(0, glossy, true);
    for (int i = 1; i < SunCount; ++i) Shade(i, glossy, false);
}

// Adds one sun by the matte formula whatever Gloss is. Nothing is cleared, so a second call adds
// the same light again; i must be a valid index into Suns.
void TFast_Calc::ShadeMatte(int i) {
    Shade(i, false, false);
}
void TFast_Calc::ShadeGlossy(int i) {
    Shade(i, true, false);
}

namespace {

// (m0·x + m1·y) + m2·z, the order every product of the model uses.
inline __m128 Dot(const float* m, __m128 x, __m128 y, __m128 z) {
    return _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(m[0]), x), _mm_mul_ps(_mm_set1_ps(m[1]), y)),
        _mm_mul_ps(_mm_set1_ps(m[2]), z));
}

}  // namespace

void TFast_Calc::Shade(int i, bool glossy, bool firstPass) {
    const TFast_depth_1& sun = *Suns[i];
    TFast_depth_2& view = *View;
    const auto& V = view.Matrix;
    const float* sd = sun.SunDirection;
    // Direction towards the sun in the view frame.
    const float lx = V[0][0] * sd[0] + V[0][1] * sd[1] + V[0][2] * sd[2];
    const float ly = V[1][0] * sd[0] + V[1][1] * sd[1] + V[1][2] * sd[2];
    const float lz = V[2][0] * sd[0] + V[2][1] * sd[1] + V[2][2] * sd[2];
    const int32_t sunSize = sun.Size;
    const float h = static_cast<float>(sunSize / 2);
    // Tolerance of the shadow test: SizeExp + 2 units of h below the marker.
    const float shadowOffset = h - static_cast<float>(sun.SizeExp + 2);
    const float k = Gloss, kGlossy = 2.0f - Gloss;
    const int M = view.Size;
    const int32_t* sunCells = sun.Cells.data();

    // Workers share the sun map read-only and write only to the view row they were handed, so the
    // cells need no locking.
    ForEachRowOnTwoThreads(M, [&](int y, int) {
        TViewCell* row = view.Cells.data() + static_cast<size_t>(y) * M;
        const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
        const __m128 vH = _mm_set1_ps(h), vLx = _mm_set1_ps(lx), vLy = _mm_set1_ps(ly),
                     vLz = _mm_set1_ps(lz);
        const __m128i minusOne = _mm_set1_epi32(-1), vSize = _mm_set1_epi32(sunSize);
        for (int c = 0; c < M; c += 4) {
            const int lanes = M - c < 4 ? M - c : 4;
            // Lanes without a found surface, or past the row's end, stay zero. They go through the
            // arithmetic like the others and are dropped when results are stored.
            alignas(16) float n[3][4] = {}, p[3][4] = {};
            bool anyHit = false;
            for (int lane = 0; lane < lanes; ++lane) {
                const TViewCell& cell = row[c + lane];
                if (cell.Marker >= 0) continue;
                anyHit = true;
                for (int a = 0; a < 3; ++a) {
                    n[a][lane] = cell.Normal[a];
                    p[a][lane] = cell.Position[a];
                }
            }
            // Skipping an empty group must still reset its brightness on the first pass, or values
            // from an earlier shading would remain.
            if (!anyHit) {
                if (firstPass) {
                    for (int lane = 0; lane < lanes; ++lane) row[c + lane].Brightness = 0;
                }
                continue;
            }
            const __m128 px = _mm_load_ps(p[0]), py = _mm_load_ps(p[1]), pz = _mm_load_ps(p[2]);
            // The point in the sun's frame and its sun cell.
            const __m128 xs = Dot(sun.Matrix[0], px, py, pz);
            const __m128 ys = Dot(sun.Matrix[1], px, py, pz);
            const __m128 zs = Dot(sun.Matrix[2], px, py, pz);
            // Rounds to nearest, ties to even; out of range or NaN gives INT_MIN.
            const __m128i col = _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(xs, vH), vH));
            // Coordinates -1 .. 1 map to 0 .. 2h. With h = 128, -1 gives 0, 0 gives 128, and 1
            // gives 256, which is already outside a 256-cell row.
            const __m128i rowIndex = _mm_cvtps_epi32(_mm_add_ps(_mm_mul_ps(ys, vH), vH));
            const __m128i inside = _mm_and_si128(
                _mm_and_si128(_mm_cmpgt_epi32(col, minusOne), _mm_cmplt_epi32(col, vSize)),
                _mm_and_si128(_mm_cmpgt_epi32(rowIndex, minusOne),
                              _mm_cmplt_epi32(rowIndex, vSize)));
            alignas(16) int32_t cols[4], rows[4], in[4], depth[4] = {};
            _mm_store_si128(reinterpret_cast<__m128i*>(cols), col);
            _mm_store_si128(reinterpret_cast<__m128i*>(rows), rowIndex);
            _mm_store_si128(reinterpret_cast<__m128i*>(in), inside);
            for (int lane = 0; lane < lanes; ++lane) {
                // The range test must come before the lookup, because an outside lane may hold
                // INT_MIN as its index.
                if (in[lane] != 0 && row[c + lane].Marker < 0) {
                    depth[lane] = sunCells[static_cast<size_t>(rows[lane]) * sunSize + cols[lane]];
                }
            }
            const __m128 d =
                _mm_cvtepi32_ps(_mm_load_si128(reinterpret_cast<const __m128i*>(depth)));
            // With SizeExp = 8 and h = 128, shadowOffset is 118, so a sun marker of -21 lights
            // points with zs·128 >= 97. Points outside the sun map have no depth to compare and
            // are masked to unlit; a NaN depth also fails the comparison.
            const __m128 lit = _mm_and_ps(
                _mm_cmpge_ps(_mm_sub_ps(_mm_mul_ps(zs, vH), _mm_set1_ps(shadowOffset)), d),
                _mm_castsi128_ps(inside));

            const __m128 nx = _mm_load_ps(n[0]), ny = _mm_load_ps(n[1]), nz = _mm_load_ps(n[2]);
            const __m128 nl = _mm_add_ps(_mm_add_ps(_mm_mul_ps(nx, vLx), _mm_mul_ps(ny, vLy)),
                                         _mm_mul_ps(nz, vLz));
            // With zero as the second operand, _mm_max_ps turns NaN into 0 as well as negative
            // values.
            const __m128 nlPlus = _mm_max_ps(nl, zero);
            // The z component of the sun direction mirrored about the normal, 2·nz·(N·L) − lz,
            // which is the cosine between the reflection and the view's z axis.
            const __m128 rz = _mm_sub_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(2.0f), nz), nl), vLz);
            const __m128 rzPlus = _mm_max_ps(rz, zero);
            // cos 3θ written as (4r² − 3)·r: r = 1 gives 1, r = 0.9 gives 0.216, and anything
            // below about 0.866 (30 degrees) gives 0. Clamping r first matters, since r = -0.5
            // would otherwise yield 1, a highlight facing away.
            const __m128 lobe = _mm_max_ps(
                _mm_mul_ps(_mm_sub_ps(_mm_mul_ps(_mm_mul_ps(_mm_set1_ps(4.0f), rzPlus), rzPlus),
                                      _mm_set1_ps(3.0f)),
                           rzPlus),
                zero);
            __m128 mix;
            if (glossy) {
                // For Gloss = 1.5, kGlossy is 0.5; NL⁺ = 0.8 and a lobe of 0.5 give 0.4 + 0.6·0.5
                // = 0.7.
                const __m128 diffuse = _mm_mul_ps(_mm_set1_ps(kGlossy), nlPlus);
                mix = _mm_add_ps(diffuse, _mm_mul_ps(_mm_sub_ps(one, diffuse), lobe));
            } else {
                // For k = 0.5, a lobe of 0.2 gives 0.6, and NL⁺ = 0.5 then mixes to 0.5 + 0.5·0.6
                // = 0.8. At k = 0 the mix is 1 whatever the angle.
                const __m128 gloss =
                    _mm_add_ps(one, _mm_mul_ps(_mm_set1_ps(k), _mm_sub_ps(lobe, one)));
                mix = _mm_add_ps(nlPlus, _mm_mul_ps(_mm_sub_ps(one, nlPlus), gloss));
            }
            const __m128 b = _mm_max_ps(_mm_mul_ps(_mm_set1_ps(sun.Intensity), mix), zero);
            alignas(16) int32_t add[4];
            // Each sun's share is rounded before it is summed, so two shares of 2.5 add up to 4,
            // not 5.
            _mm_store_si128(reinterpret_cast<__m128i*>(add), _mm_cvtps_epi32(b));
            alignas(16) int32_t litLanes[4];
            _mm_store_si128(reinterpret_cast<__m128i*>(litLanes), _mm_castps_si128(lit));
            for (int lane = 0; lane < lanes; ++lane) {
                TViewCell& cell = row[c + lane];
                // The reset comes before the lit test so that shadowed and unfound cells also end
                // the first pass at 0.
                if (firstPass) cell.Brightness = 0;
                if (cell.Marker < 0 && litLanes[lane] != 0) {
                    // Wrapping add: brightness of many suns must not be undefined.
                    cell.Brightness = static_cast<int32_t>(static_cast<uint32_t>(cell.Brightness) +
                                                           static_cast<uint32_t>(add[lane]));
                }
            }
        }
    });
}

}  // namespace didactics
