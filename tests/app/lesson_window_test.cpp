// Lessons and help links in the windows: every "Try it" link of every help
// page sets its tool as it says, a bad link or lesson changes nothing, a
// lesson opens its tools with its notes, the open tools save as a lesson, the
// example lessons open, and File / Reset brings each tool back to its start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cmath>

#include "app/lesson.h"
#include "app/menu_window.h"
#include "common/errors.h"
#include "geom/geom_window.h"
#include "hdr/hdr_window.h"
#include "plot/plot_editor_window.h"
#include "shell/help_window.h"
#include "shell/language.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

namespace {

// A menu whose HDR window finds the examples of the build.
struct Menu {
    TForm1 menu;
    Menu() {
        menu.HdrWindow = new Tform_hdr(nullptr);
        menu.HdrWindow->ExampleFolder = HDR_EXAMPLE_DIR;
    }
};

QString ReadPage(const QString& name) {
    QFile file(QString(DIDACTICS_SOURCE_DIR "/Helps/") + name);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QStringList ToolLinksOf(const QString& page) {
    QStringList links;
    static const QRegularExpression href(R"re(href="(didactics:[^"]*)")re");
    for (const auto& match : href.globalMatch(page)) {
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
        ASSERT_NE(field, nullptr) << text.toStdString();
        const didactics::FieldValue wanted = didactics::ParseFieldText(*field, valueText);
        const didactics::FieldValue shown = field->Get(settings);
        if (const double* number = std::get_if<double>(&wanted)) {
            EXPECT_NEAR(std::get<double>(shown), *number, 1e-5 * std::max(1.0, std::fabs(*number)))
                << text.toStdString() << ": " << name;
        } else {
            EXPECT_EQ(shown, wanted) << text.toStdString() << ": " << name;
        }
    }
}

TEST(Lessons, EveryTryItLinkOfEveryHelpPageSetsItsTool) {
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
            EXPECT_EQ(links, ToolLinksOf(ReadPage(page.mid(3)))) << page.toStdString();
        }
        EXPECT_GE(links.size(), 4) << page.toStdString();
        EXPECT_LE(links.size(), 6) << page.toStdString();
        for (const QString& text : links) {
            // The help window's own handling of a click on the link.
            EXPECT_NO_THROW(menu.HelpWindow->FollowLink(QUrl(text))) << text.toStdString();
            const app::ToolLink link = app::ParseToolLink(text.toStdString());
            switch (link.Target) {
                case app::Tool::Geometric:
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
    menu.HelpWindow->FollowLink(QUrl("didactics:geometric?a=0.5&c=0.5"));
    ASSERT_NE(menu.GeometricWindow, nullptr);
    const didactics::GeometricSettings before = menu.GeometricWindow->Settings();
    try {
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
    EXPECT_EQ(menu.ViewEditorWindow, nullptr);
}

TEST(Lessons, ALessonOpensItsToolsWithItsNotesAndSavesBack) {
    Menu m;
    TForm1& menu = m.menu;
    QTemporaryDir dir;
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
    EXPECT_TRUE(menu.HelpWindow->isVisible());
    EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("Ridges"));
    EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("Watch the ring."));

    const QString saved = dir.filePath("saved.didactics");
    menu.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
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
    ASSERT_TRUE(menu.HelpWindow->isVisible());
    const QRect notes = menu.HelpWindow->frameGeometry();
    EXPECT_TRUE(menu.screen()->availableGeometry().contains(notes));
    EXPECT_FALSE(notes.intersects(menu.frameGeometry()));
    EXPECT_FALSE(notes.intersects(menu.GeometricWindow->frameGeometry()));
    EXPECT_GE(menu.HelpWindow->width(), 420);
}

TEST(Lessons, EveryExampleLessonOpens) {
    const QDir folder(DIDACTICS_SOURCE_DIR "/Lessons");
    const QStringList files = folder.entryList({"*.didactics"}, QDir::Files);
    EXPECT_GE(files.size(), 4);
    std::set<app::Tool> tools;
    for (const QString& name : files) {
        Menu m;
        const app::Lesson lesson = app::ReadLesson(folder.filePath(name));
        EXPECT_FALSE(lesson.Notes.empty()) << name.toStdString();
        EXPECT_NO_THROW(m.menu.ApplyLesson(lesson)) << name.toStdString();
        for (app::Tool tool : lesson.Open) tools.insert(tool);
    }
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
        const QString shown = m.menu.HelpWindow->Brows->toPlainText();
        const bool polish = language == shell::Language::Polish;
        EXPECT_EQ(shown.contains(QString::fromUtf8("Grzbiety: dlaczego zaorane pole")), polish);
        EXPECT_EQ(shown.contains("Ridges: why a ploughed field"), !polish);
        EXPECT_EQ(shown.contains(QString::fromUtf8("Przekrój (azymut 90°) stoi w poprzek")),
                  polish);
        QTemporaryDir dir;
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
    menu.HelpWindow->FollowLink(QUrl("didactics:geometric?a=0.5&range=true&tilt=20"));
    menu.HelpWindow->FollowLink(QUrl("didactics:view?c=0.6&sun-zenith=10"));
    menu.HelpWindow->FollowLink(QUrl("didactics:plot?example=4&isolines=5&type=spherical"));
    menu.HelpWindow->FollowLink(QUrl("didactics:hdr?set=second&zenith=30&tilt=10"));
    const std::vector<TToolWindow*> windows = {menu.GeometricWindow, menu.ViewEditorWindow,
                                               menu.PlotEditorWindow, menu.HdrWindow};
    for (TToolWindow* window : windows) {
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->ResetItem, nullptr);
        EXPECT_EQ(window->ResetItem->shortcut(), QKeySequence("Ctrl+R"));
        window->ResetItem->trigger();
    }
    EXPECT_EQ(menu.GeometricWindow->Settings(), didactics::GeometricSettings{});
    EXPECT_EQ(menu.ViewEditorWindow->Settings(), didactics::ViewSettings{});
    EXPECT_EQ(menu.PlotEditorWindow->Settings(), didactics::PlotEditorSettings{});
    EXPECT_EQ(menu.HdrWindow->Settings(), didactics::HdrSettings{});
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
    ASSERT_TRUE(menu.HelpWindow->isVisible());
    EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("Look:"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.HelpWindow));
    // What the notes show: the red picture beside the lesson, nothing green.
    const QImage shown = menu.HelpWindow->Brows->viewport()->grab().toImage();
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
            menu.HelpWindow->Brows->loadResource(QTextDocument::ImageResource, QUrl(c.name));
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
            menu.HelpWindow->FollowLink(QUrl(link));
            ADD_FAILURE() << link << " was followed";
        } catch (const didactics::Error& error) {
            EXPECT_NE(std::string(error.what()).find(link), std::string::npos) << error.what();
        }
        EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("Read on.")) << link;
    }
    const qint64 took = WithinSeconds(20, [&] { menu.HelpWindow->FollowLink(QUrl("more.html")); });
    EXPECT_LT(took, 5000);
    EXPECT_TRUE(menu.HelpWindow->Brows->toPlainText().contains("More to read."));
    menu.HelpWindow->FollowLink(QUrl("didactics:geometric?a=0.5"));
    ASSERT_NE(menu.GeometricWindow, nullptr);
    EXPECT_EQ(menu.GeometricWindow->Settings().A, 0.5f);
    // A tool's own help page then: no way back leads to the lesson's page,
    // which would load without the lesson's rules.
    menu.HelpWindow->ShowPage(QUrl::fromLocalFile(DIDACTICS_SOURCE_DIR "/Helps/G_dir.htm"));
    EXPECT_FALSE(menu.HelpWindow->Brows->isBackwardAvailable());
}

}  // namespace
