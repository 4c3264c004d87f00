// The Geometric Directivity tool without its window: the settings a person
// has set (the one copy), the model made of them with what has been recorded
// on it, and what is in flight (the split opening or closing). Every input of
// the window is one call here, every frame one AdvanceFrame, so what the
// keys, the mouse and the animation do is tested without a display, and a
// picture for settings is the tool after Apply and one frame.
//
// Times are milliseconds of a steady tick the caller reads (the window's
// clock, a test's, or a picture's fixed one).
#pragma once

#include <array>
#include <cstdint>

#include "geom/directivity_state.h"
#include "geom/geom_settings.h"
#include "geom/geometric_scene.h"

namespace didactics {

class GeometricTool {
public:
    // The start settings' surface, its heights written, nothing measured.
    GeometricTool();

    // The surface, its plane and what is measured and recorded on it.
    GeometricModel Model;
    // The split closing: the settings say joined while half B slides back.
    bool Closing = false;
    uint32_t StartTick = 0;  // when the split or the closing began

    const GeometricSettings& Settings() const { return settings_; }
    // Whether the halves are drawn apart: open, opening or closing.
    bool SplitShown() const { return settings_.Split || Closing; }

    // Everything a person can set at once. A value Validate refuses raises
    // FieldError and changes nothing. Another surface starts the ring afresh
    // (it describes the surface shown), as does another ring quantity; the
    // view's fields leave the model as it was.
    void Apply(const GeometricSettings& settings, uint32_t nowMs);

    // One frame: a turning cut moves on by one slot, the split moves (a
    // closing that is done ends, its halves drawn together in this frame),
    // and the profile along the cut is measured and recorded on the ring.
    void AdvanceFrame(uint32_t nowMs);

    // --- the inputs
    // The view turned about z and tilted about x (a drag, the view keys).
    void TurnView(float turnDegrees, float tiltDegrees);
    void ZoomIn();   // the wheel up, +
    void ZoomOut();  // the wheel down, -
    // The cut turned by one quarter-degree slot either way and measured.
    void StepCut(int direction);
    // The cut starts or stops turning; a split surface joins at once (the
    // right button, T).
    void ToggleTurning();
    // A, B or C stepped (Shift: down) while the cut stands still; false,
    // changing nothing, while it turns.
    bool StepParameter(SurfaceParameter parameter, bool down, uint32_t nowMs);
    // D: the band on or off, its bounds taken from the ring as it is now.
    void ToggleRange();
    // 1: the cut plane shown or hidden.
    void ToggleCutPlane();
    // Space: the surface splits along the cut, or joins again (a second
    // press while it closes starts the closing again).
    void ToggleSplit(uint32_t nowMs);
    // View / Ring shows.
    void ShowOnRing(RingQuantity quantity);
    // R: the recorded ring (and its band) forgotten.
    void ClearRing();
    // The ring as after a full turn of the cut: every azimuth's mean square
    // f~ recorded, the band's bounds with them.
    void RecordFullTurn();
    // Reference / Keep: the profile of the cut as it stands now (measured
    // afresh) and the ring so far; Clear forgets it.
    void KeepReference();
    void ClearReference();

    // D_R of the whole ring of the surface shown (Model.Directivity),
    // measured once per surface.
    float WholeRingDirectivity();

    // The scene as a panel of widthPx x heightPx shows the tool now; with
    // the legend's values, D_R of the whole ring is measured first.
    GeometricScene Scene(int widthPx, int heightPx, bool legendValues = true);

private:
    void OpenSplit(uint32_t nowMs);
    void CloseSplit(uint32_t nowMs);
    void MeasureCut();

    GeometricSettings settings_;
    std::array<float, 3> directivityParameters_{-1.0f, -1.0f, -1.0f};
};

// The scene a picture of these settings shows at widthPx x heightPx: the tool
// with the settings applied, the ring recorded whole (fullRing) or not at
// all, after one frame, with a split standing fully open.
GeometricScene GeometricPictureScene(const GeometricSettings& settings, int widthPx, int heightPx,
                                     bool fullRing = false);

}  // namespace didactics
