// FileChooser: every open and save dialog of the tools goes through one of
// these, so tests can answer the dialogs without a person.
//
// A filter is "description|*.ext", or several such pairs joined by "|"
// ("obraz JPG|*.jpg|obraz PNG|*.png"): the dialog offers each, the first
// chosen at the start.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // Returns the chosen file name, with the chosen filter's extension added
    // when none was typed, or an empty string when the dialog was cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& filter);
    // Returns the chosen existing file, or an empty string when cancelled.
    // In Folder, the first file that the filter matches is chosen at the
    // start, so one Enter opens it.
    virtual QString OpenFileName(QWidget* parent, const QString& filter);

    // Folder both dialogs open in; empty: the dialog's own choice.
    QString Folder;
    // The name a save dialog offers at first (in Folder); empty: none.
    QString SuggestedName;

    // Adds ".ext" of the filter (its first pair) to a name typed without an
    // extension.
    static QString WithFilterExtension(const QString& fileName, const QString& filter);
    // "description|*.ext" pairs as Qt dialog filters: "description (*.ext)".
    static QStringList QtFilters(const QString& filter);
    // The extension ("jpg") of each pair of the filter, in order.
    static QStringList FilterExtensions(const QString& filter);
};

// A chooser that answers every dialog with the given function (tests).
class ScriptedFileChooser : public FileChooser {
public:
    explicit ScriptedFileChooser(std::function<QString(const QString& filter)> answer)
        : answer_(std::move(answer)) {}
    QString SaveFileName(QWidget*, const QString& filter) override { return answer_(filter); }
    QString OpenFileName(QWidget*, const QString& filter) override { return answer_(filter); }

private:
    std::function<QString(const QString&)> answer_;
};
