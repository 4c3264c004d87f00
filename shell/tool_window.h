// TToolWindow: what every tool window shares with the menu.
//
// The menu hands each tool window the shared help window and the start-up
// folder on every press of its button, asks it to prepare (PrepareToShow) and
// shows it only when it is ready. The window's Help menu holds one item that
// opens its page, StartDir + page (for example "/Helps/G_dir.htm"), in the
// help window. The first time the window becomes active the page opens by
// itself; Tag marks that this has happened and stays 1 for the window's life,
// so hiding and showing the window again does not bring the help back.
#pragma once

#include <QMainWindow>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class TAbout;

// Places a top-level window in the middle of the primary screen.
void CentreOnScreen(QWidget* window);

// Closes every window and ends the event loop: the tools' Esc.
void QuitProgram();

class TToolWindow : public QMainWindow {
    Q_OBJECT
public:
    TToolWindow(const QString& helpItemCaption, const QString& helpPage, QWidget* parent = nullptr);

    TAbout* HelpWindow = nullptr;
    QString StartDir;
    int Tag = 0;

    QMenu* Help1 = nullptr;
    QAction* HelpItem = nullptr;  // the one item of the Help menu
    QString HelpPage() const { return helpPage_; }

    // Ends the program (Esc in the 3D tools); tests replace it.
    std::function<void()> Terminate = QuitProgram;

    // The window's key handler: a key that reached the window (no control
    // used it), run guarded. It says whether it used the key; one it leaves
    // goes on as usual.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> KeyDown;

    // The help handler: StartDir followed by the page, shown in the help window.
    // The page is not checked for existence; the browser shows what it can.
    void ShowHelp();
    // Activation: help on the first activation only.
    void FormActivate();

    // Called by the menu before every showing. A window that needs something
    // of the person first (a data folder, say) asks for it here; false keeps
    // the window closed, and the next press of the menu button asks again.
    virtual bool PrepareToShow() { return true; }

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Fixes the client area (below the menu bar) at the given size and centres
    // the window on the screen the first time it is shown.
    void SetClientSize(int width, int height);
    void showEvent(QShowEvent* event) override;

private:
    QString helpPage_;
    bool centred_ = false;
};
