#include "app/menu_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QPushButton>
#include <QSettings>

#include "app/menu_pictures.h"
#include "geom/geom_window.h"
#include "hdr/hdr_window.h"
#include "plot/plot_editor_window.h"
#include "shell/controls.h"
#include "shell/help_window.h"
#include "shell/tool_window.h"
#include "view/view_editor_window.h"

namespace {
constexpr int kButtonSizePx = 132;
constexpr int kPictureSizePx = 120;
constexpr char kPlaceKey[] = "Windows/TForm1";
}  // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Didactics Menu");
    setObjectName("Form1");
    setFixedSize(457, 562);

    BitBtn1 = AddTool("BitBtn1", 8, "Geometric Directivity", {160, 64},
                      menu_pictures::GeometricDirectivity, &TForm1::BitBtn1Click, Titles[0]);
    BitBtn3 = AddTool("BitBtn3", 146, "HDR Directivity", {160, 200}, menu_pictures::HdrDirectivity,
                      &TForm1::BitBtn3Click, Titles[1]);
    BitBtn2 = AddTool("BitBtn2", 284, "View Editor", {168, 336}, menu_pictures::ViewEditor,
                      &TForm1::BitBtn2Click, Titles[2]);
    BitBtn4 = AddTool("BitBtn4", 422, "Plot Editor", {168, 480}, menu_pictures::PlotEditor,
                      &TForm1::BitBtn4Click, Titles[3]);

    FormCreate();
    // Where the menu was when the program last ended; the first time at the
    // screen's top left, so the tools open beside it.
    const QByteArray place = QSettings().value(kPlaceKey).toByteArray();
    if (place.isEmpty() || !restoreGeometry(place)) PlaceAtScreenStart(this);
}

TForm1::~TForm1() {
    // The tool windows and the help window have no parent (each is a window of
    // its own), so the menu deletes them; their OpenGL resources go with them.
    delete GeometricWindow;
    delete HdrWindow;
    delete ViewEditorWindow;
    delete PlotEditorWindow;
    delete HelpWindow;
}

QPushButton* TForm1::AddTool(const char* name, int y, const QString& label, const QPoint& labelAt,
                             QPixmap (*picture)(int sizePx), void (TForm1::*handler)(),
                             QPushButton*& title) {
    auto* button = new QPushButton(this);
    button->setObjectName(name);
    shell::OnClick(button, this, [this, handler] { (this->*handler)(); });
    button->setGeometry(8, y, kButtonSizePx, kButtonSizePx);
    button->setIcon(menu_pictures::DrawnIcon(picture));
    button->setIconSize(QSize(kPictureSizePx, kPictureSizePx));
    button->setToolTip(label);

    // The title is a button drawn as plain text, so a click on it (or Enter
    // with it focused) opens the tool as the picture does.
    title = new QPushButton(label, this);
    title->setObjectName(QString(name) + "Title");
    title->setFont(shell::FontPx(shell::kHeadingSerif, 24, false, true));
    title->setStyleSheet(
        "QPushButton { color: black; border: none; background: transparent;"
        " padding: 0px; text-align: left; }");
    title->setCursor(Qt::PointingHandCursor);
    shell::OnClick(title, this, [this, handler] { (this->*handler)(); });
    title->move(labelAt);
    title->adjustSize();
    return button;
}

QString TForm1::TrimStartDir(const QString& currentDir) {
    QString dir = currentDir;
    if (!dir.isEmpty() && dir.endsWith('/')) dir.chop(1);
    return dir;
}

void TForm1::FormCreate() {
    // Files the program opens for reading are opened read-only throughout
    // (QFile and std::ifstream are), so nothing needs switching here.
    HelpWindow = new TAbout(nullptr);
    HelpWindow->setVisible(false);
    CentreOnScreen(HelpWindow);
    // The help pages are found from the program's own folder, wherever the
    // program was started from.
    StartDir = TrimStartDir(ProgramDataFolder());
}

template <class Window>
void TForm1::OpenTool(Window*& field) {
    if (!field) field = new Window(nullptr);
    field->HelpWindow = HelpWindow;
    field->StartDir = StartDir;
    field->Anchor = this;
    // A window that is not ready (the person cancelled what it asked for)
    // stays closed; the next press asks again.
    if (!field->PrepareToShow()) return;
    field->setVisible(true);
    field->raise();
    field->activateWindow();
}

void TForm1::BitBtn1Click() {
    OpenTool(GeometricWindow);
}
void TForm1::BitBtn3Click() {
    OpenTool(HdrWindow);
}
void TForm1::BitBtn2Click() {
    OpenTool(ViewEditorWindow);
}
void TForm1::BitBtn4Click() {
    OpenTool(PlotEditorWindow);
}

void TForm1::closeEvent(QCloseEvent* event) {
    QSettings().setValue(kPlaceKey, saveGeometry());
    event->accept();
    // Tool windows and the help window are windows of their own; without this
    // the program would go on as long as one of them is open.
    QApplication::quit();
}
