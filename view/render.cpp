#include "view/render.h"

#include "common/angles.h"

namespace didactics {

namespace {

template <LaneWidth kLanes>
const TRenderKernels& FastKernelsOf() {
    static const TRenderKernels kernels{
        [](TFast_depth_1& sun) { sun.Rasterise(kLanes); },
        [](TFast_depth_2& view) { view.Rasterise(kLanes); },
        [](TFast_Calc& calc) { calc.ShadeAll(); },
    };
    return kernels;
}

}  // namespace

const TRenderKernels& FastKernels(LaneWidth lanes) {
    return lanes == LaneWidth::Four ? FastKernelsOf<LaneWidth::Four>()
                                    : FastKernelsOf<LaneWidth::Widest>();
}

float DegreesToRadians(double degrees) {
    return static_cast<float>(Radians(degrees));
}

TViewRender::TViewRender(int sizeExp)
    : BaseUnit(kUnitSide), Composite(kUnitSide), Calc(kSunCount, kMapCapacity, sizeExp, kGloss) {
    Composite.BasicUnit = &BaseUnit;
}

void TViewRender::BuildSurface(const TRenderSettings& settings) {
    ShapeA = static_cast<float>(settings.a);
    ShapeB = static_cast<float>(settings.b);
    ShapeC = static_cast<float>(settings.c * kRoughnessFactor);
    BaseUnit.Generate(kUnitSide);
    BaseUnit.Jitter(1, 1, 1, 1, 0, 0, 0, 0);
    Composite.Assemble(kUnitsPerSide);
}

void TViewRender::Prepare(const TRenderSettings& settings) {
    BuildSurface(settings);
    TFast_depth_2& view = *Calc.View;
    TFast_depth_1& sun = *Calc.Suns[0];
    view.SetElements(Composite.Blobs);
    sun.SetElements(Composite.Blobs);
    view.ClearBrightness();
    view.ClearMarkers();
    sun.Clear();
    sun.SetIntensity(kSunIntensity);
    // Horizontal angles turn from north towards west, the opposite sense of
    // the frame's rotation about Z, hence the minus (taken in double, where
    // every int has its negative).
    sun.SetDirection(DegreesToRadians(-static_cast<double>(settings.sunAzimuthDeg)),
                     DegreesToRadians(settings.sunZenithDeg));
    view.SetDirection(DegreesToRadians(-static_cast<double>(settings.viewAzimuthDeg)),
                      DegreesToRadians(settings.viewZenithDeg));
}

void TViewRender::Run(const TRenderKernels& kernels) {
    kernels.RasteriseSun(*Calc.Suns[0]);
    kernels.RasteriseView(*Calc.View);
    kernels.Shade(Calc);
}

}  // namespace didactics
