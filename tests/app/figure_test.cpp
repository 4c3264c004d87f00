// The figure command against the windows: the picture `didactics figure`
// draws with no display equals the one the tool's window saves for the same
// settings. The windows run here on the test's display; the command runs as
// the installed program would, with DISPLAY unset.
#include <gtest/gtest.h>

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <optional>

#include <clocale>

#include "app/worksheet.h"
#include "common/random.h"
#include "geom/geom_tables.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "hdr/incidence_chart.h"
#include "imageio/caption_strip.h"
#include "plot/plot_editor_window.h"
#include "shell/file_chooser.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"
#include "view/view_editor_window.h"

namespace {

using testing_support::ShowAndWaitForPainting;

// A status of -1 stands for a command that did not start, ran out of time or crashed. It matches
// none of the exit codes the tests expect, so such a run fails the test that asked for it.
struct FigureRun {
    int status = -1;
    QString errors;
};

// The program with the given words, no display, from a scratch folder.
FigureRun Figure(const QStringList& words, const QString& folder) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The three removals go together: without a display the command must draw by itself, and a Qt
    // platform picked for the windows of this test program must not pass on to it.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    // The windows of this test program number in the C locale: so does the
    // command, which otherwise writes the captions in the person's format.
    environment.insert("LC_ALL", "C");
    // LC_ALL outranks LANG and the single LC_ categories, so it settles the number format. LANG is
    // set to agree with it.
    environment.insert("LANG", "C");
    // Its messages in English too, whatever the person running the tests
    // chose in the menu.
    environment.remove("LANGUAGE");
    // Nothing here creates this folder, so the settings saved by the person running the tests are
    // not found and cannot change the picture.
    environment.insert("XDG_CONFIG_HOME", folder + "/no-settings");
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // The words go to the program as a list, without a shell, so paths with spaces need no
    // quoting. Relative file names among them are resolved in the scratch folder set above.
    process.start(DIDACTICS_PROGRAM, QStringList{"figure"} + words);
    // False comes back both for a program that could not start and for one still running after two
    // minutes. The default result then has status -1 and no messages, and the QProcess destructor
    // kills what still runs.
    if (!process.waitForFinished(120000)) return {};
    // An exit code means something only after a normal exit. After a crash it is replaced by -1,
    // so that it cannot pass for a real status.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

// Pixels that differ between two pictures of the same size.
int Different(const QImage& a, const QImage& b) {
    // -1 is no possible count, so a check against 0 fails for pictures of unequal size, and
    // pixel() below is not asked for places outside the smaller one.
    if (a.size() != b.size()) return -1;
    // Both sides are brought to one format without alpha, so that only the colours are compared
    // and not the way each file stores them. The comparison has no tolerance: a difference of one
    // level in one channel counts the pixel.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column) {
            count += x.pixel(column, row) != y.pixel(column, row) ? 1 : 0;
        }
    }
    return count;
}

TEST(Figure, GeometricEqualsTheWindowsSavedPicture) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    TKier_geom window;
    ASSERT_TRUE(ShowAndWaitForPainting(window, window.OGLPanel1));
    didactics::GeometricSettings settings;
    settings.A = 1.25f;
    settings.B = 0.5f;
    settings.CutAzimuthDegrees = 30.0f;
    settings.ViewTiltDegrees = -40.0f;
    window.Apply(settings);
    window.AdvanceFrame();
    const QString saved = dir.filePath("window.png");
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    window.SavePictureItem->trigger();

    const QString drawn = dir.filePath("figure.png");
    const FigureRun run = Figure({"geometric", "--a", "1.25", "--b", "0.5", "--azimuth", "30",
                                  "--tilt", "-40", "--output", drawn},
                                 dir.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(Different(QImage(saved), QImage(drawn)), 0);
}

// --ring full draws the ring as the window does after the cut has made a
// full turn; --ring none (the default) leaves the picture as it was.
TEST(Figure, GeometricRingAfterAFullTurnAsTheWindowDrawsIt) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    TKier_geom window;
    ASSERT_TRUE(ShowAndWaitForPainting(window, window.OGLPanel1));
    didactics::GeometricSettings settings;
    settings.A = 1.25f;
    settings.ViewTiltDegrees = -60.0f;
    settings.ViewTurnDegrees = 70.0f;
    settings.ShowRange = true;
    window.Apply(settings);
    window.RecordFullTurn();
    // Every azimuth measured: D_R is the one of the whole ring.
    EXPECT_TRUE(std::all_of(window.Model.History.begin(), window.Model.History.end(),
                            [](float f) { return f > 0.0f; }));
    window.AdvanceFrame();
    const QString saved = dir.filePath("window.png");
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    window.SavePictureItem->trigger();

    const QStringList words = {"geometric", "--a",    "1.25", "--tilt",
                               "-60",       "--turn", "70",   "--range"};
    const QString full = dir.filePath("full.png"), none = dir.filePath("none.png"),
                  plain = dir.filePath("plain.png");
    ASSERT_EQ(Figure(words + QStringList{"--ring", "full", "--output", full}, dir.path()).status,
              0);
    ASSERT_EQ(Figure(words + QStringList{"--ring", "none", "--output", none}, dir.path()).status,
              0);
    ASSERT_EQ(Figure(words + QStringList{"--output", plain}, dir.path()).status, 0);
    EXPECT_EQ(Different(QImage(saved), QImage(full)), 0);
    EXPECT_EQ(Different(QImage(none), QImage(plain)), 0);
    EXPECT_GT(Different(QImage(full), QImage(none)), 1000);

    const FigureRun wrong =
        Figure(words + QStringList{"--ring", "half", "--output", none}, dir.path());
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.errors.contains("half")) << wrong.errors.toStdString();
    // --ring also reaches what the ring records, alone or with how much is drawn.
    struct RingCase {
        QStringList Ring;
        int Status;
        const char* Error;
    };
    const RingCase ringCases[] = {
        {{"--ring", "Rz"}, 0, nullptr},      {{"--ring", "full,Rz"}, 0, nullptr},
        {{"--ring", "Rz,full"}, 0, nullptr}, {{"--ring", "full,none"}, 2, "twice"},
        {{"--ring", "Rz,Ra"}, 2, "twice"},   {{"--ring", "full,"}, 2, "''"},
    };
    QImage rzFull;
    for (const RingCase& c : ringCases) {
        SCOPED_TRACE(c.Ring.join(' ').toStdString());
        const QString file = dir.filePath("ring.png");
        const FigureRun run = Figure(words + c.Ring + QStringList{"--output", file}, dir.path());
        EXPECT_EQ(run.status, c.Status) << run.errors.toStdString();
        if (c.Error) {
            EXPECT_TRUE(run.errors.contains(c.Error)) << run.errors.toStdString();
            continue;
        }
        const QImage picture(file);
        if (c.Ring[1] == "Rz") {
            // The ring's quantity alone draws no ring.
            EXPECT_EQ(Different(picture, QImage(plain)), 0);
        } else if (rzFull.isNull()) {
            rzFull = picture;
            // A full ring of Rz, not of f.
            EXPECT_GT(Different(picture, QImage(full)), 0);
        } else {
            EXPECT_EQ(Different(picture, rzFull), 0);
        }
    }
    const FigureRun other =
        Figure({"plot", "--ring", "full", "--output", dir.filePath("p.png")}, dir.path());
    EXPECT_EQ(other.status, 2);
    EXPECT_TRUE(other.errors.contains("--ring is an option of geometric only"))
        << other.errors.toStdString();
}

TEST(Figure, ViewEqualsTheWindowsSavedPicture) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    TView_Ed window;
    window.Edit1->setText("0,2");
    window.TrackBar3->setValue(60);
    window.TrackBar1->setValue(120);
    const QString saved = dir.filePath("window.jpg");
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    window.BitBtn2Click();

    const QString drawn = dir.filePath("figure.jpg");
    const FigureRun run = Figure(
        {"view", "--a", "0.2", "--sun-zenith", "60", "--view-azimuth", "120", "--output", drawn},
        dir.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    // Both are JPEG files of the same encoder: equal bytes decode equally.
    QFile a(saved), b(drawn);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(Different(QImage(saved), QImage(drawn)), 0);
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST(Figure, PlotEqualsTheWindowsSavedPicture) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    TPlot_ed window;
    window.ComboBox1->setCurrentIndex(1);
    window.ComboBox1Change();
    window.RadioButtons1->button(1)->setChecked(true);
    window.RadioButtons2->button(2)->setChecked(true);
    window.TrackBar1->setValue(12);
    window.TrackBar2->setValue(30);
    window.Button2Click();
    const QString saved = dir.filePath("window.png");
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    window.Button3Click();

    const QString drawn = dir.filePath("figure.png");
    const FigureRun run = Figure({"plot", "--example", "2", "--type", "spherical", "--channel",
                                  "650", "--isolines", "12", "--turn", "30", "--output", drawn},
                                 dir.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    EXPECT_EQ(Different(QImage(saved), QImage(drawn)), 0);
}

// The exported plot keeps its corners and its "360°" label: no ink within a
// few pixels of the picture's border.
TEST(Figure, PlotPictureHasAWhiteMargin) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    const QString drawn = dir.filePath("figure.png");
    const FigureRun run =
        Figure({"plot", "--example", "2", "--isolines", "10", "--output", drawn}, dir.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage picture = QImage(drawn).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(picture.size(), QSize(1024, 1024));
    const int band = 6;
    int ink = 0, inkInside = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool white = (picture.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
            const bool nearBorder =
                x < band || y < band || x >= picture.width() - band || y >= picture.height() - band;
            (nearBorder ? ink : inkInside) += white ? 0 : 1;
        }
    }
    EXPECT_EQ(ink, 0);
    EXPECT_GT(inkInside, 20000);
}

// --section puts the section chart at the HDR picture's right, as the
// window's saved picture holds it while the chart is shown; the picture
// itself stays as it was without it.
TEST(Figure, HdrSectionChartBesideThePicture) {
    const QString examples = HDR_EXAMPLE_DIR;
    const testing_support::WorkingFolderGuard folder;
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    didactics::SharedRandom().SetSeed(0);
    Tform_hdr window;
    window.Chooser = std::make_unique<ScriptedFileChooser>(
        [&](const QString&) { return examples + "/HDR.Example"; });
    ASSERT_TRUE(window.start_aplikacji());
    ASSERT_TRUE(ShowAndWaitForPainting(window, window.OGLPanel1));
    window.move(window.screen()->availableGeometry().topLeft());
    window.ShowSection(true);
    ASSERT_TRUE(window.SectionChart->isVisible());
    const QString saved = dir.filePath("window.png");
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    window.SavePictureItem->trigger();

    const QStringList words = {"hdr", "--folder", examples};
    ASSERT_EQ(Figure(words + QStringList{"--section", "--output", "with.png"}, dir.path()).status,
              0);
    ASSERT_EQ(Figure(words + QStringList{"--output", "without.png"}, dir.path()).status, 0);
    const QImage with(dir.filePath("with.png")), without(dir.filePath("without.png"));
    ASSERT_EQ(with.size(), QSize(800 + TIncidenceChart::kWidth, 581));
    EXPECT_EQ(Different(with.copy(0, 0, 800, 581), without), 0);
    EXPECT_EQ(Different(QImage(saved), with), 0);
    // The chart's curve is there: its blue ink.
    int blue = 0;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 800; x < with.width(); ++x) {
            const QRgb pixel = with.pixel(x, y);
            blue += qBlue(pixel) > 150 && qRed(pixel) < 60 && qGreen(pixel) < 120 ? 1 : 0;
        }
    }
    EXPECT_GT(blue, 100);
    const FigureRun other =
        Figure({"geometric", "--section", "--output", dir.filePath("g.png")}, dir.path());
    EXPECT_EQ(other.status, 2);
    EXPECT_TRUE(other.errors.contains("--section is an option of hdr only"))
        << other.errors.toStdString();
}

TEST(Figure, HdrEqualsTheWindowsSavedPicture) {
    const QString examples = HDR_EXAMPLE_DIR;
    // The window set by its keys, or by its settings where the keys' steps
    // cannot reach the illumination.
    struct Keys {
        int spaces, ups, rights;
    };
    didactics::HdrSettings between;
    between.DataFolder = examples.toStdString();
    between.IllumZenithDegrees = 47.5f;
    between.IllumAzimuthDegrees = 31.0f;
    const struct {
        QStringList words;  // without --output
        std::optional<Keys> keys;
        didactics::HdrSettings settings;
    } cases[] = {
        // The program's own example folder, found from the program's place.
        {{"--set", "second", "--zenith", "50", "--azimuth", "30"}, Keys{1, 10, 10}, {}},
        // Past the first set's 75 degrees the plotted azimuth stays behind.
        {{"--folder", examples, "--zenith", "20", "--azimuth", "90"}, Keys{0, 25, 30}, {}},
        {{"--folder", examples}, Keys{0, 0, 0}, {}},
        // Between the keys' steps: the data set blends its sources.
        {{"--zenith", "47.5", "--azimuth", "31"}, std::nullopt, between},
    };
    for (const auto& c : cases) {
        const testing_support::WorkingFolderGuard folder;
        const test_support::ScratchFolder scratch("figure_test");
        const QDir dir(QString::fromStdString(scratch.Path().string()));
        didactics::SharedRandom().SetSeed(0);
        Tform_hdr window;
        window.Chooser = std::make_unique<ScriptedFileChooser>(
            [&](const QString&) { return examples + "/HDR.Example"; });
        ASSERT_TRUE(window.start_aplikacji());
        ASSERT_TRUE(ShowAndWaitForPainting(window, window.OGLPanel1));
        if (c.keys) {
            for (int n = 0; n < c.keys->spaces; ++n) QTest::keyClick(&window, Qt::Key_Space);
            for (int n = 0; n < c.keys->ups; ++n) QTest::keyClick(&window, Qt::Key_Up);
            for (int n = 0; n < c.keys->rights; ++n) QTest::keyClick(&window, Qt::Key_Right);
        } else {
            window.Apply(c.settings);
        }
        const QString saved = dir.filePath("window.png");
        window.Chooser =
            std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
        window.SavePictureItem->trigger();

        // Relative to the command's folder.
        const FigureRun run =
            Figure(QStringList{"hdr"} + c.words + QStringList{"--output", "f.png"}, dir.path());
        ASSERT_EQ(run.status, 0) << run.errors.toStdString();
        const QImage drawn(dir.filePath("f.png"));
        EXPECT_EQ(drawn.size(), QSize(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight));
        EXPECT_EQ(Different(QImage(saved), drawn), 0) << c.words.join(' ').toStdString();
    }
}

TEST(Figure, WrongWordsAndUnwritableFilesAreNamed) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    const struct {
        QStringList words;
        int status;
        QString message;
    } cases[] = {
        {{"plot", "--colour", "red", "--output", "x.png"}, 2, "unknown option '--colour'"},
        {{"plot", "--example", "5", "--output", "x.png"}, 2, "--example: 5 is outside 1..4"},
        {{"plot", "--isolines", "2.5", "--output", "x.png"},
         2,
         "--isolines: 2.5 is not a whole number"},
        {{"geometric", "--a", "nan", "--output", "x.png"}, 2, "--a: 'nan' is not a finite number"},
        {{"geometric", "--c", "1e400", "--output", "x.png"},
         2,
         "--c: '1e400' is not a finite number"},
        {{"geometric", "--split", "--turning", "--output", "x.png"},
         2,
         "--turning: the cut cannot turn while the surface is split"},
        {{"view", "--example", "1", "--output", "x.png"},
         2,
         "option --example is not one of view's"},
        {{"round", "--output", "x.png"}, 2, "tool: 'round' is not one of geometric, view, plot"},
        {{"geometric", "--output", "x.gif"}, 2, "ends neither in .png nor in .jpg"},
        {{"geometric"}, 2, "--output FILE is required"},
        {{"geometric", "--output", dir.filePath("no/such/x.png")}, 1, "Cannot write file"},
        {{"plot", "--file", dir.filePath("none.txt"), "--output", "x.png"}, 1, "Cannot open file"},
        {{"hdr", "--zenith", "75", "--output", "x.png"}, 2, "--zenith: 75 is outside 20..70"},
        {{"hdr", "--azimuth", "93", "--output", "x.png"}, 2, "--azimuth: 93 is outside 0..90"},
        {{"hdr", "--set", "third", "--output", "x.png"},
         2,
         "--set: 'third' is not one of first or second"},
        {{"hdr", "--a", "1", "--output", "x.png"}, 2, "option --a is not one of hdr's"},
        // A folder without data sets: the images come from the program's
        // example folder, the first index file is missing.
        {{"hdr", "--folder", dir.path(), "--output", "x.png"},
         1,
         "Cannot open file " + dir.path() + "/Inter_dat.ttxt.txt"},
        {{"hdr", "--folder", dir.filePath("none"), "--output", "x.png"},
         1,
         "Cannot open folder " + dir.filePath("none")},
    };
    for (const auto& c : cases) {
        const FigureRun run = Figure(c.words, dir.path());
        EXPECT_EQ(run.status, c.status) << c.words.join(' ').toStdString();
        EXPECT_TRUE(run.errors.contains(c.message)) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

}  // namespace

namespace {

// ASSERT_TRUE returns from the function it stands in, which is why this one is void. The caller
// goes on after a failure, though the test is marked as failed. The file is flushed and closed on
// return, so a program started next reads it whole, and an earlier file of the same name is
// replaced.
void WriteText(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

}  // namespace

TEST(Figure, ALessonDrawsTheSameFileAsTheEquivalentOptions) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    const struct {
        QString tool;
        QByteArray settings;     // the tool's object in the lesson
        QStringList options;     // the same settings as options
        QStringList overriding;  // options given with the lesson
    } cases[] = {
        {"geometric",
         R"({"a": 1.25, "azimuth": 30, "range": true, "cut-plane": false})",
         {"--a", "1.25", "--azimuth", "30", "--range", "--no-cut-plane"},
         {}},
        {"geometric",
         R"({"a": 1.25, "azimuth": 30})",
         {"--a", "0.5", "--azimuth", "30"},
         {"--a", "0.5"}},
        {"view",
         R"({"c": 0.3, "sun-zenith": 60, "caption": false})",
         {"--c", "0.3", "--sun-zenith", "60", "--no-caption"},
         {}},
        {"plot",
         R"({"example": 3, "channel": "650", "type": "spherical", "isolines": 6})",
         {"--example", "3", "--channel", "650", "--type", "spherical", "--isolines", "6"},
         {}},
        {"hdr",
         R"({"set": "second", "zenith": 40, "azimuth": 15})",
         {"--set", "second", "--zenith", "40", "--azimuth", "15"},
         {}},
    };
    for (const auto& c : cases) {
        const QString lesson = dir.filePath("l.didactics");
        WriteText(lesson, R"({"version": 1, "title": "t", ")" + c.tool.toUtf8() + R"(": )" +
                              c.settings + "}");
        const FigureRun byLesson = Figure(QStringList{c.tool, "--lesson", lesson} + c.overriding +
                                              QStringList{"--output", "l.png"},
                                          dir.path());
        const FigureRun byOptions =
            Figure(QStringList{c.tool} + c.options + QStringList{"--output", "o.png"}, dir.path());
        ASSERT_EQ(byLesson.status, 0) << byLesson.errors.toStdString();
        ASSERT_EQ(byOptions.status, 0) << byOptions.errors.toStdString();
        QFile a(dir.filePath("l.png")), b(dir.filePath("o.png"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_TRUE(a.readAll() == b.readAll()) << c.options.join(' ').toStdString();
    }
    // A bad lesson: status 1 and the lesson's message, nothing drawn.
    WriteText(dir.filePath("bad.didactics"),
              R"({"version": 1, "title": "t", "geometric": {"a": 7}})");
    const FigureRun bad =
        Figure({"geometric", "--lesson", "bad.didactics", "--output", "x.png"}, dir.path());
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.errors.contains("bad.didactics: geometric.a: 7 is outside 0..1.5"))
        << bad.errors.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("x.png")));
}

TEST(LessonCheck, StatusAndMessage) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    WriteText(
        dir.filePath("good.didactics"),
        R"({"version": 1, "title": "Ridges", "open": ["geometric"], "geometric": {"a": 1.25}})");
    WriteText(dir.filePath("lesson.didactics"),
              R"({"version": 1, "title": "t", "geometric": {"a": 7}})");
    const struct {
        QStringList words;
        int status;
        QString message;
    } cases[] = {
        {{"check", "good.didactics"}, 0, ""},
        {{"check", "lesson.didactics"}, 1, "lesson.didactics: geometric.a: 7 is outside 0..1.5"},
        {{"check", "none.didactics"}, 1, "Cannot read file none.didactics"},
        {{"check"}, 2, "'check FILE' is expected"},
    };
    for (const auto& c : cases) {
        QProcess process;
        // The messages in English in any locale.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LANGUAGE", "en");
        environment.insert("XDG_CONFIG_HOME", dir.filePath("no-settings"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
        process.start(DIDACTICS_PROGRAM, QStringList{"lesson"} + c.words);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), c.status) << c.words.join(' ').toStdString();
        EXPECT_TRUE(QString::fromLocal8Bit(process.readAllStandardError()).contains(c.message));
    }
}

namespace {

// The caption strip of sentences for students: asked for, the window's save
// and the command's picture both carry it, the same pixels; the picture above it is the one
// without.
TEST(Figure, CaptionStripOnlyWhenAskedAndTheSameAsTheWindows) {
    const test_support::ScratchFolder scratch("figure_test");
    const QDir dir(QString::fromStdString(scratch.Path().string()));
    TKier_geom window;
    ASSERT_TRUE(ShowAndWaitForPainting(window, window.OGLPanel1));
    didactics::GeometricSettings settings;
    settings.A = 0.5f;
    settings.CutAzimuthDegrees = 45.0f;
    window.Apply(settings);
    window.AdvanceFrame();
    const QString saved = dir.filePath("window.png");
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    ASSERT_NE(window.CaptionItem, nullptr);
    // The sentences for students, as the menu gives the tools it opens; with
    // numbers in the C locale the command runs in here.
    const auto sentences = [&] {
        app::ToolSettings all;
        all.Geometric = window.Settings();
        return app::StudentCaption(app::Tool::Geometric, all, QLocale::c());
    };
    window.CaptionSentences = sentences;
    window.CaptionItem->setChecked(true);
    window.SavePictureItem->trigger();

    const QStringList words = {"geometric", "--a", "0.5", "--azimuth", "45"};
    const QString plain = dir.filePath("plain.png"), captioned = dir.filePath("captioned.png");
    FigureRun run = Figure(words + QStringList{"--output", plain}, dir.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    run = Figure(words + QStringList{"--caption", "--output", captioned}, dir.path());
    ASSERT_EQ(run.status, 0) << run.errors.toStdString();
    const QImage withStrip(captioned), without(plain);
    EXPECT_EQ(without.size(), QSize(800, 581));
    const imageio::CaptionNotes notes = {{std::string(), sentences().toStdString()}};
    EXPECT_EQ(withStrip.height(), 581 + imageio::CaptionStripHeight(notes, 800));
    EXPECT_EQ(Different(withStrip.copy(0, 0, 800, 581), without), 0);
    // The command runs in the C locale; the same pixels where the test
    // program does too (under another locale the window's sentences differ).
    if (std::string(std::setlocale(LC_NUMERIC, nullptr)) == "C")
        EXPECT_EQ(Different(QImage(saved), withStrip), 0);
}

}  // namespace
