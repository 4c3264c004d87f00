#include "shell/help_window.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/errors.h"

TAbout::TAbout(QWidget* parent) : QWidget(parent) {
    setWindowTitle(tr("About"));
    setObjectName("About");
    resize(870, 640);
    Brows = new QTextBrowser(this);
    Brows->setObjectName("Brows");
    // Links are followed here: the browser would take a link to a tool for a
    // file, or hand it to the desktop.
    Brows->setOpenLinks(false);
    connect(Brows, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { didactics::Guarded([&] { FollowLink(link); }); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Brows);

    StepBar = new QWidget(this);
    StepBar->setObjectName("StepBar");
    auto* bar = new QHBoxLayout(StepBar);
    PreviousStep = new QPushButton(tr("Previous"), StepBar);
    PreviousStep->setObjectName("PreviousStep");
    StepLabel = new QLabel(StepBar);
    StepLabel->setObjectName("StepLabel");
    StepLabel->setAlignment(Qt::AlignCenter);
    NextStep = new QPushButton(tr("Next"), StepBar);
    NextStep->setObjectName("NextStep");
    bar->addWidget(PreviousStep);
    bar->addWidget(StepLabel, 1);
    bar->addWidget(NextStep);
    layout->addWidget(StepBar);
    StepBar->setVisible(false);
    const auto go = [this](int by) {
        didactics::Guarded([&] {
            if (StepChosen) StepChosen(step_ + by);
        });
    };
    connect(PreviousStep, &QPushButton::clicked, this, [go] { go(-1); });
    connect(NextStep, &QPushButton::clicked, this, [go] { go(+1); });
}

void TAbout::ShowSteps(int step, int count) {
    step_ = step;
    StepBar->setVisible(count > 0);
    if (count <= 0) return;
    StepLabel->setText(tr("Step %1 of %2").arg(step + 1).arg(count));
    PreviousStep->setEnabled(step > 0);
    NextStep->setEnabled(step + 1 < count);
}

void TAbout::FollowLink(const QUrl& link) {
    if (link.scheme() == kToolScheme) {
        if (ToolLink) ToolLink(link);
        return;
    }
    if (link.scheme() == "http" || link.scheme() == "https" || link.scheme() == "mailto") {
        QDesktopServices::openUrl(link);
        return;
    }
    ShowPage(Brows->source().resolved(link));
}

void TAbout::ShowPage(const QUrl& page) {
    // The browser loads nothing for the page it last loaded, and notes shown
    // since do not count as another.
    if (showingNotes_ && page.matches(Brows->source(), QUrl::RemoveFragment)) {
        Brows->reload();
    } else {
        Brows->setSource(page);
    }
    showingNotes_ = false;
}

void TAbout::ShowNotes(const QString& title, const QString& notes) {
    showingNotes_ = true;
    const QString body = Qt::mightBeRichText(notes) ? notes : Qt::convertFromPlainText(notes);
    Brows->setHtml("<h1>" + title.toHtmlEscaped() + "</h1>" + body);
}
