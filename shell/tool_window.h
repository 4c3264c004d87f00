// TToolWindow: what every tool window shares with the menu.
//
// The menu hands each tool window the shared help window, the start-up folder
// and its own window (Anchor) on every press of its button, asks it to prepare
// (PrepareToShow) and shows it only when it is ready. The window's Help menu
// holds an item that opens its page, StartDir + page (for example
// "/Helps/G_dir.htm"), in the help window, placed beside the tool so it does
// not cover it, and "Keyboard", the same page at its list of keys. The first time the window
// becomes active the page opens by itself; Tag marks that this has happened and stays 1 for the
// window's life, so hiding and showing the window again does not bring the help back.
//
// Placement: a window reopens where it was last, also in a later run (the
// platform's settings store, under the window's object name); the first time
// ever it opens where it covers no other window of the program, or the least
// of them, never over the menu or the help (shell/window_place.h), as near
// the menu as that allows. The help opens the same way beside its tool, made
// smaller where that frees it. Windows whose panel follows their size start
// at their design size and can be made larger, or smaller down to a least
// size (Window / Arrange windows makes them smaller together on a small
// screen); their saved pictures keep the design size.
//
// Files: every dialog goes through Chooser (tests replace it). Save dialogs
// open in SaveFolder, the folder last saved to (the person's pictures folder
// before the first save).
#pragma once

#include <QImage>
#include <QKeySequence>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "common/csv_table.h"
#include "imageio/caption_strip.h"
#include "shell/file_chooser.h"

class PanelMouse;
class QAction;
class QMenu;
class TAbout;
class TOGLPanel;

// Places a top-level window in the middle of the primary screen.
void CentreOnScreen(QWidget* window);

// Places a top-level window at the top left of the primary screen's free
// area, leaving the rest of the screen to the right for what opens beside it.
void PlaceAtScreenStart(QWidget* window);

// Places the help window beside the window it belongs to (a tool for its
// page, the menu for a lesson's notes), whose title bar and borders stand in
// for the help's before it is first shown: clear of the frames in keep where
// the screen has room (made smaller down to a readable least size), over
// those in others as little as it can.
void PlaceHelpWindow(TAbout* help, const QWidget* near, const QList<QRect>& keep,
                     const QList<QRect>& others);

// Closes every window and ends the event loop: the tools' Esc.
void QuitProgram();

// The program's own files (common/data_folder.h) as a folder name, with the
// given sub-folder ("Helps") appended when one is given.
QString ProgramDataFolder(const char* subFolder = nullptr);

class TToolWindow : public QMainWindow {
    Q_OBJECT
public:
    TToolWindow(const QString& helpItemCaption, const QString& helpPage, QWidget* parent = nullptr);
    ~TToolWindow() override;

    TAbout* HelpWindow = nullptr;
    // The lesson's notes, when a lesson is open: the help opens beside them.
    TAbout* NotesWindow = nullptr;
    QString StartDir;
    int Tag = 0;
    // The window the tool opens beside the first time (the menu).
    QWidget* Anchor = nullptr;

    QMenu* Help1 = nullptr;
    QAction* HelpItem = nullptr;  // the Help menu's page of the tool (F1)
    // The Help menu's "Keyboard": the page at its list of keys.
    QAction* KeyboardHelpItem = nullptr;
    QString HelpPage() const { return helpPage_; }

    // Ends the program (Esc in the 3D tools); tests replace it.
    // By default it asks first when something would be lost
    // (shell/quit_question.h).
    std::function<void()> Terminate;
    // Whether the window keeps a reference now (its Reference menu's).
    std::function<bool()> ReferenceKept;

    // The window's key handler: a key that reached the window (no control
    // used it), run guarded. It says whether it used the key; one it leaves
    // goes on as usual.
    std::function<bool(int key, Qt::KeyboardModifiers modifiers)> KeyDown;

    // Runs after every handler of the window (keys, the panel's mouse, the
    // controls): a window with a drawing panel asks it for a frame here, so
    // every change a handler makes shows on the next frame.
    std::function<void()> StateChanged;

    std::unique_ptr<FileChooser> Chooser = std::make_unique<FileChooser>();
    QString SaveFolder;
    // The start of the names the save dialogs suggest ("geometric" gives
    // geometric.png and geometric.csv); each tool sets its own.
    QString FileStem = QStringLiteral("didactics");

    // The help handler: StartDir followed by the page (its translation in the
    // program's language where there is one, shell/language.h), shown in the help window.
    // The page is not checked for existence; the browser shows what it can.
    void ShowHelp();
    // The same asked for (the Help menu, F1): the page scrolled to anchor
    // when one is given, and the focus in the help, so the keys scroll it.
    void ShowHelpWithFocus(const QString& anchor);
    // Activation: help on the first activation only.
    void FormActivate();

    // Called by the menu before every showing. A window that needs something
    // of the person first (a data folder, say) asks for it here; false keeps
    // the window closed, and the next press of the menu button asks again.
    virtual bool PrepareToShow() { return true; }

    // Asks for a file to save (filter as FileChooser's) in SaveFolder,
    // suggesting FileStem with the filter's extension, and remembers the
    // chosen file's folder. Empty when cancelled.
    QString AskSaveFileName(const QString& filter);

    // The "File" menu's "Save picture…": asks for a PNG or JPEG file and
    // saves the picture render() makes (rendered after the dialog closes, so
    // it shows the window as it is then). Errors name the file.
    void AddSavePictureItem(std::function<QImage()> render);
    QAction* SavePictureItem = nullptr;

    // The "File" menu, made before the Help menu when first asked for.
    QMenu* FileMenu();

    // The "File" menu's "Reset" (Ctrl+R): the tool back at its start state,
    // as reset() sets it.
    void AddResetItem(std::function<void()> reset);
    QAction* ResetItem = nullptr;
    static inline const QKeySequence kResetKey = QKeySequence(Qt::CTRL | Qt::Key_R);
    static constexpr char kPictureFilter[] = QT_TR_NOOP("PNG picture|*.png|JPEG picture|*.jpg");
    void SavePictureAs();

    // The "File" menu's "Export data…": asks for a CSV file and writes the
    // tables tables() makes (made after the dialog closes, so they hold the
    // window's data as it is then). The first table goes into the chosen file,
    // every further one beside it, its suffix added to the name
    // (name-profile.csv); each through the safe writer, so a failed write
    // leaves an old file whole. Errors name the file; once written, the status
    // line names every file. Save picture… names its file there too.
    struct ExportTable {
        QString Suffix;  // empty for the first table
        didactics::CsvTable Table;
    };
    void AddExportDataItem(std::function<std::vector<ExportTable>()> tables);
    QAction* ExportDataItem = nullptr;
    static constexpr char kCsvFilter[] = QT_TR_NOOP("CSV table|*.csv");
    void ExportDataAs();
    // The file a further table goes into: "dir/name.csv" with suffix
    // "profile" gives "dir/name-profile.csv".
    static QString CompanionFileName(const QString& fileName, const QString& suffix);

    // The "File" menu's "Caption on saved pictures" (checkable, off at
    // first): while checked, every picture the window saves carries a strip
    // below it with the notes notes() gives (imageio/caption_strip.h), made
    // when the picture is saved. Off, saved pictures are the pictures alone.
    void AddCaptionItem(std::function<imageio::CaptionNotes()> notes);
    QAction* CaptionItem = nullptr;
    // Where set (the menu sets it for the tools it opens), the caption strip
    // holds these sentences for students, the quantities named with their
    // values and units, in place of the notes; empty: the notes.
    std::function<QString()> CaptionSentences;
    // The picture as the window saves it: with the caption strip while the
    // caption item is checked, else unchanged.
    QImage PictureToSave(const QImage& picture) const;

    // The "Reference" menu: "Keep as reference" (Ctrl+K) keeps what the tool
    // shows now, drawn in a second colour beside or over what it shows next;
    // "Clear reference" (Ctrl+Shift+K) forgets it. Each handler runs guarded
    // and the window then redraws.
    void AddReferenceItems(std::function<void()> keep, std::function<void()> clear);
    QMenu* ReferenceMenu = nullptr;
    QAction* KeepReferenceItem = nullptr;
    QAction* ClearReferenceItem = nullptr;
    static inline const QKeySequence kKeepReferenceKey = QKeySequence(Qt::CTRL | Qt::Key_K);
    static inline const QKeySequence kClearReferenceKey =
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K);

    // A line of text in the window's status line; an empty text clears it.
    void ShowStatus(const QString& text);

    // The frames of the program's other visible tool windows.
    QList<QRect> OtherToolFrames() const;

    // A 3D panel's part in its window, given once as the window is built.
    struct PanelHooks {
        std::function<void(TOGLPanel*)> SetUp;   // the panel's set-up event
        std::function<void(TOGLPanel*)> Redraw;  // a frame
        std::function<bool()> Animating;         // frames keep coming while true
        // What the window made in the panel's own context (framebuffers,
        // caches), freed with that context current.
        std::function<void()> FreePanelGl;
        // Lists and textures in the context all panels share, freed with it
        // current.
        std::function<void()> FreeSharedGl;
    };
    // Hooks the panel to the window: its set-up and redraw, frames while
    // animating, a frame after every handler (StateChanged; a window that
    // wants more sets its own afterwards, asking for the frame itself), and
    // what FreePanel frees. Gives the panel's mouse for the window's buttons.
    PanelMouse* AttachPanel(TOGLPanel* panel, PanelHooks hooks);
    // Frees the GL names the hooks hold, each with its own context current:
    // the first thing the destructor of a window with a panel does, while the
    // members holding those names still live. Once only; later calls do
    // nothing.
    void FreePanel();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Sets the client area (below the menu bar) to the design size. A fixed
    // window keeps it; a resizable one may grow beyond it (a projector) or
    // shrink, down to least (the client's layout's least size where none is
    // given), to share a small screen with the other tools.
    void SetClientSize(int width, int height, bool resizable = false, QSize least = {});

private:
    void Place();
    void RememberPlace() const;
    QString SettingsKey() const;

    QString helpPage_;
    std::function<QImage()> renderPicture_;
    std::function<std::vector<ExportTable>()> exportTables_;
    std::function<imageio::CaptionNotes()> captionNotes_;
    QMenu* fileMenu_ = nullptr;
    bool placed_ = false;
    TOGLPanel* panel_ = nullptr;
    PanelHooks panelHooks_;
};
