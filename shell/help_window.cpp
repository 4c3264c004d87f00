#include "shell/help_window.h"

#include <QVBoxLayout>

TAbout::TAbout(QWidget* parent) : QWidget(parent) {
    setWindowTitle("About");
    setObjectName("About");
    resize(870, 640);
    Brows = new QTextBrowser(this);
    Brows->setObjectName("Brows");
    Brows->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Brows);
}
