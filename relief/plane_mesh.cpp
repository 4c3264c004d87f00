#include "relief/plane_mesh.h"

#include <cmath>

#include "common/random.h"

// The frames are computed four lanes at a time with SSE2, which every x86-64
// processor has.
#include <emmintrin.h>

namespace didactics {

Tnapis::Tnapis() : Vertices(kVertexCount) {
    PseudoRandom& generator = SharedRandom();
    for (int i = 0; i < kSide; ++i) {
        for (int j = 0; j < kSide; ++j) {
            Vec4f& p = At(i, j).Position;
            p.x = static_cast<float>(10.0 * i / 127.0 - 5.0);
            p.y = static_cast<float>(10.0 * j / 127.0 - 5.0);
            // The draw does not shape the ripple (it is scaled by zero), but every
            // plane must take exactly one draw per vertex from the shared sequence.
            const double phaseOffset = generator.Uniform() * 0.0;
            const double x = p.x, y = p.y;
            const double r = std::sqrt(x * x + y * y);
            p.z = static_cast<float>(0.05 * std::fabs(std::sin(10.0 * x + phaseOffset)) +
                                     0.025 * std::cos(10.0 * r));
            p.w = static_cast<float>(r);
        }
    }
    ComputeFrames();
}

namespace {

// Lane 0 of the result: (a0*b0 + a1*b1) + a2*b2, summed in that order so the
// bits match the plain three-term dot product; broadcast to all lanes.
inline __m128 Dot3(__m128 a, __m128 b) {
    const __m128 p = _mm_mul_ps(a, b);
    __m128 s = _mm_add_ss(p, _mm_shuffle_ps(p, p, _MM_SHUFFLE(1, 1, 1, 1)));
    s = _mm_add_ss(s, _mm_movehl_ps(p, p));
    return _mm_shuffle_ps(s, s, _MM_SHUFFLE(0, 0, 0, 0));
}

// v * (1 / sqrt(v . v)) with one correctly rounded square root and division,
// exactly as the scalar 1.0f / sqrtf(length2).
inline __m128 Normalise(__m128 v) {
    const __m128 length2 = Dot3(v, v);
    const __m128 inverse = _mm_div_ps(_mm_set1_ps(1.0f), _mm_sqrt_ps(length2));
    return _mm_mul_ps(v, inverse);
}

}  // namespace

void Tnapis::ComputeFrames() {
    // The fourth lane of Position holds r; it must not enter the frame.
    const __m128 xyzMask = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));
    for (int i = 0; i < kSide - 1; ++i) {
        for (int j = 0; j < kSide - 2; ++j) {
            PlaneVertex& vertex = At(i, j);
            const __m128 a = _mm_loadu_ps(&vertex.Position.x);
            const __m128 b = _mm_loadu_ps(&At(i, j + 1).Position.x);
            const __m128 c = _mm_loadu_ps(&At(i + 1, j).Position.x);
            const __m128 e1 = _mm_and_ps(_mm_sub_ps(b, a), xyzMask);  // along y
            const __m128 e2 = _mm_and_ps(_mm_sub_ps(c, a), xyzMask);  // along x

            // N = e2 x e1: lanes (y z x) * (z x y) - (z x y) * (y z x).
            const __m128 e2yzx = _mm_shuffle_ps(e2, e2, _MM_SHUFFLE(3, 0, 2, 1));
            const __m128 e2zxy = _mm_shuffle_ps(e2, e2, _MM_SHUFFLE(3, 1, 0, 2));
            const __m128 e1yzx = _mm_shuffle_ps(e1, e1, _MM_SHUFFLE(3, 0, 2, 1));
            const __m128 e1zxy = _mm_shuffle_ps(e1, e1, _MM_SHUFFLE(3, 1, 0, 2));
            const __m128 n =
                Normalise(_mm_sub_ps(_mm_mul_ps(e2yzx, e1zxy), _mm_mul_ps(e2zxy, e1yzx)));

            const __m128 tx = Normalise(_mm_sub_ps(e2, _mm_mul_ps(Dot3(n, e2), n)));
            const __m128 e1InPlane = _mm_sub_ps(e1, _mm_mul_ps(Dot3(n, e1), n));
            const __m128 ty = Normalise(_mm_sub_ps(e1InPlane, _mm_mul_ps(Dot3(tx, e1InPlane), tx)));

            _mm_storeu_ps(&vertex.TangentX.x, _mm_and_ps(tx, xyzMask));
            _mm_storeu_ps(&vertex.TangentY.x, _mm_and_ps(ty, xyzMask));
            _mm_storeu_ps(&vertex.Normal.x, _mm_and_ps(n, xyzMask));
        }
    }
}

}  // namespace didactics
