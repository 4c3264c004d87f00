// The View Editor's render, step by step as the window runs it, on either
// the plain oracle or the product's fast path. Shared by the tests and the
// benchmark.
#pragma once

#include <cstdint>

#include "view/basic_unit.h"
#include "view/depth_maps.h"
#include "view/shading.h"

namespace didactics {

struct RenderSettings {
    float a = 0.1f, b = 0.1f, c = 0.1f;  // as typed; ShapeC is 0.7 c
    int sunZenithDeg = 45, sunAzimuthDeg = 45;
    int viewZenithDeg = 45, viewAzimuthDeg = 45;
    float gloss = 1.0f;
};

enum class RenderPath { Plain, Fast };

// The model objects the window owns.
struct RenderModel {
    explicit RenderModel(int sizeExp = 9);
    TJedPod unit;
    TMetaJed composite;
    TFast_Calc calc;
};

float DegreesToRadians(int degrees);

void Render(RenderModel& model, const RenderSettings& settings, RenderPath path);

}  // namespace didactics
