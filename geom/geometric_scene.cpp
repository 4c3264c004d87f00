#include "geom/geometric_scene.h"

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
