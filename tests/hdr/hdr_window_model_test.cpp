// Analytic models in the HDR window: File / New model data set… shows a
// model at once and follows its sliders, Save… writes it; Reference / Fit a
// model to this data set… fits one and keeps its plot as the reference.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QStatusBar>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/random.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_tables.h"
#include "hdr/hdr_window.h"
#include "hdr/measured_import.h"
#include "hdr/model_data_dialog.h"
#include "hdr/model_data_set.h"
#include "reflectance/analytic_models.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"

using namespace didactics;
using testing_support::ErrorRecorder;
using testing_support::WorkingFolderGuard;

namespace {

const QString kExamples = HDR_EXAMPLE_DIR;

int IndexOf(reflectance::ModelKind kind) {
    return static_cast<int>(kind);
}

// The largest difference between two plot grids' values.
float GridDifference(const PlotGrid& a, const PlotGrid& b) {
    float most = 0.0f;
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j)
            most = std::max(most, std::fabs(a[i][j].Value - b[i][j].Value));
    }
    return most;
}

// The root mean square of the difference over the plot's points that hold a value.
float GridRmsDifference(const PlotGrid& a, const PlotGrid& b) {
    double sum = 0.0;
    int n = 0;
    for (int i = 0; i < kPlotSide; ++i) {
        for (int j = 0; j < kPlotSide; ++j) {
            if (a[i][j].Value == 0.0f || b[i][j].Value == 0.0f) continue;
            const double d = a[i][j].Value - b[i][j].Value;
            sum += d * d;
            ++n;
        }
    }
    return n > 0 ? static_cast<float>(std::sqrt(sum / n)) : 0.0f;
}

TEST(HdrWindowModels, NewModelDataSetShowsTheModelFollowsItsSlidersAndSaves) {
    const WorkingFolderGuard guard;
    const test_support::ScratchFolder scratch("hdr_window_model_test");
    ASSERT_FALSE(scratch.Path().empty());
    const QString saved = QString::fromStdString((scratch.Path() / "ggx").string());
    SharedRandom().SetSeed(0);
    Tform_hdr w;
    QStringList answers = {kExamples + "/HDR.Example", saved};
    w.Chooser =
        std::make_unique<ScriptedFileChooser>([&](const QString&) { return answers.takeFirst(); });
    ErrorRecorder errors;
    ASSERT_TRUE(w.start_aplikacji());
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    const auto frame = [&] {
        return testing_support::FramePixels(w.OGLPanel1, [&] { w.rysowanie(w.OGLPanel1); });
    };
    const QImage relief = frame();
    // The relief kept: it stays over the model.
    w.KeepReference();

    ASSERT_NE(w.NewModelItem, nullptr);
    w.NewModelItem->trigger();
    ASSERT_NE(w.ModelDialog, nullptr);
    EXPECT_TRUE(w.ModelDialog->isVisible());
    EXPECT_TRUE(w.ModelShown);
    ASSERT_TRUE(w.State.Reference);
    EXPECT_TRUE(w.State.Reference->Model.empty());
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith(
        "Model: Oren-Nayar (1994): albedo 0.8, sigma 20 degrees"))
        << w.statusBar()->currentMessage().toStdString();
    EXPECT_TRUE(w.statusBar()->currentMessage().contains("not saved"));
    const QImage orenNayar = frame();
    EXPECT_NE(orenNayar, relief);

    // Another model, then its roughness on the slider: the plot follows.
    w.ModelDialog->ModelChoice->setCurrentIndex(IndexOf(reflectance::ModelKind::CookTorranceGgx));
    ASSERT_EQ(w.ModelDialog->Sliders.size(), 3u);
    const PlotGrid before = w.State.Plot;
    QSlider* alpha = w.ModelDialog->Sliders[2];
    alpha->setValue(ModelDataDialog::PositionOf(
        reflectance::InfoOf(reflectance::ModelKind::CookTorranceGgx).Parameters[2], 0.1));
    EXPECT_NEAR(w.ModelDialog->Model().Value(2), 0.1, 1e-3);
    const std::string title = w.State.ActiveData()->Title;
    EXPECT_TRUE(title.starts_with("Model: Cook-Torrance, GGX facets")) << title;
    EXPECT_NE(title.find("alpha 0.1"), std::string::npos) << title;
    EXPECT_GT(GridDifference(before, w.State.Plot), 0.1f);
    const QImage narrow = frame();
    EXPECT_NE(narrow, orenNayar);

    // Saved as an import is: the window then shows it from its folder.
    w.ModelDialog->SaveButton->click();
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_TRUE(QFileInfo(saved + "/" + kMeasuredMarker).isFile());
    EXPECT_FALSE(w.ModelShown);
    EXPECT_EQ(QFileInfo(w.DataFolder), QFileInfo(saved));
    EXPECT_EQ(w.State.ActiveData()->Title, title);
    EXPECT_TRUE(w.State.Reference);
    EXPECT_EQ(frame(), narrow);

    // Exported as a MERL BRDF, it imports as the same model.
    const QString merl = QString::fromStdString((scratch.Path() / "ggx.binary").string());
    answers << merl;
    ASSERT_NE(w.ExportMerlItem, nullptr);
    w.ExportMerlItem->trigger();
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    EXPECT_TRUE(w.statusBar()->currentMessage().startsWith("MERL BRDF written to"))
        << w.statusBar()->currentMessage().toStdString();
    const MeasuredDataSet back = ImportMeasuredFile(merl.toStdString());
    const MeasuredDataSet model = SampleModelDataSet(w.ModelDialog->Model());
    // Towards the zenith, lit from the zenith: the cells there are measured.
    const size_t zenith = 0;
    EXPECT_NEAR(back.Block[zenith], model.Block[zenith], 0.02 * model.Block[zenith]);
}

TEST(HdrWindowModels, FitKeepsTheFittedModelAsTheReference) {
    const WorkingFolderGuard guard;
    SharedRandom().SetSeed(0);
    Tform_hdr w;
    w.Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return kExamples + "/HDR.Example"; });
    ErrorRecorder errors;
    ASSERT_TRUE(w.start_aplikacji());
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    // A model shown, fitted with its own law: the reference lies on the plot.
    w.NewModelItem->trigger();
    w.ModelDialog->SetModel(reflectance::AnalyticModel(reflectance::ModelKind::CookTorranceGgx,
                                                       std::vector{0.3, 0.6, 0.2}));
    QStringList told;
    w.TellFit = [&](const QString& report) { told << report; };
    w.AskFitModel = [] { return IndexOf(reflectance::ModelKind::CookTorranceGgx); };
    ASSERT_NE(w.FitModelItem, nullptr);
    w.FitModelItem->trigger();
    EXPECT_TRUE(errors.messages.empty()) << errors.messages.front();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("diffuse 0.3, fresnel 0.6, alpha 0.2; weighted RMS residual"))
        << told[0].toStdString();
    ASSERT_TRUE(w.State.Reference);
    EXPECT_EQ(w.State.Reference->Model,
              "Cook-Torrance, GGX facets: diffuse 0.3, fresnel 0.6, alpha 0.2");
    EXPECT_LT(GridDifference(w.State.Reference->Plot, w.State.Plot), 1e-3f);
    EXPECT_TRUE(
        w.statusBar()->currentMessage().contains("dashed orange-red wire: model Cook-Torrance"));
    // The caption of a saved picture names the model on the wire.
    bool named = false;
    for (const auto& [name, value] : HdrCaptionNotes(w.Settings(), w.State)) {
        named = named || (name == "reference_model" && value == w.State.Reference->Model);
    }
    EXPECT_TRUE(named);

    // Oren-Nayar to the relief: another plot, named by its sigma.
    w.ModelDialog->close();
    ASSERT_TRUE(w.OpenDataFolder(kExamples + "/HDR.Example"));
    EXPECT_FALSE(w.State.Reference);
    w.AskFitModel = [] { return IndexOf(reflectance::ModelKind::OrenNayar); };
    w.FitModelItem->trigger();
    ASSERT_EQ(told.size(), 2);
    EXPECT_TRUE(told[1].contains("Ridged relief")) << told[1].toStdString();
    ASSERT_TRUE(w.State.Reference);
    EXPECT_NE(w.State.Reference->Model.find("sigma"), std::string::npos);
    EXPECT_GT(GridDifference(w.State.Reference->Plot, w.State.Plot), 1e-3f);
    // Both are the reflectance factor R: the fitted lobe lies near the
    // relief's over the hemisphere (the relief's own gloss and back-scatter
    // peaks are what Oren-Nayar cannot follow).
    EXPECT_LT(GridRmsDifference(w.State.Reference->Plot, w.State.Plot), 0.2f);

    // The relief's slopes predict sigma; the reference is Oren-Nayar with it.
    ASSERT_NE(w.PredictedModelItem, nullptr);
    w.PredictedModelItem->trigger();
    ASSERT_EQ(told.size(), 3);
    EXPECT_TRUE(told[2].contains("Beckmann m = Sdq")) << told[2].toStdString();
    const ReliefSlopes slopes = SlopesOf(w.State.Surface);
    ASSERT_TRUE(w.State.Reference);
    const std::string predicted = w.State.Reference->Model;
    EXPECT_TRUE(predicted.starts_with("Oren-Nayar (1994)")) << predicted;
    const reflectance::AnalyticModel prediction(reflectance::ModelKind::OrenNayar,
                                                std::vector{0.5, slopes.OrenNayarSigmaDegrees});
    const std::string sigma =
        "sigma " + ShortestText(reflectance::Rounded(prediction, 4).Value(1)) + " degrees";
    EXPECT_NE(predicted.find(sigma), std::string::npos) << predicted << " / " << sigma;

    // Cancelled: nothing changes.
    const std::string kept = w.State.Reference->Model;
    w.AskFitModel = [] { return -1; };
    w.FitModelItem->trigger();
    EXPECT_EQ(told.size(), 3);
    EXPECT_EQ(w.State.Reference->Model, kept);
}

// A model shown where the first set cannot blend the chosen illumination
// plots what the same settings plot, whichever way the keys came there, and
// not an empty plot.
TEST(HdrWindowModel, AModelShownAtTheRangesCornerPlotsWhatItsSettingsPlot) {
    const WorkingFolderGuard folder;
    const reflectance::AnalyticModel model(reflectance::ModelKind::CookTorranceGgx,
                                           std::vector{0.3, 0.6, 0.2});
    std::vector<std::optional<IllumDirection>> plotted;
    std::vector<PlotGrid> plots;
    for (const bool upFirst : {true, false}) {
        Tform_hdr w;
        w.Chooser = std::make_unique<ScriptedFileChooser>(
            [](const QString&) { return kExamples + "/HDR.Example"; });
        ASSERT_TRUE(w.start_aplikacji());
        const auto press = [&](Qt::Key key, int times) {
            for (int k = 0; k < times; ++k) QTest::keyClick(&w, key);
        };
        if (upFirst) {
            press(Qt::Key_Up, 25);
            press(Qt::Key_Right, 30);
        } else {
            press(Qt::Key_Right, 30);
            press(Qt::Key_Up, 25);
        }
        w.ShowModel(model);
        plotted.push_back(w.State.PlottedIllumination());
        plots.push_back(w.State.Plot);
        int values = 0;
        for (const auto& row : w.State.Plot) {
            for (const PlotPoint& p : row) values += p.Value > 0.0f;
        }
        EXPECT_GT(values, 1000) << (upFirst ? "up first" : "right first");
    }
    ASSERT_TRUE(plotted[0].has_value());
    EXPECT_EQ(plotted[0], plotted[1]);
    EXPECT_EQ(plotted[0]->Zenith, 20.0f);
    EXPECT_EQ(std::memcmp(&plots[0], &plots[1], sizeof(PlotGrid)), 0);
}

}  // namespace
