#include "hdr/hdr_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>

#include "common/data_folder.h"
#include "common/errors.h"
#include "common/random.h"
#include "gl/ogl_panel.h"
#include "hdr/incidence_chart.h"
#include "shell/help_window.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"

using namespace didactics;
using testing_support::ErrorRecorder;
using testing_support::WorkingFolderGuard;
namespace fs = std::filesystem;

namespace {

const QString kExamples = HDR_EXAMPLE_DIR;

// A window whose start-up dialog answers with the given file (empty: cancel)
// and whose Esc is counted instead of ending the program.
struct HdrHost {
    Tform_hdr window;
    int asked = 0;
    int terminated = 0;
    QString answer = kExamples + "/HDR.Example";

    HdrHost() {
        window.Chooser = std::make_unique<ScriptedFileChooser>([this](const QString& filter) {
            ++asked;
            EXPECT_EQ(filter, "Example File|*.Example");
            return answer;
        });
        window.Terminate = [this] { ++terminated; };
    }

    void ShowAndWaitForPainting() {
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    }

    QImage FramePixels() {
        return testing_support::FramePixels(window.OGLPanel1,
                                            [&] { window.rysowanie(window.OGLPanel1); });
    }
};

TEST(HdrWindow, StartUpLoadsTheBuiltExamples) {
    const WorkingFolderGuard folder;
    const QString workingFolder = QDir::currentPath();
    SharedRandom().SetSeed(0);
    HdrHost host;
    Tform_hdr& w = host.window;
    EXPECT_EQ(w.windowTitle(), "HDR Directivity");
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));
    EXPECT_FALSE(w.OGLPanel1->WriteME);
    ErrorRecorder errors;
    ASSERT_TRUE(w.start_aplikacji());
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_EQ(host.asked, 1);
    EXPECT_TRUE(w.Started && w.DataReady && w.OGLPanel1->WriteME);
    // The data set's files are read from its folder; the working folder
    // stays where it was.
    EXPECT_EQ(QDir::currentPath(), workingFolder);
    EXPECT_EQ(QFileInfo(w.DataFolder), QFileInfo(kExamples));
    EXPECT_EQ(w.State.IllumZenith, 70.0f);
    EXPECT_EQ(w.State.IllumAzimuth, 0.0f);
    EXPECT_EQ(w.State.Tilt, -70.0f);
    EXPECT_EQ(w.State.Spin, 0.0f);
    EXPECT_TRUE(w.State.FirstSet);
    EXPECT_EQ(w.State.Surface.ReliefCross, 0.0f);
    ASSERT_TRUE(w.State.DataSet1 && w.State.DataSet2);
    EXPECT_EQ(w.State.DataSet1->Title.rfind("Ridged relief", 0), 0u);
    EXPECT_EQ(w.State.DataSet2->Title.rfind("Crossed relief", 0), 0u);
    EXPECT_EQ(w.State.Plot[32][32].Value, 1.0f);
    EXPECT_NE(w.Gl.Digits(), 0u);
    EXPECT_NE(w.Gl.DegreeLabels(), 0u);
    EXPECT_NE(w.Gl.Bar(), 0u);
    EXPECT_NE(w.Gl.Pin(), 0u);
    EXPECT_EQ(w.Gl.BarPixels.size(), 512u * 32 * 3);
    EXPECT_NE(w.Gl.BlendEquation, nullptr);
    // The relief is on the plane, and its rebuild left the generator at 0.
    EXPECT_EQ(SharedRandom().Seed(), 0u);
    const PlaneVertex& v = w.Gl.Plane->At(64, 70);
    EXPECT_EQ(v.Position.z, w.SurfaceHeight(v.Position.x, v.Position.y));
    // With the generator at 0 on opening, the plane takes 16 384 draws and the
    // bump table the next 100, as the example data assumed.
    PseudoRandom replay;
    for (int n = 0; n < 16384; ++n) replay.Uniform();
    EXPECT_EQ(w.State.Surface.BumpTable[0][0], static_cast<float>(replay.Uniform()));
}

TEST(HdrWindow, TheDialogOpensOnTheExampleFileSoEnterLoadsIt) {
    FileChooser chooser;
    chooser.Folder = kExamples;
    QString shownFolder;
    testing_support::WhenModalShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    const QString chosen = chooser.OpenFileName(nullptr, Tform_hdr::kExampleFilter);
    EXPECT_EQ(shownFolder, QDir(kExamples).absolutePath());
    EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(),
              QFileInfo(kExamples + "/HDR.Example").canonicalFilePath());
}

// Run by tools/check_install.sh from a copy of this program in an installed
// tree's bin/: the window, found there like the installed program, offers the
// installed example folder with its file chosen, and Enter loads it.
TEST(HdrWindow, InstalledStartUpDialogOpensInTheInstalledExamples) {
    if (!qEnvironmentVariableIsSet("DIDACTICS_INSTALLED_CHECK")) {
        GTEST_SKIP() << "checked from an installed tree by tools/check_install.sh";
    }
    const WorkingFolderGuard folder;
    const QString installed =
        QFile::decodeName((ProgramFolder() / ".." / "share" / "didactics" / "HDR_example")
                              .lexically_normal()
                              .c_str());
    ASSERT_TRUE(QFileInfo(installed + "/HDR.Example").isFile()) << installed.toStdString();
    Tform_hdr window;
    QString shownFolder, shownFile;
    testing_support::WhenModalShows([&](QWidget* shown) {
        auto* dialog = qobject_cast<QFileDialog*>(shown);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        if (!dialog->selectedFiles().isEmpty()) shownFile = dialog->selectedFiles().first();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    ErrorRecorder errors;
    ASSERT_TRUE(window.start_aplikacji());
    EXPECT_EQ(window.ExampleFolder, installed);
    EXPECT_EQ(shownFolder, QDir(installed).absolutePath());
    EXPECT_EQ(QFileInfo(shownFile).canonicalFilePath(),
              QFileInfo(installed + "/HDR.Example").canonicalFilePath());
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_TRUE(window.DataReady);
    EXPECT_EQ(QDir::currentPath(), QDir(installed).canonicalPath());
}

// What the menu does on every press of the HDR button.
void PressMenuButton(Tform_hdr& window) {
    if (window.PrepareToShow()) window.setVisible(true);
}

TEST(HdrWindow, CancelLeavesTheWindowClosedAndTheNextPressAsksAgain) {
    const WorkingFolderGuard folder;
    HdrHost host;
    host.answer.clear();
    PressMenuButton(host.window);
    EXPECT_EQ(host.asked, 1);
    EXPECT_FALSE(host.window.isVisible());
    EXPECT_FALSE(host.window.Started || host.window.DataReady);
    EXPECT_FALSE(host.window.OGLPanel1->WriteME);
    EXPECT_FALSE(host.window.State.DataSet1);
    PressMenuButton(host.window);
    EXPECT_EQ(host.asked, 2);
    EXPECT_FALSE(host.window.isVisible());

    host.answer = kExamples + "/HDR.Example";
    PressMenuButton(host.window);
    EXPECT_EQ(host.asked, 3);
    EXPECT_TRUE(host.window.isVisible());
    EXPECT_TRUE(host.window.DataReady);
    // Once a folder is confirmed, a press only shows the window again.
    host.window.close();
    PressMenuButton(host.window);
    EXPECT_EQ(host.asked, 3);
    EXPECT_TRUE(host.window.isVisible());
}

TEST(HdrWindow, AFailedStartUpLeavesTheWindowClosedAndTheNextPressStartsAfresh) {
    const WorkingFolderGuard folder;
    const QString before = QDir::currentPath();
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    std::ofstream(fs::path(empty.path().toStdString()) / "Own.Example") << "";
    HdrHost host;
    Tform_hdr& w = host.window;
    host.answer = empty.filePath("Own.Example");
    {
        ErrorRecorder errors;
        PressMenuButton(w);
        ASSERT_EQ(errors.messages.size(), 1u);
        EXPECT_EQ(errors.messages[0].rfind("Cannot open file ", 0), 0u) << errors.messages[0];
    }
    EXPECT_EQ(host.asked, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.Started || w.DataReady || w.OGLPanel1->WriteME);
    EXPECT_EQ(QDir::currentPath(), before);  // the failed folder is not kept either

    // The next press asks again; the examples load and draw.
    host.answer = kExamples + "/HDR.Example";
    ErrorRecorder errors;
    PressMenuButton(w);
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_EQ(host.asked, 2);
    ASSERT_TRUE(w.isVisible());
    EXPECT_TRUE(w.Started && w.DataReady && w.OGLPanel1->WriteME);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !w.OGLPanel1->FirstPaint; }));
    const QImage frame = host.FramePixels();
    EXPECT_EQ(frame.pixelColor(790, 10), QColor(255, 255, 255));  // paper
    int ink = 0;
    for (int y = 300; y < 580; ++y) {
        for (int x = 430; x < 800; ++x) ink += qGray(frame.pixel(x, y)) < 128;
    }
    EXPECT_GT(ink, 1000);  // the plot
}

// A copy of the example folder with one thing spoiled, in a folder of its own.
struct SpoiltExamples {
    QTemporaryDir root;
    fs::path folder;
    explicit SpoiltExamples(const std::function<void(const fs::path&)>& spoil) {
        folder = fs::path(root.path().toStdString()) / "examples";
        fs::copy(kExamples.toStdString(), folder, fs::copy_options::recursive);
        spoil(folder);
    }
};

void Truncate(const fs::path& file, size_t size) {
    fs::resize_file(file, size);
}

TEST(HdrWindow, StartUpFailuresShowOneMessageAndDrawNothing) {
    // Each message names the file with its folder; an index file's also the
    // line and the field.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        std::function<std::string(const std::string& folder, const std::string& examples)> message;
    };
    const std::string sample = "ridged_relief100_bumps025_shine060/wyk_1_180.ext";
    const Case cases[] = {
        {"missing digits", [](const fs::path& f) { fs::remove(f / "cyfry.raw"); },
         [](const std::string& f, const std::string& e) {
             return "Cannot open file " + f + "/cyfry.raw (nor " + e +
                    "/cyfry.raw in the program's example folder)";
         }},
        {"short labels", [](const fs::path& f) { Truncate(f / "stopnie.raw", 196607); },
         [](const std::string& f, const std::string&) {
             return "Read beyond end of file " + f +
                    "/stopnie.raw: it holds 196607 bytes, the image 196608";
         }},
        {"missing bar", [](const fs::path& f) { fs::remove(f / "pasek.raw"); },
         [](const std::string& f, const std::string& e) {
             return "Cannot open file " + f + "/pasek.raw (nor " + e +
                    "/pasek.raw in the program's example folder)";
         }},
        {"count not a number",
         [](const fs::path& f) { std::ofstream(f / "Inter_dat2.ttxt.txt") << "t\n2 two 3\n"; },
         [](const std::string& f, const std::string&) {
             return f +
                    "/Inter_dat2.ttxt.txt, line 2, the second count: 'two' is not a valid "
                    "integer value";
         }},
        {"a count missing",
         [](const fs::path& f) { std::ofstream(f / "Inter_dat.ttxt.txt") << "t\n2 2\n"; },
         [](const std::string& f, const std::string&) {
             return f + "/Inter_dat.ttxt.txt, line 2: the third count is missing";
         }},
        {"too few folder lines",
         [](const fs::path& f) { std::ofstream(f / "Inter_dat.ttxt.txt") << "t\n2 2 3\na b c \n"; },
         [](const std::string& f, const std::string&) {
             return f +
                    "/Inter_dat.ttxt.txt, line 4: Read beyond end of file; the counts promise "
                    "4 lines of folder names, lines 3 to 6";
         }},
        // The example folder has manifests: a sample folder that lost a file
        // or holds one of another run is named as not matching.
        {"missing sample", [&](const fs::path& f) { fs::remove(f / sample); },
         [&](const std::string& f, const std::string&) {
             return "The data set " + f +
                    "/Inter_dat.ttxt.txt does not match its manifest: folder " + f +
                    "/ridged_relief100_bumps025_shine060 holds 221 files, not the 222 it was "
                    "written with";
         }},
        {"sample of another run",
         [&](const fs::path& f) {
             fs::copy_file(f / "crossed_relief100_bumps025_shine060/wyk_1_180.ext", f / sample,
                           fs::copy_options::overwrite_existing);
         },
         [&](const std::string& f, const std::string&) {
             return "The data set " + f +
                    "/Inter_dat.ttxt.txt does not match its manifest: folder " + f +
                    "/ridged_relief100_bumps025_shine060 holds files other than those it was "
                    "written with";
         }},
        {"short sample", [&](const fs::path& f) { Truncate(f / sample, 3563); },
         [&](const std::string& f, const std::string&) {
             return "Read beyond end of file " + f + "/" + sample +
                    ": it holds 3563 bytes, a sample file 3564";
         }},
        // Without a manifest the missing file itself is named.
        {"missing sample, no manifest",
         [&](const fs::path& f) {
             fs::remove(f / sample);
             fs::remove(f / "Inter_dat.ttxt.txt.manifest");
         },
         [&](const std::string& f, const std::string&) {
             return "Cannot open file " + f + "/" + sample;
         }},
    };
    const WorkingFolderGuard folder;
    for (const Case& c : cases) {
        const SpoiltExamples examples(c.spoil);
        HdrHost host;
        host.answer = QString::fromStdString((examples.folder / "HDR.Example").string());
        // No example folder to fall back on for the images.
        host.window.ExampleFolder = examples.root.filePath("no examples");
        ErrorRecorder errors;
        EXPECT_FALSE(host.window.start_aplikacji()) << c.name;
        ASSERT_EQ(errors.messages.size(), 1u) << c.name;
        EXPECT_EQ(errors.messages[0],
                  c.message(examples.folder.string(),
                            examples.root.filePath("no examples").toStdString()))
            << c.name;
        EXPECT_FALSE(host.window.Started) << c.name;
        EXPECT_FALSE(host.window.DataReady) << c.name;
        EXPECT_FALSE(host.window.Gl.Digits() || host.window.Gl.DegreeLabels()) << c.name;
        EXPECT_EQ(host.window.Gl.Bar(), 0u) << c.name;
        EXPECT_FALSE(host.window.OGLPanel1->WriteME) << c.name;
        EXPECT_FALSE(host.window.State.DataSet1 || host.window.State.DataSet2) << c.name;
        // Keys still work without data and change nothing drawn.
        host.window.nacisnieto_p(Qt::Key_Right);
        host.window.nacisnieto_p(Qt::Key_Space);
    }
}

TEST(HdrWindow, AnOwnDataSetWithoutImagesOpensWithTheExamplesImages) {
    const WorkingFolderGuard folder;
    const QString before = QDir::currentPath();
    // An index file and its sample folders, nothing else.
    QTemporaryDir own;
    ASSERT_TRUE(own.isValid());
    const fs::path ownFolder = own.path().toStdString();
    for (const fs::directory_entry& entry : fs::directory_iterator(kExamples.toStdString())) {
        if (entry.path().extension() == ".raw") continue;
        fs::copy(entry.path(), ownFolder / entry.path().filename(), fs::copy_options::recursive);
    }
    ASSERT_FALSE(fs::exists(ownFolder / "cyfry.raw"));
    HdrHost host;
    host.answer = own.filePath("HDR.Example");
    host.window.ExampleFolder = kExamples;
    ErrorRecorder errors;
    PressMenuButton(host.window);
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_TRUE(host.window.isVisible());
    EXPECT_TRUE(host.window.Started && host.window.DataReady);
    EXPECT_EQ(QDir::currentPath(), before);
    EXPECT_EQ(QFileInfo(host.window.DataFolder), QFileInfo(own.path()));
    EXPECT_EQ(host.window.Gl.BarPixels.size(), 512u * 32 * 3);
    // The example's digits image, as read from the program's folder.
    std::ifstream examplesDigits((kExamples + "/cyfry.raw").toStdString(), std::ios::binary);
    std::vector<uint8_t> expected(196608);
    examplesDigits.read(reinterpret_cast<char*>(expected.data()), 196608);
    EXPECT_EQ(host.window.Gl.DigitsPixels, expected);
}

TEST(HdrWindow, KeysAndMouseReachTheState) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(w.State.IllumAzimuth, 6.0f);
    EXPECT_EQ(w.State.IllumZenith, 68.0f);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.State.IllumZenith, 70.0f);

    const PlaneVertex& v = w.Gl.Plane->At(40, 90);
    const float ridged = v.Position.z;
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_FALSE(w.State.FirstSet);
    // The status line names the set now shown.
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith(
        QString::fromStdString(w.State.ActiveData()->Title)));
    EXPECT_EQ(w.State.Surface.ReliefCross, 1.0f);
    EXPECT_EQ(v.Position.z, w.SurfaceHeight(v.Position.x, v.Position.y));
    EXPECT_NE(v.Position.z, ridged);
    QTest::keyClick(&w, Qt::Key_Space);
    EXPECT_EQ(v.Position.z, ridged);

    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_EQ(host.terminated, 0);
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(host.terminated, 1);

    TOGLPanel* panel = w.OGLPanel1;
    QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(panel, QPoint(120, 90));
    QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(120, 90));
    EXPECT_EQ(w.State.Spin, 10.0f);
    EXPECT_EQ(w.State.Tilt, -75.0f);
    EXPECT_FALSE(w.State.Dragging);
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_TRUE(w.State.AutoSpin);
    host.FramePixels();
    EXPECT_FLOAT_EQ(w.State.Spin, 10.1f);
    QTest::mouseClick(panel, Qt::RightButton, {}, QPoint(50, 50));
    EXPECT_FALSE(w.State.AutoSpin);
}

// Pixels darker than the white paper in a rectangle of the frame.
int Ink(const QImage& image, const QRect& box) {
    int ink = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) ink += qGray(image.pixel(x, y)) < 128;
    }
    return ink;
}

TEST(HdrWindow, OneFrameShowsPlotNumbersTitleAndLitRelief) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    const QImage frame = host.FramePixels();
    ASSERT_EQ(frame.size(), QSize(800, 581));
    // Paper in the top right corner.
    EXPECT_EQ(frame.pixelColor(790, 10), QColor(255, 255, 255));
    // The title "Ridged relief" above the angles, at the top left.
    const QRect title(95, 25, 220, 40);
    const int titleInk = Ink(frame, title);
    EXPECT_GT(titleInk, 200);
    // "70" and "0" with their degree signs after the captions.
    EXPECT_GT(Ink(frame, QRect(140, 70, 80, 40)), 50);
    EXPECT_GT(Ink(frame, QRect(140, 120, 40, 40)), 20);
    // The plot's horizon and grid around the middle right.
    EXPECT_GT(Ink(frame, QRect(430, 300, 370, 280)), 1000);
    // The lit relief at the left: yellow light on grey, and the yellow ray.
    int yellow = 0;
    for (int y = 200; y < 480; ++y) {
        for (int x = 0; x < 300; ++x) {
            const QColor c = frame.pixelColor(x, y);
            yellow += c.red() > 120 && c.green() > 120 && c.blue() < 60;
        }
    }
    EXPECT_GT(yellow, 20);
    // The light ray ends at (0, -5 sin 70, 5 cos 70) in the relief's frame.
    const std::array<float, 4> light = w.State.LightPosition();
    EXPECT_FLOAT_EQ(light[0], 0.0f);
    EXPECT_NEAR(light[1], -4.698f, 1e-3f);
    EXPECT_NEAR(light[2], 1.710f, 1e-3f);
    EXPECT_EQ(light[3], 0.0f);

    // Space switches the title to the other region of the digits image.
    w.nacisnieto_p(Qt::Key_Space);
    const QImage crossed = host.FramePixels();
    EXPECT_NE(crossed.copy(title), frame.copy(title));
    EXPECT_GT(Ink(crossed, title), 200);
    w.nacisnieto_p(Qt::Key_Space);
    EXPECT_EQ(host.FramePixels().copy(title), frame.copy(title));
}

TEST(HdrWindow, HelpItemOpensTheHdrPage) {
    HdrHost host;
    TAbout help;
    host.window.HelpWindow = &help;
    host.window.StartDir = "/opt/didactics";
    host.window.HelpItem->trigger();
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.Brows->source().toLocalFile(), "/opt/didactics/Helps/H_dir.htm");
}

// Pixels where two frames differ, and whether all of them lie in a box.
QRect Differences(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

TEST(HdrWindow, PlottedAnglesAndHeightScaleAreSwitchableAdditions) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    for (int k = 0; k < 30; ++k) w.nacisnieto_p(Qt::Key_Right);  // 90, plotted at 75
    ASSERT_EQ(w.State.IllumAzimuth, 90.0f);
    ASSERT_EQ(w.State.PlottedIllumination()->Azimuth, 75.0f);
    const auto frameWith = [&](bool plotted, bool scale) {
        w.ShowPlottedAngles = plotted;
        w.ShowHeightScale = scale;
        return host.FramePixels();
    };
    const QImage design = frameWith(false, false);
    EXPECT_EQ(frameWith(false, false), design);  // the same picture every time

    // "90° → 75°" on the azimuth's line, right of the chosen number only.
    const QRect plotted = Differences(frameWith(true, false), design);
    ASSERT_FALSE(plotted.isEmpty());
    EXPECT_TRUE(QRect(200, 110, 200, 60).contains(plotted))
        << plotted.x() << "," << plotted.y() << " " << plotted.width() << "x" << plotted.height();
    // The scale on the plot's axis, from its base to above the highest value.
    const QRect scale = Differences(frameWith(false, true), design);
    const auto layout = LayOutHeightScale(w.State.Camera(800, 581), w.State.Plot,
                                          w.State.PlotHeightFactor(w.State.Camera(800, 581)));
    ASSERT_TRUE(layout.has_value());
    const QRect ruler =
        QRectF(QPointF(layout->TopEnd.X, layout->TopEnd.Y), QPointF(layout->Base.X, layout->Base.Y))
            .normalized()
            .toAlignedRect()
            .adjusted(-12, -14, 40, 14);
    ASSERT_FALSE(scale.isEmpty());
    EXPECT_TRUE(ruler.contains(scale));
    EXPECT_GT(scale.height(), 100);
    // The colour bar keeps its own colours: red at the top, blue at the base,
    // and its top inside the panel even where grazing reflectance factors
    // rise far above the zenith's value (the plot is then drawn lower).
    const QImage withScale = frameWith(false, true);
    EXPECT_GE(layout->TopEnd.Y, kPlotTopMarginPx - 0.5);
    const QColor top = withScale.pixelColor(qRound(layout->TopEnd.X), qRound(layout->TopEnd.Y) + 4);
    const QColor base = withScale.pixelColor(qRound(layout->Base.X), qRound(layout->Base.Y) - 4);
    EXPECT_GT(top.red(), 200) << top.name().toStdString();
    EXPECT_LT(top.blue(), 80);
    EXPECT_GT(base.blue(), 200);
    EXPECT_LT(base.red(), 80);

    // Nothing beside the chosen angles where they are plotted as chosen.
    for (int k = 0; k < 10; ++k) w.nacisnieto_p(Qt::Key_Left);  // 60
    w.ShowPlottedAngles = false;
    const QImage plain = host.FramePixels();
    w.ShowPlottedAngles = true;
    EXPECT_EQ(host.FramePixels(), plain);
}

void MoveOver(TOGLPanel* panel, QPoint at) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), panel->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
}

TEST(HdrWindow, StatusLineReadsThePlotUnderTheCursor) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));  // the status line takes no room from it
    const PlotPoint& node = w.State.Plot[44][12];
    const float heightFactor = w.State.PlotHeightFactor(w.State.Camera(800, 581));
    const std::optional<PanelPoint> at =
        ProjectToPanel(w.State.Camera(800, 581), {node.X, node.Y, node.Value * heightFactor});
    ASSERT_TRUE(at.has_value());
    const QPoint cursor(static_cast<int>(at->X), static_cast<int>(at->Y));
    for (const QLocale& locale : {QLocale::c(), QLocale(QLocale::Polish, QLocale::Poland)}) {
        QLocale::setDefault(locale);
        MoveOver(w.OGLPanel1, cursor);
        const QString shown = w.statusBar()->currentMessage();
        const std::optional<PlotReading> reading =
            w.State.ReadingAt(w.State.Camera(800, 581), {cursor.x() + 0.5, cursor.y() + 0.5});
        ASSERT_TRUE(reading.has_value());
        EXPECT_EQ(shown, Tform_hdr::ReadingText(*reading, locale));
        EXPECT_TRUE(shown.startsWith("Viewing zenith ")) << shown.toStdString();
        EXPECT_NEAR(reading->Relative, node.Value, 0.05f);
        EXPECT_TRUE(
            shown.contains(locale.toString(static_cast<double>(reading->Relative), 'f', 3)));
        // Numbers with the user's decimal separator ("46,8"), never the other one.
        const bool commas = shown.contains(QRegularExpression("\\d,\\d"));
        const bool points = shown.contains(QRegularExpression("\\d\\.\\d"));
        EXPECT_EQ(commas, locale.decimalPoint() == ",") << shown.toStdString();
        EXPECT_EQ(points, locale.decimalPoint() == ".") << shown.toStdString();
        // Off the plot, and out of the panel: the data set shown.
        MoveOver(w.OGLPanel1, QPoint(5, 5));
        EXPECT_EQ(w.statusBar()->currentMessage(), w.DataSetText());
        EXPECT_TRUE(w.DataSetText().startsWith("Ridged relief"));
        MoveOver(w.OGLPanel1, cursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(w.OGLPanel1, &leave);
        EXPECT_EQ(w.statusBar()->currentMessage(), w.DataSetText());
    }
    QLocale::setDefault(QLocale::c());
}

TEST(HdrWindow, ThePinsListDrawsThePinsPixelForPixelAsOneCallPerPin) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    const auto pins = [&](bool asList) {
        return testing_support::FramePixels(w.OGLPanel1, [&] {
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            SetPlotCamera(800.0 / 581.0, w.State.Tilt, w.State.Spin);
            if (asList) {
                w.Gl.PinsList.Draw(w.State.Plot, w.State.Asymmetry, w.Gl.Pin(), w.Gl.Owner);
            } else {
                DrawAsymmetryPins(w.State.Plot, w.State.Asymmetry, w.Gl.Pin());
            }
        });
    };
    // Seen from two sides, and after the plot changed (the list made again).
    for (const float spin : {0.0f, 200.0f}) {
        w.State.Spin = spin;
        EXPECT_EQ(pins(true), pins(false)) << "spin " << spin;
    }
    w.UpdatePlot(30.0f, 40.0f);
    EXPECT_EQ(pins(true), pins(false));
}

TEST(HdrWindow, FastFramesDrawThePlainDrawingsPixels) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    const auto frame = [&](bool fast) {
        w.FastFrames = fast;
        return testing_support::FramePixels(w.OGLPanel1, [&] { w.DrawScene(800.0, 581.0); });
    };
    const auto expectSame = [&](const char* what) {
        const QImage plain = frame(false);
        EXPECT_EQ(frame(true), plain) << what;
        // A picture with the plot, the overlay and the relief in it.
        EXPECT_GT(Ink(plain, QRect(0, 0, 800, 581)), 2000) << what;
    };
    // The spin turns the plot and the relief together; from below the pins
    // hang the other way.
    for (const float spin : {0.0f, 137.5f, 290.0f}) {
        w.State.Spin = spin;
        expectSame("spin");
    }
    w.State.Tilt = -120.0f;
    expectSame("tilted from below");
    // Another plot (the pins' list made again) and the other data set with its relief.
    w.nacisnieto_p(Qt::Key_Right);
    w.nacisnieto_p(Qt::Key_Up);
    expectSame("moved light");
    w.nacisnieto_p(Qt::Key_Space);
    expectSame("second set");
    w.FastFrames = true;
}

// Made smaller with the section chart on (Window / Arrange windows on a
// small screen, down to 60 % of its frame), the panel is drawn at its smaller
// size beside the chart; the saved picture keeps the design size, pixel for
// pixel.
TEST(HdrWindow, ASmallerWindowDrawsASmallerPanelAndSavesTheSamePicture) {
    const WorkingFolderGuard folder;
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    w.ShowSection(true);
    QTest::qWait(50);
    const QSize design = w.frameGeometry().size();
    const QSize panel = w.OGLPanel1->size();
    const QImage picture = w.RenderPicture();
    EXPECT_EQ(picture.size(), w.OGLPanel1->DesignSize() * w.OGLPanel1->devicePixelRatioF());
    EXPECT_LE(w.minimumSizeHint().width(), design.width() * 60 / 100);
    EXPECT_LE(w.minimumSizeHint().height(), design.height() * 60 / 100);
    testing_support::FrameCounter frames(w.OGLPanel1);
    w.resize(w.size() - (design - design * 60 / 100));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return w.OGLPanel1->width() < panel.width(); }));
    ASSERT_TRUE(frames.Frames() > 0 || frames.WaitForMore(1));
    QTest::qWait(50);
    EXPECT_EQ(w.frameGeometry().size(), design * 60 / 100);
    EXPECT_FALSE(w.SectionChart->isHidden());
    EXPECT_EQ(host.FramePixels().size(), w.OGLPanel1->size() * w.OGLPanel1->devicePixelRatioF());
    EXPECT_EQ(w.RenderPicture(), picture);
}

// View -> As a photometer reads it: off at first; on, the plot, the chart and
// the readout show R x cos of the viewing zenith and say so; off again, R.
TEST(HdrWindow, ThePhotometerSwitchShowsRTimesTheViewingCosineAndSaysSo) {
    const WorkingFolderGuard folder;
    QLocale::setDefault(QLocale::c());
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    ASSERT_NE(w.PhotometerItem, nullptr);
    EXPECT_TRUE(w.PhotometerItem->isCheckable());
    EXPECT_FALSE(w.PhotometerItem->isChecked());
    EXPECT_EQ(w.PhotometerItem->text(), QString::fromUtf8("As a photometer reads it (× cos θv)"));
    w.ShowSection(true);
    EXPECT_EQ(w.SectionChart->Quantity(), "reflectance factor R (1 towards the zenith)");
    const auto plain = w.State.Plot;
    const auto plainSection = w.State.IncidenceSection();
    const QImage plainPicture = host.FramePixels();
    EXPECT_EQ(w.Gl.ScaleNameText, "R");  // the height scale's name
    PlotReading reading{46.8f, 59.2f, 0.871f};
    EXPECT_TRUE(Tform_hdr::ReadingText(reading, QLocale::c(), false)
                    .contains("reflectance factor R 0.871 (1 towards the zenith)"));

    w.PhotometerItem->trigger();
    EXPECT_TRUE(w.State.PhotometerReading);
    for (int i = 0; i < didactics::kPlotSide; ++i) {
        for (int j = 0; j < didactics::kPlotSide; ++j) {
            const auto& p = plain[i][j];
            EXPECT_FLOAT_EQ(w.State.Plot[i][j].Value,
                            p.Value * std::sqrt(std::max(0.0f, 1.0f - p.X * p.X - p.Y * p.Y)));
        }
    }
    EXPECT_EQ(w.SectionChart->Quantity(),
              QString::fromUtf8("photometer reading R × cos θv (1 towards the zenith)"));
    // The chart's section: R x cos of its signed viewing zenith.
    const auto section = w.SectionChart->Section();
    ASSERT_EQ(section.size(), plainSection.size());
    for (size_t k = 0; k < section.size(); ++k) {
        EXPECT_EQ(section[k].HasValue, plainSection[k].HasValue) << k;
        EXPECT_NEAR(section[k].Relative,
                    plainSection[k].Relative *
                        std::cos(plainSection[k].SignedZenithDegrees * std::acos(-1.0) / 180.0),
                    1e-5)
            << k;
    }
    EXPECT_NE(host.FramePixels(), plainPicture);
    // The saved picture's chart is the window's, its quantity named alike.
    {
        const QImage picture = w.RenderPicture();
        const qreal scale = picture.devicePixelRatio();
        const QImage combined = w.WithSectionChart(picture);
        QImage shown(w.SectionChart->width() * scale, picture.height(), QImage::Format_RGB32);
        shown.setDevicePixelRatio(scale);
        shown.fill(Qt::white);
        {
            QPainter painter(&shown);
            w.SectionChart->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        const QImage saved = combined.copy(picture.width(), 0, combined.width() - picture.width(),
                                           combined.height());
        ASSERT_EQ(saved.size(), shown.size());
        EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown);
    }
    EXPECT_EQ(w.Gl.ScaleNameText, QString::fromUtf8("R × cos θv"));
    EXPECT_TRUE(Tform_hdr::ReadingText(reading, QLocale::c(), true)
                    .contains(QString::fromUtf8("R × cos θv 0.871 (1 towards the zenith)")));

    w.PhotometerItem->trigger();
    EXPECT_FALSE(w.State.PhotometerReading);
    EXPECT_EQ(w.State.Plot[20][30].Value, plain[20][30].Value);
    EXPECT_EQ(host.FramePixels(), plainPicture);
}

// A flat section at 1 (a white matte material) does not lie on the chart's
// top border: the axis leaves room above the highest value.
TEST(HdrWindow, TheSectionChartLeavesRoomAboveTheHighestValue) {
    TIncidenceChart chart(nullptr);
    for (const float value : {1.0f, 0.5f, 2.0f, 1.37f}) {
        std::vector<SectionPoint> flat(30);
        for (size_t k = 0; k < flat.size(); ++k) {
            flat[k] = {static_cast<float>(k) * 5.0f - 72.0f, value, true};
        }
        chart.SetSection(flat, 50.0f, {}, {});
        EXPECT_GE(chart.TopValue(),
                  std::max(1.0f, value) * (1.0 + TIncidenceChart::kHeadroom) - 1e-9)
            << value;
        EXPECT_LT(chart.TopValue(), std::max(1.0f, value) * 2.0) << value;
    }
}

// A drawn angle with decimals shows its decimal point: the digits image has
// none, so the point is drawn in the cell between the digits.
TEST(HdrWindow, AnAngleWithDecimalsShowsItsPoint) {
    const WorkingFolderGuard folder;
    QLocale::setDefault(QLocale::c());  // a point as the separator
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    // The darkest grey in the point's place: the third cell of the zenith's
    // number (drawn from x = -2.5 at y = 1.8, cells 0.25 wide, in the
    // overlay's plane 6 units before the camera's 50-degree view).
    const auto darkestInThePointsPlace = [&](float zenith) {
        didactics::HdrSettings s = w.Settings();
        s.IllumZenithDegrees = zenith;
        w.Apply(s);
        const QImage picture = w.RenderPicture().convertToFormat(QImage::Format_RGB32);
        const double half = 6.0 * std::tan(25.0 * std::acos(-1.0) / 180.0);
        const double aspect = static_cast<double>(picture.width()) / picture.height();
        const auto column = [&](double x) {
            return (x / (half * aspect) + 1.0) / 2.0 * picture.width();
        };
        const auto row = [&](double y) { return (1.0 - y / half) / 2.0 * picture.height(); };
        int darkest = 255;
        for (int r = static_cast<int>(row(1.8 + 0.07)); r <= static_cast<int>(row(1.8 + 0.035));
             ++r) {
            for (int c = static_cast<int>(column(-1.875 - 0.015));
                 c <= static_cast<int>(column(-1.875 + 0.015)); ++c) {
                darkest = std::min(darkest, qGray(picture.pixel(c, r)));
            }
        }
        return darkest;
    };
    EXPECT_LT(darkestInThePointsPlace(47.5f), 100);  // "47.5°"
    EXPECT_GT(darkestInThePointsPlace(48.0f), 200);  // "48°": nothing there
    QLocale::setDefault(QLocale::system());
}

TEST(HdrWindow, SavedPictureIsThePanelsFrame) {
    const WorkingFolderGuard folder;
    QTemporaryDir dir;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    host.ShowAndWaitForPainting();
    Tform_hdr& w = host.window;
    w.nacisnieto_p(Qt::Key_Right);
    w.State.Spin = 15.0f;
    const QImage frame = host.FramePixels();
    const QImage picture = w.RenderPicture();
    ASSERT_EQ(picture.size(), frame.size());
    EXPECT_EQ(testing_support::ColourPixelsDiffering(frame, picture), 0);

    // Through the menu item, the spin running: it does not move on for the picture.
    const QString name = dir.filePath("hdr.png");
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        EXPECT_EQ(filter, TToolWindow::kPictureFilter);
        return name;
    });
    ErrorRecorder errors;
    w.State.AutoSpin = true;
    w.SavePictureItem->trigger();
    w.State.AutoSpin = false;
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_EQ(w.State.Spin, 15.0f);
    QImage saved(name);
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), frame.size());
    // JPEG too.
    const QString jpeg = dir.filePath("hdr.jpg");
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return jpeg; });
    w.SavePictureItem->trigger();
    EXPECT_EQ(QImage(jpeg).size(), frame.size());

    // A folder that is not there: the message names the file.
    const QString missing = dir.filePath("no/such/hdr.png");
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return missing; });
    w.SavePictureItem->trigger();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find(missing.toStdString()), std::string::npos);
    EXPECT_FALSE(QFile::exists(missing));
}

// --- frames on demand

// What the person does, one input at a time, each changing the picture.
using InputCase = testing_support::InputCase<HdrHost>;

class HdrWindowInput : public ::testing::TestWithParam<InputCase> {};

// Every input shows on the next frame, with nothing else asking for one; a
// still window draws nothing more.
TEST_P(HdrWindowInput, ShowsOnTheNextFrame) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    Tform_hdr& w = host.window;
    // Away from the limits, so every arrow changes the light.
    w.State.IllumAzimuth = 30.0f;
    w.State.IllumZenith = 50.0f;
    w.UpdatePlot(30.0f, 50.0f);
    host.ShowAndWaitForPainting();
    testing_support::ExpectStillThenNextFrameShows(w.OGLPanel1, [&] { GetParam().act(host); });
}

using testing_support::Drag;

INSTANTIATE_TEST_SUITE_P(
    Inputs, HdrWindowInput,
    ::testing::Values(
        InputCase{"left", [](HdrHost& h) { QTest::keyClick(&h.window, Qt::Key_Left); }},
        InputCase{"right", [](HdrHost& h) { QTest::keyClick(&h.window, Qt::Key_Right); }},
        InputCase{"up", [](HdrHost& h) { QTest::keyClick(&h.window, Qt::Key_Up); }},
        InputCase{"down", [](HdrHost& h) { QTest::keyClick(&h.window, Qt::Key_Down); }},
        InputCase{"space", [](HdrHost& h) { QTest::keyClick(&h.window, Qt::Key_Space); }},
        InputCase{"left_drag",
                  [](HdrHost& h) { Drag(h.window.OGLPanel1, QPoint(300, 300), QPoint(360, 280)); }},
        InputCase{"right_click_spins",
                  [](HdrHost& h) {
                      QTest::mouseClick(h.window.OGLPanel1, Qt::RightButton, {}, QPoint(50, 50));
                  }}),
    testing_support::CaseName());

TEST(HdrWindow, SpinningDrawsByItselfAndStopsWhenStill) {
    const WorkingFolderGuard folder;
    HdrHost host;
    ASSERT_TRUE(host.window.start_aplikacji());
    Tform_hdr& w = host.window;
    host.ShowAndWaitForPainting();
    testing_support::FrameCounter frames(w.OGLPanel1);
    QTest::mouseClick(w.OGLPanel1, Qt::RightButton, {}, QPoint(50, 50));
    ASSERT_TRUE(w.State.AutoSpin);
    QTest::qWait(500);
    EXPECT_GT(frames.Frames(), 5);  // the spin keeps drawing
    QTest::mouseClick(w.OGLPanel1, Qt::RightButton, {}, QPoint(50, 50));
    QTest::qWait(100);
    const int stopped = frames.Frames();
    // Hovering over the plot changes the status line, not the picture.
    MoveOver(w.OGLPanel1, QPoint(600, 400));
    QTest::qWait(300);
    EXPECT_EQ(frames.Frames(), stopped);
}

TEST(HdrWindow, AppliedSettingsAreReadBackAndARefusedOneChangesNothing) {
    const WorkingFolderGuard folder;
    HdrHost host;
    Tform_hdr& w = host.window;
    didactics::HdrSettings s;
    s.DataFolder = kExamples.toStdString();
    s.SecondSet = true;
    s.IllumZenithDegrees = 47.5f;
    s.IllumAzimuthDegrees = 31.0f;
    s.Spinning = true;
    s.ViewTiltDegrees = -50.0f;
    s.ViewTurnDegrees = 12.0f;
    // Nothing loaded yet: Apply loads the folder without asking.
    w.Apply(s);
    EXPECT_EQ(host.asked, 0);
    EXPECT_TRUE(w.Started && w.DataReady);
    didactics::HdrSettings read = w.Settings();
    EXPECT_EQ(read.DataFolder.empty() ? s.DataFolder : read.DataFolder, s.DataFolder);
    read.DataFolder = s.DataFolder;
    EXPECT_EQ(read, s);
    EXPECT_FALSE(w.State.FirstSet);
    // The second set plots the chosen direction itself.
    EXPECT_EQ(w.State.PlottedIllumination(), (didactics::IllumDirection{31.0f, 47.5f}));
    didactics::HdrSettings bad = s;
    bad.IllumZenithDegrees = 80.0f;
    EXPECT_THROW(w.Apply(bad), didactics::FieldError);
    bad = s;
    bad.DataFolder = "/no/such/folder";
    ErrorRecorder errors;
    EXPECT_THROW(w.Apply(bad), didactics::Error);
    read = w.Settings();
    read.DataFolder = s.DataFolder;
    EXPECT_EQ(read, s);
    EXPECT_TRUE(w.DataReady);
}

// Settings applied after different walks of the keys give the same picture,
// bit for bit, and the figure command's picture of those settings: the keys
// keep the last illumination the set could blend, so the two walks to the
// corner of the first set's range leave different plots behind.
TEST(HdrWindow, AppliedSettingsDrawTheSamePictureAfterAnyWalkOfTheKeys) {
    const WorkingFolderGuard folder;
    struct Walk {
        const char* name;
        std::vector<std::pair<Qt::Key, int>> keys;  // key, presses
    };
    const Walk walks[] = {
        {"none", {}},
        {"up, then right to the corner", {{Qt::Key_Up, 25}, {Qt::Key_Right, 30}}},
        {"right, then up to the corner", {{Qt::Key_Right, 30}, {Qt::Key_Up, 25}}},
        {"the other set and back", {{Qt::Key_Space, 1}, {Qt::Key_Right, 12}, {Qt::Key_Space, 1}}},
    };
    didactics::HdrSettings corner;
    corner.DataFolder = kExamples.toStdString();
    corner.IllumZenithDegrees = 20.0f;
    corner.IllumAzimuthDegrees = 90.0f;
    didactics::HdrSettings folded = corner;
    folded.SecondSet = true;
    folded.IllumZenithDegrees = 36.0f;
    folded.IllumAzimuthDegrees = 63.0f;
    folded.ViewTurnDegrees = 20.0f;
    const QSize size(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight);

    // The two ways to the corner do leave different plots.
    std::vector<std::optional<IllumDirection>> plottedAtCorner;
    for (const Walk* walk : {&walks[1], &walks[2]}) {
        HdrHost host;
        ASSERT_TRUE(host.window.start_aplikacji());
        for (const auto& [key, presses] : walk->keys) {
            for (int k = 0; k < presses; ++k) QTest::keyClick(&host.window, key);
        }
        plottedAtCorner.push_back(host.window.State.PlottedIllumination());
    }
    ASSERT_NE(plottedAtCorner[0], plottedAtCorner[1]);

    for (const didactics::HdrSettings& settings : {corner, folded}) {
        const QImage figure = HdrPicture(settings, size);
        ASSERT_FALSE(figure.isNull());
        for (const Walk& walk : walks) {
            SCOPED_TRACE(walk.name);
            HdrHost host;
            Tform_hdr& w = host.window;
            ASSERT_TRUE(w.start_aplikacji());
            host.ShowAndWaitForPainting();
            for (const auto& [key, presses] : walk.keys) {
                for (int k = 0; k < presses; ++k) QTest::keyClick(&w, key);
            }
            w.Apply(settings);
            EXPECT_EQ(testing_support::ColourPixelsDiffering(w.RenderPicture(size), figure), 0);
            // The panel shows it too.
            const QImage frame = host.FramePixels();
            EXPECT_EQ(testing_support::ColourPixelsDiffering(frame, w.RenderPicture()), 0);
        }
    }
}

// What a person's keys and drags bring the window to, its settings say: the
// figure command's picture of them is the panel's frame.
TEST(HdrWindow, TheFigureOfTheWindowsSettingsIsThePanelAfterKeysAndDrags) {
    const WorkingFolderGuard folder;
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    struct Step {
        const char* name;
        std::function<void()> act;
    };
    TOGLPanel* panel = w.OGLPanel1;
    const Step steps[] = {
        {"four rights, six ups",
         [&] {
             for (int k = 0; k < 4; ++k) QTest::keyClick(&w, Qt::Key_Right);
             for (int k = 0; k < 6; ++k) QTest::keyClick(&w, Qt::Key_Up);
         }},
        {"the view dragged",
         [&] {
             QTest::mousePress(panel, Qt::LeftButton, {}, QPoint(300, 300));
             QTest::mouseMove(panel, QPoint(340, 270));
             QTest::mouseRelease(panel, Qt::LeftButton, {}, QPoint(340, 270));
         }},
        {"the other set, two lefts",
         [&] {
             QTest::keyClick(&w, Qt::Key_Space);
             QTest::keyClick(&w, Qt::Key_Left);
             QTest::keyClick(&w, Qt::Key_Left);
         }},
    };
    for (const Step& step : steps) {
        step.act();
        didactics::HdrSettings settings = w.Settings();
        if (settings.DataFolder.empty()) settings.DataFolder = kExamples.toStdString();
        const QImage figure = HdrPicture(settings);
        EXPECT_EQ(testing_support::ColourPixelsDiffering(host.FramePixels(), figure), 0)
            << step.name;
    }
    EXPECT_EQ(w.State.Spin, 20.0f);
    EXPECT_EQ(w.State.Tilt, -85.0f);
    EXPECT_FALSE(w.State.FirstSet);
}

}  // namespace

namespace {

// Pixels of the chart's picture in the given colour, within a few of the
// point.
bool InkNear(const QImage& picture, QPointF at, QRgb colour, int reach = 3) {
    for (int y = int(at.y()) - reach; y <= int(at.y()) + reach; ++y) {
        for (int x = int(at.x()) - reach; x <= int(at.x()) + reach; ++x) {
            if (!picture.rect().contains(x, y)) continue;
            const QRgb p = picture.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) + std::abs(qGreen(p) - qGreen(colour)) +
                    std::abs(qBlue(p) - qBlue(colour)) <
                90)
                return true;
        }
    }
    return false;
}

}  // namespace

// The section chart beside the panel shows the plot's section in the plane of
// incidence, follows the arrow keys and the set, marks the light's zenith,
// and can be switched off, which gives the window back its design size; the
// panel's picture is the same with it or without it.
TEST(HdrWindow, SectionChartFollowsTheLightAndSwitchesOff) {
    const WorkingFolderGuard folder;
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    // Off at first: the design's window.
    EXPECT_FALSE(w.SectionChart->isVisible());
    EXPECT_FALSE(w.ShowSectionItem->isChecked());
    // At the screen's left, where the chart's room is to the window's right.
    w.move(w.screen()->availableGeometry().topLeft());
    QTest::qWait(50);
    const QSize narrow = w.size();
    QTest::keyClick(&w, Qt::Key_S);
    QTest::qWait(50);
    ASSERT_TRUE(w.SectionChart->isVisible());
    EXPECT_EQ(w.size().width(), narrow.width() + TIncidenceChart::kWidth);
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));
    EXPECT_GE(w.SectionChart->x(), w.OGLPanel1->geometry().right());
    const QImage withChart = host.FramePixels();
    const QSize wide = w.size();

    const auto expectShowing = [&](const char* step) {
        const std::vector<SectionPoint> section = w.State.IncidenceSection();
        ASSERT_EQ(w.SectionChart->Section().size(), section.size()) << step;
        for (size_t k = 0; k < section.size(); ++k) {
            ASSERT_EQ(w.SectionChart->Section()[k].Relative, section[k].Relative) << step;
        }
        ASSERT_TRUE(w.SectionChart->IllumZenith().has_value());
        EXPECT_EQ(*w.SectionChart->IllumZenith(), w.State.PlottedIllumination()->Zenith) << step;
        for (const SectionPoint& p : section) {
            // Room above the highest value: no curve on the chart's border.
            if (p.HasValue) {
                EXPECT_LE(p.Relative * (1.0 + TIncidenceChart::kHeadroom),
                          w.SectionChart->TopValue() + 1e-9)
                    << step;
            }
        }
        const QImage chart = w.SectionChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The curve passes through 1 at the zenith; the light's line stands at
        // its zenith.
        EXPECT_TRUE(InkNear(chart, w.SectionChart->At(0, 1), qRgb(0, 60, 200))) << step;
        const float light = *w.SectionChart->IllumZenith();
        EXPECT_TRUE(InkNear(chart, w.SectionChart->At(light, w.SectionChart->TopValue() * 0.5),
                            qRgb(230, 150, 0), 1))
            << step;
        // What the set sends back of this light, under the chart and in the
        // status line alike.
        ASSERT_TRUE(w.SectionChart->Albedo().has_value()) << step;
        EXPECT_EQ(*w.SectionChart->Albedo(), w.State.ActiveData()->CurrentAlbedo()) << step;
        EXPECT_GT(*w.SectionChart->Albedo(), 0.2) << step;
        EXPECT_LT(*w.SectionChart->Albedo(), 0.6) << step;
        const QString sent = QString("sends back %1 % of the light")
                                 .arg(std::lround(100.0 * *w.SectionChart->Albedo()));
        EXPECT_EQ(w.SectionChart->AlbedoText(), sent) << step;
        EXPECT_TRUE(w.statusBar()->currentMessage().contains(sent))
            << step << " " << w.statusBar()->currentMessage().toStdString();
    };
    expectShowing("start");
    const std::vector<SectionPoint> before = w.SectionChart->Section();
    QTest::keyClick(&w, Qt::Key_Up);  // raises the light: a smaller zenith
    QTest::keyClick(&w, Qt::Key_Up);
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(w.State.IllumZenith, 66.0f);
    expectShowing("after arrows");
    EXPECT_NE(w.SectionChart->Section()[40].Relative, before[40].Relative);
    QTest::keyClick(&w, Qt::Key_Space);
    expectShowing("other set");

    // Off: the design's window, the same panel picture.
    QTest::keyClick(&w, Qt::Key_S);
    EXPECT_FALSE(w.ShowSectionItem->isChecked());
    EXPECT_FALSE(w.SectionChart->isVisible());
    QTest::qWait(50);
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));
    EXPECT_EQ(w.size().width(), wide.width() - TIncidenceChart::kWidth);
    QTest::keyClick(&w, Qt::Key_Space);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Down);
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(host.FramePixels(), withChart);
    // On again: the chart shows the plot as it is now.
    w.ShowSectionItem->trigger();
    EXPECT_TRUE(w.SectionChart->isVisible());
    expectShowing("shown again");
    EXPECT_EQ(w.size(), wide);
}

// Near the screen's right edge the chart takes the panel's right side: the
// window stays as wide as it was and on the screen; off again, the panel has
// its design width back.
TEST(HdrWindow, TheSectionChartNeverTakesTheWindowOffTheScreen) {
    const WorkingFolderGuard folder;
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    const QRect available = w.screen()->availableGeometry();
    w.move(available.right() - w.frameGeometry().width() - 20, available.top() + 10);
    QTest::qWait(50);
    const QRect before = w.frameGeometry();
    ASSERT_TRUE(available.contains(before));
    QTest::keyClick(&w, Qt::Key_S);
    QTest::qWait(50);
    ASSERT_TRUE(w.SectionChart->isVisible());
    EXPECT_EQ(w.frameGeometry().width(), before.width());
    EXPECT_TRUE(available.contains(w.frameGeometry()));
    EXPECT_EQ(w.OGLPanel1->width() + w.SectionChart->width(), w.centralWidget()->width());
    EXPECT_GE(w.SectionChart->x(), w.OGLPanel1->geometry().right());
    QTest::keyClick(&w, Qt::Key_S);
    QTest::qWait(50);
    EXPECT_FALSE(w.SectionChart->isVisible());
    EXPECT_EQ(w.OGLPanel1->size(), QSize(800, 581));
    EXPECT_EQ(w.frameGeometry().size(), before.size());
}

TEST(HdrWindow, AKeptReferenceIsADashedOrangeRedWireUntilCleared) {
    const WorkingFolderGuard folder;
    HdrHost host;
    Tform_hdr& w = host.window;
    ASSERT_TRUE(w.start_aplikacji());
    host.ShowAndWaitForPainting();
    const auto step = [&](Qt::Key key) {
        for (int k = 0; k < 4; ++k) w.nacisnieto_p(key);
    };
    step(Qt::Key_Up);
    const QImage plain = host.FramePixels();
    step(Qt::Key_Down);
    ASSERT_NE(w.KeepReferenceItem, nullptr);
    w.KeepReferenceItem->trigger();
    ASSERT_TRUE(w.State.Reference.has_value());
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(w.ReferenceText()));
    EXPECT_TRUE(w.ReferenceText().startsWith("set 1, light azimuth 0"))
        << w.ReferenceText().toStdString();
    step(Qt::Key_Up);
    const QImage withReference = host.FramePixels();
    // The reference's vermillion (#D55E00).
    const auto vermillion = [](QRgb c) {
        return qRed(c) > 170 && qGreen(c) > 50 && qGreen(c) < 140 && qBlue(c) < 60 &&
               qRed(c) > qGreen(c) + 70;
    };
    int referenceOnly = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            referenceOnly +=
                vermillion(withReference.pixel(x, y)) && !vermillion(plain.pixel(x, y));
        }
    }
    EXPECT_GT(referenceOnly, 500);

    // The section chart draws the reference's section beside the live one.
    w.ShowSectionItem->trigger();
    const QImage chart = w.SectionChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Where the two differ (at the zenith both are 1); the reference is dashed.
    const SectionPoint& kept = w.State.Reference->Section[HdrState::kSectionSamples * 3 / 4];
    ASSERT_TRUE(kept.HasValue);
    EXPECT_TRUE(InkNear(chart, w.SectionChart->At(kept.SignedZenithDegrees, kept.Relative),
                        qRgb(0xD5, 0x5E, 0x00), 6));
    w.ShowSectionItem->trigger();

    w.ClearReferenceItem->trigger();
    EXPECT_FALSE(w.State.Reference.has_value());
    EXPECT_FALSE(w.statusBar()->currentMessage().contains("reference"));
    EXPECT_EQ(host.FramePixels(), plain);
}
