// TAbout: the one help window, shared by every tool window. Tool windows
// navigate its browser and show it; a lesson shows its notes in it.
//
// Links: a page's link to another page opens in the browser, a web link in
// the person's browser, and a link to a tool ("didactics:geometric?a=1.25")
// goes to ToolLink, which sets the tool as the link says.
//
// A lesson's notes, and the pages beside the lesson they lead to, are
// written by someone else and come with a file from anywhere: they load no
// resource but images from the lesson's own folder (regular files, capped in
// bytes and in pixels) and follow no link but links to the tools and to
// pages in that folder. Nothing they name can make the window read without
// end or wait for a pipe.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

class TAbout : public QWidget {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    QTextBrowser* Brows;

    // Runs a link to a tool (guarded: a bad link is reported, nothing changes).
    std::function<void(const QUrl& link)> ToolLink;

    // A lesson's title and notes as the window's page. Notes that look like
    // HTML are shown as such, others as plain text. lessonFolder is the
    // lesson file's folder, where the notes' images and pages may lie; with
    // none, the notes load nothing.
    void ShowNotes(const QString& title, const QString& notes, const QString& lessonFolder = {});

    // The largest image file and picture that notes show.
    static constexpr qint64 kNoteImageBytesMax = 16 << 20;
    static constexpr qint64 kNoteImagePixelsMax = 4096 * 4096;
    // The largest page beside a lesson that the window shows.
    static constexpr qint64 kNotePageBytesMax = 1 << 20;

    // A help page in the browser, loaded afresh when notes stand in its place.
    void ShowPage(const QUrl& page);

    // What a click on a link does (also for tests).
    void FollowLink(const QUrl& link);

    static inline const QString kToolScheme = "didactics";

private:
    bool showingNotes_ = false;
    // The canonical folder of the lesson whose notes or pages are shown;
    // empty while the program's own help pages are.
    QString lessonFolder_;
    friend class THelpBrowser;
};
