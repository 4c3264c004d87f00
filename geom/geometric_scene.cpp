#include "geom/geometric_scene.h"

#include "geom/geom_tables.h"

namespace didactics {

namespace {

// The near and far planes and the field of view of both cameras.
constexpr double kFieldOfViewDegrees = 45.0;
constexpr double kNear = 0.1, kFar = 25.0;
// The legend stands this far in front of its camera, its panel's top left
// corner here.
constexpr float kLegendDistance = 5.0f;
constexpr float kLegendLeft = -1.75f, kLegendTop = 1.7f;

}  // namespace

Camera GeometricSceneCamera(float aspect, float distance, float tiltDegrees, float turnDegrees) {
    Camera camera;
    camera.Projection =
        Translated(Perspective(kFieldOfViewDegrees, aspect, kNear, kFar), 0.0f, 0.0f, -distance);
    camera.View =
        Rotated(Rotated(Matrix4{}, tiltDegrees, 1.0f, 0.0f, 0.0f), turnDegrees, 0.0f, 0.0f, 1.0f);
    return camera;
}

Camera GeometricLegendCamera(float aspect) {
    Camera camera;
    camera.Projection = Translated(Perspective(kFieldOfViewDegrees, aspect, kNear, kFar), 0.0f,
                                   0.0f, -kLegendDistance);
    camera.View = Translated(Matrix4{}, kLegendLeft, kLegendTop, 0.0f);
    return camera;
}

float FrameAzimuth(const GeometricSettings& settings) {
    if (!settings.Turning) return settings.CutAzimuthDegrees;
    return WithinOneTurn(settings.CutAzimuthDegrees + kAzimuthStepDegrees);
}

GeometricModel MakeGeometricModel(const GeometricSettings& settings, bool fullRing) {
    GeometricModel model;
    // As a window makes its surface: the plane first (it draws from the
    // shared generator), then the table seeded afresh.
    model.Plane = std::make_shared<Tnapis>();
    model.InitRoughnessTable();
    model.ParamA = settings.A;
    model.ParamB = settings.B;
    model.ParamC = settings.C;
    model.WriteHeights(*model.Plane);
    model.Ring = settings.Ring;
    model.HistoryIndex = HistorySlotOf(settings.CutAzimuthDegrees);
    if (fullRing) {
        const auto ring = MeasureRing(settings);
        for (size_t k = 0; k < ring.size(); ++k) model.History[k] = ring[k].MeanSquare;
        // The last slot is the full turn's end, the first one's azimuth again.
        model.History[RoughSurface::kHistorySlots - 1] = model.History[0];
        model.Range = RangeOfHistory(model.History);
    }
    if (settings.Split) {
        // Long enough after it began for the split to stand fully open.
        model.Split.Shown = true;
        model.Split.Offset = SplitOffset(2 * kClosingMs, false).Offset;
        model.Split.Line = CutDirectionOf(settings.CutAzimuthDegrees);
    }
    float azimuth = settings.CutAzimuthDegrees;
    if (settings.Turning) {
        AdvanceAutoRotation(model.HistoryIndex, azimuth);
        azimuth = WithinOneTurn(azimuth);
    }
    const CutDirection cut = CutDirectionOf(azimuth);
    model.CutCos = cut.Cos;
    model.CutSin = cut.Sin;
    model.UpdateProfile();
    model.Directivity = RingDirectivity(settings);
    return model;
}

GeometricScene MakeGeometricScene(const GeometricSettings& settings, const GeometricModel& model,
                                  int widthPx, int heightPx, bool legendValues) {
    GeometricScene scene;
    const float aspect = static_cast<float>(widthPx) / static_cast<float>(heightPx);
    scene.SceneCamera = GeometricSceneCamera(aspect, settings.CameraDistance,
                                             settings.ViewTiltDegrees, settings.ViewTurnDegrees);
    scene.LegendCamera = GeometricLegendCamera(aspect);
    scene.SceneCamera.WidthPx = scene.LegendCamera.WidthPx = widthPx;
    scene.SceneCamera.HeightPx = scene.LegendCamera.HeightPx = heightPx;

    scene.Plane = model.Plane;
    scene.PlaneParameters = {model.ParamA, model.ParamB, model.ParamC};
    scene.Split = model.Split;

    scene.CutAzimuthDegrees = ShownAzimuth(settings.CutAzimuthDegrees);
    scene.Cut = {model.CutCos, model.CutSin};
    scene.ShowCutPlane = settings.ShowCutPlane;
    scene.Profile = model.Profile;
    scene.ProfileMean = model.ProfileMean;
    scene.Roughness = model.Roughness;

    scene.Ring = model.History;
    scene.ShowRange = settings.ShowRange;
    scene.Range = model.Range;
    scene.Reference = model.Reference;
    if (legendValues) {
        scene.LegendValues =
            GeometricLegendValues{model.Roughness, model.ProfileMean, model.Directivity};
    }
    return scene;
}

}  // namespace didactics
