#include "shell/help_window.h"

#include <QDesktopServices>
#include <QShortcut>
#include <QVBoxLayout>

#include "common/errors.h"
#include "shell/accessible.h"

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
    // A screen reader finds the help as a window, its page by name and the
    // page's links as links it can follow.
    shell::ExposeAsWindow(this);
    // Esc puts the help away, back to the window it was opened from.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::hide);
    Brows->setAccessibleName(tr("Help page"));
    Brows->viewport()->setAccessibleName(tr("Links of the page"));
    shell::ExposeLinks(Brows, [this](const QString& href) { FollowLink(QUrl(href)); });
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
