#include "app/menu_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "plot/plot_editor_window.h"
#include "shell/help_window.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

using testing_support::WaitUntil;

namespace {

TEST(TForm1, StartDirLosesItsTrailingSlash) {
    struct Case {
        const char* current;
        const char* expected;
    };
    const Case cases[] = {{"/", ""},
                          {"/home/student", "/home/student"},
                          {"/home/student/", "/home/student"},
                          {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(TForm1::TrimStartDir(c.current), c.expected) << c.current;
}

TEST(TForm1, MenuLayout) {
    TForm1 menu;
    EXPECT_EQ(menu.windowTitle(), "Didactics Menu");
    // The design's layout below the menu bar.
    const int bar = menu.MainMenu->height();
    EXPECT_GT(bar, 0);
    EXPECT_EQ(menu.size(), QSize(457, 562 + bar));
    const QPushButton* buttons[] = {menu.BitBtn1, menu.BitBtn3, menu.BitBtn2, menu.BitBtn4};
    const int tops[] = {8, 146, 284, 422};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i]->geometry(), QRect(8, tops[i] + bar, 132, 132));
        EXPECT_FALSE(buttons[i]->icon().isNull());
    }
    EXPECT_FALSE(menu.HelpWindow->isVisible());
    EXPECT_EQ(menu.HelpWindow->windowTitle(), "About");
    EXPECT_EQ(menu.HelpWindow->size(), QSize(870, 640));
    EXPECT_EQ(menu.GeometricWindow, nullptr);
    EXPECT_EQ(menu.HdrWindow, nullptr);
    EXPECT_EQ(menu.ViewEditorWindow, nullptr);
    EXPECT_EQ(menu.PlotEditorWindow, nullptr);
}

TEST(TForm1, EachButtonOpensItsToolWindow) {
    TForm1 menu;
    // The HDR window opens only after its start-up dialog confirms the example
    // folder; here the dialog is answered with the examples of the build.
    menu.HdrWindow = new Tform_hdr(nullptr);
    menu.HdrWindow->Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
    const QString startDir = QDir::currentPath();
    QTest::mouseClick(menu.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(menu.BitBtn3, Qt::LeftButton);
    QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
    QTest::mouseClick(menu.BitBtn4, Qt::LeftButton);
    const struct {
        TToolWindow* window;
        const char* caption;
        const char* helpItem;
        const char* page;
    } tools[] = {
        {menu.GeometricWindow, "Geometric Directivity", "About Geometric Directivity",
         "/Helps/G_dir.htm"},
        {menu.HdrWindow, "HDR Directivity", "About HDR Directivity", "/Helps/H_dir.htm"},
        {menu.ViewEditorWindow, "View Editor", "About View Editor", "/Helps/V_ed.htm"},
        {menu.PlotEditorWindow, "Plot Editor", "About Plot Editor", "/Helps/P_ed.htm"},
    };
    for (const auto& tool : tools) {
        ASSERT_NE(tool.window, nullptr) << tool.caption;
        EXPECT_TRUE(tool.window->isVisible());
        EXPECT_EQ(tool.window->windowTitle(), tool.caption);
        EXPECT_EQ(tool.window->Help1->title(), "Help");
        EXPECT_EQ(tool.window->HelpItem->text(), tool.helpItem);
        EXPECT_EQ(tool.window->HelpPage(), tool.page);
        EXPECT_EQ(tool.window->HelpWindow, menu.HelpWindow);
        EXPECT_EQ(tool.window->StartDir, menu.StartDir);
    }
    EXPECT_EQ(menu.GeometricWindow->OGLPanel1->size(), QSize(800, 581));
    EXPECT_EQ(menu.HdrWindow->OGLPanel1->size(), QSize(800, 581));
    EXPECT_EQ(menu.ViewEditorWindow->centralWidget()->size(), QSize(698, 510));
    EXPECT_EQ(menu.PlotEditorWindow->width(), 751);
    QDir::setCurrent(startDir);
}

TEST(TForm1, SecondPressReusesTheWindowAndHandsOverHelpAndStartDir) {
    TForm1 menu;
    QTest::mouseClick(menu.BitBtn4, Qt::LeftButton);
    TPlot_ed* first = menu.PlotEditorWindow;
    ASSERT_NE(first, nullptr);
    first->close();
    EXPECT_FALSE(first->isVisible());
    first->HelpWindow = nullptr;
    menu.StartDir = "/elsewhere";
    QTest::mouseClick(menu.BitBtn4, Qt::LeftButton);
    EXPECT_EQ(menu.PlotEditorWindow, first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->HelpWindow, menu.HelpWindow);
    EXPECT_EQ(first->StartDir, "/elsewhere");
}

TEST(TForm1, HelpShowsOnFirstActivationOnly) {
    TForm1 menu;
    menu.StartDir = "/opt/didactics";
    QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
    TView_Ed* tool = menu.ViewEditorWindow;
    ASSERT_NE(tool, nullptr);
    tool->activateWindow();
    ASSERT_TRUE(WaitUntil([&] { return tool->Tag == 1; }));
    EXPECT_TRUE(menu.HelpWindow->isVisible());
    EXPECT_EQ(menu.HelpWindow->Brows->source().toLocalFile(), "/opt/didactics/Helps/V_ed.htm");

    // Hide both; showing the tool again from the menu keeps the help hidden.
    menu.HelpWindow->close();
    tool->close();
    QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
    tool->activateWindow();
    QTest::qWait(200);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_EQ(tool->Tag, 1);
    EXPECT_FALSE(menu.HelpWindow->isVisible());

    // The Help menu item brings it back at any time.
    tool->HelpItem->trigger();
    EXPECT_TRUE(menu.HelpWindow->isVisible());
}

TEST(TForm1, HelpPageOfTheRealFolderResolves) {
    TForm1 menu;
    menu.StartDir = DIDACTICS_SOURCE_DIR;
    QTest::mouseClick(menu.BitBtn1, Qt::LeftButton);
    menu.GeometricWindow->HelpItem->trigger();
    EXPECT_TRUE(menu.HelpWindow->isVisible());
    EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("Geometric Directivity"));
}

// Each tool the menu opens, the first time ever: beside the menu, not over it,
// not over the tools already open, on the screen.
TEST(TForm1, ToolsOpenBesideTheMenuAndPastEachOther) {
    QSettings().clear();
    TForm1 menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.HdrWindow = new Tform_hdr(nullptr);
    menu.HdrWindow->Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
    const QString startDir = QDir::currentPath();
    const QRect screen = menu.screen()->availableGeometry();
    std::vector<QRect> opened;
    for (QPushButton* button : {menu.BitBtn1, menu.BitBtn3, menu.BitBtn2, menu.BitBtn4}) {
        QTest::mouseClick(button, Qt::LeftButton);
        QWidget* tool = QApplication::activeWindow();
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* candidate = qobject_cast<TToolWindow*>(top);
            if (candidate && candidate->isVisible() &&
                std::none_of(opened.begin(), opened.end(),
                             [&](const QRect& r) { return r == candidate->frameGeometry(); })) {
                tool = candidate;
            }
        }
        ASSERT_NE(tool, nullptr);
        const QRect place = tool->frameGeometry();
        EXPECT_FALSE(place.intersects(menu.frameGeometry())) << tool->windowTitle().toStdString();
        EXPECT_TRUE(screen.contains(place)) << tool->windowTitle().toStdString();
        for (const QRect& other : opened) EXPECT_NE(place.topLeft(), other.topLeft());
        opened.push_back(place);
    }
    EXPECT_FALSE(screen.center().x() < menu.frameGeometry().left());  // the menu at the left
    QDir::setCurrent(startDir);
}

TEST(TForm1, AToolReopensWhereItWasLast) {
    QSettings().clear();
    QPoint movedTo;
    {
        TForm1 menu;
        menu.show();
        QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
        TView_Ed* tool = menu.ViewEditorWindow;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        movedTo = tool->pos() + QPoint(37, 121);
        tool->move(movedTo);
        ASSERT_TRUE(WaitUntil([&] { return tool->pos() == movedTo; }));
        tool->close();
    }
    // A new menu and window, as in the next run of the program.
    TForm1 menu;
    menu.show();
    QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.ViewEditorWindow));
    EXPECT_EQ(menu.ViewEditorWindow->pos(), movedTo);
}

TEST(ToolWindowPlace, BesideTheAnchorWhereItFitsElseCoveringItLeast) {
    const QRect screen(0, 0, 1280, 1024);
    struct Case {
        const char* name;
        QRect anchor;
        QSize size;
        QList<QRect> taken;
        QPoint expected;
    };
    const Case cases[] = {
        {"right", {8, 8, 457, 562}, {800, 620}, {}, {473, 8}},
        {"left", {700, 8, 457, 562}, {600, 500}, {}, {92, 8}},
        {"below", {300, 8, 700, 400}, {700, 500}, {}, {300, 416}},
        {"cascade past a tool already there",
         {8, 8, 457, 562},
         {800, 620},
         {{473, 8, 800, 620}},
         {480, 40}},
        {"none fits: kept on the screen, over the anchor least",
         {200, 100, 800, 700},
         {870, 640},
         {},
         {200, 384}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TToolWindow::PlaceBeside(c.anchor, c.size, c.taken, screen), c.expected)
            << c.name;
    }
}

TEST(ToolWindowPlace, HelpTakesTheRoomBesideItsToolShrunkWhereItMustBe) {
    const QRect screen(0, 0, 1600, 1200);
    const QSize wanted(880, 670);
    struct Case {
        const char* name;
        QRect anchor;
        QSize least;
        QRect expected;
    };
    const Case cases[] = {
        {"whole, right of a small tool", {8, 8, 600, 500}, {430, 330}, {616, 8, 880, 670}},
        {"whole, left", {900, 8, 600, 500}, {430, 330}, {12, 8, 880, 670}},
        {"shrunk below a wide tool", {475, 8, 800, 680}, {430, 330}, {475, 696, 880, 504}},
        {"shrunk into the one side with room",
         {300, 100, 900, 1000},
         {380, 330},
         {1208, 100, 392, 670}},
        {"no side has room", {100, 100, 1400, 1000}, {430, 330}, {}},
    };
    for (const Case& c : cases) {
        const QRect room = TToolWindow::RoomBeside(c.anchor, wanted, c.least, screen);
        EXPECT_EQ(room, c.expected) << c.name;
        if (!room.isEmpty()) {
            EXPECT_FALSE(room.intersects(c.anchor)) << c.name;
            EXPECT_TRUE(screen.contains(room)) << c.name;
        }
    }
}

// Kept last: it runs and ends the application's event loop.
TEST(TForm1, ClosingTheMenuEndsTheProgramWhileToolsAreOpen) {
    TForm1 menu;
    menu.show();
    QTest::mouseClick(menu.BitBtn4, Qt::LeftButton);
    ASSERT_TRUE(menu.PlotEditorWindow->isVisible());
    bool closedByMenu = false;
    QTimer::singleShot(100, &menu, [&] {
        closedByMenu = true;
        menu.close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(2); });
    watchdog.start(10000);
    const int result = QApplication::exec();
    EXPECT_TRUE(closedByMenu);
    EXPECT_EQ(result, 0);  // ended by the menu, not by the watchdog
}

}  // namespace
