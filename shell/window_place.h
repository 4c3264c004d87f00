// Where a window of the program opens: plain geometry, rectangles in, a
// rectangle out, so the rule can be checked for any screen without one.
//
// The rule: a window opens where it covers no other window of the program if
// the screen has such a place, otherwise where it covers the least of them,
// and never over the windows it must leave free (the menu, a tool's own help)
// where the screen allows that at all. Among equal places it takes the one
// nearest the window it belongs to (the menu for a tool, the tool for its
// help), best lined up with it (level with its top, or under it with its
// left edge), then the highest, then the leftmost. A window that may be made
// smaller (the help) takes the largest size that covers nothing, down to its
// least size; where no size does, the size and place that cover least.
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace shell {

// Between a window and the one it opens beside.
inline constexpr int kWindowGapPx = 8;

struct WindowPlaceRequest {
    QSize Wanted;         // the window's frame
    QSize Least;          // the smallest frame it may be given; empty: Wanted only
    QRect Near;           // the window it belongs to (may be empty)
    QList<QRect> Keep;    // frames it must not cover where that is possible
    QList<QRect> Others;  // frames it should cover as little as possible
    QRect Screen;         // the screen's available area
};

// The frame the window opens with: on the screen wherever it fits there.
QRect PlaceWindow(const WindowPlaceRequest& request);

// The area of r covered by the rectangles, each counted once per rectangle.
long long CoveredArea(const QRect& r, const QList<QRect>& rectangles);

// Window / Arrange windows: the open windows tiled over the screen, none over
// another where they fit. Each window is its frame's size (Wanted) and, where
// it may be made smaller (the help, the notes), its least size. The first
// window (the menu) goes to the screen's top left; the others are tried in
// every order of the fixed ones, the smaller-making ones last, and the order
// that leaves the menu clearest wins, then the one that covers least, then the
// one that makes windows least smaller.
// Returns the frames in the order given, all on the screen where they fit.
// A window of fixed size that is Scalable (a tool) may be made smaller as a
// whole, both sides by the same factor, down to kLeastWindowScalePercent of
// its size, where the menu and the tools would otherwise cover one another.
struct ArrangedWindow {
    QSize Wanted;
    QSize Least;  // empty: the wanted size only
    bool Scalable = false;
};
inline constexpr int kLeastWindowScalePercent = 60;
QList<QRect> ArrangeWindows(const QList<ArrangedWindow>& windows, const QRect& screen);

// The area where two or more of the frames lie over each other, each pair
// counted once.
long long OverlapArea(const QList<QRect>& frames);

}  // namespace shell
