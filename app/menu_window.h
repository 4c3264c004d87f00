// TForm1: the "Didactics Menu" window, the program's main window.
//
// It records the start-up folder, creates the help window hidden, and opens
// the four tool windows. Each tool window is created on the first press of its
// button only (a tool never opened costs nothing) and lives until the program
// ends; closing it only hides it. Closing the menu ends the program, even
// while tool windows are open.
//
// Lessons: File / Open lesson… opens the lesson's tools set as it says and
// shows its notes in the notes window (a window of its own, so a tool's help
// opens beside the notes, never in their place); a lesson with steps shows
// "Step 2 of 5" there with Previous / Next, which set the tools as the step
// says. File / Save lesson… asks for the title and the notes and saves them
// with the open tools' settings and the steps; File / Save lesson with its
// data… writes a folder that holds the lesson and its data; File / Example
// lessons lists the lessons in the program's data folder. Lesson / Show notes
// brings the notes back; Lesson / Add step… keeps the open tools as the
// lesson's next step. Links to tools in the help pages come here too.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/lesson.h"
#include "shell/file_chooser.h"
#include "shell/language.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QUrl;
class QLabel;
class TAbout;
class TKier_geom;
class Tform_hdr;
class TView_Ed;
class TPlot_ed;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TAbout* HelpWindow = nullptr;
    QString StartDir;
    TKier_geom* GeometricWindow = nullptr;
    Tform_hdr* HdrWindow = nullptr;
    TView_Ed* ViewEditorWindow = nullptr;
    TPlot_ed* PlotEditorWindow = nullptr;

    QPushButton* BitBtn1;  // Geometric Directivity
    QPushButton* BitBtn3;  // HDR Directivity
    QPushButton* BitBtn2;  // View Editor
    QPushButton* BitBtn4;  // Plot Editor
    // The tools' titles beside the pictures; each opens its tool too.
    QPushButton* Titles[app::kToolCount] = {};

    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();

    QMenuBar* MainMenu = nullptr;
    QMenu* File1 = nullptr;
    QMenu* ExampleLessons = nullptr;
    QMenu* LessonMenu = nullptr;
    QMenu* WindowMenu = nullptr;
    QAction* ArrangeItem = nullptr;
    // Window / Arrange windows: the menu, the open tools, the help and the
    // notes tiled over the screen, none over another where they fit
    // (shell/window_place.h); the help and the notes are made smaller first,
    // then the tools together where they would cover the menu or each other.
    void ArrangeWindowsClick();
    // The same over an area of the screen (the item: the screen's available
    // area).
    void ArrangeWindowsOver(const QRect& area);
    QAction* ShowNotesItem = nullptr;
    QAction* AddStepItem = nullptr;
    std::unique_ptr<FileChooser> Chooser = std::make_unique<FileChooser>();
    // The lesson open now (title, notes and steps; empty before one is
    // opened) and the step shown (from 0).
    app::Lesson CurrentLesson;
    int CurrentStep = 0;
    // The lesson's notes and steps, beside the tools.
    TAbout* NotesWindow = nullptr;

    // Asks for a lesson's (or a step's) title and notes in the notes editor:
    // plain text, paragraphs and numbered questions (app/lesson_notes.h).
    // False when cancelled. Tests replace it.
    std::function<bool(const QString& caption, QString& title, QString& notes)> AskLessonText;

    // What the menu tells the person (a message box; tests replace it).
    std::function<void(const QString& text)> Notice = [this](const QString& text) {
        QMessageBox::information(this, windowTitle(), text);
    };

    // The folder the lesson dialogs open in: the one last used, at first the
    // person's documents folder (never the program's own, read-only files).
    QString LessonFolder() const;

    // Reads the lesson and only then opens and sets its tools, shows its
    // notes. Raises didactics::Error (nothing changed) for a bad lesson.
    void OpenLesson(const QString& path);
    void ApplyLesson(const app::Lesson& lesson);
    // The open tools' settings, the current lesson's title and notes.
    app::Lesson LessonOfOpenTools() const;
    // The language code ("en", "pl") a lesson is opened in: the windows' own.
    static std::string LessonLanguage();
    // The menu's items: a dialog, then OpenLesson / WriteLesson.
    void OpenLessonClick();
    void SaveLessonClick();
    void SaveLessonWithDataClick();
    // The open lesson (or, without one, the open tools) as a worksheet PDF.
    void PrintWorksheetClick();
    // The notes window shows the lesson's notes again.
    void ShowNotesClick();
    // The open tools kept as the lesson's next step, with a title and notes.
    void AddStepClick();
    // Sets the tools as the lesson's step says and shows its notes.
    void ShowStep(int step);
    // A help page's link to a tool: the tool opens set as the link says.
    // Raises didactics::Error naming the link and the field.
    void FollowToolLink(const QUrl& link);

    // Language: English or Polski, checked as the windows speak now. A choice
    // is remembered (shell/language.h) and holds from the next start;
    // LanguageNotice tells the person so (a message box; tests replace it).
    QMenu* LanguageMenu = nullptr;
    QAction* EnglishItem = nullptr;
    QAction* PolishItem = nullptr;
    void ChooseLanguage(shell::Language language);
    std::function<void(const QString& text)> LanguageNotice = [this](const QString& text) {
        QMessageBox::information(this, windowTitle(), text);
    };

    // The current folder without a trailing "/"; the root "/" becomes "".
    static QString TrimStartDir(const QString& currentDir);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    template <class Window>
    void OpenTool(Window*& field);
    template <class Window, class Settings>
    void OpenToolWith(Window*& field, const Settings& settings);
    void BuildMenu();
    void FillExampleLessons();
    void ShowLessonNotes();
    void RememberLessonFolder(const QString& path);
    // Asks for the lesson's title and notes; false when cancelled.
    bool AskTitleAndNotes(app::Lesson& lesson, const QString& caption);
    void OpenLessonTools(const std::vector<app::Tool>& tools);
    void BuildLanguageMenu();
    QPushButton* AddTool(const char* name, int y, const QString& label, const QPoint& labelAt,
                         QPixmap (*picture)(int sizePx), void (TForm1::*handler)(),
                         QPushButton*& title);
};
