#include "geom/geom_keyboard.h"

#include "geom/directivity_state.h"
#include "geom/geom_window.h"

namespace {

// A key's turn or tilt of the view: ten pixels of a mouse drag.
constexpr float kViewStepDegrees = 5.0f;
// Quarter-degree slots per key press of [ or ].
constexpr int kCutSlotsPerKey = 4;

void TurnCut(TKier_geom& window, int direction) {
    using didactics::RoughSurface;
    for (int i = 0; i < kCutSlotsPerKey; ++i) {
        if (direction > 0) {
            didactics::AdvanceAutoRotation(window.Model.HistoryIndex, window.Azimuth);
        } else {
            window.Model.HistoryIndex =
                (window.Model.HistoryIndex + RoughSurface::kHistorySlots - 1) %
                RoughSurface::kHistorySlots;
            window.Azimuth -= didactics::kAzimuthStepDegrees;
        }
        const didactics::CutDirection cut = didactics::CutDirectionOf(window.Azimuth);
        window.Model.CutCos = cut.Cos;
        window.Model.CutSin = cut.Sin;
        window.Model.UpdateProfile();
    }
    window.ShowReadout();
}

}  // namespace

bool GeometricViewKey(TKier_geom& window, int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) {
        return false;
    }
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (!shift) return false;
            window.Spin += key == Qt::Key_Left ? -kViewStepDegrees : kViewStepDegrees;
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!shift) return false;
            window.Tilt += key == Qt::Key_Up ? -kViewStepDegrees : kViewStepDegrees;
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            window.Distance = didactics::ZoomIn(window.Distance);
            return true;
        case Qt::Key_Minus:
            window.Distance = didactics::ZoomOut(window.Distance);
            return true;
        case Qt::Key_BracketLeft:
        case Qt::Key_BracketRight:
            TurnCut(window, key == Qt::Key_BracketRight ? 1 : -1);
            return true;
        case Qt::Key_T:
            // As the right button: the split closes, the cut turns or stops.
            window.Split = false;
            window.Closing = false;
            window.AutoRotate = !window.AutoRotate;
            return true;
        default:
            return false;
    }
}
