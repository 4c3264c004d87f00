// The Plot Editor by keys alone: Tab walks every control and leaves the
// table (no trap), the plot takes the focus, Ctrl+arrows read the value
// under a reading point as the pointer does; the plot's description names
// the channel and follows it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QSet>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

#include "gl/ogl_panel.h"
#include "plot/plot_accessible.h"
#include "plot/plot_editor_window.h"
#include "plot/string_grid.h"
#include "shell/accessible.h"
#include "tests/support/gui_test_support.h"

namespace {

class PlotKeyboard : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
        QApplication::setActiveWindow(&window);
    }
    TPlot_ed window;
};

TEST_F(PlotKeyboard, TabLeavesTheTableAndReachesThePlot) {
    window.StringGrid1->setFocus();
    ASSERT_TRUE(window.StringGrid1->hasFocus());
    QTest::keyClick(window.StringGrid1, Qt::Key_Tab);
    EXPECT_FALSE(window.StringGrid1->hasFocus());
    window.StringGrid1->setFocus();
    QTest::keyClick(window.StringGrid1, Qt::Key_Backtab);
    EXPECT_FALSE(window.StringGrid1->hasFocus());
    // Ctrl+Tab from the table turns to the Plots page.
    ASSERT_EQ(window.PageControl1->currentIndex(), 0);
    window.StringGrid1->setFocus();
    QTest::keyClick(window.StringGrid1, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.PageControl1->currentIndex(), 1);
    window.PageControl1->setCurrentIndex(0);
    // A walk with Tab alone comes round to the plot and back to the table.
    QSet<QWidget*> seen;
    for (int i = 0; i < 60; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        seen.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_TRUE(seen.contains(window.OGLPanel1));
    EXPECT_TRUE(seen.contains(window.StringGrid1));
}

TEST_F(PlotKeyboard, CtrlArrowsReadThePlotAsThePointerDoes) {
    window.OGLPanel1->setFocus();
    QTest::keyClick(window.OGLPanel1, Qt::Key_Up, Qt::ControlModifier);
    const QString read = window.statusBar()->currentMessage();
    window.ShowPointUnderCursor(window.OGLPanel1->width() / 2,
                                window.OGLPanel1->height() / 2 - shell::ReadingPoint::kStepPx);
    EXPECT_EQ(window.statusBar()->currentMessage(), read);
}

TEST_F(PlotKeyboard, TheDescriptionNamesTheChannelAndFollowsIt) {
    const QString first = shell::PictureDescription(window.OGLPanel1);
    EXPECT_TRUE(first.contains("450 nm")) << first.toStdString();
    window.PageControl1->setCurrentIndex(1);
    // The channel's second button, by keys: focus it and press Space.
    QAbstractButton* button = nullptr;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (b->text() == "550") button = b;
    }
    ASSERT_NE(button, nullptr);
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    const QString second = shell::PictureDescription(window.OGLPanel1);
    EXPECT_TRUE(second.contains("550 nm")) << second.toStdString();
    EXPECT_EQ(second, DescribePlot(window));
}

}  // namespace
