// Lessons and help links in the windows: every "Try it" link of every help
// page sets its tool as it says, a bad link or lesson changes nothing, a
// lesson opens its tools with its notes, the open tools save as a lesson, the
// example lessons open, and File / Reset brings each tool back to its start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QUrl>
#include <charconv>
#include <cmath>

#include "app/lesson.h"
#include "app/lesson_notes.h"
#include "app/menu_window.h"
#include "app/worksheet.h"
#include "common/errors.h"
#include "geom/geom_tables.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "imageio/caption_strip.h"
#include "plot/plot_editor_window.h"
#include "shell/help_window.h"
#include "shell/language.h"
#include "shell/window_place.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

namespace {

// A menu whose HDR window finds the examples of the build.
struct Menu {
    TForm1 menu;
    Menu() {
        // The notes editor answers with what it shows, so no dialog waits
        // for a person (tests that type in it replace this).
        menu.AskLessonText = [](const QString&, QString&, QString&) { return true; };
        menu.HdrWindow = new Tform_hdr(nullptr);
        menu.HdrWindow->ExampleFolder = HDR_EXAMPLE_DIR;
    }
};

QString ReadPage(const QString& name) {
    QFile file(QString(DIDACTICS_SOURCE_DIR "/Helps/") + name);
    // A page that cannot be opened gives an empty string, which the caller must check. Otherwise
    // it would look like a page without links.
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// Collects the links in page order, repeats included, which lets two pages be compared list
// against list.
QStringList ToolLinksOf(const QString& page) {
    QStringList links;
    static const QRegularExpression href(R"re(href="(didactics:[^"]*)")re");
    for (const auto& match : href.globalMatch(page)) {
        // Inside an HTML attribute an ampersand is written as an entity. Turning a=1&amp;c=0.2
        // into a=1&c=0.2 gives the text that a click on the link delivers.
        links << match.captured(1).replace("&amp;", "&");
    }
    return links;
}

// Each value the link names, read back from the window's settings.
template <class Settings>
void ExpectLinkValues(std::span<const didactics::Field<Settings>> fields, const Settings& settings,
                      const app::ToolLink& link, const QString& text) {
    for (const auto& [name, valueText] : link.Values) {
        const auto* field = didactics::FindField(fields, name);
        // The check guards the pointer used below. On failure it leaves this function alone, and
        // the caller goes on with the next link.
        ASSERT_NE(field, nullptr) << text.toStdString();
        // The wanted value is parsed from the link's own text by the field's rules, not taken from
        // the window, so the two sides reach the comparison by separate ways.
        const didactics::FieldValue wanted = didactics::ParseFieldText(*field, valueText);
        const didactics::FieldValue shown = field->Get(settings);
        if (const double* number = std::get_if<double>(&wanted)) {
            // A setting kept as a float cannot hold a number such as 0.1 exactly, so numbers are
            // compared with a tolerance. It is 1e-5 for magnitudes up to 1 and grows with the
            // number above that: for 225 it is 0.00225. Other kinds of value must be equal.
            EXPECT_NEAR(std::get<double>(shown), *number, 1e-5 * std::max(1.0, std::fabs(*number)))
                << text.toStdString() << ": " << name;
        } else {
            EXPECT_EQ(shown, wanted) << text.toStdString() << ": " << name;
        }
    }
}

TEST(Lessons, EveryTryItLinkOfEveryHelpPageSetsItsTool) {
    // One menu serves all the pages, so the windows stay open and keep their settings from link to
    // link. Each link is checked right after it is followed, before the next one can change the
    // same tool.
    Menu m;
    TForm1& menu = m.menu;
    // The pages in English and in Polish: the same links in each.
    for (const QString page : {"G_dir.htm", "H_dir.htm", "V_ed.htm", "P_ed.htm", "pl/G_dir.htm",
                               "pl/H_dir.htm", "pl/V_ed.htm", "pl/P_ed.htm"}) {
        const QString html = ReadPage(page);
        ASSERT_FALSE(html.isEmpty()) << page.toStdString();
        const bool polish = page.startsWith("pl/");
        EXPECT_TRUE(html.contains(polish ? QString::fromUtf8("Wypróbuj") : "Try it"))
            << page.toStdString();
        const QStringList links = ToolLinksOf(html);
        if (polish) {
            // Dropping the first three characters turns "pl/G_dir.htm" into "G_dir.htm". The links
            // must agree in text and order, so a link changed on one page has to be changed on its
            // counterpart too.
            EXPECT_EQ(links, ToolLinksOf(ReadPage(page.mid(3)))) << page.toStdString();
        }
        // A help page has to carry four to six links; adding a seventh fails the test just as
        // removing too many does.
        EXPECT_GE(links.size(), 4) << page.toStdString();
        EXPECT_LE(links.size(), 6) << page.toStdString();
        for (const QString& text : links) {
            // The help window's own handling of a click on the link.
            EXPECT_NO_THROW(menu.HelpWindow->FollowLink(QUrl(text))) << text.toStdString();
            const app::ToolLink link = app::ParseToolLink(text.toStdString());
            switch (link.Target) {
                case app::Tool::Geometric:
                    // The window may have been created by this very link, so its pointer is read
                    // after FollowLink and checked before use.
                    ASSERT_NE(menu.GeometricWindow, nullptr);
                    EXPECT_TRUE(menu.GeometricWindow->isVisible());
                    ExpectLinkValues(didactics::GeometricFields(), menu.GeometricWindow->Settings(),
                                     link, text);
                    break;
                case app::Tool::View:
                    ASSERT_NE(menu.ViewEditorWindow, nullptr);
                    EXPECT_TRUE(menu.ViewEditorWindow->isVisible());
                    ExpectLinkValues(didactics::ViewFields(), menu.ViewEditorWindow->Settings(),
                                     link, text);
                    break;
                case app::Tool::Plot:
                    ASSERT_NE(menu.PlotEditorWindow, nullptr);
                    EXPECT_TRUE(menu.PlotEditorWindow->isVisible());
                    ExpectLinkValues(didactics::PlotEditorFields(),
                                     menu.PlotEditorWindow->Settings(), link, text);
                    break;
                case app::Tool::Hdr:
                    // No null check is needed here, because the fixture has already made this
                    // window.
                    EXPECT_TRUE(menu.HdrWindow->isVisible());
                    ExpectLinkValues(didactics::HdrFields(), menu.HdrWindow->Settings(), link,
                                     text);
                    break;
            }
        }
    }
}

TEST(Lessons, ABadLinkIsNamedAndChangesNothing) {
    Menu m;
    TForm1& menu = m.menu;
    // A good link comes first, so that a window is open with known values for the bad link to
    // leave alone.
    menu.HelpWindow->FollowLink(QUrl("didactics:geometric?a=0.5&c=0.5"));
    ASSERT_NE(menu.GeometricWindow, nullptr);
    const didactics::GeometricSettings before = menu.GeometricWindow->Settings();
    try {
        // The value of a is in range and comes before the bad b. If values were applied one at a
        // time, a would have moved from 0.5 to 1 and the comparison below would show it.
        menu.HelpWindow->FollowLink(QUrl("didactics:geometric?a=1&b=7"));
        ADD_FAILURE() << "a bad link was taken";
    } catch (const didactics::Error& error) {
        EXPECT_NE(std::string(error.what()).find("geometric.b: 7 is outside 0..1"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(menu.GeometricWindow->Settings(), before);
    // A link to a tool not yet open, with a bad value, opens nothing.
    EXPECT_THROW(menu.FollowToolLink(QUrl("didactics:view?sun-zenith=95")), didactics::Error);
    // 95 is refused before a window is made, so the pointer is still null, not merely the pointer
    // of a hidden window.
    EXPECT_EQ(menu.ViewEditorWindow, nullptr);
}

TEST(Lessons, ALessonOpensItsToolsWithItsNotesAndSavesBack) {
    Menu m;
    TForm1& menu = m.menu;
    const test_support::ScratchFolder scratch("lesson_window_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    const QString path = dir.filePath("ridges.didactics");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"version": 1, "title": "Ridges", "notes": "Watch the ring.",
            "open": ["geometric", "view"], "geometric": {"a": 1.25, "azimuth": 30},
            "view": {"c": 0.4, "caption": false}})");
    }
    menu.OpenLesson(path);
    ASSERT_NE(menu.GeometricWindow, nullptr);
    ASSERT_NE(menu.ViewEditorWindow, nullptr);
    EXPECT_TRUE(menu.GeometricWindow->isVisible());
    EXPECT_TRUE(menu.ViewEditorWindow->isVisible());
    EXPECT_FALSE(menu.HdrWindow->isVisible());
    EXPECT_EQ(menu.PlotEditorWindow, nullptr);
    EXPECT_EQ(menu.GeometricWindow->Settings().A, 1.25f);
    EXPECT_EQ(menu.GeometricWindow->Settings().CutAzimuthDegrees, 30.0f);
    EXPECT_EQ(menu.ViewEditorWindow->Settings().Render.c, 0.4);
    EXPECT_FALSE(menu.ViewEditorWindow->Settings().Caption);
    EXPECT_TRUE(menu.NotesWindow->isVisible());
    EXPECT_TRUE(menu.NotesWindow->Brows->toPlainText().contains("Ridges"));
    EXPECT_TRUE(menu.NotesWindow->Brows->toPlainText().contains("Watch the ring."));

    const QString saved = dir.filePath("saved.didactics");
    menu.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    // The notes editor answered with what it shows.
    menu.AskLessonText = [](const QString&, QString&, QString&) { return true; };
    menu.SaveLessonClick();
    const app::Lesson back = app::ReadLesson(saved);
    EXPECT_EQ(back.Title, "Ridges");
    EXPECT_EQ(back.Notes, "Watch the ring.");
    EXPECT_TRUE(back.Opens(app::Tool::Geometric));
    EXPECT_TRUE(back.Opens(app::Tool::View));
    EXPECT_FALSE(back.Opens(app::Tool::Hdr));
    EXPECT_EQ(back.Settings.Geometric, menu.GeometricWindow->Settings());
    EXPECT_EQ(back.Settings.View, menu.ViewEditorWindow->Settings());

    // A bad lesson is refused whole: the geometric value in range is not
    // applied either.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(R"({"version": 1, "title": "Bad", "open": ["geometric", "view"],
            "geometric": {"a": 0.5}, "view": {"a": 70}})");
    }
    const didactics::GeometricSettings before = menu.GeometricWindow->Settings();
    try {
        menu.OpenLesson(path);
        ADD_FAILURE() << "a bad lesson was taken";
    } catch (const didactics::Error& error) {
        EXPECT_EQ(std::string(error.what()),
                  QFile::encodeName(path).toStdString() + ": view.a: 70 is outside -10..10");
    }
    EXPECT_EQ(menu.GeometricWindow->Settings(), before);
    EXPECT_EQ(menu.CurrentLesson.Title, "Ridges");
}

// A lesson's notes are read beside its tools: never over the menu or a tool
// where the screen has room for a readable page, always on the screen.
TEST(Lessons, TheNotesOpenBesideTheLessonsTools) {
    QSettings().clear();
    Menu m;
    TForm1& menu = m.menu;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    app::Lesson lesson;
    lesson.Title = "Ridges";
    lesson.Notes = "Watch the ring.";
    lesson.Open = {app::Tool::Geometric};
    menu.ApplyLesson(lesson);
    ASSERT_TRUE(menu.NotesWindow->isVisible());
    const QRect notes = menu.NotesWindow->frameGeometry();
    EXPECT_TRUE(menu.screen()->availableGeometry().contains(notes));
    EXPECT_FALSE(notes.intersects(menu.frameGeometry()));
    EXPECT_FALSE(notes.intersects(menu.GeometricWindow->frameGeometry()));
    EXPECT_GE(menu.NotesWindow->width(), 420);
}

TEST(Lessons, EveryExampleLessonOpens) {
    const QDir folder(DIDACTICS_SOURCE_DIR "/Lessons");
    const QStringList files = folder.entryList({"*.didactics"}, QDir::Files);
    // A missing folder yields an empty list, and the loop below would then check nothing; the
    // count catches that.
    EXPECT_GE(files.size(), 4);
    std::set<app::Tool> tools;
    for (const QString& name : files) {
        // Each lesson gets a fresh menu, so it cannot lean on windows or settings left by the one
        // before.
        Menu m;
        const app::Lesson lesson = app::ReadLesson(folder.filePath(name));
        EXPECT_FALSE(lesson.Notes.empty()) << name.toStdString();
        EXPECT_NO_THROW(m.menu.ApplyLesson(lesson)) << name.toStdString();
        for (app::Tool tool : lesson.Open) tools.insert(tool);
    }
    // The set gathers the tools over all the files and ignores repeats: together the examples must
    // open all four, though a single lesson may open fewer.
    EXPECT_EQ(tools.size(), 4u);
}

// A lesson opens in the language the windows speak: its Polish title and
// notes in Polish, its English ones in English; saved again, it keeps both.
TEST(Lessons, ALessonOpensInTheWindowsLanguage) {
    const QString path = QString(DIDACTICS_SOURCE_DIR "/Lessons/ridges.didactics");
    for (const shell::Language language : {shell::Language::Polish, shell::Language::English}) {
        shell::InstallTranslations(language);
        Menu m;
        m.menu.OpenLesson(path);
        const QString shown = m.menu.NotesWindow->Brows->toPlainText();
        const bool polish = language == shell::Language::Polish;
        EXPECT_EQ(shown.contains(QString::fromUtf8("Grzbiety: dlaczego zaorane pole")), polish);
        EXPECT_EQ(shown.contains("Ridges: why a ploughed field"), !polish);
        EXPECT_EQ(shown.contains(QString::fromUtf8("Przekrój (azymut 90°) stoi w poprzek")),
                  polish);
        const test_support::ScratchFolder scratch("lesson_window_test");
        const QDir dir(QString::fromStdString(scratch.Path().string()));
        const QString saved = dir.filePath("saved.didactics");
        m.menu.Chooser =
            std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
        m.menu.SaveLessonClick();
        const app::Lesson back = app::ReadLesson(saved, "pl");
        EXPECT_EQ(back.Title, "Grzbiety: dlaczego zaorane pole wygląda gładziej wzdłuż bruzd");
        EXPECT_EQ(back.Titles, app::ReadLesson(path).Titles);
        EXPECT_EQ(back.NotesTexts, app::ReadLesson(path).NotesTexts);
    }
}

TEST(Lessons, ResetBringsEachToolBackToItsStart) {
    Menu m;
    TForm1& menu = m.menu;
    // These links move each tool away from its defaults first. Without them the comparisons at the
    // end would hold even if Reset did nothing.
    menu.HelpWindow->FollowLink(QUrl("didactics:geometric?a=0.5&range=true&tilt=20"));
    menu.HelpWindow->FollowLink(QUrl("didactics:view?c=0.6&sun-zenith=10"));
    menu.HelpWindow->FollowLink(QUrl("didactics:plot?example=4&isolines=5&type=spherical"));
    menu.HelpWindow->FollowLink(QUrl("didactics:hdr?set=second&zenith=30&tilt=10"));
    // The list copies the pointers, so it has to be built after the links have created the
    // windows.
    const std::vector<TToolWindow*> windows = {menu.GeometricWindow, menu.ViewEditorWindow,
                                               menu.PlotEditorWindow, menu.HdrWindow};
    for (TToolWindow* window : windows) {
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->ResetItem, nullptr);
        EXPECT_EQ(window->ResetItem->shortcut(), QKeySequence("Ctrl+R"));
        // Triggering the action takes the same path as choosing the menu item.
        window->ResetItem->trigger();
    }
    // The defaults of the settings structs serve as the expected state after a reset. Changing a
    // default therefore also changes what Reset must bring back in that window.
    EXPECT_EQ(menu.GeometricWindow->Settings(), didactics::GeometricSettings{});
    EXPECT_EQ(menu.ViewEditorWindow->Settings(), didactics::ViewSettings{});
    EXPECT_EQ(menu.PlotEditorWindow->Settings(), didactics::PlotEditorSettings{});
    EXPECT_EQ(menu.HdrWindow->Settings(), didactics::HdrSettings{});
}

// The notes editor's plain text and the notes' HTML, both ways.
TEST(LessonNotes, PlainTextParagraphsAndNumberedQuestions) {
    struct Case {
        const char* plain;
        const char* html;
        const char* shown;  // what the editor shows for the HTML again
    };
    const Case cases[] = {
        {"Watch the ring.", "<p>Watch the ring.</p>", "Watch the ring."},
        {"One line\nand the next.\n\nA second <paragraph> & more.",
         "<p>One line and the next.</p><p>A second &lt;paragraph&gt; &amp; more.</p>",
         "One line and the next.\n\nA second <paragraph> & more."},
        {"Look at the bars.\n1. How high?\n2) Why two lobes?\n\nThen turn.",
         "<p>Look at the bars.</p><ol><li>How high?</li><li>Why two lobes?</li></ol><p>Then "
         "turn.</p>",
         "Look at the bars.\n\n1. How high?\n2. Why two lobes?\n\nThen turn."},
        {"7. Numbers are the list's own", "<ol><li>Numbers are the list's own</li></ol>",
         "1. Numbers are the list's own"},
        {"\n\n", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::NotesFromPlainText(c.plain).toStdString(), c.html) << c.plain;
        EXPECT_EQ(app::NotesPlainText(c.html).toStdString(), c.shown) << c.html;
    }
    // Hand-written notes of the example lessons: paragraphs and questions.
    const app::NotesParts parts = app::SplitNotes(
        QString::fromUtf8("<p>Sun and viewer stand together.</p><ol><li>Move to 225&deg;: why?</li>"
                          "<li>Lower the sun.</li></ol><ul><li>A bullet</li></ul>"));
    EXPECT_EQ(parts.Paragraphs, (QStringList{"Sun and viewer stand together.", "A bullet"}));
    EXPECT_EQ(parts.Questions,
              (QStringList{QString::fromUtf8("Move to 225°: why?"), "Lower the sun."}));
}

// Save lesson… asks for the title and notes and writes them; its dialog
// opens in the person's documents folder (or the one last used), never in the
// program's own folder.
TEST(Lessons, SaveLessonAsksForTheTitleAndTheNotes) {
    QSettings().clear();
    test_support::ScratchFolder scratch("lesson-save");
    ASSERT_FALSE(scratch.Path().empty());
    const QString root = QFile::decodeName(scratch.Path().c_str());
    Menu m;
    TForm1& menu = m.menu;
    EXPECT_FALSE(menu.LessonFolder().startsWith(ProgramDataFolder()));
    menu.FollowToolLink(QUrl("didactics:geometric?a=0.75"));
    QStringList asked;
    menu.AskLessonText = [&](const QString& caption, QString& title, QString& notes) {
        asked << caption << title << notes;
        title = "  Mounds  ";
        notes = "Look at the ring.\n\n1. How many lobes?\n2. Why?";
        return true;
    };
    QStringList folders;
    const QString path = root + "/mounds.didactics";
    menu.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) {
        folders << menu.Chooser->Folder;
        return path;
    });
    menu.SaveLessonClick();
    EXPECT_EQ(asked, (QStringList{"Save lesson", "", ""}));
    const app::Lesson saved = app::ReadLesson(path);
    EXPECT_EQ(saved.Title, "Mounds");
    EXPECT_EQ(saved.Notes,
              "<p>Look at the ring.</p><ol><li>How many lobes?</li><li>Why?</li></ol>");
    EXPECT_EQ(saved.Settings.Geometric.A, 0.75f);
    // The next dialog opens where the lesson went; the editor shows the notes
    // as they were typed.
    asked.clear();
    menu.AskLessonText = [&](const QString&, QString& title, QString& notes) {
        asked << title << notes;
        return false;
    };
    menu.SaveLessonClick();
    EXPECT_EQ(asked, (QStringList{"Mounds", "Look at the ring.\n\n1. How many lobes?\n2. Why?"}));
    menu.OpenLessonClick();
    ASSERT_EQ(folders.size(), 2);
    EXPECT_FALSE(folders[0].startsWith(ProgramDataFolder()));
    EXPECT_EQ(folders[1], root);
}

// A lesson of steps: "Step 1 of 3" with Previous / Next that set the tools;
// Show notes brings the notes back; a tool's help opens in its own window
// beside them.
TEST(Lessons, StepsLeadThroughTheLessonAndTheNotesStay) {
    QSettings().clear();
    Menu m;
    TForm1& menu = m.menu;
    menu.StartDir = DIDACTICS_SOURCE_DIR;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const app::Lesson lesson = app::ParseLesson(
        R"({"version": 1, "title": "Ridges step by step", "notes": "<p>Three looks.</p>",
            "open": ["geometric"], "geometric": {"a": 1.25},
            "steps": [{"title": "Across the ridges", "geometric": {"azimuth": 0}},
                      {"title": "Along them", "notes": "<ol><li>Why smoother?</li></ol>",
                       "geometric": {"azimuth": 90}},
                      {"title": "The picture", "open": ["view"], "view": {"sun-zenith": 80}}]})",
        "steps.didactics");
    menu.ApplyLesson(lesson);
    TAbout& notes = *menu.NotesWindow;
    ASSERT_TRUE(notes.isVisible());
    EXPECT_TRUE(notes.StepBar->isVisible());
    EXPECT_EQ(notes.StepLabel->text(), "Step 1 of 3");
    EXPECT_FALSE(notes.PreviousStep->isEnabled());
    EXPECT_TRUE(notes.Brows->toPlainText().contains("Across the ridges"));
    EXPECT_EQ(menu.GeometricWindow->Settings().CutAzimuthDegrees, 0.0f);

    QTest::mouseClick(notes.NextStep, Qt::LeftButton);
    EXPECT_EQ(notes.StepLabel->text(), "Step 2 of 3");
    EXPECT_EQ(menu.GeometricWindow->Settings().CutAzimuthDegrees, 90.0f);
    EXPECT_EQ(menu.GeometricWindow->Settings().A, 1.25f);
    EXPECT_TRUE(notes.Brows->toPlainText().contains("Why smoother?"));
    EXPECT_TRUE(notes.Brows->toPlainText().contains("Three looks."));
    QTest::mouseClick(notes.NextStep, Qt::LeftButton);
    EXPECT_EQ(notes.StepLabel->text(), "Step 3 of 3");
    EXPECT_FALSE(notes.NextStep->isEnabled());
    ASSERT_NE(menu.ViewEditorWindow, nullptr);
    EXPECT_TRUE(menu.ViewEditorWindow->isVisible());
    EXPECT_EQ(menu.ViewEditorWindow->Settings().Render.sunZenithDeg, 80);
    QTest::mouseClick(notes.PreviousStep, Qt::LeftButton);
    EXPECT_EQ(notes.StepLabel->text(), "Step 2 of 3");
    EXPECT_EQ(menu.GeometricWindow->Settings().CutAzimuthDegrees, 90.0f);

    // The tool's help opens in the help window, beside the notes; the notes
    // stay as they were.
    menu.GeometricWindow->ShowHelp();
    EXPECT_TRUE(menu.HelpWindow->isVisible());
    EXPECT_TRUE(menu.HelpWindow->Brows->source().toLocalFile().endsWith("G_dir.htm"));
    EXPECT_TRUE(notes.isVisible());
    EXPECT_TRUE(notes.Brows->toPlainText().contains("Why smoother?"));
    EXPECT_FALSE(menu.HelpWindow->frameGeometry().intersects(notes.frameGeometry()));

    // Closed, the notes come back from the Lesson menu.
    notes.close();
    ASSERT_TRUE(menu.ShowNotesItem->isEnabled());
    menu.ShowNotesItem->trigger();
    EXPECT_TRUE(notes.isVisible());
    EXPECT_EQ(notes.StepLabel->text(), "Step 2 of 3");
}

// Lesson / Add step… keeps the open tools as the next step; the saved lesson
// holds the steps.
TEST(Lessons, TheOpenToolsBecomeTheLessonsNextStep) {
    QSettings().clear();
    test_support::ScratchFolder scratch("lesson-steps");
    ASSERT_FALSE(scratch.Path().empty());
    const QString path = QFile::decodeName(scratch.Path().c_str()) + "/steps.didactics";
    Menu m;
    TForm1& menu = m.menu;
    menu.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return path; });
    int asked = 0;
    menu.AskLessonText = [&](const QString&, QString& title, QString& notes) {
        ++asked;
        if (asked <= 2) {
            title = QString("Look %1").arg(asked);
            notes = "1. What changed?";
        }
        return true;
    };
    menu.FollowToolLink(QUrl("didactics:geometric?a=0.5&azimuth=10"));
    menu.AddStepItem->trigger();
    menu.FollowToolLink(QUrl("didactics:geometric?azimuth=80"));
    menu.FollowToolLink(QUrl("didactics:view?c=0.3"));
    menu.AddStepItem->trigger();
    EXPECT_EQ(menu.NotesWindow->StepLabel->text(), "Step 2 of 2");
    menu.SaveLessonClick();
    const app::Lesson saved = app::ReadLesson(path);
    ASSERT_EQ(saved.Steps.size(), 2u);
    EXPECT_EQ(saved.Steps[0].Title, "Look 1");
    EXPECT_EQ(saved.Steps[0].Notes, "<ol><li>What changed?</li></ol>");
    EXPECT_EQ(saved.Steps[0].Settings.Geometric.CutAzimuthDegrees, 10.0f);
    EXPECT_EQ(saved.Steps[1].Settings.Geometric.CutAzimuthDegrees, 80.0f);
    EXPECT_EQ(saved.Steps[1].Settings.View.Render.c, 0.3);
    EXPECT_EQ(saved.OpenInStep(1), (std::vector<app::Tool>{app::Tool::Geometric, app::Tool::View}));
}

// Opening a lesson starts its tools afresh: no reference of before stays, a
// tool the lesson does not use steps aside.
TEST(Lessons, OpeningALessonClearsWhatEarlierOnesLeft) {
    Menu m;
    TForm1& menu = m.menu;
    menu.FollowToolLink(QUrl("didactics:geometric?a=0.5"));
    menu.FollowToolLink(QUrl("didactics:plot?example=3"));
    menu.GeometricWindow->KeepReferenceItem->trigger();
    menu.PlotEditorWindow->KeepReferenceItem->trigger();
    ASSERT_TRUE(menu.GeometricWindow->Reference.has_value());
    ASSERT_TRUE(menu.PlotEditorWindow->Reference.has_value());
    const QDir folder(DIDACTICS_SOURCE_DIR "/Lessons");
    menu.OpenLesson(folder.filePath("ridges.didactics"));
    EXPECT_FALSE(menu.GeometricWindow->Reference.has_value());
    EXPECT_FALSE(menu.PlotEditorWindow->Reference.has_value());
    EXPECT_FALSE(menu.PlotEditorWindow->isVisible());
    EXPECT_TRUE(menu.GeometricWindow->isVisible());
    EXPECT_EQ(menu.GeometricWindow->Settings().A, 1.25f);
}

// A lesson saved with its data from the windows opens on another machine:
// here from another folder after the original data are removed.
TEST(Lessons, ALessonSavedWithItsDataOpensFromAnotherFolder) {
    QSettings().clear();
    test_support::ScratchFolder scratch("lesson-travels");
    ASSERT_FALSE(scratch.Path().empty());
    const QString root = QFile::decodeName(scratch.Path().c_str());
    // The teacher's own copies of a data set and a measurement.
    const QDir examples(HDR_EXAMPLE_DIR);
    QDirIterator files(examples.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = root + "/teacher/set/" + examples.relativeFilePath(from);
        QDir().mkpath(QFileInfo(to).absolutePath());
        ASSERT_TRUE(QFile::copy(from, to));
    }
    ASSERT_TRUE(QFile::copy(DIDACTICS_SOURCE_DIR "/plot/examples/cloudy_sky_sza54.txt",
                            root + "/teacher/cloudy.txt"));
    {
        Menu m;
        TForm1& menu = m.menu;
        const QString lesson = root + "/teacher/lesson.didactics";
        QFile file(lesson);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"version": 1, "title": "Travels", "notes": "Both.",
            "open": ["hdr", "plot"], "hdr": {"folder": "set", "set": "second"},
            "plot": {"file": "cloudy.txt", "isolines": 6}})");
        file.close();
        menu.OpenLesson(lesson);
        menu.AskLessonText = [](const QString&, QString&, QString&) { return true; };
        QStringList notices;
        menu.Notice = [&](const QString& text) { notices << text; };
        menu.Chooser = std::make_unique<ScriptedFileChooser>(
            [&](const QString&) { return root + "/usb/Travels.didactics"; });
        menu.SaveLessonWithDataClick();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_TRUE(notices[0].contains(root + "/usb/Travels")) << notices[0].toStdString();
    }
    ASSERT_TRUE(QDir(root + "/teacher").removeRecursively());
    ASSERT_TRUE(QDir().rename(root + "/usb/Travels", root + "/student"));
    Menu m;
    TForm1& menu = m.menu;
    menu.OpenLesson(root + "/student/Travels.didactics");
    ASSERT_TRUE(menu.HdrWindow->Started);
    EXPECT_TRUE(menu.HdrWindow->isVisible());
    EXPECT_EQ(QFileInfo(menu.HdrWindow->DataFolder).absoluteFilePath(), root + "/student/data/set");
    EXPECT_TRUE(menu.HdrWindow->Settings().SecondSet);
    ASSERT_NE(menu.PlotEditorWindow, nullptr);
    EXPECT_EQ(menu.PlotEditorWindow->Settings().File,
              QFile::encodeName(root + "/student/data/cloudy.txt").toStdString());
    EXPECT_EQ(menu.PlotEditorWindow->Settings().Isolines, 6);
}

// File / Print worksheet… writes the open lesson as a PDF and says where.
TEST(Lessons, PrintWorksheetWritesThePdfAndSaysWhere) {
    QSettings().clear();
    test_support::ScratchFolder scratch("lesson-worksheet");
    ASSERT_FALSE(scratch.Path().empty());
    const QString path = QFile::decodeName(scratch.Path().c_str()) + "/sheet.pdf";
    Menu m;
    TForm1& menu = m.menu;
    menu.ApplyLesson(app::ParseLesson(
        R"({"version": 1, "title": "Blobs", "notes": "1. Where is the shadow?",
            "open": ["view"], "steps": [{"title": "Low sun", "view": {"sun-zenith": 80}}]})",
        "blobs.didactics"));
    menu.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        EXPECT_TRUE(filter.endsWith("|*.pdf")) << filter.toStdString();
        return path;
    });
    QStringList notices;
    menu.Notice = [&](const QString& text) { notices << text; };
    menu.PrintWorksheetClick();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    ASSERT_EQ(notices.size(), 1);
    EXPECT_TRUE(notices[0].contains(path)) << notices[0].toStdString();
}

// A tool the menu opened saves its picture, with "Caption on saved pictures"
// checked, over a strip holding the worksheet's sentences for its settings
// (names, values and units, not the notes' setting names), each line within the
// picture's width; unchecked, the picture alone. The picture's own rows stay
// as they were above the strip.
TEST(Lessons, SavedPicturesCarryTheStudentsSentences) {
    QSettings().clear();
    Menu m;
    TForm1& menu = m.menu;
    menu.StartDir = DIDACTICS_SOURCE_DIR;
    menu.FollowToolLink(QUrl("didactics:geometric?a=1.5"));
    ASSERT_NE(menu.GeometricWindow, nullptr);
    TKier_geom& tool = *menu.GeometricWindow;
    const QImage picture = tool.RenderPicture().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(tool.PictureToSave(picture), picture);
    tool.CaptionItem->setChecked(true);
    const QImage saved = tool.PictureToSave(picture);
    app::ToolSettings settings;
    settings.Geometric = tool.Settings();
    const QString sentences = app::StudentCaption(app::Tool::Geometric, settings, QLocale());
    ASSERT_FALSE(sentences.isEmpty());
    const imageio::CaptionNotes notes = {{std::string(), sentences.toStdString()}};
    EXPECT_EQ(saved.height(),
              picture.height() + imageio::CaptionStripHeight(notes, picture.width()));
    EXPECT_EQ(saved.copy(0, 0, picture.width(), picture.height()), picture);
    const QStringList lines = imageio::CaptionLines(notes, picture.width());
    ASSERT_GE(lines.size(), 1);
    EXPECT_EQ(lines.join(' ').simplified(), sentences.simplified());
    // No setting's note name ("mean_square_f = ...") is left in it.
    for (const auto& [name, value] : didactics::GeometricCaptionNotes(settings.Geometric)) {
        EXPECT_FALSE(lines.join(' ').contains(QString::fromStdString(name + " = ")))
            << name << ": " << sentences.toStdString();
    }
    // A reference kept (not among the settings) is told after the sentences.
    menu.FollowToolLink(QUrl("didactics:plot?example=2"));
    ASSERT_NE(menu.PlotEditorWindow, nullptr);
    TPlot_ed& plot = *menu.PlotEditorWindow;
    plot.CaptionItem->setChecked(true);
    plot.RenderPicture();
    const QImage plain = plot.ExportBitmap.copy();
    const int alone = plot.PictureToSave(plain).height();
    plot.KeepReferenceItem->trigger();
    ASSERT_TRUE(plot.Reference.has_value());
    plot.RenderPicture();
    const QImage withReference = plot.PictureToSave(plot.ExportBitmap);
    app::ToolSettings plotSettings;
    plotSettings.Plot = plot.Settings();
    const imageio::CaptionNotes both = {
        {std::string(),
         app::StudentCaption(app::Tool::Plot, plotSettings, QLocale()).toStdString()},
        {std::string(), plot.ReferenceText().toStdString()}};
    EXPECT_EQ(withReference.height(),
              plain.height() + imageio::CaptionStripHeight(both, plain.width()));
    EXPECT_GE(withReference.height(), alone);
}

// Opens the four tools through their links (the HDR section chart on) and
// the View Editor's help: windows gets the menu, the tools and the help.
void OpenEveryWindow(TForm1& menu, QList<QWidget*>& windows) {
    menu.StartDir = DIDACTICS_SOURCE_DIR;
    menu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    menu.FollowToolLink(QUrl("didactics:geometric?a=1"));
    menu.FollowToolLink(QUrl("didactics:view?c=0.2"));
    menu.FollowToolLink(QUrl("didactics:plot?example=2"));
    menu.FollowToolLink(QUrl("didactics:hdr?zenith=40"));
    menu.HdrWindow->ShowSection(true);
    menu.ViewEditorWindow->ShowHelp();
    QTest::qWait(50);
    windows = {&menu,
               menu.GeometricWindow,
               menu.HdrWindow,
               menu.ViewEditorWindow,
               menu.PlotEditorWindow,
               menu.HelpWindow};
}

// Window / Arrange windows: every open window on the screen, the menu and
// the help clear of each other and of the tools as far as the screen allows:
// the windows cover each other less than where they first opened.
TEST(Lessons, ArrangeWindowsKeepsEveryWindowOnTheScreen) {
    QSettings().clear();
    Menu m;
    TForm1& menu = m.menu;
    QList<QWidget*> windows;
    ASSERT_NO_FATAL_FAILURE(OpenEveryWindow(menu, windows));
    const auto frames = [&] {
        QList<QRect> list;
        for (QWidget* window : windows) list << window->frameGeometry();
        return list;
    };
    const long long before = shell::OverlapArea(frames());
    menu.ArrangeItem->trigger();
    QTest::qWait(50);
    const QRect screen = menu.screen()->availableGeometry();
    for (QWidget* window : windows) {
        EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        EXPECT_TRUE(screen.contains(window->frameGeometry())) << window->objectName().toStdString();
    }
    EXPECT_LE(shell::OverlapArea(frames()), before);
    EXPECT_GE(menu.HelpWindow->width(), 420);
}

// Window / Arrange windows with the real windows, everything open and the
// HDR section chart on: each tool can be made as small as the arrangement
// asks, down to the least scale, so on a 1920 x 1080 screen the menu and the
// four tools lie side by side; on 2560 x 1440 the tools keep their own size;
// on 1366 x 768 the menu stays clear. A tool made smaller still saves its
// picture at the design size. The placement table is printed.
TEST(Lessons, ArrangeWindowsMakesTheRealToolsSmallerTogether) {
    QSettings().clear();
    Menu m;
    TForm1& menu = m.menu;
    QList<QWidget*> windows;
    ASSERT_NO_FATAL_FAILURE(OpenEveryWindow(menu, windows));
    const char* names[] = {"menu", "geometric", "hdr", "view", "plot", "help"};
    QList<QSize> design;
    for (QWidget* window : windows) design << window->size();
    QImage picture;  // at the design size, on the first screen
    struct Screen {
        QRect area;       // the available area: a 30 px panel at the top
        bool toolsApart;  // the menu and the tools cover none of each other
        bool fullSize;    // the tools at their own size
    };
    const Screen screens[] = {
        {QRect(0, 30, 2560, 1410), true, true},
        {QRect(0, 30, 1920, 1050), true, false},
        {QRect(0, 30, 1366, 738), false, false},
    };
    for (const Screen& screen : screens) {
        for (qsizetype i = 0; i < windows.size(); ++i) windows[i]->resize(design[i]);
        QTest::qWait(20);
        menu.ArrangeWindowsOver(screen.area);
        QTest::qWait(50);
        QList<QRect> frames;
        for (QWidget* window : windows) frames << window->frameGeometry();
        const double scale = frames[1].width() / static_cast<double>(design[1].width());
        std::string table =
            std::to_string(screen.area.width()) + " x " + std::to_string(screen.area.height()) +
            ": tools at " + std::to_string(std::lround(scale * 100)) + " %, overlap " +
            std::to_string(shell::OverlapArea(frames)) + " px², menu and tools " +
            std::to_string(shell::OverlapArea(frames.mid(0, 5))) + " px², menu covered " +
            std::to_string(shell::CoveredArea(frames[0], frames.mid(1))) + " px²\n";
        for (qsizetype i = 0; i < frames.size(); ++i) {
            const QRect& f = frames[i];
            table += "  " + std::string(names[i]) + " (" + std::to_string(f.x()) + "," +
                     std::to_string(f.y()) + ") " + std::to_string(f.width()) + " x " +
                     std::to_string(f.height()) + "\n";
        }
        std::printf("%s", table.c_str());
        for (qsizetype i = 1; i <= 4; ++i) {
            EXPECT_TRUE(screen.area.contains(frames[i])) << names[i] << "\n" << table;
            if (screen.fullSize) {
                EXPECT_EQ(frames[i].size(), design[i]) << names[i];
                continue;
            }
            // One factor for every tool, both sides alike: the windows took
            // the sizes asked for.
            EXPECT_NEAR(frames[i].width(), design[i].width() * scale, 1.5) << names[i] << table;
            EXPECT_NEAR(frames[i].height(), design[i].height() * scale, 1.5) << names[i] << table;
        }
        EXPECT_GE(scale, shell::kLeastWindowScalePercent / 100.0 - 0.01) << table;
        EXPECT_EQ(shell::CoveredArea(frames[0], frames.mid(1)), 0) << table;
        if (screen.toolsApart) EXPECT_EQ(shell::OverlapArea(frames.mid(0, 5)), 0) << table;
        // Smaller or not, the picture saved is the design's, pixel for pixel.
        if (picture.isNull()) picture = menu.GeometricWindow->RenderPicture();
        EXPECT_EQ(picture.size(), QSize(800, 581));
        EXPECT_LT(menu.GeometricWindow->OGLPanel1->width(), 800 * scale + 1);
        EXPECT_EQ(menu.GeometricWindow->RenderPicture(), picture) << table;
    }
}

// Ends the test program when work blocks the window's thread (a read waiting
// for a pipe's writer, a read without end): the test fails at once instead of
// holding up the suite. Gives how long work took, in milliseconds.
qint64 WithinSeconds(unsigned seconds, const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    ::alarm(seconds);
    work();
    ::alarm(0);
    return timer.elapsed();
}

// A help link naming a pipe, a device or a folder that holds no data set:
// clicked in the window, it returns at once with a message naming the field,
// and opens no tool.
TEST(Lessons, ALinkToAPipeOrADeviceReturnsAtOnceWithAMessage) {
    const test_support::ScratchFolder scratch("lesson_link_test");
    const std::string pipe = (scratch.Path() / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::pair<QString, std::string> cases[] = {
        {"didactics:plot?file=" + QString::fromStdString(pipe),
         "plot.file: Cannot open file " + pipe + ": it is a named pipe (FIFO), not a file"},
        {"didactics:plot?file=/dev/zero",
         "plot.file: Cannot open file /dev/zero: it is a device, not a file"},
        {"didactics:hdr?folder=/etc", "hdr.folder: /etc holds no data set (Inter_dat.ttxt.txt)"},
        {"didactics:hdr?folder=" + QString::fromStdString(pipe),
         "hdr.folder: " + pipe + " is a named pipe (FIFO), not a folder"},
    };
    for (const auto& c : cases) {
        const QString& link = c.first;
        const std::string& wanted = c.second;
        Menu m;
        TForm1& menu = m.menu;
        const testing_support::ErrorRecorder errors;
        const qint64 took =
            WithinSeconds(20, [&] { emit menu.HelpWindow->Brows->anchorClicked(QUrl(link)); });
        EXPECT_LT(took, 5000) << link.toStdString();
        ASSERT_EQ(errors.messages.size(), 1u) << link.toStdString();
        EXPECT_NE(errors.messages[0].find(wanted), std::string::npos) << errors.messages[0];
        EXPECT_EQ(menu.PlotEditorWindow, nullptr) << link.toStdString();
        EXPECT_FALSE(menu.HdrWindow->isVisible()) << link.toStdString();
    }
}

// A lesson's notes show images from the lesson's own folder only, and only
// regular files within the caps: "/dev/zero" (a read without end), a file
// outside the folder, a link out of it and a picture of too many pixels are
// left out, and the notes open at once.
TEST(Lessons, NotesShowOnlyImagesFromTheLessonsFolderAndOpenAtOnce) {
    const test_support::ScratchFolder scratch("lesson_notes_test");
    const QString root = QString::fromStdString(scratch.Path().string());
    ASSERT_TRUE(QDir(root).mkdir("lesson"));
    const QString folder = root + "/lesson";
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(folder + "/red.png"));
    QImage green(40, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    ASSERT_TRUE(green.save(root + "/outside.png"));
    ASSERT_EQ(::symlink((root + "/outside.png").toUtf8().constData(),
                        (folder + "/link.png").toUtf8().constData()),
              0);
    QImage huge(4097, 4097, QImage::Format_Mono);
    huge.fill(0);
    ASSERT_TRUE(huge.save(folder + "/huge.png"));
    const QString path = folder + "/notes.didactics";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"version": 1, "title": "Pictures", "open": ["geometric"],
            "notes": "<p>Look:</p><img src=\"red.png\"><img src=\"/dev/zero\"><img src=\"../outside.png\"><img src=\"link.png\"><img src=\"huge.png\">"})");
    }
    Menu m;
    TForm1& menu = m.menu;
    const qint64 took = WithinSeconds(20, [&] {
        menu.OpenLesson(path);
        QCoreApplication::processEvents();
    });
    EXPECT_LT(took, 5000);
    ASSERT_TRUE(menu.NotesWindow->isVisible());
    EXPECT_TRUE(menu.NotesWindow->Brows->toPlainText().contains("Look:"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.NotesWindow));
    // What the notes show: the red picture beside the lesson, nothing green.
    const QImage shown = menu.NotesWindow->Brows->viewport()->grab().toImage();
    int reds = 0, greens = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            reds += pixel == qRgb(255, 0, 0);
            greens += pixel == qRgb(0, 255, 0);
        }
    }
    EXPECT_EQ(reds, 40 * 40);
    EXPECT_EQ(greens, 0);
    struct Case {
        const char* name;
        bool loaded;
    };
    for (const Case& c :
         {Case{"red.png", true}, Case{"/dev/zero", false}, Case{"../outside.png", false},
          Case{"link.png", false}, Case{"huge.png", false}}) {
        const QVariant resource =
            menu.NotesWindow->Brows->loadResource(QTextDocument::ImageResource, QUrl(c.name));
        EXPECT_EQ(resource.canConvert<QImage>() && !resource.value<QImage>().isNull(), c.loaded)
            << c.name;
    }
}

// From a lesson's notes only links to the tools and to pages beside the
// lesson are followed; a page beside it is held to the same rules.
TEST(Lessons, NotesFollowOnlyToolLinksAndPagesBesideTheLesson) {
    const test_support::ScratchFolder scratch("lesson_notes_links_test");
    const QString folder = QString::fromStdString(scratch.Path().string());
    {
        QFile page(folder + "/more.html");
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<p>More to read.</p><img src=\"/dev/zero\">");
    }
    const QString path = folder + "/links.didactics";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"version": 1, "title": "Links", "notes": "<p>Read on.</p>"})");
    }
    Menu m;
    TForm1& menu = m.menu;
    menu.OpenLesson(path);
    for (const char* link : {"http://example.org/", "/etc/passwd", "../elsewhere.html"}) {
        try {
            menu.NotesWindow->FollowLink(QUrl(link));
            ADD_FAILURE() << link << " was followed";
        } catch (const didactics::Error& error) {
            EXPECT_NE(std::string(error.what()).find(link), std::string::npos) << error.what();
        }
        EXPECT_TRUE(menu.NotesWindow->Brows->toPlainText().contains("Read on.")) << link;
    }
    const qint64 took = WithinSeconds(20, [&] { menu.NotesWindow->FollowLink(QUrl("more.html")); });
    EXPECT_LT(took, 5000);
    EXPECT_TRUE(menu.NotesWindow->Brows->toPlainText().contains("More to read."));
    menu.NotesWindow->FollowLink(QUrl("didactics:geometric?a=0.5"));
    ASSERT_NE(menu.GeometricWindow, nullptr);
    EXPECT_EQ(menu.GeometricWindow->Settings().A, 0.5f);
    // A program page then, in the same window: no way back leads to the
    // lesson's page, which would load without the lesson's rules.
    menu.NotesWindow->ShowPage(QUrl::fromLocalFile(DIDACTICS_SOURCE_DIR "/Helps/G_dir.htm"));
    EXPECT_FALSE(menu.NotesWindow->Brows->isBackwardAvailable());
}

// What the example lesson in steps says, measured: ridges only, and its
// steps' cuts across the ridges (rough), along them (smooth) and half-way
// between (in between), in both languages alike.
TEST(Lessons, TheExampleLessonInStepsSaysWhatTheToolShows) {
    const QString path = DIDACTICS_SOURCE_DIR "/Lessons/ridges_step_by_step.didactics";
    const app::Lesson lesson = app::ReadLesson(path, "en");
    const app::Lesson polish = app::ReadLesson(path, "pl");
    EXPECT_TRUE(lesson.Warnings.empty()) << lesson.Warnings.front();
    ASSERT_EQ(lesson.Steps.size(), 3u);
    EXPECT_EQ(lesson.Steps[0].Title, "Across the ridges");
    EXPECT_EQ(polish.Steps[0].Title, QString::fromUtf8("W poprzek grzbietów").toStdString());
    EXPECT_EQ(lesson.Settings.Geometric.A, 1.25f);
    EXPECT_EQ(lesson.Settings.Geometric.B, 0.0f);  // "no mounds"
    const auto meanSquare = [&](size_t step) {
        for (const auto& [name, value] :
             didactics::GeometricCaptionNotes(lesson.Steps[step].Settings.Geometric)) {
            double number = -1.0;
            if (name == "mean_square_f") {
                std::from_chars(value.data(), value.data() + value.size(), number);
                return number;
            }
        }
        return -1.0;
    };
    const double across = meanSquare(0), along = meanSquare(1), between = meanSquare(2);
    EXPECT_GT(across, 3.0 * along) << across << " across, " << along << " along";
    EXPECT_GT(between, along);
    EXPECT_LT(between, across);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(polish.Steps[k].Settings, lesson.Steps[k].Settings);
        EXPECT_FALSE(
            app::SplitNotes(QString::fromStdString(polish.Steps[k].Notes)).Questions.isEmpty());
    }
}

}  // namespace
