#include "shell/tool_window.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QUrl>

#include "common/errors.h"
#include "shell/help_window.h"

void CentreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void QuitProgram() {
    QApplication::closeAllWindows();
    QApplication::quit();
}

TToolWindow::TToolWindow(const QString& helpItemCaption, const QString& helpPage, QWidget* parent)
    : QMainWindow(parent), helpPage_(helpPage) {
    Help1 = menuBar()->addMenu("Help");
    HelpItem = Help1->addAction(helpItemCaption);
    connect(HelpItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { ShowHelp(); }); });
}

void TToolWindow::ShowHelp() {
    if (!HelpWindow) return;
    HelpWindow->Brows->setSource(QUrl::fromLocalFile(StartDir + helpPage_));
    HelpWindow->setVisible(true);
}

void TToolWindow::FormActivate() {
    if (Tag == 0) ShowHelp();
    Tag = 1;
}

bool TToolWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        didactics::Guarded([this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TToolWindow::keyPressEvent(QKeyEvent* event) {
    bool used = false;
    if (KeyDown) didactics::Guarded([&] { used = KeyDown(event->key(), event->modifiers()); });
    if (used) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TToolWindow::SetClientSize(int width, int height) {
    if (QWidget* client = centralWidget()) client->setFixedSize(width, height);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TToolWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (centred_) return;
    centred_ = true;
    CentreOnScreen(this);
}
