// The HDR window's data sets chosen inside it: a measured reflectance
// imported and shown, and the status line's note of the data set shown.
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QScreen>
#include <QStandardPaths>
#include <algorithm>

#include <cmath>

#include "common/errors.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "hdr/measured_import.h"
#include "hdr/merl_export.h"
#include "hdr/model_data_dialog.h"
#include "hdr/model_data_set.h"
#include "hdr/relief_data_dialog.h"
#include "reflectance/model_fit.h"

using namespace didactics;

namespace {

// The wait cursor for as long as a step that blocks the window runs.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each set needs its own restore. Leaving that to the
    // destructor restores the cursor also when the import throws.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void Tform_hdr::AddDataItems() {
    // The File menu is reached through the save item, so AddSavePictureItem has to run before
    // this, as it does in the constructor.
    QMenu* file = qobject_cast<QMenu*>(SavePictureItem->parent());
    OpenMeasuredItem = new QAction(tr("Open measured reflectance…"), file);
    file->insertAction(SavePictureItem, OpenMeasuredItem);
    file->insertSeparator(SavePictureItem);
    connect(OpenMeasuredItem, &QAction::triggered, this,
            [this] { Guarded([this] { OpenMeasuredReflectance(); }); });
    NewReliefItem = new QAction(tr("New relief data set…"), file);
    // Inserting before an item puts the new one above it, so the menu reads new relief, open
    // measured, separator, save picture.
    file->insertAction(OpenMeasuredItem, NewReliefItem);
    connect(NewReliefItem, &QAction::triggered, this,
            [this] { Guarded([this] { NewReliefDataSet(); }); });
    AskReliefPlan = [](ReliefDataDialog& dialog) { return dialog.exec() == QDialog::Accepted; };
    MeasuredFolder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (MeasuredFolder.isEmpty() || !QDir(MeasuredFolder).exists())
        MeasuredFolder = QDir::homePath();
}

void Tform_hdr::OpenMeasuredReflectance() {
    Chooser->Folder = MeasuredFolder;
    const QString chosen = Chooser->OpenFileName(this, tr(kMeasuredFilter));
    if (chosen.isEmpty()) return;
    const QString file = QFileInfo(chosen).absoluteFilePath();
    // Remembered before the import, so after a file that fails to import the next dialog still
    // opens in its folder.
    MeasuredFolder = QFileInfo(file).absolutePath();
    const std::string input = QFile::encodeName(file).toStdString();
    const std::string folder = DefaultImportFolder(input);
    {
        // Well under a second for a full MERL file.
        const WaitCursor wait;
        // The whole file is read before anything is written: a throw here skips the write and the
        // opening below, and ends in the Guarded call of the menu item.
        const MeasuredDataSet data = ImportMeasuredFile(input);
        WriteMeasuredDataSet(data, folder);
    }
    // Only the folder part of this path is used for loading. A failure is reported in
    // OpenDataFolder itself, so its result is not needed here.
    OpenDataFolder(QFile::decodeName(folder.c_str()) + "/" + kMeasuredMarker);
}

void Tform_hdr::NewReliefDataSet() {
    if (ReliefJob) {
        ReliefJob->Progress->raise();
        return;
    }
    ReliefDataDialog dialog(this);
    while (true) {
        if (!AskReliefPlan(dialog)) return;
        try {
            const didactics::examples::DataFolderPlan plan = dialog.Plan();
            const QString folder = dialog.Folder->text().trimmed();
            if (folder.isEmpty())
                throw Error(tr("Folder: a folder is needed for the data set").toStdString());
            ReliefJob = new ReliefDataJob(plan, QDir(folder).absolutePath(), this);
            break;
        } catch (const Error& e) {
            // The dialog comes back with the values as they were typed.
            ReportError(didactics::ShownText(e));
        }
    }
    ReliefJob->Finished = [this](bool ok, const QString& folder, const QString& message) {
        ReliefJob->deleteLater();
        ReliefJob = nullptr;
        if (ok) OpenDataFolder(folder + "/HDR.Example");
        if (!message.isEmpty()) ReportError(message.toStdString());
    };
}

bool Tform_hdr::OpenDataFolder(const QString& markerFile) {
    // A folder that cannot be loaded leaves the data shown before. Before any
    // start-up it loads everything as start-up does.
    const QString folder = QFileInfo(markerFile).absolutePath();
    const bool ready = DataReady;
    try {
        if (ready) {
            State.LoadDataSets(QFile::encodeName(folder).toStdString());
        } else {
            State.ResetRelief();
            LoadEverything(folder);
        }
    } catch (const std::exception& e) {
        if (!ready) DiscardLoaded();
        ReportError(didactics::ShownText(e));
        return false;
    }
    DataFolder = folder;
    ModelShown = false;
    Started = true;
    if (ready) State.SetIllumination(State.IllumAzimuth, State.IllumZenith);
    // The chart shows the new data's section at once, not after the next key.
    UpdateSection();
    ShowStatus(DataSetText());
    OGLPanel1->RequestFrame();
    return true;
}

QString Tform_hdr::DataSetTitle(const std::string& title) {
    // The titles the program writes into its data sets, in the window's
    // language; any other title as the data set has it.
    if (title ==
        "Ridged relief: reflectance factor over relief amplitude, bump amplitude and "
        "shininess") {
        return tr(
            "Ridged relief: reflectance factor over relief amplitude, bump amplitude and "
            "shininess");
    }
    if (title ==
        "Crossed relief: reflectance factor over relief amplitude, bump amplitude and "
        "shininess") {
        return tr(
            "Crossed relief: reflectance factor over relief amplitude, bump amplitude and "
            "shininess");
    }
    return QString::fromStdString(title);
}

QString Tform_hdr::DataSetText() const {
    const TDatas* data = State.ActiveData();
    if (!data) return {};
    // How much of the plotted illumination's light the set sends back, and
    // how far its values are from reciprocity (0 for a reciprocal set).
    const QLocale locale;
    const QString described = DataSetTitle(data->Title) +
                              tr("; sends back %1 % of the light; reciprocity error %2")
                                  .arg(locale.toString(std::lround(100.0 * data->CurrentAlbedo())))
                                  .arg(locale.toString(data->ReciprocityError(), 'g', 2));
    QString text = ModelShown
                       ? tr("%1 — not saved").arg(described)
                       : tr("%1 — in %2").arg(described, QDir::toNativeSeparators(DataFolder));
    if (State.Reference && !State.Reference->Model.empty()) {
        text += tr("; dashed orange-red wire: %1").arg(ReferenceText());
    } else if (State.Reference) {
        text += tr("; dashed orange-red wire: reference data %1").arg(ReferenceText());
    }
    return text;
}

void Tform_hdr::AddModelItems() {
    QMenu* file = qobject_cast<QMenu*>(SavePictureItem->parent());
    NewModelItem = new QAction(tr("New model data set…"), file);
    file->insertAction(OpenMeasuredItem, NewModelItem);
    connect(NewModelItem, &QAction::triggered, this,
            [this] { Guarded([this] { NewModelDataSet(); }); });
    ExportMerlItem = new QAction(tr("Export data set as MERL BRDF…"), file);
    file->insertAction(SavePictureItem, ExportMerlItem);
    connect(ExportMerlItem, &QAction::triggered, this,
            [this] { Guarded([this] { ExportMerl(); }); });
    FitModelItem = ReferenceMenu->addAction(tr("Fit a model to this data set…"));
    connect(FitModelItem, &QAction::triggered, this,
            [this] { Guarded([this] { FitModelToDataSet(); }); });
    PredictedModelItem = ReferenceMenu->addAction(tr("Model predicted by the relief's slopes"));
    connect(PredictedModelItem, &QAction::triggered, this,
            [this] { Guarded([this] { KeepPredictedModel(); }); });
    AskFitModel = [this] {
        QStringList titles;
        for (const reflectance::ModelInfo& info : reflectance::Models()) {
            titles << QCoreApplication::translate("didactics::Models", info.Title.data());
        }
        bool ok = false;
        const QString chosen = QInputDialog::getItem(
            this, tr("Fit a model"),
            tr("Model to fit by least squares, each pair of directions weighing cos θi · cos θr:"),
            titles, static_cast<int>(reflectance::ModelKind::OrenNayar), false, &ok);
        return ok ? static_cast<int>(titles.indexOf(chosen)) : -1;
    };
    TellFit = [this](const QString& report) {
        QMessageBox::information(this, tr("Fit a model"), report);
    };
}

void Tform_hdr::KeepPredictedModel() {
    const TDatas* data = State.ActiveData();
    if (!DataReady || !data) return;
    const ReliefSlopes slopes = SlopesOf(State.Surface);
    const reflectance::AnalyticModel start(
        reflectance::ModelKind::OrenNayar,
        std::vector{0.5, std::clamp(slopes.OrenNayarSigmaDegrees, 0.0, 90.0)});
    reflectance::FitOptions options;
    options.Fixed[1] = true;  // sigma as predicted
    reflectance::FitResult fit;
    {
        const WaitCursor wait;
        fit = reflectance::FitModel(DataSetSamples(*data), start, options);
    }
    const QString report = QString::fromStdString(FitReport(fit));
    if (!fit.Converged) {
        ReportError(
            tr("%1. The data set and the reference stay as they were.").arg(report).toStdString());
        return;
    }
    State.KeepModelReference(fit.Model);
    UpdateSection();
    ShowStatus(DataSetText());
    OGLPanel1->RequestFrame();
    const QLocale locale;
    const auto number = [&](double value) { return locale.toString(value, 'g', 3); };
    TellFit(tr("The relief's slopes: Sdq %1 (the RMS gradient), RΔq %2 along x (across the "
               "ridges) and %3 along y, the facets' RMS tilt %4°.\n"
               "Microfacet theory predicts Beckmann m = Sdq = %1, GGX α taken equal to m, "
               "and Oren–Nayar σ = the RMS tilt = %4°.\n\n"
               "Kept as the reference (dashed orange-red wire), σ as predicted and the albedo "
               "fitted to "
               "%5:\n%6")
                .arg(number(slopes.Sdq), number(slopes.SlopeX), number(slopes.SlopeY),
                     number(slopes.TiltDegrees), QString::fromStdString(data->Title), report));
}

void Tform_hdr::ExportMerl() {
    const TDatas* data = State.ActiveData();
    if (!DataReady || !data) return;
    const QString chosen = Chooser->SaveFileName(this, tr(kMerlFilter));
    if (chosen.isEmpty()) return;
    MerlExport written;
    {
        // Under a second: 1.5 million cells.
        const WaitCursor wait;
        written = WriteMerlFile(*data, QFile::encodeName(chosen).toStdString());
    }
    ShowStatus(tr("MERL BRDF written to %1 (%2 of %3 cells with a value)")
                   .arg(QDir::toNativeSeparators(chosen))
                   .arg(written.Measured)
                   .arg(MerlBrdf::kSamples));
}

void Tform_hdr::NewModelDataSet() {
    if (!DataReady) return;
    if (!ModelDialog) {
        ModelDialog = new ModelDataDialog(this);
        ModelDialog->Changed = [this](const reflectance::AnalyticModel& model) {
            Guarded([&] { ShowModel(model); });
        };
        ModelDialog->SaveRequested = [this] { Guarded([this] { SaveModelDataSet(); }); };
        ShowModel(ModelDialog->Model());
        ModelDialog->show();
        // Beside the window, so the plot it changes stays in sight (once
        // shown: window managers place a new dialog themselves).
        const QSize size = ModelDialog->frameGeometry().size();
        const QRect window = frameGeometry();
        const QScreen* screen = this->screen();
        for (const QPoint place :
             {window.topRight() + QPoint(8, 0), window.topLeft() - QPoint(size.width() + 8, 0),
              window.bottomLeft() + QPoint(0, 8)}) {
            if (screen && screen->availableGeometry().contains(QRect(place, size))) {
                ModelDialog->move(place);
                break;
            }
        }
    } else {
        ShowModel(ModelDialog->Model());
        ModelDialog->show();
    }
    ModelDialog->raise();
}

void Tform_hdr::ShowModel(const reflectance::AnalyticModel& model) {
    if (!DataReady) return;
    if (ModelShown && State.DataSet1 && State.DataSet2) {
        UpdateModelData(*State.DataSet1, model);
        UpdateModelData(*State.DataSet2, model);
    } else {
        State.ShowModel(model);
        ModelShown = true;
    }
    // New values: the plot as the settings of the illumination give it,
    // not what the previous values left selected.
    State.SetIllumination(State.IllumAzimuth, State.IllumZenith);
    UpdateSection();
    ShowStatus(DataSetText());
    OGLPanel1->RequestFrame();
}

void Tform_hdr::SaveModelDataSet() {
    if (!ModelDialog) return;
    const QString chosen = Chooser->SaveFileName(ModelDialog, tr(kModelFolderFilter));
    if (chosen.isEmpty()) return;
    const QString folder = QFileInfo(chosen).absoluteFilePath();
    WriteMeasuredDataSet(SampleModelDataSet(ModelDialog->Model()),
                         QFile::encodeName(folder).toStdString());
    // Shown from its folder from now on, like an import; the reference stays.
    const std::optional<HdrReference> reference = State.Reference;
    if (OpenDataFolder(folder + "/" + kMeasuredMarker)) {
        ModelShown = false;
        State.Reference = reference;
        UpdateSection();
        ShowStatus(DataSetText());
    }
}

void Tform_hdr::FitModelToDataSet() {
    const TDatas* data = State.ActiveData();
    if (!DataReady || !data) return;
    const int index = AskFitModel();
    if (index < 0 || index >= static_cast<int>(reflectance::Models().size())) return;
    const reflectance::AnalyticModel start(reflectance::Models()[index].Kind);
    reflectance::FitResult fit;
    {
        // Well under a second.
        const WaitCursor wait;
        fit = reflectance::FitModel(DataSetSamples(*data), start);
    }
    const QString report = QString::fromStdString(FitReport(fit));
    if (!fit.Converged) {
        ReportError(
            tr("%1. The data set and the reference stay as they were.").arg(report).toStdString());
        return;
    }
    State.KeepModelReference(fit.Model);
    UpdateSection();
    ShowStatus(DataSetText());
    OGLPanel1->RequestFrame();
    TellFit(tr("Fitted to %1 by least squares, each pair of directions weighing "
               "cos θi · cos θr:\n%2\n\nThe model's plot is kept as the reference (dashed "
               "orange-red wire).")
                .arg(QString::fromStdString(data->Title), report));
}
