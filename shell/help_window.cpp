#include "shell/help_window.h"

#include <sys/stat.h>

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>

#include "common/errors.h"
#include "common/text_file.h"
#include "shell/accessible.h"

namespace {

// The file a name in a lesson's notes or pages stands for, when it is a
// regular file inside the lesson's folder (links resolved first, so none
// leads out of it); otherwise nothing.
std::optional<QString> BesideLesson(const QString& folder, const QUrl& name) {
    if (folder.isEmpty()) return std::nullopt;
    QString path;
    if (name.isRelative() && name.scheme().isEmpty()) {
        path = QDir(folder).filePath(name.path());
    } else if (name.isLocalFile()) {
        path = name.toLocalFile();
    } else {
        return std::nullopt;
    }
    const QString real = QFileInfo(path).canonicalFilePath();
    if (real.isEmpty() || !real.startsWith(folder + "/")) return std::nullopt;
    struct stat info {};
    if (::stat(QFile::encodeName(real).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return std::nullopt;
    }
    return real;
}

// A file's bytes up to the cap, read as every reader reads (never waiting on
// a pipe), or nothing.
std::optional<QByteArray> CappedBytes(const QString& path, qint64 cap) {
    try {
        const std::optional<std::string> bytes =
            didactics::ReadWholeFile(QFile::encodeName(path).toStdString(), cap);
        if (bytes) return QByteArray::fromStdString(*bytes);
    } catch (const didactics::Error&) {
    }
    return std::nullopt;
}

}  // namespace

// The browser of the help window: the program's own pages load as a text
// browser loads them; a lesson's notes and pages only what BesideLesson
// allows.
class THelpBrowser : public QTextBrowser {
public:
    explicit THelpBrowser(TAbout* owner) : QTextBrowser(owner), owner_(owner) {}

    QVariant loadResource(int type, const QUrl& name) override {
        const QString& folder = owner_->lessonFolder_;
        if (folder.isEmpty()) return QTextBrowser::loadResource(type, name);
        // What is refused is an empty value, not no value: given none, the
        // document would read the file itself, whatever it is.
        const QVariant refused = QByteArray();
        const std::optional<QString> path = BesideLesson(folder, name);
        if (!path) return refused;
        if (type == QTextDocument::ImageResource) {
            const auto bytes = CappedBytes(*path, TAbout::kNoteImageBytesMax);
            if (!bytes) return refused;
            QBuffer buffer;
            buffer.setData(*bytes);
            QImageReader reader(&buffer);
            const QSize size = reader.size();
            if (!size.isValid() ||
                qint64{size.width()} * size.height() > TAbout::kNoteImagePixelsMax) {
                return refused;
            }
            const QImage image = reader.read();
            if (image.isNull()) return refused;
            return image;
        }
        if (type == QTextDocument::HtmlResource) {
            const auto bytes = CappedBytes(*path, TAbout::kNotePageBytesMax);
            if (bytes) return *bytes;
        }
        // Style sheets and anything else: nothing.
        return refused;
    }

private:
    TAbout* owner_;
};

TAbout::TAbout(QWidget* parent) : QWidget(parent) {
    setWindowTitle(tr("About"));
    setObjectName("About");
    resize(870, 640);
    Brows = new THelpBrowser(this);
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
    if (!lessonFolder_.isEmpty()) {
        // From a lesson: a page beside it, and nothing else.
        const QUrl base =
            showingNotes_ ? QUrl::fromLocalFile(lessonFolder_ + "/") : Brows->source();
        const QUrl target = base.resolved(link);
        const std::optional<QString> page = BesideLesson(lessonFolder_, target);
        if (!page) {
            throw didactics::Error(
                tr("The lesson's link %1 is not followed: a lesson links only to the tools and to "
                   "pages in its own folder")
                    .arg(link.toString())
                    .toStdString());
        }
        QUrl url = QUrl::fromLocalFile(*page);
        url.setFragment(target.fragment());
        Brows->setSource(url);
        showingNotes_ = false;
        return;
    }
    if (link.scheme() == "http" || link.scheme() == "https" || link.scheme() == "mailto") {
        QDesktopServices::openUrl(link);
        return;
    }
    ShowPage(Brows->source().resolved(link));
}

void TAbout::ShowPage(const QUrl& page) {
    // The program's own page: loaded as the browser loads it.
    const bool fromLesson = !lessonFolder_.isEmpty();
    lessonFolder_.clear();
    // The browser loads nothing for the page it last loaded, and notes shown
    // since do not count as another.
    if (showingNotes_ && page.matches(Brows->source(), QUrl::RemoveFragment)) {
        Brows->reload();
    } else {
        Brows->setSource(page);
    }
    // Going back must not reach a lesson's page, now loaded without its rules.
    if (fromLesson) Brows->clearHistory();
    showingNotes_ = false;
}

void TAbout::ShowNotes(const QString& title, const QString& notes, const QString& lessonFolder) {
    showingNotes_ = true;
    const QString folder = lessonFolder.isEmpty() ? QString() : QDir(lessonFolder).canonicalPath();
    // A folder that is gone allows nothing rather than everything.
    lessonFolder_ = folder.isEmpty() ? QStringLiteral("/nonexistent-lesson-folder") : folder;
    // Relative names in the notes are the lesson folder's, not the last
    // page's.
    const QUrl base = QUrl::fromLocalFile(lessonFolder_ + "/");
    Brows->document()->setBaseUrl(base);
    const QString body = Qt::mightBeRichText(notes) ? notes : Qt::convertFromPlainText(notes);
    Brows->setHtml("<h1>" + title.toHtmlEscaped() + "</h1>" + body);
    Brows->document()->setBaseUrl(base);
    // Nor may going back from a lesson's page reach the program's own pages,
    // which the lesson's rules would leave blank.
    Brows->clearHistory();
}
