#include "shell/window_place.h"

#include <gtest/gtest.h>

#include <QList>
#include <QRect>
#include <QString>
#include <cmath>
#include <string>

namespace {

using shell::CoveredArea;
using shell::PlaceWindow;
using shell::WindowPlaceRequest;

// Rectangles are compared as text so that a failure prints both places in readable form.
std::string Text(const QRect& r) {
    return QString("(%1, %2, %3 x %4)")
        .arg(r.x())
        .arg(r.y())
        .arg(r.width())
        .arg(r.height())
        .toStdString();
}

// The program's first run as the menu opens it: the menu at the screen's top
// left, the Geometric tool, its help (which may be made smaller), then the
// HDR, View and Plot tools. The frames are the windows' design sizes.
struct Opened {
    QRect menu, geometric, help, hdr, view, plot;
};

Opened OpenEverything(const QRect& screen) {
    Opened o;
    // The menu's place is fixed here and not asked from PlaceWindow; the other windows are placed
    // around it.
    o.menu = QRect(screen.topLeft() + QPoint(8, 8), QSize(457, 562));
    const auto tool = [&](const QSize& size, const QList<QRect>& tools) {
        WindowPlaceRequest request;
        request.Wanted = size;
        request.Near = o.menu;
        request.Keep = {o.menu};
        request.Others = tools;
        // A default QRect is empty, so the help is left out while the first tool is placed and
        // counts as an obstacle once it has a place. The lambda sees the change because it
        // captures o by reference.
        if (!o.help.isEmpty()) request.Others << o.help;
        request.Screen = screen;
        return PlaceWindow(request);
    };
    o.geometric = tool({800, 652}, {});
    WindowPlaceRequest help;
    help.Wanted = {870, 640};
    // The least size lets the help shrink when room is short; the tools leave it unset and keep
    // their wanted size.
    help.Least = {420, 300};
    help.Near = o.geometric;
    help.Keep = {o.menu};
    help.Others = {o.geometric};
    help.Screen = screen;
    o.help = PlaceWindow(help);
    o.hdr = tool({800, 622}, {o.geometric});
    o.view = tool({698, 550}, {o.geometric, o.hdr});
    o.plot = tool({751, 420}, {o.geometric, o.hdr, o.view});
    return o;
}

TEST(WindowPlace, TheMenuAndFourToolsOnThreeScreens) {
    struct Case {
        QRect screen;
        Opened expected;
    };
    // Windows stand 8 apart where there is room: the first tool starts at 8 + 457 + 8 = 473 and
    // the help at 473 + 800 + 8 = 1281. On the 1920 screen the help shrinks to 645 x 470 and ends
    // at the right edge, 1275 + 645. On the smallest it falls to 420 x 300 in the bottom right
    // corner.
    const Case cases[] = {
        {{0, 0, 2560, 1440},
         {{8, 8, 457, 562},
          {473, 8, 800, 652},
          {1281, 8, 870, 640},
          {8, 668, 800, 622},
          {816, 668, 698, 550},
          {1522, 656, 751, 420}}},
        {{0, 0, 1920, 1080},
         {{8, 8, 457, 562},
          {473, 8, 800, 652},
          {1275, 8, 645, 470},
          {1120, 458, 800, 622},
          {473, 530, 698, 550},
          {0, 660, 751, 420}}},
        {{0, 0, 1366, 768},
         {{8, 8, 457, 562},
          {473, 8, 800, 652},
          {946, 468, 420, 300},
          {566, 146, 800, 622},
          {473, 0, 698, 550},
          {615, 0, 751, 420}}},
    };
    for (const Case& c : cases) {
        const Opened o = OpenEverything(c.screen);
        const std::string screen = Text(c.screen);
        const QList<QRect> tools = {o.geometric, o.hdr, o.view, o.plot};
        const QRect got[] = {o.menu, o.geometric, o.help, o.hdr, o.view, o.plot};
        const QRect want[] = {c.expected.menu, c.expected.geometric, c.expected.help,
                              c.expected.hdr,  c.expected.view,      c.expected.plot};
        // Both arrays list the windows in the same order, so k in a failure message names the same
        // window in each.
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(Text(got[k]), Text(want[k])) << screen << " window " << k;
            EXPECT_TRUE(c.screen.contains(got[k])) << screen << " window " << k;
        }
        // No tool and no help over the menu, on any of the three.
        for (const QRect& r : tools) EXPECT_FALSE(r.intersects(o.menu)) << screen;
        EXPECT_FALSE(o.help.intersects(o.menu)) << screen;
    }
    // On the large screen nothing covers anything.
    const Opened large = OpenEverything({0, 0, 2560, 1440});
    const QList<QRect> all = {large.menu, large.geometric, large.help,
                              large.hdr,  large.view,      large.plot};
    for (int i = 0; i < all.size(); ++i) {
        // Starting at i + 1 compares each pair once and never a window with itself: 15 pairs for
        // six windows.
        for (int j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(all[i].intersects(all[j])) << i << " and " << j;
        }
    }
}

TEST(WindowPlace, FreePlacesFirstThenTheLeastCovered) {
    const QRect screen(0, 0, 1280, 1024);
    const QRect menu(8, 8, 457, 562);
    struct Case {
        const char* name;
        WindowPlaceRequest request;
        QRect expected;
    };
    // The request's fields are the wanted size, least size, near window, kept windows, others and
    // screen; an empty least size means no shrinking. Below the menu, y is 8 + 562 + 8 = 578. The
    // 1000 x 900 window cannot clear the menu, so it goes to the far corner, 1280 - 1000 = 280 and
    // 1024 - 900 = 124, where that overlap is smallest.
    const Case cases[] = {
        {"beside the window it belongs to, level with its top",
         {{600, 400}, {}, menu, {menu}, {}, screen},
         {473, 8, 600, 400}},
        {"past a window already there",
         {{600, 400}, {}, menu, {menu}, {{473, 8, 600, 400}}, screen},
         {8, 578, 600, 400}},
        {"nowhere free: over the others least, never over what is kept",
         {{1000, 900}, {}, menu, {menu}, {{473, 8, 600, 400}}, screen},
         {280, 124, 1000, 900}},
        {"kept windows are covered only where nothing else is possible",
         {{1280, 1024}, {}, menu, {menu}, {}, screen},
         {0, 0, 1280, 1024}},
        {"larger than the screen: its top left shows",
         {{1400, 1100}, {}, menu, {}, {}, screen},
         {0, 0, 1400, 1100}},
        {"a window that may shrink takes the free room",
         {{870, 640}, {420, 300}, menu, {menu}, {{473, 8, 800, 900}}, screen},
         {8, 578, 420, 300}},
    };
    for (const Case& c : cases) {
        const QRect place = PlaceWindow(c.request);
        EXPECT_EQ(Text(place), Text(c.expected)) << c.name;
    }
    // The first rectangle shares 5 x 5 = 25 with the area, the second 2 x 4 = 8 at its right edge,
    // and the third lies outside and adds nothing. The two shared parts do not overlap each other.
    EXPECT_EQ(CoveredArea({0, 0, 10, 10}, {{5, 5, 10, 10}, {8, 0, 4, 4}, {20, 20, 1, 1}}), 25 + 8);
}

}  // namespace

namespace {

// Window / Arrange windows with everything open and the HDR section chart on
// (its window 330 px wider): the table of places on three screens. Every
// window stays on the screen; the menu is never covered; the tools are made
// smaller together, by one factor, only where they would otherwise cover the
// menu or one another, so that at 1920 x 1080 the menu and all four tools
// lie side by side; where the screen holds them all, none covers another.
TEST(WindowPlace, ArrangeWindowsOnThreeScreensWithTheSectionChartOn) {
    struct Screen {
        QRect area;                 // the available area: a 30 px panel at the top
        long long overlapMax;       // of every window, the help too; -1: any
        long long toolsOverlapMax;  // of the menu and the tools; -1: any
        bool fullSize;              // the tools at their own size
    };
    const Screen screens[] = {
        {QRect(0, 30, 1366, 738), -1, -1, false},
        {QRect(0, 30, 1920, 1050), -1, 0, false},
        {QRect(0, 30, 2560, 1410), 0, 0, true},
    };
    const char* names[] = {"menu", "geometric", "hdr", "view", "plot", "help"};
    const QList<shell::ArrangedWindow> windows = {
        {{465, 617}, {}},       {{808, 679}, {}, true}, {{1138, 649}, {}, true},
        {{706, 577}, {}, true}, {{759, 447}, {}, true}, {{878, 667}, {428, 327}},
    };
    for (const Screen& screen : screens) {
        const QList<QRect> frames = shell::ArrangeWindows(windows, screen.area);
        ASSERT_EQ(frames.size(), windows.size());
        const long long overlap = shell::OverlapArea(frames);
        const long long toolsOverlap = shell::OverlapArea(frames.mid(0, 5));
        // The tools' common scale, from the widest (the HDR window's 1138).
        const double scale = frames[2].width() / 1138.0;
        std::string table = Text(screen.area) + ": overlap " + std::to_string(overlap) +
                            " px², menu and tools " + std::to_string(toolsOverlap) +
                            " px², tools at " + std::to_string(std::lround(scale * 100)) + " %\n";
        for (qsizetype i = 0; i < frames.size(); ++i) {
            table += "  " + std::string(names[i]) + " " + Text(frames[i]) + "\n";
            EXPECT_TRUE(screen.area.contains(frames[i])) << names[i] << " " << Text(frames[i]);
            if (!windows[i].Least.isEmpty()) continue;
            const QSize wanted = windows[i].Wanted;
            if (!windows[i].Scalable || screen.fullSize) {
                EXPECT_EQ(frames[i].size(), wanted) << names[i];
                continue;
            }
            // One factor for every tool, both sides alike, no less than the
            // least scale.
            EXPECT_NEAR(frames[i].width(), wanted.width() * scale, 1.5) << names[i];
            EXPECT_NEAR(frames[i].height(), wanted.height() * scale, 1.5) << names[i];
            EXPECT_GE(scale, shell::kLeastWindowScalePercent / 100.0 - 0.01) << names[i];
        }
        std::printf("%s", table.c_str());
        // The menu's buttons stay in reach on every screen.
        EXPECT_EQ(shell::CoveredArea(frames[0], frames.mid(1)), 0) << table;
        if (screen.overlapMax >= 0) EXPECT_LE(overlap, screen.overlapMax) << table;
        if (screen.toolsOverlapMax >= 0) EXPECT_LE(toolsOverlap, screen.toolsOverlapMax) << table;
    }
}

}  // namespace
