// What the keyboard needs beyond the windows' own keys: a reading point that
// the keys move over a panel where the mouse reads the value under the
// pointer, and a focus frame around a panel that has the focus.
#pragma once
#include <QPoint>
#include <QSize>
#include <Qt>

class QMenuBar;
class TOGLPanel;
class QWidget;

namespace shell {

// A point over a panel moved by Ctrl+arrow keys (Ctrl+Shift: larger steps),
// standing in for the mouse pointer where the panel reads the value under it.
class ReadingPoint {
public:
    static constexpr int kStepPx = 8;
    static constexpr int kLargeStepPx = 40;
    // Moves the point for a Ctrl+arrow key, kept inside the panel (the first
    // move starts from its middle); false for any other key.
    bool Move(int key, Qt::KeyboardModifiers modifiers, QSize panel);
    QPoint At() const { return at_; }

private:
    QPoint at_;
    bool placed_ = false;
};

// The panel takes the focus (Tab, a click) and shows it by a frame of a clear
// colour over its edges on the screen only (TOGLPanel::ShowFocusFrame), so no
// saved picture holds it.
void AddFocusFrame(TOGLPanel* panel);

// A push button that shows the focus by a clear blue frame (the style's own
// mark is a faint tint); unfocused it looks as before.
void ShowFocusClearly(QWidget* button);

// Gives every title of the menu bar an Alt+letter mnemonic: its first letter
// that no other title of the bar has taken (then any other letter), so none
// clash in either language. Titles that have one keep it.
void AddMnemonics(QMenuBar* bar);

}  // namespace shell
