#include "shell/keyboard.h"

#include "gl/ogl_panel.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QSet>
#include <QWidget>
#include <algorithm>

namespace shell {
namespace {

// Gives the panel the focus on a click: its native window would not.
class ClickFocus : public QObject {
public:
    explicit ClickFocus(QWidget* panel) : QObject(panel), panel_(panel) {
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress) panel_->setFocus(Qt::MouseFocusReason);
        return false;
    }

private:
    QWidget* panel_;
};

}  // namespace

bool ReadingPoint::Move(int key, Qt::KeyboardModifiers modifiers, QSize panel) {
    if (!modifiers.testFlag(Qt::ControlModifier)) return false;
    int dx = 0, dy = 0;
    switch (key) {
        case Qt::Key_Left:
            dx = -1;
            break;
        case Qt::Key_Right:
            dx = 1;
            break;
        case Qt::Key_Up:
            dy = -1;
            break;
        case Qt::Key_Down:
            dy = 1;
            break;
        default:
            return false;
    }
    if (!placed_) {
        at_ = QPoint(panel.width() / 2, panel.height() / 2);
        placed_ = true;
    }
    const int step = modifiers.testFlag(Qt::ShiftModifier) ? kLargeStepPx : kStepPx;
    at_ = QPoint(std::clamp(at_.x() + dx * step, 0, std::max(0, panel.width() - 1)),
                 std::clamp(at_.y() + dy * step, 0, std::max(0, panel.height() - 1)));
    return true;
}

void AddFocusFrame(TOGLPanel* panel) {
    panel->setFocusPolicy(Qt::StrongFocus);
    panel->ShowFocusFrame = true;
    new ClickFocus(panel);
}

void ShowFocusClearly(QWidget* button) {
    button->setStyleSheet(
        "QPushButton:focus { border: 2px solid #0072B2; border-radius: 3px;"
        " background: palette(button); padding: 1px 4px; }");
}

void AddMnemonics(QMenuBar* bar) {
    QSet<QChar> taken;
    const QList<QAction*> titles = bar->actions();
    // The marks there are first, then the rest take what is free.
    for (QAction* title : titles) {
        const QString text = title->text();
        const qsizetype mark = text.indexOf('&');
        if (mark >= 0 && mark + 1 < text.size()) taken.insert(text[mark + 1].toLower());
    }
    for (QAction* title : titles) {
        QString text = title->text();
        if (text.isEmpty() || text.contains('&')) continue;
        // Word starts first, then any letter.
        qsizetype chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const bool wordStart = i == 0 || text[i - 1].isSpace();
                if (!text[i].isLetter() || (pass == 0 && !wordStart)) continue;
                if (taken.contains(text[i].toLower())) continue;
                chosen = i;
                break;
            }
        }
        if (chosen < 0) continue;
        taken.insert(text[chosen].toLower());
        text.insert(chosen, '&');
        title->setText(text);
    }
}

}  // namespace shell
