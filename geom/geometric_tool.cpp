#include "geom/geometric_tool.h"

#include "common/errors.h"
#include "geom/geom_tables.h"

namespace didactics {

GeometricTool::GeometricTool() {
    Model.ParamA = settings_.A;
    Model.ParamB = settings_.B;
    Model.ParamC = settings_.C;
    // The plane first (it draws from the shared generator), then the table
    // seeded afresh, then the heights.
    Model.Plane = std::make_shared<Tnapis>();
    Model.InitRoughnessTable();
    Model.WriteHeights(*Model.Plane);
}

void GeometricTool::Apply(const GeometricSettings& settings, uint32_t nowMs) {
    if (auto error = Validate(settings)) throw *error;
    const bool surfaceChanged =
        settings.A != settings_.A || settings.B != settings_.B || settings.C != settings_.C;
    const bool cutMoved = settings.CutAzimuthDegrees != settings_.CutAzimuthDegrees;
    if (settings_.Split && (!settings.Split || surfaceChanged || cutMoved)) CloseSplit(nowMs);
    settings_.A = Model.ParamA = settings.A;
    settings_.B = Model.ParamB = settings.B;
    settings_.C = Model.ParamC = settings.C;
    if (surfaceChanged) {
        ClearRing();
        Model.WriteHeights(*Model.Plane);
    }
    ShowOnRing(settings.Ring);
    if (cutMoved) {
        settings_.CutAzimuthDegrees = settings.CutAzimuthDegrees;
        Model.HistoryIndex = HistorySlotOf(settings.CutAzimuthDegrees);
        const CutDirection cut = CutDirectionOf(settings.CutAzimuthDegrees);
        Model.CutCos = cut.Cos;
        Model.CutSin = cut.Sin;
    }
    settings_.Turning = settings.Turning;
    if (settings.Split && !settings_.Split) OpenSplit(nowMs);
    settings_.ViewTiltDegrees = settings.ViewTiltDegrees;
    settings_.ViewTurnDegrees = settings.ViewTurnDegrees;
    settings_.CameraDistance = settings.CameraDistance;
    settings_.ShowCutPlane = settings.ShowCutPlane;
    if (settings.ShowRange != settings_.ShowRange) ToggleRange();
}

void GeometricTool::AdvanceFrame(uint32_t nowMs) {
    if (settings_.Turning) {
        AdvanceAutoRotation(Model.HistoryIndex, settings_.CutAzimuthDegrees);
        settings_.CutAzimuthDegrees = WithinOneTurn(settings_.CutAzimuthDegrees);
    }
    Model.Split.Shown = SplitShown();
    Model.Split.Offset = 0.0f;
    if (Model.Split.Shown) {
        const SplitPosition position = SplitOffset(nowMs - StartTick, Closing);
        Model.Split.Offset = position.Offset;
        if (position.Finished) Closing = false;  // half B is still drawn, at 0, in this frame
    }
    MeasureCut();
}

void GeometricTool::MeasureCut() {
    const CutDirection cut = CutDirectionOf(settings_.CutAzimuthDegrees);
    Model.CutCos = cut.Cos;
    Model.CutSin = cut.Sin;
    Model.UpdateProfile();
}

void GeometricTool::TurnView(float turnDegrees, float tiltDegrees) {
    settings_.ViewTurnDegrees = WithinOneTurn(settings_.ViewTurnDegrees + turnDegrees);
    settings_.ViewTiltDegrees = WithinOneTurn(settings_.ViewTiltDegrees + tiltDegrees);
}

void GeometricTool::ZoomIn() {
    settings_.CameraDistance = didactics::ZoomIn(settings_.CameraDistance);
}

void GeometricTool::ZoomOut() {
    settings_.CameraDistance = didactics::ZoomOut(settings_.CameraDistance);
}

void GeometricTool::StepCut(int direction) {
    float& azimuth = settings_.CutAzimuthDegrees;
    if (direction > 0) {
        AdvanceAutoRotation(Model.HistoryIndex, azimuth);
    } else {
        Model.HistoryIndex =
            (Model.HistoryIndex + RoughSurface::kHistorySlots - 1) % RoughSurface::kHistorySlots;
        azimuth -= kAzimuthStepDegrees;
    }
    azimuth = WithinOneTurn(azimuth);
    MeasureCut();
}

void GeometricTool::ToggleTurning() {
    settings_.Split = false;
    Closing = false;
    settings_.Turning = !settings_.Turning;
}

bool GeometricTool::StepParameter(SurfaceParameter parameter, bool down, uint32_t nowMs) {
    if (settings_.Turning) return false;
    GeometricSettings settings = settings_;
    didactics::StepParameter(settings, parameter, down);
    Apply(settings, nowMs);
    return true;
}

void GeometricTool::ToggleRange() {
    settings_.ShowRange = !settings_.ShowRange;
    Model.Range = RangeOfHistory(Model.History);
}

void GeometricTool::ToggleCutPlane() {
    settings_.ShowCutPlane = !settings_.ShowCutPlane;
}

void GeometricTool::ToggleSplit(uint32_t nowMs) {
    if (SplitShown()) {
        CloseSplit(nowMs);
    } else {
        OpenSplit(nowMs);
    }
}

void GeometricTool::OpenSplit(uint32_t nowMs) {
    settings_.Turning = false;
    // The halves are cut along the line the cut has now.
    Model.Split.Line = {Model.CutCos, Model.CutSin};
    StartTick = nowMs;
    settings_.Split = true;
    Closing = false;
}

void GeometricTool::CloseSplit(uint32_t nowMs) {
    settings_.Split = false;
    Closing = true;
    StartTick = nowMs;
}

void GeometricTool::ShowOnRing(RingQuantity quantity) {
    if (settings_.Ring == quantity) return;
    settings_.Ring = Model.Ring = quantity;
    // A ring of one quantity does not go on in another.
    ClearRing();
}

void GeometricTool::ClearRing() {
    Model.History.fill(0.0f);
    Model.Range = {0.0f, 0.0f};
}

void GeometricTool::RecordFullTurn() {
    const auto ring = MeasureRing(settings_);
    for (size_t k = 0; k < ring.size(); ++k) Model.History[k] = ring[k].MeanSquare;
    // The last slot is the full turn's end, the first one's azimuth again.
    Model.History[RoughSurface::kHistorySlots - 1] = Model.History[0];
    Model.Range = RangeOfHistory(Model.History);
}

void GeometricTool::KeepReference() {
    // A frame may not have run since the last change.
    MeasureCut();
    Model.Reference = ReferenceOf(Model);
}

void GeometricTool::ClearReference() {
    Model.Reference.reset();
}

float GeometricTool::WholeRingDirectivity() {
    // The whole ring is measured once per surface: 720 profiles are too many
    // for every frame, and the cut's turning does not change them.
    const std::array<float, 3> parameters = {Model.ParamA, Model.ParamB, Model.ParamC};
    if (parameters != directivityParameters_) {
        directivityParameters_ = parameters;
        Model.Directivity = RingDirectivity(settings_);
    }
    return Model.Directivity;
}

GeometricScene GeometricTool::Scene(int widthPx, int heightPx, bool legendValues) {
    if (legendValues) WholeRingDirectivity();
    return MakeGeometricScene(settings_, Model, widthPx, heightPx, legendValues);
}

GeometricScene GeometricPictureScene(const GeometricSettings& settings, int widthPx, int heightPx,
                                     bool fullRing) {
    GeometricTool tool;
    tool.Apply(settings, 0);
    if (fullRing) tool.RecordFullTurn();
    // Long enough after the split began for it to stand fully open.
    tool.AdvanceFrame(2 * kClosingMs);
    return tool.Scene(widthPx, heightPx);
}

}  // namespace didactics
