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

#include "app/menu_pictures.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "plot/plot_editor_window.h"
#include "shell/help_window.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

using testing_support::WaitUntil;

namespace {

// Help pages are found by joining StartDir to a page such as "/Helps/V_ed.htm", which brings its
// own leading slash. That is why the root "/" has to become empty: the join then gives
// "/Helps/V_ed.htm" and not a doubled slash.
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
    // The positions below are offsets from the bar, so a bar of height 0 would let them pass
    // without showing that the content is moved down.
    EXPECT_GT(bar, 0);
    EXPECT_EQ(menu.size(), QSize(457, 562 + bar));
    // The order is from top to bottom on the window, which is not the order of the numbers in the
    // names.
    const QPushButton* buttons[] = {menu.BitBtn1, menu.BitBtn3, menu.BitBtn2, menu.BitBtn4};
    // Each top is the one before plus 138, a button of 132 and a gap of 6. The last button ends at
    // 422 + 132 = 554, which leaves 8 of the 562 below it, the same margin as at the top.
    const int tops[] = {8, 146, 284, 422};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(buttons[i]->geometry(), QRect(8, tops[i] + bar, 132, 132));
        EXPECT_FALSE(buttons[i]->icon().isNull());
    }
    EXPECT_FALSE(menu.HelpWindow->isVisible());
    EXPECT_EQ(menu.HelpWindow->windowTitle(), "About");
    EXPECT_EQ(menu.HelpWindow->size(), QSize(870, 640));
    // Tool windows are made on demand, so a new menu must hold four null pointers.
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
        EXPECT_EQ(tool.window->Help1->title().remove(QChar('&')), "Help");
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
    // The pointer is used again after this, so closing may only hide the window and must not
    // delete it.
    first->close();
    EXPECT_FALSE(first->isVisible());
    // Both values are spoiled on purpose. Without this, what the first press left behind would
    // satisfy the checks below even if the second press handed over nothing.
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
    // Activation arrives later through the event loop, so the test waits for Tag, which turns to 1
    // once the first activation has been handled.
    ASSERT_TRUE(WaitUntil([&] { return tool->Tag == 1; }));
    EXPECT_TRUE(menu.HelpWindow->isVisible());
    // The address is StartDir followed directly by the tool's page name.
    EXPECT_EQ(menu.HelpWindow->Brows->source().toLocalFile(), "/opt/didactics/Helps/V_ed.htm");
    EXPECT_EQ(menu.HelpWindow->windowTitle(), "About View Editor");

    // Hide both; showing the tool again from the menu keeps the help hidden.
    menu.HelpWindow->close();
    tool->close();
    QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
    tool->activateWindow();
    // A fixed wait, because there is no event to wait for when the help must stay hidden, and Tag
    // is already 1 from the first activation.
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
    // Set before the click, since the click is what passes StartDir on to the tool.
    menu.StartDir = DIDACTICS_SOURCE_DIR;
    QTest::mouseClick(menu.BitBtn1, Qt::LeftButton);
    menu.GeometricWindow->HelpItem->trigger();
    EXPECT_TRUE(menu.HelpWindow->isVisible());
    // Looks at the text shown and not only at the address, so a page that could not be loaded does
    // not pass.
    EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("Geometric Directivity"));
}

// Each tool the menu opens, the first time ever, with its help page shown on
// its first activation: no tool and no help over the menu, each on the
// screen, no two at one place; on a screen of 2560 x 1440 or more (the test
// runs again on one) nothing covers anything.
TEST(TForm1, ToolsAndTheirHelpOpenWithoutCoveringEachOther) {
    // Remembered places would otherwise replace the first-time placement that is under test.
    QSettings().clear();
    TForm1 menu;
    menu.show();
    // Frame sizes are reliable only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.HdrWindow = new Tform_hdr(nullptr);
    menu.HdrWindow->Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
    const QString startDir = QDir::currentPath();
    // The available area leaves out panels and task bars, which windows must not be placed under.
    const QRect screen = menu.screen()->availableGeometry();
    const bool large = screen.width() >= 2560 && screen.height() >= 1440;
    // The run on the large screen must not pass by landing on a small one.
    if (qEnvironmentVariableIsSet("DIDACTICS_LARGE_SCREEN")) ASSERT_TRUE(large);
    QList<QWidget*> opened;
    for (QPushButton* button : {menu.BitBtn1, menu.BitBtn3, menu.BitBtn2, menu.BitBtn4}) {
        QTest::mouseClick(button, Qt::LeftButton);
        TToolWindow* tool = nullptr;
        // Finds the tool the click has just opened: a visible tool window not yet in the list. The
        // visibility check matters for the HDR window, which exists from the start but is hidden
        // until its own click.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* candidate = qobject_cast<TToolWindow*>(top);
            if (candidate && candidate->isVisible() && !opened.contains(candidate))
                tool = candidate;
        }
        ASSERT_NE(tool, nullptr);
        tool->activateWindow();
        // The help is placed and shown during the first activation, so its geometry may be read
        // only after this.
        ASSERT_TRUE(WaitUntil([&] { return tool->Tag == 1; }));
        ASSERT_TRUE(menu.HelpWindow->isVisible());
        EXPECT_EQ(menu.HelpWindow->windowTitle(), tool->HelpItem->text());
        const std::string name = tool->windowTitle().toStdString();
        const QRect place = tool->frameGeometry();
        // Frame geometry includes the title bar and borders, so overlapping decorations count as
        // covering too.
        EXPECT_FALSE(place.intersects(menu.frameGeometry())) << name;
        EXPECT_FALSE(menu.HelpWindow->frameGeometry().intersects(menu.frameGeometry())) << name;
        EXPECT_TRUE(screen.contains(place)) << name;
        EXPECT_TRUE(screen.contains(menu.HelpWindow->frameGeometry())) << name;
        // For a top-level window pos() is the corner of its frame, so both sides measure the same
        // thing. Tools may overlap on a small screen, but none may open exactly on top of another.
        for (const QWidget* other : opened) EXPECT_NE(place.topLeft(), other->pos()) << name;
        opened << tool;
    }
    if (large) {
        QList<QWidget*> all = opened;
        all << &menu << menu.HelpWindow;
        // Starting j at i + 1 takes each pair once: four tools, the menu and the help make six
        // windows and 15 pairs. The help counts at the place it took for the last tool.
        for (int i = 0; i < all.size(); ++i) {
            for (int j = i + 1; j < all.size(); ++j) {
                EXPECT_FALSE(all[i]->frameGeometry().intersects(all[j]->frameGeometry()))
                    << all[i]->windowTitle().toStdString() << " and "
                    << all[j]->windowTitle().toStdString();
            }
        }
    }
    // On a screen from 0 to 2559 the centre is 1279, so the menu's left edge may be at most there.
    EXPECT_FALSE(screen.center().x() < menu.frameGeometry().left());  // the menu at the left
    QDir::setCurrent(startDir);
}

// The tools' titles beside the pictures open the tools as the pictures do.
TEST(TForm1, TitlesOpenTheirTools) {
    TForm1 menu;
    menu.HdrWindow = new Tform_hdr(nullptr);
    menu.HdrWindow->Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
    const QString startDir = QDir::currentPath();
    // These are in the order of Titles, and the second loop relies on the same order for the
    // windows.
    const QString labels[] = {"Geometric Directivity", "HDR Directivity", "View Editor",
                              "Plot Editor"};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(menu.Titles[k], nullptr);
        EXPECT_EQ(menu.Titles[k]->text(), labels[k]);
        QTest::mouseClick(menu.Titles[k], Qt::LeftButton);
    }
    // Filled after the clicks, as the pointers are null or the windows hidden before them.
    const TToolWindow* tools[] = {menu.GeometricWindow, menu.HdrWindow, menu.ViewEditorWindow,
                                  menu.PlotEditorWindow};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(tools[k], nullptr) << labels[k].toStdString();
        EXPECT_TRUE(tools[k]->isVisible()) << labels[k].toStdString();
    }
    QDir::setCurrent(startDir);
}

// The pictures are drawn at the pixels they cover: on a screen of twice the
// density, a picture of twice the pixels, the same as one drawn that size
// (not the single-density one scaled up).
TEST(TForm1, PicturesAreDrawnAtTheScreensDensity) {
    TForm1 menu;
    const QPushButton* buttons[] = {menu.BitBtn1, menu.BitBtn3, menu.BitBtn2, menu.BitBtn4};
    // Functions that draw a picture for a given side in pixels, in the same order as the buttons.
    QPixmap (*pictures[])(int) = {menu_pictures::GeometricDirectivity,
                                  menu_pictures::HdrDirectivity, menu_pictures::ViewEditor,
                                  menu_pictures::PlotEditor};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(buttons[k]->iconSize(), QSize(120, 120));
        for (const qreal density : {1.0, 2.0}) {
            // The size asked for is in logical units: 120 at density 2 must give a pixmap of 240 x
            // 240 pixels that reports a ratio of 2.
            const QPixmap shown = buttons[k]->icon().pixmap(QSize(120, 120), density);
            const int side = static_cast<int>(120 * density);
            EXPECT_EQ(shown.size(), QSize(side, side)) << k << " at " << density;
            EXPECT_EQ(shown.devicePixelRatio(), density) << k;
            // Images of different formats never compare equal, so both are brought to one format
            // and only the pixels decide.
            EXPECT_EQ(shown.toImage().convertToFormat(QImage::Format_RGB32),
                      pictures[k](side).toImage().convertToFormat(QImage::Format_RGB32))
                << k << " at " << density;
        }
    }
    // What the screen shows: the button's own picture at the screen's density.
    const qreal density = menu.devicePixelRatioF();
    const QImage grabbed = menu.BitBtn1->grab().toImage();
    // The button is 132 logical units wide, so at a density of 1.5 the grab is 198 pixels wide.
    EXPECT_EQ(grabbed.size(), QSize(132, 132) * density);
}

TEST(TForm1, AToolReopensWhereItWasLast) {
    QSettings().clear();
    // Declared outside the block because it must outlive the first menu.
    QPoint movedTo;
    {
        TForm1 menu;
        menu.show();
        QTest::mouseClick(menu.BitBtn2, Qt::LeftButton);
        TView_Ed* tool = menu.ViewEditorWindow;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(tool));
        // Moved away from where it opened, so that the default place cannot be mistaken for the
        // remembered one.
        movedTo = tool->pos() + QPoint(37, 121);
        tool->move(movedTo);
        // The window system may carry out the move later; closing before that could store the old
        // place.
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

// Kept last: it runs and ends the application's event loop.
TEST(TForm1, ClosingTheMenuEndsTheProgramWhileToolsAreOpen) {
    TForm1 menu;
    menu.show();
    QTest::mouseClick(menu.BitBtn4, Qt::LeftButton);
    // An open tool is the point of the test: ending merely when the last window closes would leave
    // the program running here.
    ASSERT_TRUE(menu.PlotEditorWindow->isVisible());
    bool closedByMenu = false;
    // The timer fires only once exec() below is running, so the close happens inside the event
    // loop.
    QTimer::singleShot(100, &menu, [&] {
        closedByMenu = true;
        menu.close();
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    // If closing the menu does not end the loop, this ends it after 10 seconds with result 2, so
    // the test fails instead of hanging.
    QObject::connect(&watchdog, &QTimer::timeout, [] { QApplication::exit(2); });
    watchdog.start(10000);
    const int result = QApplication::exec();
    EXPECT_TRUE(closedByMenu);
    EXPECT_EQ(result, 0);  // ended by the menu, not by the watchdog
}

}  // namespace
