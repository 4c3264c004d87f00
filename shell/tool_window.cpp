#include "shell/tool_window.h"

#include "shell/accessible.h"
#include "shell/keyboard.h"
#include "shell/quit_question.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

#include "common/data_folder.h"
#include "common/errors.h"
#include "gl/ogl_panel.h"
#include "imageio/picture_file.h"
#include "shell/controls.h"
#include "shell/help_window.h"
#include "shell/language.h"
#include "shell/panel_mouse.h"
#include "shell/window_place.h"

namespace {

constexpr int kGapPx = shell::kWindowGapPx;  // from the screen's edge
// Smaller than this, a help page is more scrolling than reading.
constexpr QSize kLeastHelpSize(420, 300);

QRect AvailableScreenOf(const QWidget* widget) {
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

}  // namespace

void PlaceHelpWindow(TAbout* help, const QWidget* near, const QList<QRect>& keep,
                     const QList<QRect>& others) {
    const QPoint decoration = near->geometry().topLeft() - near->frameGeometry().topLeft();
    const QSize decorationSize = near->frameGeometry().size() - near->size();
    shell::WindowPlaceRequest request;
    // Placing works on whole frames, so the borders are added here and taken off at the end. With
    // borders that add 10 by 35, a help of 870 x 640 asks for 880 x 675. The help's own frame may
    // not be known yet, so near lends its borders.
    request.Wanted = help->size() + decorationSize;
    request.Least = kLeastHelpSize + decorationSize;
    request.Near = near->frameGeometry();
    request.Keep = keep;
    request.Others = others;
    request.Screen = AvailableScreenOf(near);
    const QRect frame = shell::PlaceWindow(request);
    help->setGeometry(QRect(frame.topLeft() + decoration, frame.size() - decorationSize));
}

namespace shell {

void HandlerRan(QObject* context) {
    QWidget* widget = qobject_cast<QWidget*>(context);
    auto* tool = widget ? qobject_cast<TToolWindow*>(widget->window()) : nullptr;
    if (tool && tool->StateChanged) didactics::Guarded(tool->StateChanged);
    if (tool) RefreshDescriptions(tool);
}

}  // namespace shell

void CentreOnScreen(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void PlaceAtScreenStart(QWidget* window) {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().topLeft() + QPoint(kGapPx, kGapPx));
    }
}

void QuitProgram() {
    // Closing comes first because it hides the windows, and a tool window stores its place as it
    // hides.
    QApplication::closeAllWindows();
    QApplication::quit();
}

QString ProgramDataFolder(const char* subFolder) {
    std::filesystem::path folder = didactics::DataFolder();
    if (subFolder) folder /= subFolder;
    return QFile::decodeName(folder.c_str());
}

TToolWindow::TToolWindow(const QString& helpItemCaption, const QString& helpPage, QWidget* parent)
    : QMainWindow(parent), helpPage_(helpPage) {
    Terminate = [this] { shell::QuitAskingFirst(this); };
    Help1 = menuBar()->addMenu(tr("Help"));
    HelpItem = Help1->addAction(helpItemCaption);
    // F1 anywhere in the window; asked for, the help takes the focus, so
    // its page scrolls by the keys at once (and Esc closes it).
    HelpItem->setShortcut(QKeySequence::HelpContents);
    HelpItem->setShortcutContext(Qt::WindowShortcut);
    connect(HelpItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { ShowHelpWithFocus({}); }); });
    KeyboardHelpItem = Help1->addAction(tr("Keyboard"));
    connect(KeyboardHelpItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { ShowHelpWithFocus("keyboard"); }); });
    SaveFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (SaveFolder.isEmpty() || !QDir(SaveFolder).exists()) SaveFolder = QDir::homePath();
    // A window still open when the program ends keeps its place too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible()) RememberPlace();
    });
}

TToolWindow::~TToolWindow() = default;

PanelMouse* TToolWindow::AttachPanel(TOGLPanel* panel, PanelHooks hooks) {
    panel_ = panel;
    panelHooks_ = std::move(hooks);
    // hooks was moved from above, so the panel's copies are taken from the member.
    panel->UstawienieRC = panelHooks_.SetUp;
    panel->Odrysowanie = panelHooks_.Redraw;
    if (panelHooks_.Animating) panel->Animating = panelHooks_.Animating;
    // Captures the bare pointer, so the panel has to live as long as handlers can run.
    StateChanged = [panel] { panel->RequestFrame(); };
    return new PanelMouse(panel);
}

// Frees the tool's GL objects, first the panel's and then the shared ones, each with its context
// made current, since GL deletes act on the current context. Call it while the panel still exists;
// the destructor of this class does not. A second call finds panel_ null and returns.
void TToolWindow::FreePanel() {
    if (!panel_) return;
    if (panelHooks_.FreePanelGl && panel_->context()) {
        panel_->makeCurrent();
        panelHooks_.FreePanelGl();
        panel_->doneCurrent();
    }
    if (panelHooks_.FreeSharedGl) {
        TOGLPanel::MakeSharedContextCurrent();
        if (QOpenGLContext::currentContext()) panelHooks_.FreeSharedGl();
    }
    panel_ = nullptr;
    panelHooks_ = {};
}

void TToolWindow::ShowHelp() {
    if (!HelpWindow) return;
    // In the program's language where the page has a translation.
    HelpWindow->ShowPage(
        QUrl::fromLocalFile(StartDir + shell::LocalisedHelpPage(StartDir, helpPage_)));
    // Titled with the page's tool, as the Help item that opens it.
    HelpWindow->setWindowTitle(HelpItem->text().remove('&'));
    const bool notes = NotesWindow && NotesWindow->isVisible();
    if (!HelpWindow->isVisible() || HelpWindow->frameGeometry().intersects(frameGeometry()) ||
        (notes && HelpWindow->frameGeometry().intersects(NotesWindow->frameGeometry()))) {
        // Beside this tool, never over the menu (its buttons stay in reach)
        // nor over a lesson's notes, over this and the other tools as little
        // as the screen allows.
        QList<QRect> keep;
        if (Anchor && Anchor->isVisible()) keep << Anchor->frameGeometry();
        if (notes) keep << NotesWindow->frameGeometry();
        PlaceHelpWindow(HelpWindow, this, keep, OtherToolFrames() << frameGeometry());
    }
    HelpWindow->setVisible(true);
    // Asked for, the page is seen: in front of the tools it may share the
    // screen with.
    HelpWindow->raise();
}

void TToolWindow::ShowHelpWithFocus(const QString& anchor) {
    ShowHelp();
    if (!HelpWindow) return;
    if (!anchor.isEmpty()) HelpWindow->Brows->scrollToAnchor(anchor);
    HelpWindow->activateWindow();
    HelpWindow->Brows->setFocus();
}

void TToolWindow::FormActivate() {
    // Tag is raised only after ShowHelp returns, so help that raised an error is tried again at
    // the next activation.
    if (Tag == 0) ShowHelp();
    Tag = 1;
}

QString TToolWindow::AskSaveFileName(const QString& filter) {
    Chooser->Folder = SaveFolder;
    const QString extension = FileChooser::FilterExtensions(filter).value(0);
    Chooser->SuggestedName = extension.isEmpty() ? FileStem : FileStem + "." + extension;
    QString fileName = Chooser->SaveFileName(this, filter);
    if (fileName.isEmpty()) return fileName;
    // A name typed without an extension gets the filter's (a chooser that
    // added it already leaves nothing to add).
    fileName = FileChooser::WithFilterExtension(fileName, filter);
    SaveFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

void TToolWindow::AddSavePictureItem(std::function<QImage()> render) {
    renderPicture_ = std::move(render);
    SavePictureItem = FileMenu()->addAction(tr("Save picture…"));
    SavePictureItem->setShortcut(QKeySequence::Save);
    connect(SavePictureItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { SavePictureAs(); }); });
}

QMenu* TToolWindow::FileMenu() {
    if (!fileMenu_) {
        fileMenu_ = new QMenu(tr("File"), this);
        menuBar()->insertMenu(Help1->menuAction(), fileMenu_);
    }
    return fileMenu_;
}

void TToolWindow::AddResetItem(std::function<void()> reset) {
    QMenu* file = FileMenu();
    if (!file->isEmpty()) file->addSeparator();
    ResetItem = file->addAction(tr("Reset"));
    ResetItem->setShortcut(kResetKey);
    // The panels take keys of their own; the item's key works wherever the
    // focus is in the window.
    ResetItem->setShortcutContext(Qt::WindowShortcut);
    connect(ResetItem, &QAction::triggered, this, [this, reset = std::move(reset)] {
        didactics::Guarded(reset);
        shell::HandlerRan(this);
    });
}

void TToolWindow::SavePictureAs() {
    const QString fileName = AskSaveFileName(tr(kPictureFilter));
    if (fileName.isEmpty() || !renderPicture_) return;
    const QImage picture = renderPicture_();
    if (picture.isNull()) {
        throw didactics::Error(
            tr("Cannot write file %1: the picture could not be drawn").arg(fileName).toStdString());
    }
    imageio::SavePicture(PictureToSave(picture), fileName);
    ShowStatus(tr("Saved the picture %1").arg(QDir::toNativeSeparators(fileName)));
}

void TToolWindow::AddCaptionItem(std::function<imageio::CaptionNotes()> notes) {
    captionNotes_ = std::move(notes);
    CaptionItem = FileMenu()->addAction(tr("Caption on saved pictures"));
    CaptionItem->setCheckable(true);
    CaptionItem->setChecked(false);
}

QImage TToolWindow::PictureToSave(const QImage& picture) const {
    if (!CaptionItem || !CaptionItem->isChecked() || !captionNotes_ || picture.isNull()) {
        return picture;
    }
    if (CaptionSentences) {
        const QString sentences = CaptionSentences();
        if (!sentences.isEmpty()) {
            imageio::CaptionNotes notes = {{std::string(), sentences.toStdString()}};
            // What the settings do not hold, the reference kept, is told too.
            for (const auto& [name, value] : captionNotes_()) {
                if (name == "reference") notes.emplace_back(std::string(), value);
                if (name == "reference_model") {
                    notes.emplace_back(std::string(),
                                       tr("The reference drawn over the data: the model %1")
                                           .arg(QString::fromStdString(value))
                                           .toStdString());
                }
            }
            return imageio::WithCaptionStrip(picture, notes);
        }
    }
    return imageio::WithCaptionStrip(picture, captionNotes_());
}

void TToolWindow::AddReferenceItems(std::function<void()> keep, std::function<void()> clear) {
    ReferenceMenu = new QMenu(tr("Reference"), this);
    menuBar()->insertMenu(Help1->menuAction(), ReferenceMenu);
    KeepReferenceItem = ReferenceMenu->addAction(tr("Keep as reference"));
    KeepReferenceItem->setShortcut(kKeepReferenceKey);
    ClearReferenceItem = ReferenceMenu->addAction(tr("Clear reference"));
    ClearReferenceItem->setShortcut(kClearReferenceKey);
    // auto by value copies each pair out of the list, whose elements are const, so the handler can
    // be moved on into its connection.
    for (auto [item, handler] : {std::pair(KeepReferenceItem, std::move(keep)),
                                 std::pair(ClearReferenceItem, std::move(clear))}) {
        // The panels take keys of their own; the items' keys work wherever
        // the focus is in the window.
        item->setShortcutContext(Qt::WindowShortcut);
        connect(item, &QAction::triggered, this, [this, handler = std::move(handler)] {
            didactics::Guarded(handler);
            shell::HandlerRan(this);
        });
    }
}

void TToolWindow::AddExportDataItem(std::function<std::vector<ExportTable>()> tables) {
    exportTables_ = std::move(tables);
    ExportDataItem = FileMenu()->addAction(tr("Export data…"));
    connect(ExportDataItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { ExportDataAs(); }); });
}

// "/data/run.v2.csv" with "polar" becomes "/data/run.v2-polar.csv", as completeBaseName cuts only
// the last suffix; a name without one just gets "-polar" at its end.
QString TToolWindow::CompanionFileName(const QString& fileName, const QString& suffix) {
    const QFileInfo file(fileName);
    const QString extension = file.suffix().isEmpty() ? QString() : "." + file.suffix();
    return file.dir().filePath(file.completeBaseName() + "-" + suffix + extension);
}

void TToolWindow::ExportDataAs() {
    const QString fileName = AskSaveFileName(tr(kCsvFilter));
    if (fileName.isEmpty() || !exportTables_) return;
    const std::vector<ExportTable> tables = exportTables_();
    std::vector<didactics::CsvFile> files;
    QStringList names;
    for (const ExportTable& table : tables) {
        const QString target =
            table.Suffix.isEmpty() ? fileName : CompanionFileName(fileName, table.Suffix);
        files.push_back({QFile::encodeName(target).toStdString(), &table.Table});
        names << QFileInfo(target).fileName();
    }
    didactics::WriteCsvFiles(files);
    const QString folder = QDir::toNativeSeparators(QFileInfo(fileName).absolutePath());
    ShowStatus(names.size() > 1
                   ? tr("Exported %1 and %2 to %3")
                         .arg(names.mid(0, names.size() - 1).join(", "), names.last(), folder)
                   : tr("Exported %1 to %2").arg(names.value(0), folder));
}

void TToolWindow::ShowStatus(const QString& text) {
    if (text.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(text);
    }
}

QList<QRect> TToolWindow::OtherToolFrames() const {
    QList<QRect> frames;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->isVisible() && qobject_cast<TToolWindow*>(top)) {
            frames << top->frameGeometry();
        }
    }
    return frames;
}

// metaObject is virtual, so the key follows the tool's own class if that has Q_OBJECT. Windows of
// one class share one stored place.
QString TToolWindow::SettingsKey() const {
    return QString("Windows/") + metaObject()->className();
}

void TToolWindow::Place() {
    const QSettings settings;
    const QByteArray saved = settings.value(SettingsKey()).toByteArray();
    if (!saved.isEmpty() && restoreGeometry(saved)) return;
    if (!Anchor) {
        CentreOnScreen(this);
        return;
    }
    // Before the first showing this window's frame is not known yet; the
    // anchor's title bar and borders stand in for it, and the window is
    // placed by its client area.
    const QPoint decoration = Anchor->geometry().topLeft() - Anchor->frameGeometry().topLeft();
    const QSize frame = size() + Anchor->frameGeometry().size() - Anchor->geometry().size();
    shell::WindowPlaceRequest request;
    request.Wanted = frame;
    request.Near = Anchor->frameGeometry();
    request.Keep = {Anchor->frameGeometry()};
    // The help shows some tool's page; this tool leaves it free where the
    // screen has room (and where not, the help moves off this tool when it
    // shows its page).
    request.Others = OtherToolFrames();
    if (HelpWindow && HelpWindow->isVisible()) request.Others << HelpWindow->frameGeometry();
    if (NotesWindow && NotesWindow->isVisible()) request.Others << NotesWindow->frameGeometry();
    request.Screen = AvailableScreenOf(Anchor);
    setGeometry(QRect(shell::PlaceWindow(request).topLeft() + decoration, size()));
}

void TToolWindow::RememberPlace() const {
    QSettings settings;
    settings.setValue(SettingsKey(), saveGeometry());
}

bool TToolWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        didactics::Guarded([this] { FormActivate(); });
    }
    return QMainWindow::event(event);
}

void TToolWindow::keyPressEvent(QKeyEvent* event) {
    bool used = false;
    // used stays false when the handler raises an error, so such a key still goes to the base
    // class.
    if (KeyDown) didactics::Guarded([&] { used = KeyDown(event->key(), event->modifiers()); });
    if (used) {
        event->accept();
        shell::HandlerRan(this);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TToolWindow::SetClientSize(int width, int height, bool resizable, QSize least) {
    QWidget* client = centralWidget();
    if (!resizable) {
        if (client) client->setFixedSize(width, height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    if (client) {
        client->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        client->setMinimumSize(width, height);
    }
    layout()->activate();
    resize(layout()->minimumSize());
    // The window keeps the size it was given; the least is for later.
    if (client) client->setMinimumSize(least.isEmpty() ? QSize(0, 0) : least);
    layout()->activate();
}

void TToolWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        Place();
        // Every menu is there by the first showing.
        shell::AddMnemonics(menuBar());
    }
    shell::RefreshDescriptions(this);
    QMainWindow::showEvent(event);
}

void TToolWindow::hideEvent(QHideEvent* event) {
    // Stored at every hide, since the program may end with the window hidden, when the quit
    // handler skips it.
    RememberPlace();
    QMainWindow::hideEvent(event);
}
