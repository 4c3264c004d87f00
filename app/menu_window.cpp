#include "app/menu_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUrl>

#include "app/menu_pictures.h"
#include "common/errors.h"
#include "geom/geom_window.h"
#include "hdr/hdr_window.h"
#include "plot/plot_editor_window.h"
#include "shell/accessible.h"
#include "shell/controls.h"
#include "shell/help_window.h"
#include "shell/keyboard.h"
#include "shell/language.h"
#include "shell/quit_question.h"
#include "shell/tool_window.h"
#include "view/view_editor_window.h"

namespace {
constexpr int kButtonSizePx = 132;
constexpr int kPictureSizePx = 120;
constexpr char kPlaceKey[] = "Windows/TForm1";
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle(tr("Didactics Menu"));
    setObjectName("Form1");
    setFixedSize(457, 562);
    shell::ExposeAsWindow(this);

    BitBtn1 = AddTool("BitBtn1", 8, tr("Geometric Directivity"), {160, 64},
                      menu_pictures::GeometricDirectivity, &TForm1::BitBtn1Click, Titles[0]);
    BitBtn3 = AddTool("BitBtn3", 146, tr("HDR Directivity"), {160, 200},
                      menu_pictures::HdrDirectivity, &TForm1::BitBtn3Click, Titles[1]);
    BitBtn2 = AddTool("BitBtn2", 284, tr("View Editor"), {168, 336}, menu_pictures::ViewEditor,
                      &TForm1::BitBtn2Click, Titles[2]);
    BitBtn4 = AddTool("BitBtn4", 422, tr("Plot Editor"), {168, 480}, menu_pictures::PlotEditor,
                      &TForm1::BitBtn4Click, Titles[3]);

    FormCreate();
    BuildMenu();
    // Where the menu was when the program last ended; the first time at the
    // screen's top left, so the tools open beside it.
    const QByteArray place = QSettings().value(kPlaceKey).toByteArray();
    if (place.isEmpty() || !restoreGeometry(place)) PlaceAtScreenStart(this);
}

TForm1::~TForm1() {
    shell::LessonIsOpen = nullptr;
    // The tool windows and the help window have no parent (each is a window of
    // its own), so the menu deletes them; their OpenGL resources go with them.
    delete GeometricWindow;
    delete HdrWindow;
    delete ViewEditorWindow;
    delete PlotEditorWindow;
    delete HelpWindow;
}

QPushButton* TForm1::AddTool(const char* name, int y, const QString& label, const QPoint& labelAt,
                             QPixmap (*picture)(int sizePx), void (TForm1::*handler)(),
                             QPushButton*& title) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    shell::OnClick(button, this, [this, handler] { (this->*handler)(); });
    button->setGeometry(8, y, kButtonSizePx, kButtonSizePx);
    button->setIcon(menu_pictures::DrawnIcon(picture));
    button->setIconSize(QSize(kPictureSizePx, kPictureSizePx));
    button->setToolTip(label);
    // The picture button is named by its tool, as its title beside it.
    button->setAccessibleName(label);

    // The title is a button drawn as plain text, so a click on it (or Enter
    // with it focused) opens the tool as the picture does.
    title = new QPushButton(label, this);
    title->setObjectName(QString(name) + "Title");
    // The design's size where the title fits beside its picture; a longer
    // title (another language's) a little smaller, so none is cut off.
    const int roomPx = width() - labelAt.x() - 4;
    int sizePx = 24;
    title->setFont(shell::FontPx(shell::kHeadingSerif, sizePx, false, true));
    while (sizePx > 14 && title->sizeHint().width() > roomPx) {
        title->setFont(shell::FontPx(shell::kHeadingSerif, --sizePx, false, true));
    }
    title->setStyleSheet(
        "QPushButton { color: black; border: none; background: transparent;"
        " padding: 0px; text-align: left; }");
    title->setCursor(Qt::PointingHandCursor);
    shell::OnClick(title, this, [this, handler] { (this->*handler)(); });
    title->move(labelAt);
    title->adjustSize();
    return button;
}

QString TForm1::TrimStartDir(const QString& currentDir) {
    QString dir = currentDir;
    if (!dir.isEmpty() && dir.endsWith('/')) dir.chop(1);
    return dir;
}

void TForm1::FormCreate() {
    // Files the program opens for reading are opened read-only throughout
    // (QFile and std::ifstream are), so nothing needs switching here.
    HelpWindow = new TAbout(nullptr);
    HelpWindow->setVisible(false);
    CentreOnScreen(HelpWindow);
    // The help pages are found from the program's own folder, wherever the
    // program was started from.
    StartDir = TrimStartDir(ProgramDataFolder());
}

template <class Window>
void TForm1::OpenTool(Window*& field) {
    if (!field) field = new Window(nullptr);
    field->HelpWindow = HelpWindow;
    field->StartDir = StartDir;
    field->Anchor = this;
    // A window that is not ready (the person cancelled what it asked for)
    // stays closed; the next press asks again.
    if (!field->PrepareToShow()) return;
    field->setVisible(true);
    field->raise();
    field->activateWindow();
}

void TForm1::BuildMenu() {
    MainMenu = new QMenuBar(this);
    MainMenu->setObjectName("MainMenu");
    File1 = MainMenu->addMenu(tr("File"));
    const auto item = [this](QMenu* menu, const QString& caption, void (TForm1::*handler)()) {
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this,
                [this, handler] { didactics::Guarded([this, handler] { (this->*handler)(); }); });
        return action;
    };
    item(File1, tr("Open lesson…"), &TForm1::OpenLessonClick)->setShortcut(QKeySequence::Open);
    item(File1, tr("Save lesson…"), &TForm1::SaveLessonClick)->setShortcut(QKeySequence::Save);
    ExampleLessons = File1->addMenu(tr("Example lessons"));
    connect(ExampleLessons, &QMenu::aboutToShow, this, [this] { FillExampleLessons(); });
    FillExampleLessons();
    // Esc in Geometric or HDR asks before ending the program while something
    // would be lost; ticked, it ends it at once, as the question's "Don't ask
    // again" does.
    File1->addSeparator();
    QAction* dontAsk = File1->addAction(tr("Esc quits without asking"));
    dontAsk->setObjectName("DontAskBeforeQuitting");
    dontAsk->setCheckable(true);
    dontAsk->setChecked(shell::DontAskBeforeQuitting());
    connect(File1, &QMenu::aboutToShow, dontAsk,
            [dontAsk] { dontAsk->setChecked(shell::DontAskBeforeQuitting()); });
    connect(dontAsk, &QAction::toggled, this, [](bool on) { shell::SetDontAskBeforeQuitting(on); });
    shell::LessonIsOpen = [this] { return !CurrentLesson.Title.empty(); };
    BuildLanguageMenu();
    shell::AddMnemonics(MainMenu);
    // The menu bar sits above the buttons: everything else moves down by its
    // height, and the window grows by as much.
    const int barHeight = MainMenu->sizeHint().height();
    MainMenu->setGeometry(0, 0, width(), barHeight);
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child != MainMenu) child->move(child->pos() + QPoint(0, barHeight));
    }
    setFixedSize(width(), height() + barHeight);
    HelpWindow->ToolLink = [this](const QUrl& link) { FollowToolLink(link); };
}

void TForm1::FillExampleLessons() {
    ExampleLessons->clear();
    const QDir folder(ProgramDataFolder(app::kLessonFolder));
    const QStringList files =
        folder.entryList({QString("*.") + app::kLessonSuffix}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const QString path = folder.filePath(name);
        // The title names the lesson where the file can be read.
        QString caption = QFileInfo(name).completeBaseName();
        try {
            caption = QString::fromStdString(app::ReadLesson(path, LessonLanguage()).Title);
        } catch (const didactics::Error&) {
        }
        QAction* action = ExampleLessons->addAction(caption);
        connect(action, &QAction::triggered, this,
                [this, path] { didactics::Guarded([this, path] { OpenLesson(path); }); });
    }
    if (files.isEmpty()) ExampleLessons->addAction(tr("(none found)"))->setEnabled(false);
}

template <class Window, class Settings>
void TForm1::OpenToolWith(Window*& field, const Settings& settings) {
    if (!field) field = new Window(nullptr);
    field->Apply(settings);
}

void TForm1::OpenLesson(const QString& path) {
    ApplyLesson(app::ReadLesson(path, LessonLanguage()));
}

void TForm1::ApplyLesson(const app::Lesson& lesson) {
    using app::Tool;
    // The tools that read files go first: a file gone since the lesson was
    // checked stops the lesson before the other tools change.
    for (Tool tool : {Tool::Plot, Tool::Hdr, Tool::Geometric, Tool::View}) {
        if (!lesson.Opens(tool)) continue;
        switch (tool) {
            case Tool::Plot:
                OpenToolWith(PlotEditorWindow, lesson.Settings.Plot);
                break;
            case Tool::Hdr:
                OpenToolWith(HdrWindow, lesson.Settings.Hdr);
                break;
            case Tool::Geometric:
                OpenToolWith(GeometricWindow, lesson.Settings.Geometric);
                break;
            case Tool::View:
                OpenToolWith(ViewEditorWindow, lesson.Settings.View);
                break;
        }
    }
    CurrentLesson = lesson;
    const bool notes = !lesson.Notes.empty();
    // With notes, the tools do not bring up their own pages in their place.
    const auto open = [&](auto*& window) {
        if (notes) window->Tag = 1;
        OpenTool(window);
    };
    for (Tool tool : lesson.Open) {
        switch (tool) {
            case Tool::Plot:
                open(PlotEditorWindow);
                break;
            case Tool::Hdr:
                open(HdrWindow);
                break;
            case Tool::Geometric:
                open(GeometricWindow);
                break;
            case Tool::View:
                open(ViewEditorWindow);
                break;
        }
    }
    if (notes) {
        HelpWindow->ShowNotes(QString::fromStdString(lesson.Title),
                              QString::fromStdString(lesson.Notes),
                              QFile::decodeName(lesson.Folder.c_str()));
        // The notes are read beside the tools they talk about: clear of the
        // menu and of every open tool where the screen has room.
        QList<QRect> tools;
        for (QWidget* tool :
             {static_cast<QWidget*>(GeometricWindow), static_cast<QWidget*>(ViewEditorWindow),
              static_cast<QWidget*>(PlotEditorWindow), static_cast<QWidget*>(HdrWindow)}) {
            if (tool && tool->isVisible()) tools << tool->frameGeometry();
        }
        PlaceHelpWindow(HelpWindow, this, QList<QRect>{frameGeometry()} << tools, tools);
        HelpWindow->setWindowTitle(lesson.Title.empty() ? tr("Lesson")
                                                        : QString::fromStdString(lesson.Title));
        HelpWindow->setVisible(true);
        HelpWindow->raise();
    }
}

std::string TForm1::LessonLanguage() {
    // A lesson opens in the language the windows speak.
    return shell::LanguageCode(shell::CurrentLanguage()).toStdString();
}

app::Lesson TForm1::LessonOfOpenTools() const {
    using app::Tool;
    app::Lesson lesson;
    lesson.Title = CurrentLesson.Title;
    lesson.Notes = CurrentLesson.Notes;
    lesson.Titles = CurrentLesson.Titles;
    lesson.NotesTexts = CurrentLesson.NotesTexts;
    const auto take = [&](Tool tool, const auto* window, auto& settings) {
        if (!window || !window->isVisible()) return;
        settings = window->Settings();
        lesson.Open.push_back(tool);
        lesson.Given[static_cast<size_t>(tool)] = true;
    };
    take(Tool::Geometric, GeometricWindow, lesson.Settings.Geometric);
    take(Tool::Hdr, HdrWindow, lesson.Settings.Hdr);
    take(Tool::View, ViewEditorWindow, lesson.Settings.View);
    take(Tool::Plot, PlotEditorWindow, lesson.Settings.Plot);
    return lesson;
}

void TForm1::OpenLessonClick() {
    const QString path = Chooser->OpenFileName(this, tr(app::kLessonFilter));
    if (!path.isEmpty()) OpenLesson(path);
}

void TForm1::SaveLessonClick() {
    const QString path = Chooser->SaveFileName(this, tr(app::kLessonFilter));
    if (path.isEmpty()) return;
    app::Lesson lesson = LessonOfOpenTools();
    if (lesson.Title.empty()) lesson.Title = QFileInfo(path).completeBaseName().toStdString();
    app::WriteLesson(path, lesson);
}

void TForm1::FollowToolLink(const QUrl& link) {
    using app::Tool;
    const std::string text = link.toString(QUrl::FullyEncoded).toStdString();
    const app::ToolLink parsed = app::ParseToolLink(text);
    app::ToolSettings now;
    if (GeometricWindow) now.Geometric = GeometricWindow->Settings();
    if (ViewEditorWindow) now.View = ViewEditorWindow->Settings();
    if (PlotEditorWindow) now.Plot = PlotEditorWindow->Settings();
    if (HdrWindow && HdrWindow->Started) now.Hdr = HdrWindow->Settings();
    const app::ToolSettings wanted = app::WithLink(now, parsed, text);
    // The page stays in the help window: the tool brings up no page of its own.
    const auto open = [&](auto*& window, const auto& settings) {
        OpenToolWith(window, settings);
        window->Tag = 1;
        OpenTool(window);
    };
    switch (parsed.Target) {
        case Tool::Geometric:
            open(GeometricWindow, wanted.Geometric);
            break;
        case Tool::View:
            open(ViewEditorWindow, wanted.View);
            break;
        case Tool::Plot:
            open(PlotEditorWindow, wanted.Plot);
            break;
        case Tool::Hdr:
            open(HdrWindow, wanted.Hdr);
            break;
    }
}

void TForm1::BuildLanguageMenu() {
    LanguageMenu = MainMenu->addMenu(tr("Language"));
    LanguageMenu->setObjectName("LanguageMenu");
    auto* choices = new QActionGroup(LanguageMenu);
    // Each language named in itself, so it is found whatever the menu speaks.
    const auto choice = [&](const QString& name, shell::Language language) {
        QAction* action = LanguageMenu->addAction(name);
        action->setCheckable(true);
        action->setChecked(language == shell::CurrentLanguage());
        choices->addAction(action);
        connect(action, &QAction::triggered, this, [this, language] {
            didactics::Guarded([this, language] { ChooseLanguage(language); });
        });
        return action;
    };
    EnglishItem = choice("English", shell::Language::English);
    PolishItem = choice("Polski", shell::Language::Polish);
}

void TForm1::ChooseLanguage(shell::Language language) {
    // Told once per choice, when the windows speak another language now.
    const bool tell =
        language != shell::CurrentLanguage() && shell::RememberedLanguage() != language;
    shell::RememberLanguage(language);
    if (!tell) return;
    // The windows are built in one language; the choice holds from the next
    // start, in both languages so that the person who chose reads it.
    const char* notice = QT_TR_NOOP("The program speaks the chosen language from its next start.");
    QString text = tr(notice);
    if (language != shell::CurrentLanguage()) {
        const QString chosen = shell::CatalogueTextIn(language, "TForm1", notice);
        if (chosen != text) text += "\n\n" + chosen;
    }
    LanguageNotice(text);
}

void TForm1::BitBtn1Click() {
    OpenTool(GeometricWindow);
}
void TForm1::BitBtn3Click() {
    OpenTool(HdrWindow);
}
void TForm1::BitBtn2Click() {
    OpenTool(ViewEditorWindow);
}
void TForm1::BitBtn4Click() {
    OpenTool(PlotEditorWindow);
}

void TForm1::closeEvent(QCloseEvent* event) {
    QSettings().setValue(kPlaceKey, saveGeometry());
    event->accept();
    // Tool windows and the help window are windows of their own; without this
    // the program would go on as long as one of them is open.
    QApplication::quit();
}
