/*
 * Carries one render from typed settings to a shaded view map, then measures its grey. The
 * settings shape a basic unit, which is tiled into a composite whose blobs both maps share.
 * Prepare must precede each Run, because it clears the cells that rasterising starts from.
 */
#include "view/render.h"

#include "common/angles.h"

namespace didactics {

namespace {

// The lane width is a template argument because plain function pointers cannot carry it; each
// width gets one table that lives until the program ends.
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
    // Points into this same object, so a copied render would refer to the other one's unit.
    Composite.BasicUnit = &BaseUnit;
}

void TViewRender::BuildSurface(const TRenderSettings& settings) {
    BaseUnit.ShapeA = static_cast<float>(settings.a);
    BaseUnit.ShapeB = static_cast<float>(settings.b);
    BaseUnit.ShapeC = static_cast<float>(settings.c * kRoughnessFactor);
    BaseUnit.Generate(kUnitSide);
    // Fills Placed, which Assemble tiles next.
    BaseUnit.Jitter(1, 1, 1, 1, 0, 0, 0, 0);
    Composite.Assemble(kUnitsPerSide);
}

void TViewRender::Prepare(const TRenderSettings& settings) {
    BuildSurface(settings);
    TFast_depth_2& view = *Calc.View;
    TFast_depth_1& sun = *Calc.Suns[0];
    // Shares 5 x 5 x 100 = 2500 blobs. This must follow BuildSurface, which rebuilds the list, and
    // precede SetDirection, which rotates it.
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
    // Azimuth 45 and zenith 45 give a viewer direction of about (-0.5, 0.5, 0.71), to the
    // north-west.
    view.SetDirection(DegreesToRadians(-static_cast<double>(settings.viewAzimuthDeg)),
                      DegreesToRadians(settings.viewZenithDeg));
}

void TViewRender::Run(const TRenderKernels& kernels) {
    kernels.RasteriseSun(*Calc.Suns[0]);
    kernels.RasteriseView(*Calc.View);
    kernels.Shade(Calc);
}

double MeanGrey(const TFast_depth_2& view) {
    if (view.Cells.empty()) return 0.0;
    // Whole grey levels, summed exactly in 64 bits.
    int64_t sum = 0;
    // A 4096 x 4096 white map sums to 4278190080, too large for a 32-bit int.
    for (const TViewCell& cell : view.Cells) sum += CellGrey(cell);
    return static_cast<double>(sum) / static_cast<double>(view.Cells.size());
}

double MeanSurfaceGrey(const TFast_depth_2& view) {
    int64_t sum = 0, found = 0;
    for (const TViewCell& cell : view.Cells) {
        if (cell.Marker >= 0) continue;
        sum += CellGrey(cell);
        ++found;
    }
    return found == 0 ? 0.0 : static_cast<double>(sum) / static_cast<double>(found);
}

}  // namespace didactics
