#include "shell/window_place.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

namespace shell {
namespace {

// How good a place is; smaller is better, compared in this order.
struct Cost {
    long long keepCovered = 0;
    long long othersCovered = 0;
    long long distance = 0;
    int alignment = 0;
    int y = 0, x = 0;
    auto Key() const { return std::tie(keepCovered, othersCovered, distance, alignment, y, x); }
    bool operator<(const Cost& other) const { return Key() < other.Key(); }
};

// The gap between two rectangles along x plus along y; 0 when they touch or
// overlap.
long long Distance(const QRect& a, const QRect& b) {
    if (b.isEmpty()) return 0;
    const long long dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const long long dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// How far a place is from lining up with the window it belongs to: level
// with its top, or below it with its left edge.
int Alignment(const QRect& place, const QRect& near) {
    if (near.isEmpty()) return 0;
    return std::min(std::abs(place.top() - near.top()), std::abs(place.left() - near.left()));
}

// The best place for one size. Candidates are the positions where an edge of
// the window meets the screen's edge or lies one gap from an edge of another
// window: the free places among the windows begin at such edges.
std::pair<QRect, Cost> BestPlace(const WindowPlaceRequest& request, const QSize& size) {
    const QRect& screen = request.Screen;
    std::vector<int> xs = {screen.left(), screen.right() + 1 - size.width()};
    std::vector<int> ys = {screen.top(), screen.bottom() + 1 - size.height()};
    const auto addEdges = [&](const QRect& r) {
        xs.push_back(r.right() + 1 + kWindowGapPx);
        xs.push_back(r.left() - kWindowGapPx - size.width());
        xs.push_back(r.left());
        ys.push_back(r.top());
        ys.push_back(r.bottom() + 1 + kWindowGapPx);
        ys.push_back(r.top() - kWindowGapPx - size.height());
        ys.push_back(r.bottom() + 1 - size.height());
    };
    if (!request.Near.isEmpty()) addEdges(request.Near);
    for (const QRect& r : request.Keep) addEdges(r);
    for (const QRect& r : request.Others) addEdges(r);
    // Kept on the screen; one larger than the screen shows its top left.
    const auto clamp = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    for (int& x : xs) x = clamp(x, screen.left(), screen.right() + 1 - size.width());
    for (int& y : ys) y = clamp(y, screen.top(), screen.bottom() + 1 - size.height());
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());

    QRect best;
    Cost bestCost;
    bool found = false;
    for (int y : ys) {
        for (int x : xs) {
            const QRect place(QPoint(x, y), size);
            const Cost cost{CoveredArea(place, request.Keep),
                            CoveredArea(place, request.Others),
                            Distance(place, request.Near),
                            Alignment(place, request.Near),
                            y,
                            x};
            if (!found || cost < bestCost) {
                best = place;
                bestCost = cost;
                found = true;
            }
        }
    }
    return {best, bestCost};
}

}  // namespace

long long CoveredArea(const QRect& r, const QList<QRect>& rectangles) {
    long long area = 0;
    for (const QRect& other : rectangles) {
        const QRect overlap = r.intersected(other);
        if (!overlap.isEmpty()) area += static_cast<long long>(overlap.width()) * overlap.height();
    }
    return area;
}

QRect PlaceWindow(const WindowPlaceRequest& request) {
    const QSize wanted = request.Wanted;
    const QSize least = request.Least.isEmpty() ? wanted : request.Least.boundedTo(wanted);
    // The sizes tried, from the wanted one down to the least in even steps.
    constexpr int kSteps = 8;
    QRect fallback;
    Cost fallbackCost;
    for (int step = 0; step <= kSteps; ++step) {
        const QSize size(wanted.width() - (wanted.width() - least.width()) * step / kSteps,
                         wanted.height() - (wanted.height() - least.height()) * step / kSteps);
        const auto [place, cost] = BestPlace(request, size);
        if (cost.keepCovered == 0 && cost.othersCovered == 0) return place;
        // Covering something whatever the size: the least covering wins, and
        // of equal ones the first (larger) size.
        if (step == 0 || std::tie(cost.keepCovered, cost.othersCovered) <
                             std::tie(fallbackCost.keepCovered, fallbackCost.othersCovered)) {
            fallback = place;
            fallbackCost = cost;
        }
        if (size == least) break;
    }
    return fallback;
}

long long OverlapArea(const QList<QRect>& frames) {
    long long area = 0;
    for (qsizetype i = 0; i < frames.size(); ++i) {
        area += CoveredArea(frames[i], frames.mid(i + 1));
    }
    return area;
}

namespace {

// One arrangement at the windows' sizes as given.
QList<QRect> ArrangeAtSizes(const QList<ArrangedWindow>& windows, const QRect& screen) {
    QList<QRect> frames(windows.size());
    if (windows.isEmpty()) return frames;
    const QSize first = windows.front().Wanted.boundedTo(screen.size());
    frames[0] = QRect(screen.topLeft(), first);
    std::vector<int> fixed, smaller;
    for (int i = 1; i < windows.size(); ++i) {
        (windows[i].Least.isEmpty() ? fixed : smaller).push_back(i);
    }
    std::sort(fixed.begin(), fixed.end());
    QList<QRect> best;
    // The menu kept clear first (its buttons stay in reach), then the least
    // covered, then the least made smaller.
    constexpr long long kMost = std::numeric_limits<long long>::max();
    std::tuple<long long, long long, long long> bestCost{kMost, kMost, kMost};
    do {
        QList<QRect> tried = frames;
        QList<QRect> placed = {frames[0]};
        std::vector<int> order = fixed;
        order.insert(order.end(), smaller.begin(), smaller.end());
        long long lost = 0;
        for (int index : order) {
            WindowPlaceRequest request;
            request.Wanted = windows[index].Wanted;
            request.Least = windows[index].Least;
            request.Near = frames[0];
            // The menu before all: its buttons stay in reach even where the
            // tools must cover one another.
            request.Keep = {frames[0]};
            request.Others = placed.mid(1);
            request.Screen = screen;
            const QRect frame = PlaceWindow(request);
            lost += static_cast<long long>(request.Wanted.width()) * request.Wanted.height() -
                    static_cast<long long>(frame.width()) * frame.height();
            tried[index] = frame;
            placed << frame;
        }
        const std::tuple<long long, long long, long long> cost{CoveredArea(frames[0], tried.mid(1)),
                                                               OverlapArea(tried), lost};
        if (cost < bestCost) {
            bestCost = cost;
            best = tried;
        }
    } while (std::next_permutation(fixed.begin(), fixed.end()));
    return best;
}

}  // namespace

QList<QRect> ArrangeWindows(const QList<ArrangedWindow>& windows, const QRect& screen) {
    if (windows.isEmpty()) return {};
    // The menu and the windows of fixed size (the tools) must not cover one
    // another; where they do at their own size, the scalable ones are made
    // smaller together, step by step, down to the least scale, and the
    // first scale where nothing covers them wins; where none does, the one
    // that leaves the menu clearest, then covers least.
    QList<QRect> best;
    std::pair<long long, long long> bestCost{std::numeric_limits<long long>::max(),
                                             std::numeric_limits<long long>::max()};
    for (int percent = 100; percent >= kLeastWindowScalePercent; percent -= 5) {
        QList<ArrangedWindow> scaled = windows;
        bool changed = percent == 100;
        for (ArrangedWindow& window : scaled) {
            if (!window.Scalable) continue;
            window.Wanted = QSize((window.Wanted.width() * percent + 50) / 100,
                                  (window.Wanted.height() * percent + 50) / 100);
            changed = true;
        }
        if (!changed) break;
        const QList<QRect> frames = ArrangeAtSizes(scaled, screen);
        QList<QRect> fixedFrames;
        for (qsizetype i = 1; i < frames.size(); ++i) {
            if (windows[i].Least.isEmpty()) fixedFrames << frames[i];
        }
        const std::pair<long long, long long> cost{
            CoveredArea(frames[0], frames.mid(1)),
            OverlapArea(QList<QRect>{frames[0]} + fixedFrames)};
        if (cost < bestCost) {
            bestCost = cost;
            best = frames;
        }
        if (cost == std::pair<long long, long long>{0, 0}) break;
    }
    return best;
}

}  // namespace shell
