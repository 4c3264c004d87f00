// "File / New relief data set…" of the HDR window: the relief, bump and
// shininess nodes of a data folder computed from the window's relief (the
// controls of the hdr-data command), and the job that computes it in the
// background while the window stays live.
#pragma once

#include <QDialog>
#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "hdr/reflectance_generator.h"

class QLineEdit;
class QSpinBox;
class QProgressDialog;

class ReliefDataDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReliefDataDialog(QWidget* parent = nullptr);

    QLineEdit* Relief = nullptr;     // relief amplitudes, 0..2, comma-separated
    QLineEdit* Bumps = nullptr;      // bump amplitudes, 0..2
    QLineEdit* Shininess = nullptr;  // gloss exponents, 1..1000
    QSpinBox* Samples = nullptr;     // sample points per side of the relief
    QLineEdit* Folder = nullptr;     // where the data folder goes (new or empty)

    // The plan the controls describe. Raises didactics::Error naming the
    // control on a value it cannot take.
    didactics::examples::DataFolderPlan Plan() const;
};

// Computes and writes a data folder on a thread of its own, with a progress
// window and its Cancel. The folder is written whole or not at all: into a
// new folder beside it first, which takes its place at the end; Cancel and
// failures leave nothing. Finished runs on the window's thread when the job
// ends: ok, or the message of what failed (empty when cancelled).
class ReliefDataJob : public QObject {
    Q_OBJECT
public:
    ReliefDataJob(didactics::examples::DataFolderPlan plan, QString folder, QWidget* parent);
    ~ReliefDataJob() override;

    std::function<void(bool ok, const QString& folder, const QString& message)> Finished;

    QProgressDialog* Progress = nullptr;
    void Cancel();
    bool Running() const { return running_; }

private:
    void Step(int done, int total);
    void Finish(bool ok, const QString& message);

    QString folder_;
    std::atomic<bool> cancel_{false};
    bool running_ = true;
    std::thread worker_;
};
