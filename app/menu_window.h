// TForm1: the "Didactics Menu" window, the program's main window.
//
// It records the start-up folder, creates the help window hidden, and opens
// the four tool windows. Each tool window is created on the first press of its
// button only (a tool never opened costs nothing) and lives until the program
// ends; closing it only hides it. Closing the menu ends the program, even
// while tool windows are open.
#pragma once

#include <QString>
#include <QWidget>
#include <memory>

class QPushButton;
class TAbout;
class TKier_geom;
class Tform_hdr;
class TView_Ed;
class TPlot_ed;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    TAbout* HelpWindow = nullptr;
    QString StartDir;
    TKier_geom* GeometricWindow = nullptr;
    Tform_hdr* HdrWindow = nullptr;
    TView_Ed* ViewEditorWindow = nullptr;
    TPlot_ed* PlotEditorWindow = nullptr;

    QPushButton* BitBtn1;  // Geometric Directivity
    QPushButton* BitBtn3;  // HDR Directivity
    QPushButton* BitBtn2;  // View Editor
    QPushButton* BitBtn4;  // Plot Editor
    // The tools' titles beside the pictures; each opens its tool too.
    QPushButton* Titles[4] = {};

    void BitBtn1Click();
    void BitBtn3Click();
    void BitBtn2Click();
    void BitBtn4Click();

    // The current folder without a trailing "/"; the root "/" becomes "".
    static QString TrimStartDir(const QString& currentDir);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    template <class Window>
    void OpenTool(Window*& field);
    QPushButton* AddTool(const char* name, int y, const QString& label, const QPoint& labelAt,
                         QPixmap (*picture)(int sizePx), void (TForm1::*handler)(),
                         QPushButton*& title);
};
