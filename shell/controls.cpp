/*
 * Builds the plain widgets of the tool windows and binds their signals to handlers. A widget is
 * created under a parent, which owns it, and handed back as a bare pointer. The binders go through
 * OnSignal, so handlers run guarded and the window hears of it afterwards.
 */
#include "shell/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

namespace shell {

QFont FontPx(const char* family, int pixels, bool italic, bool bold) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    font.setBold(bold);
    return font;
}

QMetaObject::Connection OnClick(QAbstractButton* button, QObject* context,
                                std::function<void()> handler) {
    return OnSignal(button, &QAbstractButton::clicked, context, std::move(handler));
}

QSlider* AddTrackBar(QWidget* parent, const QRect& geometry, int minimum, int maximum, int tick,
                     int position) {
    auto* bar = new QSlider(Qt::Horizontal, parent);
    bar->setRange(minimum, maximum);
    bar->setTickInterval(tick);
    bar->setTickPosition(QSlider::TicksBelow);
    // Set after the range, as a slider clamps: under the default 0 to 99, a start of 150 would
    // become 99.
    bar->setValue(position);
    bar->setGeometry(geometry);
    return bar;
}

QMetaObject::Connection OnSlide(QSlider* slider, QObject* context, std::function<void()> handler) {
    // Fires for values set by the program too, but not when the value stays the same.
    return OnSignal(slider, &QSlider::valueChanged, context, std::move(handler));
}

QGroupBox* AddRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                         QButtonGroup*& buttons, const QRect& geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(geometry);
    buttons = new QButtonGroup(group);
    const int top = 26;
    // A box 120 high with three items gives (120 - 26 - 6) / 3 = 29, so the buttons start at 26,
    // 55 and 84.
    const int step = (geometry.height() - top - 6) / std::max<int>(1, items.size());
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], group);
        button->setGeometry(10, top + i * step, geometry.width() - 16, std::max(step, 22));
        buttons->addButton(button, i);
    }
    buttons->button(0)->setChecked(true);
    return group;
}

QMetaObject::Connection OnChoice(QButtonGroup* buttons, QObject* context,
                                 std::function<void()> handler) {
    // Clicks only: a setChecked from the program does not run the handler.
    return OnSignal(buttons, &QButtonGroup::idClicked, context, std::move(handler));
}

QLabel* AddCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

}  // namespace shell
