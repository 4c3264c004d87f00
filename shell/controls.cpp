#include "shell/controls.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>
#include <algorithm>
#include <utility>
#include <vector>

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

namespace {

class PairReflow : public QObject {
public:
    PairReflow(ShrinkingArea* area, QGridLayout* grid) : QObject(area), area_(area), grid_(grid) {
        perRow_ = wide_ = grid->columnCount() / 2;
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column + 1 < grid->columnCount(); column += 2) {
                QLayoutItem* caption = grid->itemAtPosition(row, column);
                QLayoutItem* value = grid->itemAtPosition(row, column + 1);
                if (caption && value) pairs_.push_back({caption->widget(), value->widget()});
            }
        }
        height_ = grid->parentWidget()->maximumHeight();
        area->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize && wide_ > 1) {
            if (perRow_ == wide_) wideWidth_ = grid_->minimumSize().width();
            Place(area_->width() >= wideWidth_ ? wide_ : wide_ / 2);
        }
        return false;
    }

private:
    void Place(int perRow) {
        if (perRow == perRow_) return;
        perRow_ = perRow;
        for (const auto& [caption, value] : pairs_) {
            grid_->removeWidget(caption);
            grid_->removeWidget(value);
        }
        for (size_t k = 0; k < pairs_.size(); ++k) {
            const int row = static_cast<int>(k) / perRow,
                      column = 2 * (static_cast<int>(k) % perRow);
            grid_->addWidget(pairs_[k].first, row, column);
            grid_->addWidget(pairs_[k].second, row, column + 1);
        }
        QWidget* content = grid_->parentWidget();
        const int rowsThen = (static_cast<int>(pairs_.size()) + wide_ - 1) / wide_;
        const int rowsNow = (static_cast<int>(pairs_.size()) + perRow - 1) / perRow;
        content->setFixedHeight(height_ * rowsNow / rowsThen);
        area_->updateGeometry();
    }

    QPointer<ShrinkingArea> area_;
    QGridLayout* grid_;
    std::vector<std::pair<QWidget*, QWidget*>> pairs_;
    int wide_ = 1, perRow_ = 1, wideWidth_ = 0, height_ = 0;
};

}  // namespace

void ReflowPairsWhenNarrow(ShrinkingArea* area, QGridLayout* grid) {
    new PairReflow(area, grid);
}

}  // namespace shell
