/*
 * Runs the toolkit's file dialogs and translates the tools' own filter notation for them. Saving
 * also completes the chosen name through WithFilterExtension; opening returns it as it is, and
 * both give an empty string on cancel.
 */
#include "app/shell/file_chooser.h"

#include <QFileDialog>
#include <QFileInfo>

QString FileChooser::QtFilter(const QString& filter) {
    const int bar = filter.indexOf('|');
    if (bar < 0) return filter;
    return filter.left(bar) + " (" + filter.mid(bar + 1) + ")";
}

QString FileChooser::WithFilterExtension(const QString& fileName, const QString& filter) {
    if (fileName.isEmpty()) return fileName;
    // Whatever follows the last dot counts as an extension, so "run.1" stays as typed.
    if (!QFileInfo(fileName).suffix().isEmpty()) return fileName;
    const int star = filter.lastIndexOf("*.");
    if (star < 0) return fileName;
    const QString extension = filter.mid(star + 1);  // ".ext"
    // A "*.*" filter names no particular extension, so there is none to add.
    if (extension == ".*") return fileName;
    return fileName + extension;
}

QString FileChooser::SaveFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QtFilter(filter));
    if (!SaveFolder.isEmpty()) dialog.setDirectory(SaveFolder);
    const int star = filter.lastIndexOf("*.");
    if (star >= 0) dialog.setDefaultSuffix(filter.mid(star + 2));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return WithFilterExtension(dialog.selectedFiles().first(), filter);
}

QString FileChooser::OpenFileName(QWidget* parent, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(), QtFilter(filter));
}
