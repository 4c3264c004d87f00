#include "hdr/relief_data_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QLocale>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "common/command_line.h"
#include "common/errors.h"

namespace examples = didactics::examples;
namespace fs = std::filesystem;

namespace {

constexpr size_t kMaxNodes = 8;

// The lists are written as the person writes numbers: where the decimal
// separator is a comma ("0,75"), the items stand between semicolons. A list
// with points and no semicolon ("0.5,1") is the point form, commas between
// its items, as everywhere else.
bool CommaDecimals() {
    return QLocale().decimalPoint() == QStringLiteral(",");
}
bool SemicolonList(const QString& text) {
    return CommaDecimals() && (text.contains(';') || !text.contains('.'));
}
char ListSeparator(const QString& text) {
    return SemicolonList(text) ? ';' : ',';
}
// A point is always taken; the person's comma as well in their own form.
std::string_view Points(const QString& text) {
    return SemicolonList(text) ? std::string_view(".,") : std::string_view(".");
}

QString Joined(const auto& values) {
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QStringList parts;
    for (const auto value : values) {
        parts << locale.toString(static_cast<double>(value), 'g', QLocale::FloatingPointShortest);
    }
    return parts.join(CommaDecimals() ? QStringLiteral("; ") : QStringLiteral(","));
}

// The typed list without the blanks round its separators.
std::string ListText(const QString& text) {
    QString list = text.trimmed();
    const QString separator(QChar::fromLatin1(ListSeparator(list)));
    list.replace(QRegularExpression("\\s*" + QRegularExpression::escape(separator) + "\\s*"),
                 separator);
    return list.toStdString();
}

std::vector<float> Amplitudes(const QString& what, const QString& text) {
    const std::vector<double> values =
        didactics::cli::NumberList(what.toStdString(), ListText(text), 0.0, 2.0, kMaxNodes,
                                   ListSeparator(text.trimmed()), Points(text.trimmed()));
    std::set<long> names;
    std::vector<float> amplitudes;
    for (const double value : values) {
        const float amplitude = static_cast<float>(value);
        // They name the sample folders by their hundredths.
        if (!names.insert(std::lround(amplitude * 100.0f)).second) {
            throw didactics::Error(
                didactics::Message(
                    DIDACTICS_TR_NOOP("Message", "{option}: two values with the same hundredths"))
                    .Text("option", what.toStdString()));
        }
        amplitudes.push_back(amplitude);
    }
    return amplitudes;
}

// Thrown from the progress report to stop the computation.
struct Cancelled {};

}  // namespace

ReliefDataDialog::ReliefDataDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("New relief data set"));
    const examples::DataFolderPlan defaults;
    Relief = new QLineEdit(Joined(defaults.ReliefAmplitudes), this);
    Bumps = new QLineEdit(Joined(defaults.BumpAmplitudes), this);
    Shininess = new QLineEdit(Joined(defaults.Shininess), this);
    Samples = new QSpinBox(this);
    Samples->setRange(2, 200);
    Samples->setValue(defaults.SamplesPerSide);
    QString home = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (home.isEmpty()) home = QDir::homePath();
    Folder = new QLineEdit(QDir::toNativeSeparators(home + "/" + tr("HDR relief data")), this);
    auto* form = new QFormLayout(this);
    form->addRow(tr("Relief amplitudes (0 to 2):"), Relief);
    form->addRow(tr("Bump amplitudes (0 to 2):"), Bumps);
    form->addRow(tr("Shininess (1 to 1000):"), Shininess);
    form->addRow(tr("Sample points per side:"), Samples);
    form->addRow(tr("Folder (new or empty):"), Folder);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

examples::DataFolderPlan ReliefDataDialog::Plan() const {
    examples::DataFolderPlan plan;
    plan.ReliefAmplitudes = Amplitudes(tr("Relief amplitudes"), Relief->text());
    plan.BumpAmplitudes = Amplitudes(tr("Bump amplitudes"), Bumps->text());
    plan.Shininess =
        didactics::cli::IntegerList(tr("Shininess").toStdString(), ListText(Shininess->text()), 1,
                                    1000, kMaxNodes, ListSeparator(Shininess->text().trimmed()));
    std::vector<int> sorted = plan.Shininess;
    std::sort(sorted.begin(), sorted.end());
    if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) {
        throw didactics::Error(tr("Shininess: a value given twice").toStdString());
    }
    plan.SamplesPerSide = Samples->value();
    plan.Threads = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 64);
    return plan;
}

ReliefDataJob::ReliefDataJob(examples::DataFolderPlan plan, QString folder, QWidget* parent)
    : QObject(parent), folder_(std::move(folder)) {
    const fs::path target = QFile::encodeName(folder_).toStdString();
    std::error_code error;
    if (fs::exists(target, error) &&
        (!fs::is_directory(target, error) || !fs::is_empty(target, error))) {
        throw didactics::Error(
            didactics::Message(
                DIDACTICS_TR_NOOP("Message",
                                  "{folder}: choose a new or empty folder for the data set"))
                .Text("folder", folder_.toStdString()));
    }
    const int total =
        static_cast<int>(2 * plan.ReliefAmplitudes.size() * plan.BumpAmplitudes.size());
    Progress = new QProgressDialog(tr("Computing the reliefs' reflectance…"), tr("Cancel"), 0,
                                   total, parent);
    Progress->setWindowTitle(tr("New relief data set"));
    // The window stays live: the progress window does not block it.
    Progress->setWindowModality(Qt::NonModal);
    Progress->setMinimumDuration(0);
    Progress->setAutoClose(false);
    Progress->setAutoReset(false);
    Progress->setValue(0);
    Progress->show();
    connect(Progress, &QProgressDialog::canceled, this, &ReliefDataJob::Cancel);

    // The data folder is written whole: a cancelled or failed run leaves no
    // folder behind, and a killed one only a scratch folder that the next
    // writer of the same folder removes.
    // The transport asks between directions, so Cancel takes effect within a
    // fraction of a second.
    plan.StopRequested = [this] { return cancel_.load(); };
    worker_ = std::thread([this, plan, target] {
        bool ok = false;
        QString message;
        try {
            examples::WriteDataFolder(target.string(), plan, [this](int done, int total) {
                if (cancel_) throw Cancelled{};
                QMetaObject::invokeMethod(
                    this, [this, done, total] { Step(done, total); }, Qt::QueuedConnection);
            });
            ok = true;
        } catch (const Cancelled&) {
        } catch (const didactics::reflectance::TransportStopped&) {
        } catch (const std::exception& e) {
            message = QString::fromStdString(didactics::ShownText(e));
        }
        QMetaObject::invokeMethod(
            this, [this, ok, message] { Finish(ok, message); }, Qt::QueuedConnection);
    });
}

// The flag is raised first, so the join waits at most until the next progress report. The join
// keeps this alive for the worker, and destroying a thread that is still joinable would end the
// program.
ReliefDataJob::~ReliefDataJob() {
    cancel_ = true;
    if (worker_.joinable()) worker_.join();
}

void ReliefDataJob::Cancel() {
    cancel_ = true;
    if (Progress) Progress->setLabelText(tr("Cancelling…"));
}

void ReliefDataJob::Step(int done, int total) {
    if (Progress) {
        Progress->setMaximum(total);
        Progress->setValue(done);
    }
}

// Posted as the worker's last act, so the join hardly waits. running_ is cleared before the
// callback, which therefore sees Running() as false.
void ReliefDataJob::Finish(bool ok, const QString& message) {
    if (worker_.joinable()) worker_.join();
    running_ = false;
    if (Progress) Progress->close();
    if (Finished) Finished(ok, folder_, message);
}
