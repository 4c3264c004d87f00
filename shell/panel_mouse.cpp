/*
 * Filters the events of one panel and calls the window's handlers for them, guarded. A press,
 * release, move or wheel turn that has a handler is consumed by returning true; the rest falls
 * through to the base class, which lets the panel have it. After presses, releases, drags and
 * wheel turns HandlerRan tells the tool window, which it finds from the panel, this object's
 * parent.
 */
#include "shell/panel_mouse.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "common/errors.h"
#include "shell/controls.h"

PanelMouse::PanelMouse(QWidget* panel) : QObject(panel) {
    panel->installEventFilter(this);
}

bool PanelMouse::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            const ButtonHandler& handler =
                event->type() == QEvent::MouseButtonRelease ? Release : Press;
            if (!handler) break;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            didactics::Guarded([&] { handler(mouse->button(), p.x(), p.y()); });
            shell::HandlerRan(parent());
            return true;
        }
        case QEvent::MouseMove: {
            if (!Move) break;
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const QPoint p = mouse->position().toPoint();
            didactics::Guarded([&] { Move(p.x(), p.y()); });
            // A move with no button held (the pointer passing over) changes
            // what the window says, not what it draws.
            if (mouse->buttons() != Qt::NoButton) shell::HandlerRan(parent());
            return true;
        }
        case QEvent::Wheel: {
            if (!WheelUp && !WheelDown) break;
            // Two turns of 80 make 160: the second one runs WheelUp once and leaves 40. Notches in
            // a direction without a handler are used up silently.
            wheelRemainder_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
            didactics::Guarded([&] {
                for (; wheelRemainder_ >= kWheelNotch; wheelRemainder_ -= kWheelNotch) {
                    if (WheelUp) WheelUp();
                }
                for (; wheelRemainder_ <= -kWheelNotch; wheelRemainder_ += kWheelNotch) {
                    if (WheelDown) WheelDown();
                }
            });
            shell::HandlerRan(parent());
            event->accept();
            return true;
        }
        case QEvent::Leave:
            // Leave is not consumed, so the panel still gets the event for its own use.
            if (Leave) didactics::Guarded(Leave);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}
