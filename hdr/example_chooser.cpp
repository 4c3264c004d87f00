/*
 * Runs a modal open dialog, started in folder_ with the first "*.Example" by name preselected, and
 * returns the chosen path, or an empty string on cancel.
 */
#include "hdr/example_chooser.h"

#include <QDir>
#include <QFileDialog>

QString ExampleFileChooser::OpenFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setWindowTitle("Open");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QtFilter(filter));
    const int star = filter.lastIndexOf("*.");
    if (star >= 0) dialog.setDefaultSuffix(filter.mid(star + 2));
    const QDir folder(folder_);
    // QDir turns an empty path into the working folder, which exists, so emptiness needs its own
    // test.
    if (!folder_.isEmpty() && folder.exists()) {
        dialog.setDirectory(folder);
        const QStringList examples = folder.entryList({"*.Example"}, QDir::Files, QDir::Name);
        if (!examples.isEmpty()) dialog.selectFile(examples.first());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
