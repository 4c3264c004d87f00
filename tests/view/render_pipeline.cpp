/*
 * Assembles a blob model from the shape settings, points the view and sun maps at it, and
 * rasterises both before shading, which reads the finished maps.
 */
#include "tests/view/render_pipeline.h"

#include <numbers>

#include "tests/view/plain_render.h"

namespace didactics {

RenderModel::RenderModel(int sizeExp) : unit(10), composite(10), calc(1, 900, sizeExp, 1.0f) {
    // The pointer refers to this object's own member, so a copied or moved model would still point
    // at the old one.
    composite.BasicUnit = &unit;
}

float DegreesToRadians(int degrees) {
    return static_cast<float>(degrees * std::numbers::pi / 180.0);
}

void Render(RenderModel& model, const RenderSettings& s, RenderPath path) {
    // The shape values are globals, so they are set before the unit is generated, and renders
    // share them.
    ShapeA = s.a;
    ShapeB = s.b;
    ShapeC = s.c * 0.7f;
    model.unit.Generate(10);
    model.unit.Jitter(1, 1, 1, 1, 0, 0, 0, 0);
    model.composite.Assemble(5);

    TFast_Calc& calc = model.calc;
    calc.SetGloss(s.gloss);
    TFast_depth_2& view = *calc.View;
    TFast_depth_1& sun = *calc.Suns[0];
    view.SetElements(model.composite.Blobs);
    sun.SetElements(model.composite.Blobs);
    view.ClearBrightness();
    view.ClearMarkers();
    sun.Clear();
    sun.SetIntensity(1.0f);
    sun.SetDirection(DegreesToRadians(-s.sunAzimuthDeg), DegreesToRadians(s.sunZenithDeg));
    view.SetDirection(DegreesToRadians(-s.viewAzimuthDeg), DegreesToRadians(s.viewZenithDeg));
    if (path == RenderPath::Fast) {
        sun.Rasterise();
        view.Rasterise();
        calc.ShadeAll();
    } else {
        plain::Rasterise(sun);
        plain::Rasterise(view);
        plain::ShadeAll(calc);
    }
}

}  // namespace didactics
