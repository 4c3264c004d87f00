// Lesson files and help links read, checked and written without a window.
#include "app/lesson.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "tests/support/file_faults.h"

namespace {

std::string ErrorOf(const std::string& json) {
    try {
        app::ParseLesson(QByteArray::fromStdString(json), "lesson.didactics");
    } catch (const didactics::Error& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(Lesson, TheDocumentedExampleSetsOnlyTheNamedFields) {
    const app::Lesson lesson = app::ParseLesson(
        R"({"version": 1, "title": "Ridges", "open": ["geometric"],
            "geometric": {"a": 1.25, "azimuth": 30}})",
        "ridges.didactics");
    EXPECT_EQ(lesson.Title, "Ridges");
    EXPECT_EQ(lesson.Open, std::vector<app::Tool>{app::Tool::Geometric});
    didactics::GeometricSettings expected;
    expected.A = 1.25f;
    expected.CutAzimuthDegrees = 30.0f;
    EXPECT_EQ(lesson.Settings.Geometric, expected);
    EXPECT_EQ(lesson.Settings.View, didactics::ViewSettings{});
    EXPECT_EQ(lesson.Settings.Hdr, didactics::HdrSettings{});
    EXPECT_TRUE(lesson.Given[0]);
    EXPECT_FALSE(lesson.Given[3]);
}

TEST(Lesson, EveryKindOfValue) {
    const app::Lesson lesson = app::ParseLesson(
        R"({"version": 1, "title": "t", "notes": "<p>n</p>", "open": ["plot", "hdr", "plot"],
            "plot": {"type": "spherical", "channel": "650", "isolines": 12, "fit": true},
            "hdr": {"set": "second", "zenith": 40.5, "spin": true}})",
        "x");
    EXPECT_EQ(lesson.Notes, "<p>n</p>");
    EXPECT_EQ(lesson.Open, (std::vector<app::Tool>{app::Tool::Plot, app::Tool::Hdr}));
    EXPECT_EQ(lesson.Settings.Plot.PlotType, 1);
    EXPECT_EQ(lesson.Settings.Plot.Channel, 2);
    EXPECT_EQ(lesson.Settings.Plot.Isolines, 12);
    EXPECT_TRUE(lesson.Settings.Plot.FitHeight);
    EXPECT_TRUE(lesson.Settings.Hdr.SecondSet);
    EXPECT_EQ(lesson.Settings.Hdr.IllumZenithDegrees, 40.5f);
    EXPECT_TRUE(lesson.Settings.Hdr.Spinning);
}

TEST(Lesson, BadLessonsNameTheFileAndTheField) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {"not json", "lesson.didactics: not a lesson: the JSON is broken at byte 1"},
        {"[1, 2]", "lesson.didactics: not a lesson: a lesson is one JSON object"},
        {R"({"title": "t"})", "lesson.didactics: version: missing (1 is expected)"},
        {R"({"version": 2, "title": "t"})",
         "lesson.didactics: version: 2 is newer than this program reads (1)"},
        {R"({"version": "1", "title": "t"})", "lesson.didactics: version: a whole number"},
        {R"({"version": 1})", "lesson.didactics: title: missing"},
        {R"({"version": 1, "title": 3})", "lesson.didactics: title: a text is expected"},
        {R"({"version": 1, "title": "t", "notes": []})", "lesson.didactics: notes: a text"},
        {R"({"version": 1, "title": "t", "open": "geometric"})",
         "lesson.didactics: open: a list of tools is expected"},
        {R"({"version": 1, "title": "t", "open": ["paint"]})",
         "lesson.didactics: open: 'paint' is not a tool (geometric, view, plot or hdr)"},
        {R"({"version": 1, "title": "t", "paint": {}})",
         "lesson.didactics: paint: not a lesson entry"},
        {R"({"version": 1, "title": "t", "geometric": 1})",
         "lesson.didactics: geometric: an object of settings is expected"},
        {R"({"version": 1, "title": "t", "geometric": {"a": 7}})",
         "lesson.didactics: geometric.a: 7 is outside 0..1.5"},
        {R"({"version": 1, "title": "t", "geometric": {"a": "1"}})",
         "lesson.didactics: geometric.a: a number is expected"},
        {R"({"version": 1, "title": "t", "geometric": {"a": null}})",
         "lesson.didactics: geometric.a: a number is expected"},
        {R"({"version": 1, "title": "t", "geometric": {"split": 1}})",
         "lesson.didactics: geometric.split: true or false is expected"},
        {R"({"version": 1, "title": "t", "geometric": {"split": true, "turning": true}})",
         "lesson.didactics: geometric.turning: the cut cannot turn while the surface is split"},
        {R"({"version": 1, "title": "t", "geometric": {"colour": 1}})",
         "lesson.didactics: geometric.colour: not a setting of geometric"},
        {R"({"version": 1, "title": "t", "view": {"sun-zenith": 45.5}})",
         "lesson.didactics: view.sun-zenith: 45.5 is not a whole number"},
        {R"({"version": 1, "title": "t", "plot": {"channel": 650}})",
         "lesson.didactics: plot.channel: one of 450, 550, 650 or 1650 is expected"},
        {R"({"version": 1, "title": "t", "hdr": {"set": "third"}})",
         "lesson.didactics: hdr.set: 'third' is not one of first or second"},
        {R"({"version": 1, "title": "t", "hdr": {"folder": false}})",
         "lesson.didactics: hdr.folder: a text is expected"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ErrorOf(c.json).starts_with(c.message))
            << c.json << "\n  gives: " << ErrorOf(c.json);
    }
}

TEST(Lesson, FilesOnDiskUnreadableMissingAndRelativeNames) {
    QTemporaryDir dir;
    const QString path = dir.filePath("l.didactics");
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    EXPECT_THROW(app::ReadLesson(dir.filePath("none.didactics")), didactics::Error);
    EXPECT_THROW(app::ReadLesson(dir.path()), didactics::Error);
    write(R"({"version": 1, "title": "t", "hdr": {"folder": "data"}})");
    try {
        app::ReadLesson(path);
        ADD_FAILURE() << "a missing data folder was taken";
    } catch (const didactics::Error& error) {
        EXPECT_TRUE(std::string(error.what()).find(": hdr.folder: ") != std::string::npos)
            << error.what();
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir("data"));
    QFile(dir.filePath("data/Inter_dat.ttxt.txt")).open(QIODevice::WriteOnly);
    const app::Lesson lesson = app::ReadLesson(path);
    EXPECT_EQ(lesson.Settings.Hdr.DataFolder,
              QFile::encodeName(dir.filePath("data")).toStdString());
}

// Title and notes in the program's two languages: the lesson's texts in the
// language it is read for, the other where it has none (with a warning), a
// plain text in both (with a warning); a language the program does not speak
// is refused.
TEST(Lesson, TextsInTwoLanguagesOpenInTheProgramsLanguage) {
    struct Case {
        const char* title;  // the "title" entry's JSON
        const char* english;
        const char* polish;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {R"({"en": "Ridges", "pl": "Grzbiety"})", "Ridges", "Grzbiety", {}},
        {R"({"pl": "Grzbiety", "en": "Ridges"})", "Ridges", "Grzbiety", {}},
        {R"({"en": "Ridges"})",
         "Ridges",
         "Ridges",
         {"title: no Polish text (the English one is shown)"}},
        {R"({"pl": "Grzbiety"})",
         "Grzbiety",
         "Grzbiety",
         {"title: no English text (the Polish one is shown)"}},
        {R"("Ridges")",
         "Ridges",
         "Ridges",
         {"title: one text for both languages (English and Polish texts are written {\"en\": "
          "..., \"pl\": ...})"}},
    };
    for (const Case& c : cases) {
        const QByteArray json = QByteArray(R"({"version": 1, "title": )") + c.title +
                                R"(, "notes": {"en": "<p>Turn.</p>", "pl": "<p>Obróć.</p>"}})";
        const app::Lesson english = app::ParseLesson(json, "x", "en");
        const app::Lesson polish = app::ParseLesson(json, "x", "pl");
        EXPECT_EQ(english.Title, c.english) << c.title;
        EXPECT_EQ(polish.Title, c.polish) << c.title;
        EXPECT_EQ(english.Notes, "<p>Turn.</p>");
        EXPECT_EQ(polish.Notes, "<p>Obróć.</p>");
        EXPECT_EQ(english.Warnings, c.warnings) << c.title;
        // Saved and read back: both languages kept.
        const app::Lesson back = app::ParseLesson(app::LessonJson(polish), "x", "en");
        EXPECT_EQ(back.Title, english.Title) << c.title;
        EXPECT_EQ(back.Titles, english.Titles) << c.title;
        EXPECT_EQ(back.NotesTexts, english.NotesTexts);
        EXPECT_EQ(app::ParseLesson(app::LessonJson(polish), "x", "pl").Notes, "<p>Obróć.</p>");
    }
    const std::pair<const char*, const char*> bad[] = {
        {R"({"de": "Rippen"})", "x: title.de: not a language of the program (en, pl)"},
        {R"({"en": 3})", "x: title.en: a text is expected"},
        {R"({})", "x: title: no text in any language"},
        {R"(["Ridges"])", "x: title: a text is expected, or texts by language"},
    };
    for (const auto& [title, message] : bad) {
        try {
            app::ParseLesson(QByteArray(R"({"version": 1, "title": )") + title + "}", "x");
            ADD_FAILURE() << title;
        } catch (const didactics::Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(message, 0), 0u) << e.what();
        }
    }
}

// What a lesson names as a file or folder, and what a link names, is checked
// by one check: the same value gives the same words after the lesson's or the
// link's name, both naming the field. A pipe, a device or a folder is refused
// at once: each read runs in a child with a time limit, so one that waited
// fails the test rather than holding up the suite.
TEST(Lesson, LessonsAndLinksRefuseTheSameFilesWithTheSameWords) {
    namespace fs = std::filesystem;
    const test_support::ScratchFolder scratch("lesson_files_test");
    const fs::path root = scratch.Path();
    const std::string pipe = (root / "pipe").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(root / "index is a folder" / "Inter_dat.ttxt.txt");
    fs::create_directories(root / "index is a pipe");
    const std::string pipeIndex = (root / "index is a pipe" / "Inter_dat.ttxt.txt").string();
    ASSERT_EQ(::mkfifo(pipeIndex.c_str(), 0600), 0);
    fs::create_directories(root / "data set");
    std::ofstream(root / "data set" / "Inter_dat.ttxt.txt") << "t\n1 1 1\nx\n";
    const std::string text = (root / "hello.txt").string();
    std::ofstream(text) << "hello\n";
    const std::string measurement = DIDACTICS_SOURCE_DIR "/plot/examples/clear_sky_sza49.txt";
    const std::string rootName = root.string();

    struct Case {
        std::string tool, field, value;
        std::string message;  // after "WHERE: "; "" when taken
    };
    const Case cases[] = {
        {"plot", "file", pipe,
         "plot.file: Cannot open file " + pipe + ": it is a named pipe (FIFO), not a file"},
        {"plot", "file", "/dev/zero",
         "plot.file: Cannot open file /dev/zero: it is a device, not a file"},
        {"plot", "file", rootName,
         "plot.file: Cannot open file " + rootName + ": it is a folder, not a file"},
        {"plot", "file", "/etc/passwd", "plot.file: /etc/passwd is not a measurement"},
        {"plot", "file", text, "plot.file: " + text + " is not a measurement"},
        {"plot", "file", rootName + "/none.txt",
         "plot.file: there is no file " + rootName + "/none.txt"},
        {"plot", "file", measurement, ""},
        {"hdr", "folder", "/etc", "hdr.folder: /etc holds no data set (Inter_dat.ttxt.txt)"},
        {"hdr", "folder", pipe, "hdr.folder: " + pipe + " is a named pipe (FIFO), not a folder"},
        {"hdr", "folder", "/dev/zero", "hdr.folder: /dev/zero is a device, not a folder"},
        {"hdr", "folder", rootName + "/index is a folder",
         "hdr.folder: Cannot open file " + rootName +
             "/index is a folder/Inter_dat.ttxt.txt: it is a folder, not a file"},
        {"hdr", "folder", pipeIndex.substr(0, pipeIndex.rfind('/')),
         "hdr.folder: Cannot open file " + pipeIndex + ": it is a named pipe (FIFO), not a file"},
        {"hdr", "folder", rootName + "/data set", ""},
    };
    const std::string lessonPath = (root / "l.didactics").string();
    for (const Case& c : cases) {
        std::ofstream(lessonPath, std::ios::trunc)
            << R"({"version": 1, "title": "t", ")" << c.tool << R"(": {")" << c.field << R"(": ")"
            << c.value << R"("}})";
        const std::string link =
            "didactics:" + c.tool + "?" + c.field + "=" +
            QString::fromStdString(c.value).toUtf8().toPercentEncoding().toStdString();
        const auto expect = [&](const std::string& where, const std::function<void()>& read) {
            const std::string wanted = c.message.empty() ? "" : where + ": " + c.message;
            const int status = test_support::RunInChild(
                [&] {
                    const std::string message = test_support::MessageOf(read);
                    if (message == wanted) return 0;
                    std::fprintf(stderr, "got '%s'\n", message.c_str());
                    return 1;
                },
                10);
            // 114: the read waited until the alarm.
            EXPECT_EQ(status, 0) << where << ": expected '" << wanted << "'";
        };
        expect(lessonPath, [&] { app::ReadLesson(QString::fromStdString(lessonPath)); });
        expect(link, [&] { app::WithLink({}, app::ParseToolLink(link), link); });
    }
    // The lesson file itself.
    EXPECT_EQ(test_support::RunInChild(
                  [&] {
                      return test_support::MessageOf([&] {
                                 app::ReadLesson(QString::fromStdString(pipe));
                             }) == "Cannot read file " + pipe +
                                         ": it is a named pipe (FIFO), not a file"
                                 ? 0
                                 : 1;
                  },
                  10),
              0);
}

// The limits of a range are taken as they are written, in lessons and links
// alike, though the tools keep floats; the isolines' bounds must be in order.
TEST(Lesson, RangeLimitsAsWrittenAndBoundsInOrder) {
    struct Case {
        std::string values;   // "maximum=1e30&minimum=-1e30"
        std::string message;  // after "WHERE: "; "" when taken
    };
    const Case cases[] = {
        {"maximum=1e30", ""},
        {"minimum=-1e30&maximum=-1e30", ""},
        {"maximum=1e30&minimum=1e30", ""},
        {"maximum=2e30", "plot.maximum: 2e+30 is outside -1e+30..1e+30"},
        {"maximum=0.25&minimum=0.5", "plot.maximum: 0.25 is below the minimum 0.5"},
        {"minimum=2", "plot.maximum: 1 is below the minimum 2"},
    };
    for (const Case& c : cases) {
        const std::string link = "didactics:plot?" + c.values;
        std::string json = R"({"version": 1, "title": "t", "plot": {)";
        for (const QString& pair : QString::fromStdString(c.values).split('&')) {
            const QStringList parts = pair.split('=');
            json += (json.back() == '{' ? "\"" : ", \"") + parts[0].toStdString() +
                    "\": " + parts[1].toStdString();
        }
        json += "}}";
        std::string fromLink, fromLesson;
        try {
            app::WithLink({}, app::ParseToolLink(link), link);
        } catch (const didactics::Error& error) {
            fromLink = error.what();
        }
        try {
            app::ParseLesson(QByteArray::fromStdString(json), "l.didactics");
        } catch (const didactics::Error& error) {
            fromLesson = error.what();
        }
        EXPECT_EQ(fromLink, c.message.empty() ? "" : link + ": " + c.message);
        EXPECT_EQ(fromLesson, c.message.empty() ? "" : "l.didactics: " + c.message) << json;
    }
}

TEST(Lesson, WrittenAndReadBackTheSame) {
    app::Lesson lesson;
    lesson.Title = "A \"quoted\" title\nover two lines";
    lesson.Notes = "<p>Ünïcode &amp; more</p>";
    lesson.Open = {app::Tool::Hdr, app::Tool::Geometric};
    lesson.Given = {true, true, true, true};
    lesson.Settings.Geometric.A = 0.1f;
    lesson.Settings.Geometric.CutAzimuthDegrees = -123.456f;
    lesson.Settings.Geometric.ShowRange = true;
    lesson.Settings.View.Render.c = 0.3;
    lesson.Settings.Plot.Channel = 3;
    lesson.Settings.Plot.Maximum = 0.7f;
    lesson.Settings.Hdr.SecondSet = true;
    lesson.Settings.Hdr.IllumAzimuthDegrees = 33.3f;
    const QByteArray json = app::LessonJson(lesson);
    EXPECT_TRUE(json.contains("\"a\": 0.1,")) << json.toStdString();
    const app::Lesson back = app::ParseLesson(json, "x");
    EXPECT_EQ(back.Title, lesson.Title);
    EXPECT_EQ(back.Notes, lesson.Notes);
    EXPECT_EQ(back.Open, lesson.Open);
    EXPECT_EQ(back.Settings, lesson.Settings);

    QTemporaryDir dir;
    app::WriteLesson(dir.filePath("saved.didactics"), lesson);
    EXPECT_EQ(app::ReadLesson(dir.filePath("saved.didactics")).Settings, lesson.Settings);
}

TEST(Lesson, LinksSetTheirFieldsAndKeepTheRest) {
    app::ToolSettings now;
    now.Geometric.C = 0.5f;
    const std::string text = "didactics:geometric?a=1.25&azimuth=-30.5&range=true";
    const app::ToolSettings after = app::WithLink(now, app::ParseToolLink(text), text);
    EXPECT_EQ(after.Geometric.A, 1.25f);
    EXPECT_EQ(after.Geometric.CutAzimuthDegrees, -30.5f);
    EXPECT_TRUE(after.Geometric.ShowRange);
    EXPECT_EQ(after.Geometric.C, 0.5f);
    EXPECT_EQ(after.View, now.View);

    const std::string view = "didactics:view?sun-zenith=80&view-azimuth=225";
    const auto viewed = app::WithLink(now, app::ParseToolLink(view), view);
    EXPECT_EQ(viewed.View.Render.sunZenithDeg, 80);
    EXPECT_EQ(viewed.View.Render.viewAzimuthDeg, 225);
}

TEST(Lesson, BadLinksAreNamedLikeLessonFields) {
    struct Case {
        const char* link;
        const char* message;
    };
    const Case cases[] = {
        {"didactics:geometric?a=7", "didactics:geometric?a=7: geometric.a: 7 is outside 0..1.5"},
        {"didactics:geometric?a=1,5",
         "didactics:geometric?a=1,5: geometric.a: '1,5' is not a number"},
        {"didactics:geometric?colour=red", "geometric.colour: not a setting of geometric"},
        {"didactics:geometric?split=true&turning=true",
         "geometric.turning: the cut cannot turn while the surface is split"},
        {"didactics:paint?a=1", "'paint' is not a tool"},
        {"http://example.org/", "not a link to a tool"},
    };
    const app::ToolSettings now;
    for (const Case& c : cases) {
        std::string message = "(no error)";
        try {
            app::WithLink(now, app::ParseToolLink(c.link), c.link);
        } catch (const didactics::Error& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(c.message), std::string::npos) << c.link << " gives " << message;
    }
}

}  // namespace
