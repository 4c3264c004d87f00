// PanelMouse: the mouse of a tool's drawing panel, routed to the window's
// handlers.
//
// The router watches the panel (an event filter) and hands each press,
// release, move and whole wheel notch to the handler the window assigned, run
// guarded, with the position in the panel's own (logical) pixels. Events the
// window has no handler for go on to the panel as usual. A double click counts
// as a press, as a quick second press would. A fine-grained wheel adds up to
// whole notches of 120 eighths of a degree; what is left over waits for the
// next turn.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class PanelMouse : public QObject {
    Q_OBJECT
public:
    using ButtonHandler = std::function<void(Qt::MouseButton button, int x, int y)>;
    using MoveHandler = std::function<void(int x, int y)>;
    using NotchHandler = std::function<void()>;

    static constexpr int kWheelNotch = 120;  // angleDelta units of one wheel step

    // Watches panel for the router's life (the router is the panel's child).
    explicit PanelMouse(QWidget* panel);

    ButtonHandler Press;
    ButtonHandler Release;
    MoveHandler Move;
    NotchHandler WheelUp;    // once per notch away from the person
    NotchHandler WheelDown;  // once per notch towards the person
    // The pointer left the panel (moves without a button pressed reach Move
    // only where the panel tracks the mouse).
    std::function<void()> Leave;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int wheelRemainder_ = 0;
};
