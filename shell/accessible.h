// What a screen reader learns of the windows: names of controls taken from
// their visible labels, the pictures as images with a text description built
// from the tool's model, the program's own top-level widgets as windows, and
// the help page's links as links.
//
// A picture's description is recomputed after every handler of its window
// (shell::HandlerRan), when the window is shown, whenever the picture is
// drawn (a 3D panel's frame, another widget's paint), and a few times a
// second while an assistive technology listens; the description is set only
// when its text changed, and Qt then announces the change (a
// DescriptionChanged event).
#pragma once
#include <QString>
#include <functional>

class QAbstractSlider;
class QLabel;
class QTextBrowser;
class QWidget;

namespace shell {

// A picture drawn by the program (a 3D panel, a chart, a rendered image):
// exposed as an image named `name`, its description from describe().
void DescribePicture(QWidget* picture, const QString& name, std::function<QString()> describe);
// The description the picture has now (empty for a widget that is none).
QString PictureDescription(const QWidget* picture);
// Recomputes the descriptions of every picture in window.
void RefreshDescriptions(QWidget* window);

// A top-level widget of the program's own (not a QMainWindow or a dialog)
// exposed as a window under its title.
void ExposeAsWindow(QWidget* window);

// The control's accessible name from its visible label: the label's text
// without its mnemonic mark, and the label made the control's buddy.
void NameFromLabel(QWidget* control, QLabel* label);
// A slider's name and its value with unit for a screen reader: the name
// stays, the description follows every move (valueText gives "45°").
void NameSlider(QAbstractSlider* slider, const QString& name,
                std::function<QString(int value)> valueText);

// The help browser's links exposed as link objects (name: the link's text;
// action: follows it through follow()), rebuilt whenever the page changes.
void ExposeLinks(QTextBrowser* browser, std::function<void(const QString& href)> follow);

}  // namespace shell
