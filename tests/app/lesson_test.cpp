// Lesson files and help links read, checked and written without a window.
#include "app/lesson.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <algorithm>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "tests/support/file_faults.h"

namespace {

// Parses a lesson held in memory and turns the outcome into text a table can compare: the message
// of the didactics::Error, or "(no error)" when the parse succeeds. A bad lesson that is accepted
// therefore fails the comparison instead of slipping through. Another type of exception is not
// caught here and fails the whole test. The file name passed in is the prefix that the expected
// messages start with.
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
    // The expected settings start from the defaults and change two fields. Comparing the whole
    // struct thus also shows that no other geometric field moved.
    didactics::GeometricSettings expected;
    expected.A = 1.25f;
    expected.CutAzimuthDegrees = 30.0f;
    EXPECT_EQ(lesson.Settings.Geometric, expected);
    EXPECT_EQ(lesson.Settings.View, didactics::ViewSettings{});
    EXPECT_EQ(lesson.Settings.Hdr, didactics::HdrSettings{});
    // The lesson holds an object for the geometric tool alone, so the first flag is set and the
    // fourth is not.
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
    // The list names plot twice. The repeat is dropped and the order of first mention is kept, so
    // plot, hdr, plot becomes plot, hdr.
    EXPECT_EQ(lesson.Open, (std::vector<app::Tool>{app::Tool::Plot, app::Tool::Hdr}));
    // A choice is stored as its position, counted from zero: "650" is the third of 450, 550, 650
    // and 1650 and gives 2. A two-way choice can also end in a bool, as "second" does in
    // SecondSet.
    EXPECT_EQ(lesson.Settings.Plot.PlotType, 1);
    EXPECT_EQ(lesson.Settings.Plot.Channel, 2);
    EXPECT_EQ(lesson.Settings.Plot.Isolines, 12);
    EXPECT_TRUE(lesson.Settings.Plot.FitHeight);
    EXPECT_TRUE(lesson.Settings.Hdr.SecondSet);
    // 40.5 has an exact binary form, so the float can be compared with equality.
    EXPECT_EQ(lesson.Settings.Hdr.IllumZenithDegrees, 40.5f);
    EXPECT_TRUE(lesson.Settings.Hdr.Spinning);
}

TEST(Lesson, BadLessonsNameTheFileAndTheField) {
    // The message is the beginning of what is expected, not all of it. The row for a version given
    // as "1" stops after "a whole number", and the wording behind that stays free.
    struct Case {
        const char* json;
        const char* message;
    };
    // Each row carries a single fault, so the expected message does not depend on the order in
    // which the parser makes its checks. Keep new rows that way. The row with split and turning
    // has two values that are fine alone and refused together.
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
    const test_support::ScratchFolder scratch("lesson_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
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

    const test_support::ScratchFolder scratch("lesson_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    app::WriteLesson(dir.filePath("saved.didactics"), lesson);
    EXPECT_EQ(app::ReadLesson(dir.filePath("saved.didactics")).Settings, lesson.Settings);
}

// Every field of every tool, set to a value other than its start, reads the
// same from a lesson's object and from a help link, and a saved lesson gives
// it back: the tools' list and their tables are the one vocabulary of both.
TEST(Lesson, EveryFieldOfEveryToolReadsAlikeFromALessonAndALink) {
    app::ForEachTool([&](const auto& record) {
        for (const auto& field : record.Fields()) {
            if (field.Kind == didactics::FieldKind::Text) continue;  // names files
            const didactics::FieldValue start = field.Get(record.Of(app::ToolSettings{}));
            didactics::FieldValue other;
            switch (field.Kind) {
                case didactics::FieldKind::Number:
                case didactics::FieldKind::Integer:
                    // A step of one, else halfway to a bound: values the
                    // floats most tools keep hold exactly.
                    {
                        const double from = didactics::AsNumber(start);
                        other = from + 1 <= field.Max   ? from + 1
                                : from - 1 >= field.Min ? from - 1
                                : from < field.Max      ? (from + field.Max) / 2
                                                        : (from + field.Min) / 2;
                    }
                    break;
                case didactics::FieldKind::Switch:
                    other = !didactics::AsSwitch(start);
                    break;
                default:
                    other = std::string(didactics::AsText(start) == field.Choices.back()
                                            ? field.Choices.front()
                                            : field.Choices.back());
                    break;
            }
            const std::string name(record.Name), value = didactics::FieldText(other);
            SCOPED_TRACE(name + "." + std::string(field.Name) + " = " + value);
            const std::string json = std::get_if<std::string>(&other) ? "\"" + value + "\"" : value;
            const app::Lesson lesson = app::ParseLesson(
                QByteArray::fromStdString(R"({"version": 1, "title": "t", ")" + name + R"(": {")" +
                                          std::string(field.Name) + R"(": )" + json + "}}"),
                "x");
            EXPECT_EQ(field.Get(record.Of(lesson.Settings)), other);
            const std::string link =
                "didactics:" + name + "?" + std::string(field.Name) + "=" + value;
            EXPECT_EQ(app::WithLink({}, app::ParseToolLink(link), link), lesson.Settings);
            EXPECT_EQ(app::ParseLesson(app::LessonJson(lesson), "x").Settings, lesson.Settings);
        }
    });
}

TEST(Lesson, LinksSetTheirFieldsAndKeepTheRest) {
    app::ToolSettings now;
    // This value stands for what the tool has at the moment. The link does not name c, so it must
    // still be 0.5 afterwards.
    now.Geometric.C = 0.5f;
    const std::string text = "didactics:geometric?a=1.25&azimuth=-30.5&range=true";
    // The text is passed a second time because a refusal quotes the link in its message, as the
    // rows for bad links show.
    const app::ToolSettings after = app::WithLink(now, app::ParseToolLink(text), text);
    EXPECT_EQ(after.Geometric.A, 1.25f);
    EXPECT_EQ(after.Geometric.CutAzimuthDegrees, -30.5f);
    EXPECT_TRUE(after.Geometric.ShowRange);
    EXPECT_EQ(after.Geometric.C, 0.5f);
    EXPECT_EQ(after.View, now.View);

    // Here the field names contain hyphens and the values go into whole-number fields.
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
    // Some messages begin with the link itself and others give just the part that matters. The row
    // with 1,5 fixes that a decimal comma is refused, not read as 1 or 1.5.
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
            // Both calls stand inside the try, so a row need not say which of them refuses: the
            // parsing of the link or the setting of its values.
            app::WithLink(now, app::ParseToolLink(c.link), c.link);
        } catch (const didactics::Error& error) {
            message = error.what();
        }
        // The message is searched for anywhere in the text, since several rows leave out the link
        // in front.
        EXPECT_NE(message.find(c.message), std::string::npos) << c.link << " gives " << message;
    }
}

// A lesson of three steps: each step names only what it changes, and reads
// back with the lesson's values under its own.
TEST(Lesson, StepsAreWrittenAsWhatTheyChangeAndReadBackTheSame) {
    app::Lesson lesson;
    lesson.Title = "Ridges step by step";
    lesson.Notes = "<p>Three looks at one surface.</p>";
    lesson.Open = {app::Tool::Geometric};
    lesson.Given[0] = true;
    lesson.Settings.Geometric.A = 1.25f;
    for (int i = 0; i < 3; ++i) {
        app::LessonStep step;
        step.Title = "Step " + std::to_string(i + 1);
        step.Notes = i == 1 ? "<ol><li>Why two lobes?</li></ol>" : "";
        step.Settings = lesson.Settings;
        step.Given[0] = true;
        step.Settings.Geometric.CutAzimuthDegrees = 45.0f * static_cast<float>(i);
        if (i == 2) {
            step.Open = {app::Tool::View};
            step.Given[1] = true;
            step.Settings.View.Render.sunZenithDeg = 80;
        }
        lesson.Steps.push_back(step);
    }
    const QByteArray json = app::LessonJson(lesson);
    // The first step changes nothing, the second only the azimuth.
    EXPECT_TRUE(json.contains("\"title\": \"Step 1\",\n      \"geometric\": {}"))
        << json.toStdString();
    EXPECT_TRUE(json.contains("\"geometric\": {\n        \"azimuth\": 45\n      }"))
        << json.toStdString();
    const app::Lesson back = app::ParseLesson(json, "steps.didactics");
    EXPECT_EQ(back.Steps, lesson.Steps);
    EXPECT_EQ(back.OpenInStep(2), (std::vector<app::Tool>{app::Tool::Geometric, app::Tool::View}));
    EXPECT_EQ(back.OpenInStep(0), std::vector<app::Tool>{app::Tool::Geometric});

    // Written by hand: a step without a title or tools keeps the lesson's.
    const app::Lesson hand = app::ParseLesson(
        R"({"version": 1, "title": "t", "geometric": {"a": 0.5},
            "steps": [{"notes": "n"}, {"title": "Turn", "geometric": {"azimuth": 90}}]})",
        "hand.didactics");
    ASSERT_EQ(hand.Steps.size(), 2u);
    EXPECT_EQ(hand.Steps[0].Settings, hand.Settings);
    EXPECT_EQ(hand.Steps[1].Settings.Geometric.A, 0.5f);
    EXPECT_EQ(hand.Steps[1].Settings.Geometric.CutAzimuthDegrees, 90.0f);
}

TEST(Lesson, BadStepsNameTheStepAndTheField) {
    std::string many = R"({"version": 1, "title": "t", "steps": [)";
    for (size_t i = 0; i <= app::kLessonStepsMax; ++i) many += i ? ", {}" : "{}";
    many += "]}";
    const std::pair<std::string, std::string> cases[] = {
        {R"({"version": 1, "title": "t", "steps": {}})",
         "lesson.didactics: steps: a list of steps is expected"},
        {R"({"version": 1, "title": "t", "steps": [{}, 3]})",
         "lesson.didactics: step 2: an object (title, notes, tools) is expected"},
        {R"({"version": 1, "title": "t", "steps": [{"colour": 1}]})",
         "lesson.didactics: step 1: colour: not a step entry"},
        {R"({"version": 1, "title": "t", "steps": [{}, {"geometric": {"a": 7}}]})",
         "lesson.didactics: step 2: geometric.a: 7 is outside 0..1.5"},
        {R"({"version": 1, "title": "t", "steps": [{"title": 1}]})",
         "lesson.didactics: step 1: title: a text is expected"},
        {R"({"version": 1, "title": "t", "steps": [{"open": ["paint"]}]})",
         "lesson.didactics: step 1: open: 'paint' is not a tool"},
        {many, "lesson.didactics: steps: 101 steps, a lesson holds at most 100"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_TRUE(ErrorOf(json).starts_with(message)) << json << "\n  gives: " << ErrorOf(json);
    }
}

// A measurement the Plot Editor reads: one of its examples.
QByteArray Measurement(const char* name) {
    QFile file(QString(DIDACTICS_SOURCE_DIR "/plot/examples/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString MakeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    return path;
}

std::string Encoded(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Names beside or below the lesson are written relative to its folder, names
// elsewhere as they are; both read back as the same files.
TEST(Lesson, DataBesideTheLessonIsNamedRelativeToIt) {
    test_support::ScratchFolder scratch("lesson-relative");
    ASSERT_FALSE(scratch.Path().empty());
    const QString root = QFile::decodeName(scratch.Path().c_str());
    const QString lessonPath = root + "/class/ridges.didactics";
    MakeFile(root + "/class/data/set/Inter_dat.ttxt.txt", "index");
    MakeFile(root + "/class/sky.txt", Measurement("clear_sky_sza49.txt"));
    MakeFile(root + "/elsewhere/far.txt", Measurement("cloudy_sky_sza54.txt"));

    struct Case {
        QString name;
        std::string written;
    };
    const Case cases[] = {
        {root + "/class/sky.txt", "sky.txt"},
        {root + "/class/data/set", "data/set"},
        {root + "/class/./data/../sky.txt", "sky.txt"},
        {root + "/elsewhere/far.txt", Encoded(root + "/elsewhere/far.txt")},
        {root + "/classic.txt", Encoded(root + "/classic.txt")},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::RelativeToLesson(lessonPath, Encoded(c.name)), c.written)
            << c.name.toStdString();
    }

    app::Lesson lesson;
    lesson.Title = "Ridges";
    lesson.Open = {app::Tool::Hdr, app::Tool::Plot};
    lesson.Given = {false, false, true, true};
    lesson.Settings.Hdr.DataFolder = Encoded(root + "/class/data/set");
    lesson.Settings.Plot.File = Encoded(root + "/class/sky.txt");
    app::LessonStep step;
    step.Title = "Far";
    step.Settings = lesson.Settings;
    step.Given[2] = true;
    step.Settings.Plot.File = Encoded(root + "/elsewhere/far.txt");
    lesson.Steps.push_back(step);
    app::WriteLesson(lessonPath, lesson);
    QFile file(lessonPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("\"folder\": \"data/set\"")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"file\": \"sky.txt\"")) << text.toStdString();
    EXPECT_TRUE(text.contains(QByteArray::fromStdString(Encoded(root + "/elsewhere/far.txt"))));
    const app::Lesson back = app::ReadLesson(lessonPath);
    EXPECT_EQ(back.Settings, lesson.Settings);
    EXPECT_EQ(back.Steps, lesson.Steps);
}

// The lesson with its data: one folder that opens after the original data
// are gone and the folder has moved; a lesson whose data cannot be read
// leaves no folder behind.
TEST(Lesson, ALessonWithItsDataOpensWhereverTheFolderGoes) {
    test_support::ScratchFolder scratch("lesson-with-data");
    ASSERT_FALSE(scratch.Path().empty());
    const QString root = QFile::decodeName(scratch.Path().c_str());
    MakeFile(root + "/teacher/hdr/mine/Inter_dat.ttxt.txt", "index one");
    MakeFile(root + "/teacher/hdr/mine/Inter_dat2.ttxt.txt", "index two");
    MakeFile(root + "/teacher/hdr/mine/relief/wyk_1_1.ext", QByteArray(5000, '\x07'));
    MakeFile(root + "/teacher/sky/sky.txt", Measurement("clear_sky_sza49.txt"));
    MakeFile(root + "/teacher/other/sky.txt", Measurement("cloudy_sky_sza54.txt"));

    app::Lesson lesson;
    lesson.Title = "Travelling";
    lesson.Open = {app::Tool::Hdr, app::Tool::Plot};
    lesson.Given = {false, false, true, true};
    lesson.Settings.Hdr.DataFolder = Encoded(root + "/teacher/hdr/mine");
    lesson.Settings.Plot.File = Encoded(root + "/teacher/sky/sky.txt");
    app::LessonStep step;
    step.Title = "The other sky";
    step.Settings = lesson.Settings;
    step.Given[2] = true;
    step.Settings.Plot.File = Encoded(root + "/teacher/other/sky.txt");
    lesson.Steps.push_back(step);

    const QString written = app::WriteLessonWithData(root + "/out/Travelling", lesson);
    EXPECT_EQ(written, root + "/out/Travelling/Travelling.didactics");
    ASSERT_TRUE(QDir(root + "/teacher").removeRecursively());
    ASSERT_TRUE(QDir().rename(root + "/out/Travelling", root + "/student"));

    const app::Lesson back = app::ReadLesson(root + "/student/Travelling.didactics");
    EXPECT_EQ(back.Title, "Travelling");
    EXPECT_EQ(back.Settings.Hdr.DataFolder, Encoded(root + "/student/data/mine"));
    EXPECT_EQ(back.Settings.Plot.File, Encoded(root + "/student/data/sky.txt"));
    ASSERT_EQ(back.Steps.size(), 1u);
    // Two measurements of one name each keep their own file.
    EXPECT_EQ(back.Steps[0].Settings.Plot.File, Encoded(root + "/student/data/sky-2.txt"));
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    EXPECT_EQ(bytesOf(root + "/student/data/sky-2.txt"), Measurement("cloudy_sky_sza54.txt"));
    EXPECT_EQ(bytesOf(root + "/student/data/mine/Inter_dat2.ttxt.txt"), "index two");
    EXPECT_EQ(bytesOf(root + "/student/data/mine/relief/wyk_1_1.ext"), QByteArray(5000, '\x07'));

    // Data gone: nothing written.
    try {
        app::WriteLessonWithData(root + "/again/Travelling", lesson);
        ADD_FAILURE() << "a lesson without its data was written";
    } catch (const didactics::Error& error) {
        EXPECT_NE(std::string(error.what()).find(Encoded(root + "/teacher/hdr/mine")),
                  std::string::npos)
            << error.what();
    }
    EXPECT_FALSE(QFileInfo::exists(root + "/again/Travelling"));
}

// A step's title and notes take the lesson's two forms: one text, or texts
// by language, shown in the language the lesson is read for and written back
// both.
TEST(Lesson, StepsSpeakBothLanguages) {
    const QByteArray json = R"({"version": 1, "title": {"en": "Ridges", "pl": "Grzbiety"},
        "steps": [{"title": {"en": "Across", "pl": "W poprzek"},
                   "notes": {"en": "<ol><li>How high?</li></ol>",
                             "pl": "<ol><li>Jak wysoko?</li></ol>"}},
                  {"title": "One text"}]})";
    const app::Lesson polish = app::ParseLesson(json, "both.didactics", "pl");
    ASSERT_EQ(polish.Steps.size(), 2u);
    EXPECT_EQ(polish.Steps[0].Title, "W poprzek");
    EXPECT_EQ(polish.Steps[0].Notes, "<ol><li>Jak wysoko?</li></ol>");
    EXPECT_EQ(polish.Steps[0].Titles.English, "Across");
    EXPECT_EQ(polish.Steps[1].Title, "One text");
    EXPECT_TRUE(polish.Steps[1].Titles.Empty());
    EXPECT_EQ(app::ParseLesson(json, "both.didactics", "en").Steps[0].Title, "Across");
    // The one text is sound, and named among the warnings with its step.
    EXPECT_NE(std::find_if(polish.Warnings.begin(), polish.Warnings.end(),
                           [](const std::string& w) { return w.starts_with("step 2: title:"); }),
              polish.Warnings.end());
    const app::Lesson back = app::ParseLesson(app::LessonJson(polish), "again.didactics", "en");
    EXPECT_EQ(back.Steps[0].Titles, polish.Steps[0].Titles);
    EXPECT_EQ(back.Steps[0].NotesTexts, polish.Steps[0].NotesTexts);
    EXPECT_EQ(back.Steps[0].Title, "Across");
    EXPECT_TRUE(ErrorOf(R"({"version": 1, "title": "t", "steps": [{"title": {"de": "x"}}]})")
                    .starts_with("lesson.didactics: step 1: title.de: not a language"))
        << ErrorOf(R"({"version": 1, "title": "t", "steps": [{"title": {"de": "x"}}]})");
}

}  // namespace
