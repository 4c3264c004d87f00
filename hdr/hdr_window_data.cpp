// The HDR window's data sets chosen inside it: a measured reflectance
// imported and shown, and the status line's note of the data set shown.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QProgressDialog>
#include <QStandardPaths>

#include "common/errors.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "hdr/measured_import.h"
#include "hdr/relief_data_dialog.h"

using namespace didactics;

namespace {

// The wait cursor for as long as a step that blocks the window runs.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void Tform_hdr::AddDataItems() {
    QMenu* file = qobject_cast<QMenu*>(SavePictureItem->parent());
    OpenMeasuredItem = new QAction(tr("Open measured reflectance…"), file);
    file->insertAction(SavePictureItem, OpenMeasuredItem);
    file->insertSeparator(SavePictureItem);
    connect(OpenMeasuredItem, &QAction::triggered, this,
            [this] { Guarded([this] { OpenMeasuredReflectance(); }); });
    NewReliefItem = new QAction(tr("New relief data set…"), file);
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
    MeasuredFolder = QFileInfo(file).absolutePath();
    const std::string input = QFile::encodeName(file).toStdString();
    const std::string folder = DefaultImportFolder(input);
    {
        // Well under a second for a full MERL file.
        const WaitCursor wait;
        const MeasuredDataSet data = ImportMeasuredFile(input);
        WriteMeasuredDataSet(data, folder);
    }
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
    Started = true;
    if (ready) UpdatePlot(State.IllumAzimuth, State.IllumZenith);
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
    QString text =
        tr("%1 — in %2").arg(DataSetTitle(data->Title), QDir::toNativeSeparators(DataFolder));
    if (State.Reference) text += tr("; green wire: reference data %1").arg(ReferenceText());
    return text;
}
