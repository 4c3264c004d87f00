#include "shell/file_chooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

namespace {

// The pairs of a filter: description and pattern ("*.ext").
struct FilterPair {
    QString description, pattern;
};
QList<FilterPair> Pairs(const QString& filter) {
    const QStringList parts = filter.split('|');
    QList<FilterPair> pairs;
    // A last part without a partner is dropped: "a|*.x|b" gives one pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) pairs.append({parts[i], parts[i + 1]});
    // Text without a bar serves as both description and pattern, so the result is never empty.
    if (pairs.isEmpty()) pairs.append({filter, filter});
    return pairs;
}

QString ExtensionOf(const QString& pattern) {
    // "*.jpg" gives "jpg" and "*.*" gives nothing; of several patterns, as in "*.jpg *.png", the
    // last one counts.
    const qsizetype star = pattern.lastIndexOf("*.");
    if (star < 0) return {};
    const QString extension = pattern.mid(star + 2);
    return extension == "*" ? QString() : extension;
}

}  // namespace

QStringList FileChooser::QtFilters(const QString& filter) {
    QStringList filters;
    for (const FilterPair& pair : Pairs(filter)) {
        filters << (pair.description == pair.pattern
                        ? pair.pattern
                        : pair.description + " (" + pair.pattern + ")");
    }
    return filters;
}

QStringList FileChooser::FilterExtensions(const QString& filter) {
    QStringList extensions;
    for (const FilterPair& pair : Pairs(filter)) extensions << ExtensionOf(pair.pattern);
    return extensions;
}

QString FileChooser::WithFilterExtension(const QString& fileName, const QString& filter) {
    if (fileName.isEmpty()) return fileName;
    // Any suffix counts as typed, so "plot.v2" stays as it is.
    if (!QFileInfo(fileName).suffix().isEmpty()) return fileName;
    const QString extension = FilterExtensions(filter).value(0);
    return extension.isEmpty() ? fileName : fileName + "." + extension;
}

QString FileChooser::SaveFileName(QWidget* parent, const QString& filter) {
    const QStringList filters = QtFilters(filter);
    const QStringList extensions = FilterExtensions(filter);
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The menu item's own word ("Save picture…"), not Qt's "Save As".
    dialog.setWindowTitle(QCoreApplication::translate("FileChooser", "Save"));
    dialog.setNameFilters(filters);
    if (!Folder.isEmpty()) dialog.setDirectory(Folder);
    if (!SuggestedName.isEmpty()) dialog.selectFile(SuggestedName);
    dialog.setDefaultSuffix(extensions.value(0));
    // The extension follows the filter the person picks.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
        dialog.setDefaultSuffix(extensions.value(static_cast<int>(filters.indexOf(chosen))));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    const qsizetype index = std::max<qsizetype>(0, filters.indexOf(dialog.selectedNameFilter()));
    const QString chosenFilter = filter.split('|').mid(2 * index, 2).join('|');
    return WithFilterExtension(dialog.selectedFiles().first(), chosenFilter);
}

QString FileChooser::OpenFileName(QWidget* parent, const QString& filter) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // After the modes: setting them puts back Qt's own English title.
    dialog.setWindowTitle(QCoreApplication::translate("FileChooser", "Open"));
    dialog.setNameFilters(QtFilters(filter));
    const QDir folder(Folder);
    // An empty name would mean the current directory to QDir, so Folder itself is tested as well.
    if (!Folder.isEmpty() && folder.exists()) {
        dialog.setDirectory(folder);
        QStringList patterns;
        for (const QString& extension : FilterExtensions(filter)) {
            if (!extension.isEmpty()) patterns << "*." + extension;
        }
        // With no extension to go by, as for "*.*", the pattern list is empty and every file
        // matches.
        const QStringList matching = folder.entryList(patterns, QDir::Files, QDir::Name);
        if (!matching.isEmpty()) dialog.selectFile(matching.first());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().first();
}
