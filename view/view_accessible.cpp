#include "view/view_accessible.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>

#include "common/errors.h"
#include "shell/accessible.h"
#include "shell/keyboard.h"
#include "view/view_editor_window.h"

namespace {

// Space or Enter on the basic-unit field saves, as a click does.
class PressByKey : public QObject {
public:
    PressByKey(QWidget* field, std::function<void()> press)
        : QObject(field), press_(std::move(press)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Space && key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        didactics::Guarded(press_);
        return true;
    }

private:
    std::function<void()> press_;
};

}  // namespace

QString DescribeViewPicture(const TView_Ed& window) {
    if (window.MeanBrightness < 0.0)
        return QCoreApplication::translate("ViewAccessible", "Nothing rendered yet.");
    const QLocale locale;
    QString text = QCoreApplication::translate(
                       "ViewAccessible",
                       "Rendered blob surface: mean brightness of the picture %1, of the surface "
                       "alone %2 (0 black, 255 white).")
                       .arg(locale.toString(window.MeanBrightness, 'f', 1),
                            locale.toString(window.MeanSurfaceBrightness(), 'f', 1));
    if (!window.PictureIsCurrent()) {
        text += ' ' + QCoreApplication::translate(
                          "ViewAccessible", "The settings have changed since; RENDER draws them.");
    }
    return text;
}

void SetUpViewAccessibility(TView_Ed& window) {
    // The boxes are named by the letters beside them.
    QLineEdit* boxes[] = {window.Edit1, window.Edit2, window.Edit3};
    QLabel* names[] = {window.StaticText5, window.StaticText6, window.StaticText7};
    for (int i = 0; i < 3; ++i) shell::NameFromLabel(boxes[i], names[i]);
    const auto degrees = [](int value) {
        return QLocale().toString(value) + QString::fromUtf8("°");
    };
    // The labels above the sliders carry the value too ("SZA = 45°"); the
    // name is its first part, the value is said as the description.
    const struct {
        QSlider* Slider;
        QLabel* Label;
        const char* Name;
    } sliders[] = {{window.TrackBar3, window.StaticText3, "SZA"},
                   {window.TrackBar4, window.StaticText4, "SHA"},
                   {window.TrackBar2, window.StaticText1, "VZA"},
                   {window.TrackBar1, window.StaticText2, "VHA"}};
    for (const auto& entry : sliders) {
        entry.Label->setBuddy(entry.Slider);
        shell::NameSlider(entry.Slider, entry.Name, degrees);
    }
    window.StaticText10->setAccessibleName(
        QCoreApplication::translate("ViewAccessible", "Save the basic unit"));
    // The field takes the focus (Tab), shows it by a frame, and saves by Space.
    window.StaticText10->setFocusPolicy(Qt::StrongFocus);
    window.StaticText10->setStyleSheet("QLabel:focus { border: 2px solid #0072B2; }");
    new PressByKey(window.StaticText10, [&window] { window.StaticText10Click(); });
    shell::ShowFocusClearly(window.BitBtn1);
    shell::ShowFocusClearly(window.BitBtn2);
    shell::DescribePicture(window.Image1,
                           QCoreApplication::translate("ViewAccessible", "Rendered picture"),
                           [&window] { return DescribeViewPicture(window); });
    shell::DescribePicture(
        window.ReferencePicture, QCoreApplication::translate("ViewAccessible", "Reference picture"),
        [&window] {
            return window.ReferenceSettings
                       ? QCoreApplication::translate(
                             "ViewAccessible",
                             "The picture kept as reference, its settings at its "
                             "foot.")
                       : QCoreApplication::translate("ViewAccessible", "No reference is kept.");
        });
}
