// The HDR window's start-up dialog: it opens in the example folder built next
// to the program with its "*.Example" file already selected, so one Enter
// loads the examples.
#pragma once

#include <QString>

#include "app/shell/file_chooser.h"

class ExampleFileChooser : public FileChooser {
public:
    explicit ExampleFileChooser(QString folder) : folder_(std::move(folder)) {}
    QString OpenFileName(QWidget* parent, const QString& filter) override;

private:
    QString folder_;
};
