#include "app/menu_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>
#include <tuple>

#include "app/lesson_notes.h"
#include "app/menu_pictures.h"
#include "app/tool_parts.h"
#include "app/worksheet.h"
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
#include "shell/window_place.h"
#include "view/view_editor_window.h"

namespace {
constexpr int kButtonSizePx = 132;

// The tools' windows in the menu's order (its buttons, top to bottom); each
// window's tool is the one whose parts name it.
constexpr std::tuple kToolWindows{&TForm1::GeometricWindow, &TForm1::HdrWindow,
                                  &TForm1::ViewEditorWindow, &TForm1::PlotEditorWindow};

template <class>
struct WindowOfField;
template <class Window>
struct WindowOfField<Window * TForm1::*> {
    using Type = Window;
};

// fn(field, parts) for every tool's window field, in the menu's order.
template <class Fn>
void ForEachToolWindow(Fn&& fn) {
    std::apply(
        [&](auto... field) {
            (fn(field, app::PartsOfWindow<typename WindowOfField<decltype(field)>::Type>()), ...);
        },
        kToolWindows);
}

// fn(field, parts) for the tool's window field.
template <class Fn>
void WithToolWindow(app::Tool tool, Fn&& fn) {
    ForEachToolWindow([&](auto field, const auto& parts) {
        if (parts.Record.Id == tool) fn(field, parts);
    });
}

// Whether the tool reads a file or a folder its settings name.
template <class Settings>
bool ReadsFiles(const app::ToolRecord<Settings>& record) {
    return record.Names != app::NamedData::None;
}

// fn(field, parts) for every tool, those that read files first (a file gone
// since a lesson was checked stops it before the other tools change), each
// group in the order of the tools.
template <class Fn>
void ForEachToolWindowFilesFirst(Fn&& fn) {
    for (const bool files : {true, false}) {
        for (const app::Tool tool : app::kTools) {
            WithToolWindow(tool, [&](auto field, const auto& parts) {
                if (ReadsFiles(parts.Record) == files) fn(field, parts);
            });
        }
    }
}

constexpr int kPictureSizePx = 120;
constexpr char kPlaceKey[] = "Windows/TForm1";
constexpr char kLessonFolderKey[] = "Lessons/Folder";

// The notes editor: the title on one line, the notes as plain text below,
// with a line on how paragraphs and questions are written.
bool EditLessonText(QWidget* parent, const QString& caption, QString& title, QString& notes) {
    QDialog dialog(parent);
    dialog.setObjectName("LessonTextDialog");
    dialog.setWindowTitle(caption);
    auto* form = new QFormLayout(&dialog);
    auto* titleBox = new QLineEdit(title, &dialog);
    titleBox->setObjectName("LessonTitle");
    auto* notesBox = new QPlainTextEdit(notes, &dialog);
    notesBox->setObjectName("LessonNotes");
    notesBox->setMinimumSize(520, 260);
    auto* hint = new QLabel(
        QCoreApplication::translate("TForm1",
                                    "Paragraphs are separated by an empty line; a line that "
                                    "starts with a number (1. 2. 3.) is a question."),
        &dialog);
    hint->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(QCoreApplication::translate("TForm1", "Title:"), titleBox);
    form->addRow(QCoreApplication::translate("TForm1", "Notes:"), notesBox);
    form->addRow(hint);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    title = titleBox->text().trimmed();
    notes = notesBox->toPlainText();
    return true;
}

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

    AskLessonText = [this](const QString& caption, QString& title, QString& notes) {
        return EditLessonText(this, caption, title, notes);
    };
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
    ForEachToolWindow([this](auto field, const auto&) { delete (this->*field); });
    delete HelpWindow;
    delete NotesWindow;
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
    NotesWindow = new TAbout(nullptr);
    NotesWindow->setObjectName("Notes");
    NotesWindow->setWindowTitle(tr("Lesson"));
    NotesWindow->setVisible(false);
    NotesWindow->StepChosen = [this](int step) { ShowStep(step); };
    // The help pages are found from the program's own folder, wherever the
    // program was started from.
    StartDir = TrimStartDir(ProgramDataFolder());
}

template <class Window>
void TForm1::OpenTool(Window*& field) {
    if (!field) field = new Window(nullptr);
    field->HelpWindow = HelpWindow;
    field->NotesWindow = NotesWindow;
    field->StartDir = StartDir;
    field->Anchor = this;
    // The caption under its saved pictures: the worksheet's sentences for
    // the tool's settings now.
    field->CaptionSentences = [window = field] {
        return app::PartsOfWindow<Window>().Caption(window->Settings(), QLocale());
    };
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
    item(File1, tr("Save lesson with its data…"), &TForm1::SaveLessonWithDataClick);
    item(File1, tr("Print worksheet…"), &TForm1::PrintWorksheetClick)
        ->setShortcut(QKeySequence::Print);
    ExampleLessons = File1->addMenu(tr("Example lessons"));
    connect(ExampleLessons, &QMenu::aboutToShow, this, [this] { FillExampleLessons(); });
    FillExampleLessons();
    LessonMenu = MainMenu->addMenu(tr("Lesson"));
    LessonMenu->setObjectName("LessonMenu");
    ShowNotesItem = item(LessonMenu, tr("Show notes"), &TForm1::ShowNotesClick);
    ShowNotesItem->setEnabled(false);
    AddStepItem = item(LessonMenu, tr("Add step…"), &TForm1::AddStepClick);
    WindowMenu = MainMenu->addMenu(tr("Window"));
    WindowMenu->setObjectName("WindowMenu");
    ArrangeItem = item(WindowMenu, tr("Arrange windows"), &TForm1::ArrangeWindowsClick);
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
    NotesWindow->ToolLink = [this](const QUrl& link) { FollowToolLink(link); };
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

namespace {

QList<TToolWindow*> ToolWindowsOf(TForm1& menu) {
    QList<TToolWindow*> windows;
    ForEachToolWindow([&](auto field, const auto&) {
        if (menu.*field) windows << menu.*field;
    });
    return windows;
}

bool HasNotes(const app::Lesson& lesson) {
    return !lesson.Notes.empty() || !lesson.Steps.empty();
}

}  // namespace

void TForm1::ApplyLesson(const app::Lesson& lesson) {
    using app::Tool;
    const app::ToolSettings& settings =
        lesson.Steps.empty() ? lesson.Settings : lesson.Steps.front().Settings;
    const std::vector<Tool> opened = lesson.OpenInStep(0);
    const auto opens = [&](Tool tool) {
        return std::find(opened.begin(), opened.end(), tool) != opened.end();
    };
    // Nothing of an earlier lesson stays: no kept reference, and each tool
    // the lesson sets starts from its start state (its ring, its picture,
    // its status line), then takes the lesson's settings.
    for (TToolWindow* window : ToolWindowsOf(*this)) {
        if (window->ClearReferenceItem) window->ClearReferenceItem->trigger();
    }
    // The tools that read files start again from what they read.
    const auto reset = [&](auto* window) {
        if (!window || !window->ResetItem) return;
        window->ResetItem->trigger();
        window->ShowStatus({});
    };
    ForEachToolWindowFilesFirst([&](auto field, const auto& parts) {
        if (!opens(parts.Record.Id)) return;
        if (!ReadsFiles(parts.Record)) reset(this->*field);
        OpenToolWith(this->*field, parts.Record.Of(settings));
    });
    // The tools of an earlier lesson that this one does not use step aside.
    ForEachToolWindow([&](auto field, const auto& parts) {
        if (this->*field && !opens(parts.Record.Id)) (this->*field)->hide();
    });
    CurrentLesson = lesson;
    CurrentStep = 0;
    ShowNotesItem->setEnabled(HasNotes(lesson));
    NotesWindow->hide();
    OpenLessonTools(opened);
    ShowLessonNotes();
}

void TForm1::OpenLessonTools(const std::vector<app::Tool>& tools) {
    using app::Tool;
    // With notes, the tools do not bring up their own pages over them.
    const bool notes = HasNotes(CurrentLesson);
    const auto open = [&](auto*& window) {
        if (notes) window->Tag = 1;
        OpenTool(window);
    };
    for (Tool tool : tools) {
        WithToolWindow(tool, [&](auto field, const auto&) { open(this->*field); });
    }
}

void TForm1::ShowStep(int step) {
    using app::Tool;
    if (step < 0 || static_cast<size_t>(step) >= CurrentLesson.Steps.size()) return;
    const app::ToolSettings& settings = CurrentLesson.Steps[static_cast<size_t>(step)].Settings;
    const std::vector<Tool> tools = CurrentLesson.OpenInStep(static_cast<size_t>(step));
    ForEachToolWindowFilesFirst([&](auto field, const auto& parts) {
        if (std::find(tools.begin(), tools.end(), parts.Record.Id) == tools.end()) return;
        OpenToolWith(this->*field, parts.Record.Of(settings));
    });
    CurrentStep = step;
    OpenLessonTools(tools);
    ShowLessonNotes();
}

void TForm1::ShowLessonNotes() {
    const app::Lesson& lesson = CurrentLesson;
    if (!HasNotes(lesson)) {
        NotesWindow->hide();
        return;
    }
    const auto html = [](const std::string& notes) {
        const QString text = QString::fromStdString(notes);
        return Qt::mightBeRichText(text) ? text : app::NotesFromPlainText(text);
    };
    QString page = html(lesson.Notes);
    if (!lesson.Steps.empty()) {
        const app::LessonStep& step = lesson.Steps[static_cast<size_t>(CurrentStep)];
        page += "<h2>" + QString::fromStdString(step.Title).toHtmlEscaped() + "</h2>" +
                html(step.Notes);
    }
    NotesWindow->ShowNotes(QString::fromStdString(lesson.Title), page,
                           QFile::decodeName(lesson.Folder.c_str()));
    NotesWindow->ShowSteps(CurrentStep, static_cast<int>(lesson.Steps.size()));
    NotesWindow->setWindowTitle(lesson.Title.empty() ? tr("Lesson")
                                                     : QString::fromStdString(lesson.Title));
    if (!NotesWindow->isVisible()) {
        // The notes are read beside the tools they talk about: clear of the
        // menu and of every open tool where the screen has room.
        QList<QRect> tools;
        for (TToolWindow* tool : ToolWindowsOf(*this)) {
            if (tool->isVisible()) tools << tool->frameGeometry();
        }
        QList<QRect> others = tools;
        if (HelpWindow->isVisible()) others << HelpWindow->frameGeometry();
        PlaceHelpWindow(NotesWindow, this, QList<QRect>{frameGeometry()} << tools, others);
        NotesWindow->setVisible(true);
    }
    NotesWindow->raise();
}

void TForm1::ShowNotesClick() {
    if (!HasNotes(CurrentLesson)) return;
    ShowLessonNotes();
    NotesWindow->activateWindow();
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
    lesson.Steps = CurrentLesson.Steps;
    lesson.Folder = CurrentLesson.Folder;
    lesson.Settings = CurrentLesson.Settings;
    lesson.Titles = CurrentLesson.Titles;
    lesson.NotesTexts = CurrentLesson.NotesTexts;
    const auto take = [&](Tool tool, const auto* window, auto& settings) {
        if (!window || !window->isVisible()) return;
        settings = window->Settings();
        lesson.Open.push_back(tool);
        lesson.Given[static_cast<size_t>(tool)] = true;
    };
    ForEachToolWindow([&](auto field, const auto& parts) {
        take(parts.Record.Id, this->*field, parts.Record.Of(lesson.Settings));
    });
    return lesson;
}

QString TForm1::LessonFolder() const {
    const QString last = QSettings().value(kLessonFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

void TForm1::RememberLessonFolder(const QString& path) {
    QSettings().setValue(kLessonFolderKey, QFileInfo(path).absolutePath());
}

bool TForm1::AskTitleAndNotes(app::Lesson& lesson, const QString& caption) {
    QString title = QString::fromStdString(lesson.Title);
    const QString before = app::NotesPlainText(QString::fromStdString(lesson.Notes));
    QString notes = before;
    if (!AskLessonText(caption, title, notes)) return false;
    lesson.Title = title.trimmed().toStdString();
    // Notes left as they were keep their own form (hand-written HTML too).
    if (notes != before) lesson.Notes = app::NotesFromPlainText(notes).toStdString();
    // A lesson in two languages keeps both: what was edited is the text in
    // the language the windows speak.
    const bool polish = LessonLanguage() == "pl";
    if (!lesson.Titles.Empty())
        (polish ? lesson.Titles.Polish : lesson.Titles.English) = lesson.Title;
    if (!lesson.NotesTexts.Empty() && notes != before) {
        (polish ? lesson.NotesTexts.Polish : lesson.NotesTexts.English) = lesson.Notes;
    }
    return true;
}

void TForm1::OpenLessonClick() {
    Chooser->Folder = LessonFolder();
    const QString path = Chooser->OpenFileName(this, tr(app::kLessonFilter));
    if (path.isEmpty()) return;
    OpenLesson(path);
    // The program's example lessons are no place to save to.
    if (!QFileInfo(path).absolutePath().startsWith(ProgramDataFolder())) RememberLessonFolder(path);
}

void TForm1::SaveLessonClick() {
    app::Lesson lesson = LessonOfOpenTools();
    if (!AskTitleAndNotes(lesson, tr("Save lesson"))) return;
    Chooser->Folder = LessonFolder();
    const QString path = Chooser->SaveFileName(this, tr(app::kLessonFilter));
    if (path.isEmpty()) return;
    if (lesson.Title.empty()) lesson.Title = QFileInfo(path).completeBaseName().toStdString();
    app::WriteLesson(path, lesson);
    RememberLessonFolder(path);
    CurrentLesson.Title = lesson.Title;
    CurrentLesson.Notes = lesson.Notes;
    CurrentLesson.Titles = lesson.Titles;
    CurrentLesson.NotesTexts = lesson.NotesTexts;
    ShowNotesItem->setEnabled(HasNotes(CurrentLesson));
    if (NotesWindow->isVisible()) ShowLessonNotes();
}

void TForm1::SaveLessonWithDataClick() {
    app::Lesson lesson = LessonOfOpenTools();
    if (!AskTitleAndNotes(lesson, tr("Save lesson with its data"))) return;
    Chooser->Folder = LessonFolder();
    const QString path = Chooser->SaveFileName(this, tr(app::kLessonFilter));
    if (path.isEmpty()) return;
    // The folder is named as the lesson, where the lesson file would have been.
    const QFileInfo chosen(path);
    const QString folder = chosen.dir().filePath(chosen.completeBaseName());
    if (lesson.Title.empty()) lesson.Title = chosen.completeBaseName().toStdString();
    const QString written = app::WriteLessonWithData(folder, lesson);
    RememberLessonFolder(path);
    CurrentLesson.Title = lesson.Title;
    CurrentLesson.Notes = lesson.Notes;
    CurrentLesson.Titles = lesson.Titles;
    CurrentLesson.NotesTexts = lesson.NotesTexts;
    ShowNotesItem->setEnabled(HasNotes(CurrentLesson));
    Notice(tr("The lesson and the data it uses are in the folder %1; open %2 there.")
               .arg(QDir::toNativeSeparators(folder), QFileInfo(written).fileName()));
}

void TForm1::ArrangeWindowsClick() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen) ArrangeWindowsOver(screen->availableGeometry());
}

void TForm1::ArrangeWindowsOver(const QRect& area) {
    QList<QWidget*> windows = {this};
    for (TToolWindow* tool : ToolWindowsOf(*this)) {
        if (tool->isVisible()) windows << tool;
    }
    for (QWidget* text : {static_cast<QWidget*>(HelpWindow), static_cast<QWidget*>(NotesWindow)}) {
        if (text->isVisible()) windows << text;
    }
    QList<shell::ArrangedWindow> sizes;
    for (QWidget* window : windows) {
        const QSize decoration = window->frameGeometry().size() - window->size();
        const bool text = window == HelpWindow || window == NotesWindow;
        // A tool is made smaller with the others only where its own layout
        // lets it reach the least scale; one held at its design size keeps it.
        const QSize frame = window->frameGeometry().size();
        const QSize least =
            (window->layout() ? window->layout()->minimumSize() : window->size()) + decoration;
        const bool scalable =
            !text && window != this &&
            least.width() * 100 <= frame.width() * shell::kLeastWindowScalePercent &&
            least.height() * 100 <= frame.height() * shell::kLeastWindowScalePercent;
        sizes.append({frame, text ? QSize(420, 300) + decoration : QSize(), scalable});
    }
    const QList<QRect> frames = shell::ArrangeWindows(sizes, area);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QWidget* window = windows[i];
        const QSize decoration = window->frameGeometry().size() - window->size();
        if (frames[i].size() != window->frameGeometry().size()) {
            window->resize(frames[i].size() - decoration);
        }
        window->move(frames[i].topLeft());
    }
}

void TForm1::PrintWorksheetClick() {
    app::Lesson lesson = LessonOfOpenTools();
    if (lesson.Title.empty()) lesson.Title = tr("Lesson").toStdString();
    Chooser->Folder = LessonFolder();
    const QString path = Chooser->SaveFileName(this, tr("PDF worksheet|*.pdf"));
    if (path.isEmpty()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        app::WriteWorksheet(lesson, path, app::WorksheetPageSize(QLocale()), QLocale());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    RememberLessonFolder(path);
    Notice(tr("The worksheet is in %1.").arg(QDir::toNativeSeparators(path)));
}

void TForm1::AddStepClick() {
    const app::Lesson now = LessonOfOpenTools();
    app::LessonStep step;
    step.Title = tr("Step %1").arg(CurrentLesson.Steps.size() + 1).toStdString();
    QString title = QString::fromStdString(step.Title);
    QString notes;
    if (!AskLessonText(tr("Add step"), title, notes)) return;
    step.Title = title.trimmed().toStdString();
    step.Notes =
        notes.trimmed().isEmpty() ? std::string() : app::NotesFromPlainText(notes).toStdString();
    step.Settings = now.Settings;
    step.Given = now.Given;
    for (app::Tool tool : now.Open) {
        if (!CurrentLesson.Opens(tool)) step.Open.push_back(tool);
    }
    CurrentLesson.Steps.push_back(std::move(step));
    CurrentStep = static_cast<int>(CurrentLesson.Steps.size()) - 1;
    ShowNotesItem->setEnabled(true);
    ShowLessonNotes();
}

void TForm1::FollowToolLink(const QUrl& link) {
    using app::Tool;
    const std::string text = link.toString(QUrl::FullyEncoded).toStdString();
    const app::ToolLink parsed = app::ParseToolLink(text);
    app::ToolSettings now;
    ForEachToolWindow([&](auto field, const auto& parts) {
        if (this->*field) parts.Record.Of(now) = (this->*field)->Settings();
    });
    // An HDR window that never started holds no data set's settings.
    if (HdrWindow && !HdrWindow->Started) now.Hdr = {};
    const app::ToolSettings wanted = app::WithLink(now, parsed, text);
    // The page stays in the help window: the tool brings up no page of its own.
    const auto open = [&](auto*& window, const auto& settings) {
        OpenToolWith(window, settings);
        window->Tag = 1;
        OpenTool(window);
    };
    WithToolWindow(parsed.Target, [&](auto field, const auto& parts) {
        open(this->*field, parts.Record.Of(wanted));
    });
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
