// Shadow test and shading of the view map against one or more sun maps.
//
// For every found view cell and every sun, the cell's world position is
// projected into the sun map; the point is lit unless the sun saw a surface
// more than SizeExp + 3 slice widths in front of it. A lit point gets
//   matte  (Gloss <= 1): S·(NL⁺ + (1 − NL⁺)·(1 + k·(T − 1)))
//   glossy (Gloss > 1):  S·(k'·NL⁺ + (1 − k'·NL⁺)·T), k' = 2 − k
// rounded to the nearest integer (ties to even) and added to Brightness,
// where NL⁺ is the clamped cosine to the sun and T = max(cos 3θ, 0) a
// highlight lobe around the mirror direction.
//
// Contracts: both maps rasterised for their current directions; ShadeAll
// starts from cleared brightness, so repeating it gives the same result.
// Rows are shaded on two threads; every cell depends only on its own inputs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "view/depth_maps.h"

namespace didactics {

inline constexpr int kMaxSuns = 16;

class TFast_Calc {
public:
    // n sun maps and one view map, each 2^s pixels square with room for
    // `capacity` blobs, and gloss k. n in 0 .. kMaxSuns and s in
    // 1 .. kMaxSizeExp, else Error before anything is allocated.
    TFast_Calc(int n, int capacity, int s, float k);
    virtual ~TFast_Calc() = default;

    std::unique_ptr<TFast_depth_2> View;
    std::vector<std::unique_ptr<TFast_depth_1>> Suns;
    int32_t SunCount = 0;
    float Gloss = 0.0f;

    void SetGloss(float k) { Gloss = k; }
    void ShadeAll();
    void ShadeMatte(int i);
    void ShadeGlossy(int i);

private:
    // firstPass: set every brightness instead of adding to it.
    void Shade(int i, bool glossy, bool firstPass);
};

}  // namespace didactics
