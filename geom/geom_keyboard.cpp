#include "geom/geom_keyboard.h"

#include "geom/directivity_state.h"
#include "geom/geom_window.h"

namespace {

// A key's turn or tilt of the view: ten pixels of a mouse drag.
constexpr float kViewStepDegrees = 5.0f;
// Quarter-degree slots per key press of [ or ].
constexpr int kCutSlotsPerKey = 4;

void TurnCut(TKier_geom& window, int direction) {
    for (int i = 0; i < kCutSlotsPerKey; ++i) window.Tool.StepCut(direction);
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
            window.Tool.TurnView(key == Qt::Key_Left ? -kViewStepDegrees : kViewStepDegrees, 0.0f);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!shift) return false;
            window.Tool.TurnView(0.0f, key == Qt::Key_Up ? -kViewStepDegrees : kViewStepDegrees);
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            window.kolko_gora();  // as the wheel
            return true;
        case Qt::Key_Minus:
            window.koloko_down();
            return true;
        case Qt::Key_BracketLeft:
        case Qt::Key_BracketRight:
            TurnCut(window, key == Qt::Key_BracketRight ? 1 : -1);
            return true;
        case Qt::Key_T:
            // As the right button: the split closes, the cut turns or stops.
            window.Tool.ToggleTurning();
            return true;
        default:
            return false;
    }
}
