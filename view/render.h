// The View Editor's render, from the typed settings to the shaded view map.
//
// TViewRender owns the model objects of one render (the basic unit, the
// composite and the maps with their shading) and runs the two steps that
// "RENDER" takes: Prepare builds the surface from the settings and feeds both
// maps, Run rasterises the sun map and the view map and shades. The window,
// the tests, the benchmark and the fuzz target all render through these; the
// plain oracle of the tests swaps only the kernels that Run calls.
//
// The fixed choices of the render live here once: a 10 x 10 basic unit
// jittered with (1, 1, 1, 1, 0, 0, 0, 0), 5 x 5 units in the composite, the
// 0.7 factor of c, one sun of intensity 1, room for 900 blobs, gloss 1.
#pragma once

#include "view/basic_unit.h"
#include "view/depth_maps.h"
#include "view/picture.h"
#include "view/shading.h"

namespace didactics {

inline constexpr int kUnitSide = 10;
inline constexpr int kUnitsPerSide = 5;
inline constexpr double kRoughnessFactor = 0.7;  // ShapeC = 0.7 c
inline constexpr int kSunCount = 1;
inline constexpr int kMapCapacity = 900;
inline constexpr float kGloss = 1.0f;
inline constexpr float kSunIntensity = 1.0f;

// What the person sets in the window: a, b and c as typed (read as numbers),
// and the four angles in whole degrees.
struct TRenderSettings {
    double a = 0.1, b = 0.1, c = 0.1;
    int sunZenithDeg = 45, sunAzimuthDeg = 45;
    int viewZenithDeg = 45, viewAzimuthDeg = 45;
    bool operator==(const TRenderSettings&) const = default;
};

// The three kernels of Run.
struct TRenderKernels {
    void (*RasteriseSun)(TFast_depth_1& sun);
    void (*RasteriseView)(TFast_depth_2& view);
    void (*Shade)(TFast_Calc& calc);
};

// The product's kernels: TFast_depth_1/2::Rasterise on the given lane width
// and TFast_Calc::ShadeAll. Every width gives the same bits.
const TRenderKernels& FastKernels(LaneWidth lanes = LaneWidth::Widest);

// An angle in degrees as the maps' radians, rounded to float once.
float DegreesToRadians(double degrees);

class TViewRender {
public:
    // Maps of 2^sizeExp pixels square; the window's picture size by default.
    // sizeExp in 1 .. kMaxSizeExp, else Error.
    explicit TViewRender(int sizeExp = kPictureSizeExp);
    TViewRender(const TViewRender&) = delete;
    TViewRender& operator=(const TViewRender&) = delete;

    TJedPod BaseUnit;
    TMetaJed Composite;  // its BasicUnit is BaseUnit
    TFast_Calc Calc;

    // Sets ShapeA, ShapeB and ShapeC (0.7 c) from the settings and builds
    // the basic unit and the composite from them.
    void BuildSurface(const TRenderSettings& settings);
    // BuildSurface, then both maps share the composite's blobs, are cleared
    // and turned to the sun's and the viewer's directions.
    void Prepare(const TRenderSettings& settings);
    // Rasterises the sun map, then the view map, then shades.
    void Run(const TRenderKernels& kernels = FastKernels());
};

// Grey level of a picture pixel from its view cell: the shifted brightness
// where the surface was found, white (255) elsewhere.
inline int CellGrey(const TViewCell& cell) {
    return cell.Marker < 0 ? GreyOfBrightness(cell.Brightness) : 255;
}

// The mean grey level of the rendered picture (0 black to 255 white), over
// every cell of the view map as CellGrey paints it: what the picture shows
// before any caption is written on it. 0 for an empty map.
double MeanGrey(const TFast_depth_2& view);
// The mean grey level of the surface alone: over the cells where the surface
// was found (the white around it left out). 0 when none was found.
double MeanSurfaceGrey(const TFast_depth_2& view);

}  // namespace didactics
