#include "hdr/hdr_keyboard.h"

#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"

namespace {

// A key's turn or tilt of the view: ten pixels of a mouse drag.
constexpr float kViewStepDegrees = 5.0f;

}  // namespace

bool HdrViewKey(Tform_hdr& window, shell::ReadingPoint& reading, int key,
                Qt::KeyboardModifiers modifiers) {
    if (reading.Move(key, modifiers, window.OGLPanel1->size())) {
        if (window.DataReady) window.ShowReading(reading.At().x(), reading.At().y());
        return true;
    }
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier)) {
        return false;
    }
    didactics::HdrState& state = window.State;
    switch (key) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            if (!shift) return false;
            state.Spin += key == Qt::Key_Left ? -kViewStepDegrees : kViewStepDegrees;
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            if (!shift) return false;
            state.Tilt += key == Qt::Key_Up ? -kViewStepDegrees : kViewStepDegrees;
            return true;
        case Qt::Key_T:
            state.AutoSpin = !state.AutoSpin;
            return true;
        default:
            return false;
    }
}
