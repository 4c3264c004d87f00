// The small set of controls the tool windows are built from, and the one way
// a control reaches its handler.
//
// Every handler runs through didactics::Guarded, so an error it raises is
// reported once and never unwinds into the toolkit's event loop: a window
// connects its controls with OnSignal (or the shorthands below) and writes no
// guard of its own.
#pragma once

#include <QFont>
#include <QObject>
#include <QRect>
#include <QScrollArea>
#include <QStringList>
#include <functional>
#include <utility>

#include "common/errors.h"

class QAbstractButton;
class QButtonGroup;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSlider;
class QWidget;

namespace shell {

// The font families the windows were laid out with, by their stand-ins here.
inline constexpr char kSerif[] = "Liberation Serif";
inline constexpr char kSans[] = "Liberation Sans";
inline constexpr char kTableSans[] = "DejaVu Sans";
inline constexpr char kHeadingSerif[] = "DejaVu Serif";

// A font of the family at a size in pixels (not points, so a layout in pixels
// holds on every screen).
QFont FontPx(const char* family, int pixels, bool italic = false, bool bold = false);

// Tells the tool window that holds `context` (the window itself or one of its
// widgets) that one of its handlers has run: what it draws may have changed.
void HandlerRan(QObject* context);

// Connects a signal to a handler that takes no arguments, run guarded, then
// tells the window (HandlerRan). The signal's own arguments, if any, are not
// passed on: the handler reads the controls it needs.
template <class Sender, class Signal, class Handler>
QMetaObject::Connection OnSignal(Sender* sender, Signal signal, QObject* context, Handler handler) {
    return QObject::connect(sender, signal, context, [context, handler = std::move(handler)] {
        didactics::Guarded(handler);
        HandlerRan(context);
    });
}

// A button's click bound to its handler.
QMetaObject::Connection OnClick(QAbstractButton* button, QObject* context,
                                std::function<void()> handler);

// A horizontal slider with ticks below, at its place, with its range, tick
// interval and starting position.
QSlider* AddTrackBar(QWidget* parent, const QRect& geometry, int minimum, int maximum, int tick,
                     int position);

// A slider's moves bound to its handler.
QMetaObject::Connection OnSlide(QSlider* slider, QObject* context, std::function<void()> handler);

// A captioned box of radio buttons, one per item, the first checked; the
// buttons' ids are their indices in items.
QGroupBox* AddRadioGroup(QWidget* parent, const QString& caption, const QStringList& items,
                         QButtonGroup*& buttons, const QRect& geometry);

// A clicked radio button of the group bound to its handler.
QMetaObject::Connection OnChoice(QButtonGroup* buttons, QObject* context,
                                 std::function<void()> handler);

// A text label at (x, y), as wide as its text.
QLabel* AddCaption(QWidget* parent, const QString& text, int x, int y);

// Controls that keep their own size in a window made smaller than its
// design: the content is shown whole where there is room and scrolls where
// there is not, so every control stays in reach. In a layout the area asks
// for the content's size, takes less where the window gives less, and grows
// by a scroll bar's breadth only while it shows one. The content keeps its
// least size (its layout's, or the one it was given).
class ShrinkingArea : public QScrollArea {
public:
    explicit ShrinkingArea(QWidget* content, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QSize Needed() const;
    bool scrolls_[2] = {false, false};  // across, down
};

// A readout of captions and values in an area: the grid's widgets are pairs
// (caption, value) in reading order, its rows of pairs as wide as given at
// first. Where the area is narrower than those rows need, the pairs go half
// as many to a row in twice the rows (the content grows in height, the window
// around gives it the room), so every value stays in sight; wide enough again,
// the rows are as they were.
void ReflowPairsWhenNarrow(ShrinkingArea* area, QGridLayout* grid);

}  // namespace shell
