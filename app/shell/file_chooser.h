// FileChooser: every open and save dialog of the tools goes through one of
// these, so tests can answer the dialogs without a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

class FileChooser {
public:
    virtual ~FileChooser() = default;

    // filter is "description|*.ext" (one pattern). Returns the chosen file
    // name, with the filter's extension added when none was typed, or an
    // empty string when the dialog was cancelled.
    virtual QString SaveFileName(QWidget* parent, const QString& filter);
    // Folder the save dialog opens in; empty: the dialog's own choice.
    QString SaveFolder;
    virtual QString OpenFileName(QWidget* parent, const QString& filter);

    // Adds ".ext" of the filter to a name typed without an extension.
    static QString WithFilterExtension(const QString& fileName, const QString& filter);
    // "description|*.ext" as a Qt dialog filter: "description (*.ext)".
    static QString QtFilter(const QString& filter);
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
