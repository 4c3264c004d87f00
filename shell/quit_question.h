// The 3D tools' Esc: it ends the program at once when nothing would be lost,
// and asks first when something would: another tool window is open, a tool
// keeps a reference, or a lesson is open. The question offers Quit and
// Cancel, Cancel the default, and "Don't ask again"; that choice is
// remembered and the menu window's File menu changes it back.
#pragma once
#include <QString>
#include <functional>

class QWidget;

namespace shell {

// What the program would lose by ending now, seen from the tool whose Esc
// was pressed: a sentence for the question, empty when nothing.
QString WhatWouldBeLost(const QWidget* tool);
// Esc in a tool: quit() (QuitProgram) at once, or after the person said Quit.
void QuitAskingFirst(QWidget* tool, const std::function<void()>& quit = {});
// Whether a lesson is open (the menu tells; no lesson when unset).
inline std::function<bool()> LessonIsOpen;
// The question itself, replaceable by tests: true to quit; sets dontAskAgain
// when the person ticked it.
using QuitQuestion = std::function<bool(QWidget* parent, const QString& lost, bool& dontAskAgain)>;
QuitQuestion& AskToQuit();
// The remembered choice (off at first: Esc asks).
bool DontAskBeforeQuitting();
void SetDontAskBeforeQuitting(bool dontAsk);

}  // namespace shell
