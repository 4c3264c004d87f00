// The HDR window's File menu imports a measured reflectance and shows it; the
// status line names the data set shown and its folder.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "common/random.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "hdr/incidence_chart.h"
#include "hdr/measured_import.h"
#include "hdr/relief_data_dialog.h"
#include "tests/hdr/analytic_merl.h"
#include "tests/support/gui_test_support.h"

using namespace didactics;
using testing_support::ErrorRecorder;
using testing_support::WorkingFolderGuard;
namespace fs = std::filesystem;

namespace {

// Drives the HDR window through its File menu and checks the data set, picture, status line and
// folders that result. Scripted choosers and an AskReliefPlan callback stand in for the person, so
// they must be set before the menu item is triggered. Importing a measured file is finished when
// trigger returns, whereas a new relief set runs on as ReliefJob, which has to become null before
// its result is checked. ErrorRecorder collects the messages, and temporary folders take the
// written files.
const QString kExamples = HDR_EXAMPLE_DIR;

// A glossy grey: a Phong lobe on a Lambertian base, alike in every channel.
analytic_merl::Rgb Glossy(const UnitVector& l, const UnitVector& v) {
    // The cosine is taken between the view and the light mirrored about the normal. It is clamped
    // because the even power 10 would turn a negative cosine into a second lobe.
    const double c = std::max(0.0, -l.x * v.x - l.y * v.y + l.z * v.z);
    // Along the mirror direction c = 1 gives about 1.05. With the light at 70 degrees, the zenith
    // has c = cos 70 = 0.342 and gives about 0.096, some 11 times less, which leaves room above
    // the factor of 5 tested below.
    const double f =
        0.3 / std::numbers::pi + 0.5 * 12.0 / (2.0 * std::numbers::pi) * std::pow(c, 10);
    return {f, f, f};
}

TEST(HdrWindowData, OpensAMeasuredBrdfAndShowsIt) {
    const WorkingFolderGuard guard;
    SharedRandom().SetSeed(0);
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const fs::path folder = QFile::encodeName(temp.path()).toStdString();
    analytic_merl::Write(Glossy, folder / "glossy.binary");
    std::ofstream(folder / "cut.binary", std::ios::binary) << std::string("Z\0\0\0Z\0\0\0", 8);

    Tform_hdr w;
    QStringList answers = {kExamples + "/HDR.Example", temp.path() + "/glossy.binary",
                           temp.path() + "/cut.binary"};
    QStringList filters;
    w.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        filters << filter;
        return answers.takeFirst();
    });
    ErrorRecorder errors;
    ASSERT_TRUE(w.start_aplikacji());
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    // The examples' first set, named with its folder.
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith("Ridged relief"))
        << w.statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(w.statusBar()->currentMessage().endsWith(
        QDir::toNativeSeparators(QDir(kExamples).canonicalPath())));
    const auto frame = [&] {
        return testing_support::FramePixels(w.OGLPanel1, [&] { w.rysowanie(w.OGLPanel1); });
    };
    const QImage examplePicture = frame();
    w.ShowSection(true);
    const auto chartShowsTheData = [&] {
        const auto section = w.State.IncidenceSection();
        if (w.SectionChart->Section().size() != section.size()) return false;
        for (size_t k = 0; k < section.size(); ++k) {
            if (w.SectionChart->Section()[k].Relative != section[k].Relative) return false;
        }
        return true;
    };
    EXPECT_TRUE(chartShowsTheData());
    EXPECT_EQ(w.HeadingShown(), Tform_hdr::Heading::RidgedRelief);

    ASSERT_NE(w.OpenMeasuredItem, nullptr);
    w.OpenMeasuredItem->trigger();
    // The section chart follows the new data at once.
    EXPECT_TRUE(chartShowsTheData());
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_EQ(filters.value(1), Tform_hdr::kMeasuredFilter);
    const QString imported = temp.path() + "/glossy-reflectance";
    EXPECT_TRUE(QFileInfo(imported + "/" + kMeasuredMarker).isFile());
    EXPECT_EQ(QFileInfo(w.DataFolder), QFileInfo(imported));
    ASSERT_NE(w.State.ActiveData(), nullptr);
    const QString title = QString::fromStdString(w.State.ActiveData()->Title);
    EXPECT_TRUE(title.startsWith("Measured: glossy.binary (MERL BRDF")) << title.toStdString();
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith(title));
    EXPECT_TRUE(w.statusBar()->currentMessage().endsWith(
        QDir::toNativeSeparators(QDir(imported).canonicalPath())));
    // The plot shows the lobe: towards the mirror of the light (70 degrees,
    // azimuth 0) far brighter than towards the zenith.
    EXPECT_GT(w.State.ActiveData()->PlotValueAt(0.0f, -std::sin(70.0f * 3.14159265f / 180), 0.0f),
              5.0f);
    const QImage measuredPicture = frame();
    EXPECT_NE(measuredPicture, examplePicture);
    // The heading names the material, and no relief is drawn for it: the
    // left of the picture, where the lit relief stood, is white paper.
    EXPECT_EQ(w.HeadingShown(), Tform_hdr::Heading::OwnTitle);
    EXPECT_EQ(w.OwnHeadingText(), "Measured: glossy.binary");
    const auto inkAt = [](const QImage& picture, QRect area) {
        int ink = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                ink += qGray(picture.pixel(x, y)) < 200;
        }
        return ink;
    };
    const QRect reliefArea(10, measuredPicture.height() / 2, measuredPicture.width() / 5,
                           measuredPicture.height() / 3);
    EXPECT_GT(inkAt(examplePicture, reliefArea), 100);
    EXPECT_EQ(inkAt(measuredPicture, reliefArea), 0);

    // A file cut short is named; nothing is written and the material stays.
    w.OpenMeasuredItem->trigger();
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("cut.binary: too short"), std::string::npos)
        << errors.messages[0];
    EXPECT_FALSE(QFileInfo::exists(temp.path() + "/cut-reflectance"));
    EXPECT_EQ(QString::fromStdString(w.State.ActiveData()->Title), title);
    EXPECT_TRUE(w.DataReady);
    EXPECT_EQ(frame(), measuredPicture);
}

// A started window on the examples.
struct StartedWindow {
    Tform_hdr w;
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed
    // start is recorded and the test goes on.
    StartedWindow() {
        SharedRandom().SetSeed(0);
        w.Chooser = std::make_unique<ScriptedFileChooser>(
            [](const QString&) { return kExamples + "/HDR.Example"; });
        EXPECT_TRUE(w.start_aplikacji());
        EXPECT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    }
};

TEST(HdrWindowData, NewReliefDataSetIsComputedInTheBackgroundAndOpens) {
    const WorkingFolderGuard guard;
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    StartedWindow started;
    Tform_hdr& w = started.w;
    ErrorRecorder errors;
    const QString folder = temp.path() + "/mine";
    int asked = 0;
    // Returning true accepts the dialog. The first call enters the bad "0.5,3" and the second
    // "0.5"; both are accepted, as asked becomes 1 and then 2. A third call would cancel and fail
    // the count below.
    w.AskReliefPlan = [&](ReliefDataDialog& dialog) {
        dialog.Relief->setText(asked == 0 ? "0.5,3" : "0.5");  // 3 is out of range
        dialog.Bumps->setText("0.3");
        dialog.Shininess->setText("10");
        dialog.Samples->setValue(3);
        dialog.Folder->setText(folder);
        return ++asked <= 2;
    };
    ASSERT_NE(w.NewReliefItem, nullptr);
    w.NewReliefItem->trigger();
    // The bad value is named and the dialog asked again.
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("Relief amplitudes"), std::string::npos)
        << errors.messages[0];
    // The job still exists after trigger has returned, which shows that the menu item did not wait
    // for the computation.
    ASSERT_NE(w.ReliefJob, nullptr);
    ASSERT_NE(w.ReliefJob->Progress, nullptr);
    EXPECT_TRUE(w.ReliefJob->Progress->isVisible());
    // The window stays live meanwhile: a key moves the light.
    const float zenith = w.State.IllumZenith;
    w.nacisnieto_p(Qt::Key_Up);
    EXPECT_EQ(w.State.IllumZenith, zenith - 2.0f);
    // Events are processed until the job is gone, for at most two minutes. Null only means that it
    // ended, so the checks that follow establish that it succeeded.
    QTRY_VERIFY_WITH_TIMEOUT(w.ReliefJob == nullptr, 120000);
    EXPECT_EQ(errors.messages.size(), 1u);
    EXPECT_TRUE(QFileInfo(folder + "/HDR.Example").isFile());
    EXPECT_EQ(QFileInfo(w.DataFolder), QFileInfo(folder));
    ASSERT_NE(w.State.DataSet1, nullptr);
    EXPECT_EQ(w.State.DataSet1->Count1, 1);
    // The folder name carries the plan's numbers in three digits, relief and bumps in hundredths:
    // 0.5 gives 050, 0.3 gives 030 and shininess 10 gives 010.
    EXPECT_EQ(w.State.DataSet1->Folder(0, 0, 0), "ridged_relief050_bumps030_shine010");
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith("Ridged relief"));
    EXPECT_TRUE(w.statusBar()->currentMessage().endsWith(
        QDir::toNativeSeparators(QDir(folder).canonicalPath())));
    // Nothing but the folder is left beside it.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"mine"});
}

TEST(HdrWindowData, CancelledReliefDataSetLeavesNothing) {
    const WorkingFolderGuard guard;
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    StartedWindow started;
    Tform_hdr& w = started.w;
    ErrorRecorder errors;
    // A copy of the title, to compare with after the cancelled job.
    const std::string titleBefore = w.State.DataSet1->Title;
    w.AskReliefPlan = [&](ReliefDataDialog& dialog) {
        // Three amplitudes and 30 samples make far more work than the test above, so that the job
        // is still running when Cancel is clicked.
        dialog.Relief->setText("0.5,1,1.5");
        dialog.Samples->setValue(30);
        dialog.Folder->setText(temp.path() + "/cancelled");
        return true;
    };
    w.NewReliefItem->trigger();
    ASSERT_NE(w.ReliefJob, nullptr);
    // The button is found by type alone, which relies on Cancel being the progress dialog's only
    // push button.
    QPushButton* cancel = w.ReliefJob->Progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    // The click only asks the job to stop; the folder can be checked once the job has ended.
    QTRY_VERIFY_WITH_TIMEOUT(w.ReliefJob == nullptr, 120000);
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_TRUE(QDir(temp.path()).isEmpty())
        << QDir(temp.path())
               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
               .join(' ')
               .toStdString();
    EXPECT_EQ(w.State.DataSet1->Title, titleBefore);

    // A folder that holds other files is refused before anything starts.
    QFile other(temp.path() + "/notes.txt");
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    int asked = 0;
    w.AskReliefPlan = [&](ReliefDataDialog& dialog) {
        dialog.Folder->setText(temp.path());
        // The first call accepts the occupied folder. The refusal asks again, and the second call
        // returns false to leave the dialog.
        return ++asked == 1;
    };
    w.NewReliefItem->trigger();
    EXPECT_EQ(w.ReliefJob, nullptr);
    // The recorder was still empty after the cancelled job, so the one message is the refusal.
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("choose a new or empty folder"), std::string::npos);
}

}  // namespace
