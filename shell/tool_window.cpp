#include "shell/tool_window.h"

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
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUrl>

#include "common/data_folder.h"
#include "common/errors.h"
#include "imageio/picture_file.h"
#include "shell/controls.h"
#include "shell/help_window.h"

namespace {

constexpr int kGapPx = 8;  // between a window and the one it opens beside
// Smaller than this, a help page is more scrolling than reading: it then
// opens at its own size, covering as little of the tool as it can.
constexpr QSize kLeastHelpSize(420, 300);
constexpr int kCascadePx = 32;  // between tools that would open at one place

QRect AvailableScreenOf(const QWidget* widget) {
    QScreen* screen = widget ? widget->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1280, 1024);
}

}  // namespace

namespace shell {

void HandlerRan(QObject* context) {
    QWidget* widget = qobject_cast<QWidget*>(context);
    auto* tool = widget ? qobject_cast<TToolWindow*>(widget->window()) : nullptr;
    if (tool && tool->StateChanged) didactics::Guarded(tool->StateChanged);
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
    Help1 = menuBar()->addMenu("Help");
    HelpItem = Help1->addAction(helpItemCaption);
    connect(HelpItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { ShowHelp(); }); });
    SaveFolder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (SaveFolder.isEmpty() || !QDir(SaveFolder).exists()) SaveFolder = QDir::homePath();
    // A window still open when the program ends keeps its place too.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible()) RememberPlace();
    });
}

TToolWindow::~TToolWindow() = default;

void TToolWindow::ShowHelp() {
    if (!HelpWindow) return;
    HelpWindow->ShowPage(QUrl::fromLocalFile(StartDir + helpPage_));
    if (!HelpWindow->isVisible()) {
        const QPoint decoration = geometry().topLeft() - frameGeometry().topLeft();
        const QSize decorationSize = frameGeometry().size() - size();
        const QSize frame = HelpWindow->size() + decorationSize;
        const QRect room = RoomBeside(frameGeometry(), frame, kLeastHelpSize + decorationSize,
                                      AvailableScreenOf(this));
        if (room.isEmpty()) {
            const QPoint at = PlaceBeside(frameGeometry(), frame, {}, AvailableScreenOf(this));
            HelpWindow->setGeometry(QRect(at + decoration, HelpWindow->size()));
        } else {
            HelpWindow->setGeometry(
                QRect(room.topLeft() + decoration, room.size() - decorationSize));
        }
    }
    HelpWindow->setVisible(true);
}

void TToolWindow::FormActivate() {
    if (Tag == 0) ShowHelp();
    Tag = 1;
}

QString TToolWindow::AskSaveFileName(const QString& filter) {
    Chooser->Folder = SaveFolder;
    const QString fileName = Chooser->SaveFileName(this, filter);
    if (!fileName.isEmpty()) SaveFolder = QFileInfo(fileName).absolutePath();
    return fileName;
}

void TToolWindow::AddSavePictureItem(std::function<QImage()> render) {
    renderPicture_ = std::move(render);
    SavePictureItem = FileMenu()->addAction(QString::fromUtf8("Save picture…"));
    SavePictureItem->setShortcut(QKeySequence::Save);
    connect(SavePictureItem, &QAction::triggered, this,
            [this] { didactics::Guarded([this] { SavePictureAs(); }); });
}

QMenu* TToolWindow::FileMenu() {
    if (!fileMenu_) {
        fileMenu_ = new QMenu("File", this);
        menuBar()->insertMenu(Help1->menuAction(), fileMenu_);
    }
    return fileMenu_;
}

void TToolWindow::AddResetItem(std::function<void()> reset) {
    QMenu* file = FileMenu();
    if (!file->isEmpty()) file->addSeparator();
    ResetItem = file->addAction("Reset");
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
    const QString fileName = AskSaveFileName(kPictureFilter);
    if (fileName.isEmpty() || !renderPicture_) return;
    const QImage picture = renderPicture_();
    if (picture.isNull()) {
        throw didactics::Error("Cannot write file " + fileName.toStdString() +
                               ": the picture could not be drawn");
    }
    imageio::SavePicture(picture, fileName);
}

void TToolWindow::ShowStatus(const QString& text) {
    if (text.isEmpty()) {
        statusBar()->clearMessage();
    } else {
        statusBar()->showMessage(text);
    }
}

QRect TToolWindow::RoomBeside(const QRect& anchorFrame, const QSize& wanted, const QSize& least,
                              const QRect& screen) {
    const QRect rooms[] = {
        QRect(QPoint(anchorFrame.right() + 1 + kGapPx, screen.top()), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(anchorFrame.left() - 1 - kGapPx, screen.bottom())),
        QRect(QPoint(screen.left(), anchorFrame.bottom() + 1 + kGapPx), screen.bottomRight()),
        QRect(screen.topLeft(), QPoint(screen.right(), anchorFrame.top() - 1 - kGapPx)),
    };
    const auto clamp = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    QRect best;
    for (int side = 0; side < 4; ++side) {
        const QRect& room = rooms[side];
        if (room.width() < least.width() || room.height() < least.height()) continue;
        const QSize size = wanted.boundedTo(room.size());
        // Next to the anchor: level with its top beside it, with its left
        // edge above or below it, as far as the room allows.
        QPoint at;
        const int y = clamp(anchorFrame.top(), room.top(), room.bottom() + 1 - size.height());
        const int x = clamp(anchorFrame.left(), room.left(), room.right() + 1 - size.width());
        switch (side) {
            case 0:
                at = {room.left(), y};
                break;
            case 1:
                at = {room.right() + 1 - size.width(), y};
                break;
            case 2:
                at = {x, room.top()};
                break;
            default:
                at = {x, room.bottom() + 1 - size.height()};
                break;
        }
        const QRect candidate(at, size);
        if (size == wanted) return candidate;
        const auto area = [](const QRect& r) {
            return static_cast<long long>(r.width()) * r.height();
        };
        if (best.isEmpty() || area(candidate) > area(best)) best = candidate;
    }
    return best;
}

QPoint TToolWindow::PlaceBeside(const QRect& anchorFrame, const QSize& frameSize,
                                const QList<QRect>& taken, const QRect& screen) {
    const QPoint candidates[] = {
        {anchorFrame.right() + 1 + kGapPx, anchorFrame.top()},
        {anchorFrame.left() - kGapPx - frameSize.width(), anchorFrame.top()},
        {anchorFrame.left(), anchorFrame.bottom() + 1 + kGapPx},
    };
    // The first place that is wholly on the screen; where none is, the one
    // that, kept on the screen, covers the least of the anchor.
    const auto onScreen = [&](QPoint p) {
        p.setX(std::max(screen.left(), std::min(p.x(), screen.right() + 1 - frameSize.width())));
        p.setY(std::max(screen.top(), std::min(p.y(), screen.bottom() + 1 - frameSize.height())));
        return p;
    };
    const auto covered = [&](QPoint p) {
        const QRect overlap = QRect(p, frameSize).intersected(anchorFrame);
        return overlap.isEmpty() ? 0LL : static_cast<long long>(overlap.width()) * overlap.height();
    };
    QPoint at = onScreen(candidates[0]);
    bool fits = false;
    for (const QPoint& candidate : candidates) {
        if (screen.contains(QRect(candidate, frameSize))) {
            at = candidate;
            fits = true;
            break;
        }
    }
    if (!fits) {
        for (const QPoint& candidate : candidates) {
            if (covered(onScreen(candidate)) < covered(at)) at = onScreen(candidate);
        }
    }
    // Tools opened one after another do not hide each other wholly.
    for (bool moved = true; moved;) {
        moved = false;
        for (const QRect& other : taken) {
            if ((other.topLeft() - at).manhattanLength() < kCascadePx / 2) {
                at += QPoint(kCascadePx, kCascadePx);
                moved = true;
            }
        }
    }
    return onScreen(at);
}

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
    QList<QRect> taken;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top != this && top->isVisible() && qobject_cast<TToolWindow*>(top)) {
            taken << top->frameGeometry();
        }
    }
    // Before the first showing this window's frame is not known yet; the
    // anchor's title bar and borders stand in for it, and the window is
    // placed by its client area.
    const QPoint decoration = Anchor->geometry().topLeft() - Anchor->frameGeometry().topLeft();
    const QSize frame = size() + Anchor->frameGeometry().size() - Anchor->geometry().size();
    const QPoint at = PlaceBeside(Anchor->frameGeometry(), frame, taken, AvailableScreenOf(Anchor));
    setGeometry(QRect(at + decoration, size()));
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
    if (KeyDown) didactics::Guarded([&] { used = KeyDown(event->key(), event->modifiers()); });
    if (used) {
        event->accept();
        shell::HandlerRan(this);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void TToolWindow::SetClientSize(int width, int height, bool resizable) {
    QWidget* client = centralWidget();
    if (!resizable) {
        if (client) client->setFixedSize(width, height);
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        return;
    }
    if (client) client->setMinimumSize(width, height);
    resize(layout()->minimumSize());
}

void TToolWindow::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        Place();
    }
    QMainWindow::showEvent(event);
}

void TToolWindow::hideEvent(QHideEvent* event) {
    RememberPlace();
    QMainWindow::hideEvent(event);
}
