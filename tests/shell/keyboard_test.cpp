// The shell's keyboard pieces: F1 opens the tool's help with the focus in it
// and Esc closes it; "Keyboard" opens the page at its list of keys; every
// menu title gets a mnemonic, none clashing, in either language; the reading
// point stays on its panel.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>
#include <fstream>

#include "shell/help_window.h"
#include "shell/keyboard.h"
#include "shell/tool_window.h"
#include "tests/support/file_faults.h"

namespace {

TEST(Keyboard, F1OpensTheHelpWithTheFocusAndEscClosesIt) {
    test_support::ScratchFolder scratch("keyboard");
    ASSERT_FALSE(scratch.Path().empty());
    // A page long enough to scroll, with its list of keys at the end.
    QString page = "<html><body><h1>Tool</h1>";
    for (int i = 0; i < 200; ++i) page += "<p>line</p>";
    page += "<h2 id=\"keyboard\">Keyboard</h2><p>keys</p></body></html>";
    std::filesystem::create_directories(scratch.Path() / "Helps");
    {
        std::ofstream file(scratch.Path() / "Helps" / "tool.htm");
        file << page.toStdString();
    }
    TAbout help;
    TToolWindow tool("About the tool", "/Helps/tool.htm");
    tool.HelpWindow = &help;
    tool.StartDir = QString::fromStdString(scratch.Path().string());
    tool.Tag = 1;  // no help on the first activation
    tool.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tool));
    // Shortcuts work in the active window (no window manager here makes it so).
    QApplication::setActiveWindow(&tool);
    QTest::keyClick(&tool, Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&help));
    QApplication::setActiveWindow(&help);
    EXPECT_TRUE(help.Brows->hasFocus());
    EXPECT_EQ(help.Brows->verticalScrollBar()->value(), 0);
    QTest::keyClick(help.Brows, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    // "Keyboard": the same page, scrolled to its keys.
    tool.KeyboardHelpItem->trigger();
    EXPECT_TRUE(help.isVisible());
    EXPECT_GT(help.Brows->verticalScrollBar()->value(), 0);
}

TEST(Keyboard, MenuTitlesGetMnemonicsThatNeverClash) {
    const QStringList bars[] = {
        {"File", "Reference", "View", "Help"},
        {"Plik", "Odniesienie", "Widok", "Pomoc"},
        {"File", "Language"},
        {"Plik", "Język"},
        {"Plik", "Pomoc", "Podgląd", "Pomp"},  // first letters taken: other letters
    };
    for (const QStringList& titles : bars) {
        QMenuBar bar;
        for (const QString& title : titles) bar.addMenu(title);
        shell::AddMnemonics(&bar);
        QSet<QChar> letters;
        for (QAction* action : bar.actions()) {
            const QString text = action->text();
            const qsizetype mark = text.indexOf('&');
            ASSERT_GE(mark, 0) << text.toStdString();
            EXPECT_EQ(QString(text).remove('&'), titles[bar.actions().indexOf(action)]);
            const QChar letter = text[mark + 1].toLower();
            EXPECT_FALSE(letters.contains(letter)) << text.toStdString();
            letters.insert(letter);
        }
    }
}

TEST(Keyboard, TheReadingPointStartsInTheMiddleAndStaysOnThePanel) {
    shell::ReadingPoint point;
    const QSize panel(100, 60);
    EXPECT_FALSE(point.Move(Qt::Key_Left, Qt::NoModifier, panel));
    EXPECT_FALSE(point.Move(Qt::Key_A, Qt::ControlModifier, panel));
    ASSERT_TRUE(point.Move(Qt::Key_Right, Qt::ControlModifier, panel));
    EXPECT_EQ(point.At(), QPoint(50 + shell::ReadingPoint::kStepPx, 30));
    for (int i = 0; i < 10; ++i)
        point.Move(Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier, panel);
    EXPECT_EQ(point.At().y(), 0);
    for (int i = 0; i < 10; ++i)
        point.Move(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, panel);
    EXPECT_EQ(point.At().x(), 99);
}

}  // namespace
