// Esc in a tool: at once when nothing would be lost, else after a question
// whose "Don't ask again" is remembered; the question's buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "shell/quit_question.h"
#include "shell/tool_window.h"

namespace {

struct QuitCase {
    const char* Name;
    bool OtherToolOpen, ReferenceKept, LessonOpen, DontAsk, Answer;
    bool ExpectAsked, ExpectQuit;
};

TEST(QuitQuestion, AsksOnlyWhenSomethingWouldBeLost) {
    const QuitCase cases[] = {
        {"nothing to lose", false, false, false, false, false, false, true},
        {"another tool open, cancelled", true, false, false, false, false, true, false},
        {"another tool open, quit", true, false, false, false, true, true, true},
        {"a reference kept", false, true, false, false, false, true, false},
        {"a lesson open", false, false, true, false, false, true, false},
        {"everything, but not asked again", true, true, true, true, false, false, true},
    };
    const shell::QuitQuestion saved = shell::AskToQuit();
    for (const QuitCase& c : cases) {
        TToolWindow tool("About", "/Helps/x.htm");
        TToolWindow other("About", "/Helps/y.htm");
        tool.AddReferenceItems([] {}, [] {});
        bool kept = c.ReferenceKept;
        tool.ReferenceKept = [&kept] { return kept; };
        tool.show();
        if (c.OtherToolOpen) other.show();
        shell::LessonIsOpen = [&c] { return c.LessonOpen; };
        shell::SetDontAskBeforeQuitting(c.DontAsk);
        int asked = 0, quit = 0;
        shell::AskToQuit() = [&](QWidget*, const QString& lost, bool&) {
            ++asked;
            EXPECT_FALSE(lost.isEmpty()) << c.Name;
            return c.Answer;
        };
        shell::QuitAskingFirst(&tool, [&quit] { ++quit; });
        EXPECT_EQ(asked, c.ExpectAsked ? 1 : 0) << c.Name;
        EXPECT_EQ(quit, c.ExpectQuit ? 1 : 0) << c.Name;
    }
    shell::AskToQuit() = saved;
    shell::LessonIsOpen = nullptr;
    shell::SetDontAskBeforeQuitting(false);
}

TEST(QuitQuestion, DontAskAgainIsRememberedAndCancelIsTheDefault) {
    TToolWindow tool("About", "/Helps/x.htm");
    TToolWindow other("About", "/Helps/y.htm");
    tool.show();
    other.show();
    shell::SetDontAskBeforeQuitting(false);
    // The real question: Cancel is its default and its Esc; ticking "Don't
    // ask again" and cancelling keeps the program and remembers the tick.
    bool sawDefaultCancel = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        sawDefaultCancel = box->defaultButton() == box->escapeButton() &&
                           box->buttonRole(box->defaultButton()) == QMessageBox::RejectRole;
        box->checkBox()->setChecked(true);
        box->escapeButton()->click();
    });
    int quit = 0;
    shell::QuitAskingFirst(&tool, [&quit] { ++quit; });
    EXPECT_TRUE(sawDefaultCancel);
    EXPECT_EQ(quit, 0);
    EXPECT_TRUE(shell::DontAskBeforeQuitting());
    // From now on Esc ends the program at once.
    shell::QuitAskingFirst(&tool, [&quit] { ++quit; });
    EXPECT_EQ(quit, 1);
    shell::SetDontAskBeforeQuitting(false);
}

}  // namespace
