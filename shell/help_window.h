// TAbout: the one help window, shared by every tool window. Tool windows
// navigate its browser and show it; a lesson shows its notes in it.
//
// Links: a page's link to another page opens in the browser, a web link in
// the person's browser, and a link to a tool ("didactics:geometric?a=1.25")
// goes to ToolLink, which sets the tool as the link says.
#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

class TAbout : public QWidget {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    QTextBrowser* Brows;

    // Runs a link to a tool (guarded: a bad link is reported, nothing changes).
    std::function<void(const QUrl& link)> ToolLink;

    // A lesson's title and notes as the window's page. Notes that look like
    // HTML are shown as such, others as plain text.
    void ShowNotes(const QString& title, const QString& notes);

    // A lesson's steps: a bar under the page with "Step 2 of 5" and Previous /
    // Next, which call StepChosen with the step (from 0) they lead to. A count
    // of 0 hides the bar.
    void ShowSteps(int step, int count);
    std::function<void(int step)> StepChosen;
    QWidget* StepBar = nullptr;
    QLabel* StepLabel = nullptr;
    QPushButton* PreviousStep = nullptr;
    QPushButton* NextStep = nullptr;

    // A help page in the browser, loaded afresh when notes stand in its place.
    void ShowPage(const QUrl& page);

    // What a click on a link does (also for tests).
    void FollowLink(const QUrl& link);

    static inline const QString kToolScheme = "didactics";

private:
    bool showingNotes_ = false;
    int step_ = 0;
};
