// The blob field's falloff f = t²·(2t − 3) + 1, written once for a float and
// for the vectors of floats the kernels use (four or eight lanes), with the
// same single-precision operations in the same order in every lane.
#pragma once

namespace didactics {

// t2 = t² as the caller computed it (d²/r² or t·t), t = its square root or
// the ratio itself.
template <class V>
__attribute__((always_inline)) inline V SmoothFalloff(V t2, V t) {
    return t2 * (2.0f * t - 3.0f) + 1.0f;
}

}  // namespace didactics
