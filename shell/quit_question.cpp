#include "shell/quit_question.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStringList>

#include "shell/tool_window.h"

namespace shell {
namespace {

constexpr char kDontAskKey[] = "Quit/DontAskAgain";

bool AskWithDialog(QWidget* parent, const QString& lost, bool& dontAskAgain) {
    QMessageBox box(QMessageBox::Question,
                    QCoreApplication::translate("QuitQuestion", "Quit Didactics?"),
                    QCoreApplication::translate("QuitQuestion",
                                                "Esc ends the program and closes every window.") +
                        ' ' + lost,
                    {}, parent);
    QPushButton* quit =
        box.addButton(QCoreApplication::translate("QuitQuestion", "Quit"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QCoreApplication::translate("QuitQuestion", "Cancel"),
                                        QMessageBox::RejectRole);
    // A second Esc or an Enter pressed by habit keeps everything.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    auto* check =
        new QCheckBox(QCoreApplication::translate("QuitQuestion", "Don't ask again"), &box);
    box.setCheckBox(check);
    box.exec();
    dontAskAgain = check->isChecked();
    return box.clickedButton() == quit;
}

}  // namespace

QString WhatWouldBeLost(const QWidget* tool) {
    QStringList lost;
    int otherTools = 0;
    bool reference = false;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* other = qobject_cast<TToolWindow*>(window);
        if (!other) continue;
        if (other != tool && other->isVisible()) ++otherTools;
        if ((other == tool || other->isVisible()) && other->ClearReferenceItem &&
            other->ReferenceKept && other->ReferenceKept())
            reference = true;
    }
    if (otherTools > 0)
        lost << QCoreApplication::translate("QuitQuestion", "Other tool windows are open.");
    if (reference)
        lost << QCoreApplication::translate("QuitQuestion", "A kept reference would be lost.");
    if (LessonIsOpen && LessonIsOpen())
        lost << QCoreApplication::translate("QuitQuestion", "A lesson is open.");
    return lost.join(' ');
}

QuitQuestion& AskToQuit() {
    static QuitQuestion question = AskWithDialog;
    return question;
}

bool DontAskBeforeQuitting() {
    return QSettings().value(kDontAskKey, false).toBool();
}

void SetDontAskBeforeQuitting(bool dontAsk) {
    QSettings().setValue(kDontAskKey, dontAsk);
}

void QuitAskingFirst(QWidget* tool, const std::function<void()>& quit) {
    const QString lost = WhatWouldBeLost(tool);
    if (!lost.isEmpty() && !DontAskBeforeQuitting()) {
        bool dontAskAgain = false;
        const bool yes = AskToQuit()(tool, lost, dontAskAgain);
        if (dontAskAgain) SetDontAskBeforeQuitting(true);
        if (!yes) return;
    }
    quit ? quit() : QuitProgram();
}

}  // namespace shell
