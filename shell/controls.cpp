#include "shell/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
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
    bar->setValue(position);
    bar->setGeometry(geometry);
    return bar;
}

QMetaObject::Connection OnSlide(QSlider* slider, QObject* context, std::function<void()> handler) {
    return OnSignal(slider, &QSlider::valueChanged, context, std::move(handler));
}

QGroupBox* AddRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                         QButtonGroup*& buttons, const QRect& geometry) {
    auto* group = new QGroupBox(caption, parent);
    group->setGeometry(geometry);
    buttons = new QButtonGroup(group);
    const int top = 26;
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
    return OnSignal(buttons, &QButtonGroup::idClicked, context, std::move(handler));
}

QLabel* AddCaption(QWidget* parent, const QString& text, int x, int y) {
    auto* label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

ShrinkingArea::ShrinkingArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    // The window's own background behind the controls, as without the area.
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(false);
    setWidgetResizable(true);
    setWidget(content);
    setFocusPolicy(Qt::NoFocus);
    // A row of fixed height stays so, and scrolls across only.
    if (content->minimumHeight() == content->maximumHeight()) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
}

QSize ShrinkingArea::Needed() const {
    const QWidget* content = widget();
    if (!content) return {};
    return content->minimumSize().expandedTo(content->minimumSizeHint());
}

QSize ShrinkingArea::sizeHint() const {
    QSize size = Needed().expandedTo(widget() ? widget()->sizeHint() : QSize());
    // The bar across takes room below the content, the bar down beside it.
    if (scrolls_[0]) size.rheight() += horizontalScrollBar()->sizeHint().height();
    if (scrolls_[1]) size.rwidth() += verticalScrollBar()->sizeHint().width();
    return size;
}

QSize ShrinkingArea::minimumSizeHint() const {
    const QSize needed = Needed();
    const int bar = horizontalScrollBar()->sizeHint().height();
    // Small enough for any window; a side that is fixed keeps its size.
    const bool fixedHeight = sizePolicy().verticalPolicy() == QSizePolicy::Fixed;
    const bool fixedWidth = sizePolicy().horizontalPolicy() == QSizePolicy::Fixed;
    return {fixedWidth ? sizeHint().width() : std::min(needed.width(), 4 * bar),
            fixedHeight ? sizeHint().height() : std::min(needed.height(), 4 * bar)};
}

void ShrinkingArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    const QSize needed = Needed();
    const QSize now = event->size();
    const int across = scrolls_[0] ? horizontalScrollBar()->sizeHint().height() : 0;
    const int down = scrolls_[1] ? verticalScrollBar()->sizeHint().width() : 0;
    const bool scrolls[2] = {needed.width() > now.width() - down,
                             needed.height() > now.height() - across};
    if (scrolls[0] != scrolls_[0] || scrolls[1] != scrolls_[1]) {
        scrolls_[0] = scrolls[0];
        scrolls_[1] = scrolls[1];
        // The layout around gives the bar its room.
        updateGeometry();
    }
}

}  // namespace shell
