// TAbout: the one help window, shared by every tool window. It has no code of
// its own; tool windows navigate its browser and show it.
#pragma once

#include <QTextBrowser>
#include <QWidget>

class TAbout : public QWidget {
    Q_OBJECT
public:
    explicit TAbout(QWidget* parent = nullptr);
    QTextBrowser* Brows;
};
