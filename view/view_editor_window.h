// TView_Ed: the "View Editor" tool window.
//
// The student types the shape parameters a, b and c, sets the sun's and the
// viewer's zenith and horizontal angles with four sliders and presses
// "RENDER": the window builds the blob surface, rasterises it from the sun and
// from the viewer, shades it with cast shadows and shows the 512 x 512 grey
// picture, captioned with the settings when "include information" is checked.
// "SAVE" writes the picture as JPEG; the small box below writes the basic unit
// as a ".j_p" file. Sliders only change their labels; the picture changes on
// "RENDER" alone.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "app/file_chooser.h"
#include "app/tool_window.h"
#include "view/basic_unit.h"
#include "view/shading.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSlider;

// Shows a picture stretched to the control's size.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent, const QImage* picture) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage* picture_;
};

// A static text that reports clicks (the basic-unit box).
class TClickableText : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// A typed number: "," reads as "."; blanks before it, a sign, digits with an
// optional point and an optional exponent. Anything else, or nothing, is 0.
double ParseNumber(const QString& text);

class TView_Ed : public TToolWindow {
    Q_OBJECT
public:
    explicit TView_Ed(QWidget* parent = nullptr);
    ~TView_Ed() override;

    // Model objects, owned for the window's life.
    std::unique_ptr<didactics::TJedPod> BaseUnit;
    std::unique_ptr<didactics::TMetaJed> Composite;
    std::unique_ptr<didactics::TFast_Calc> Calc;

    // The 512 x 512 picture shown in Image1 and saved by "SAVE".
    QImage Picture;

    QGroupBox* GroupBox1;
    QLabel *StaticText5, *StaticText6, *StaticText7;
    QLineEdit *Edit1, *Edit2, *Edit3;
    QLabel *StaticText8, *StaticText9;
    QLabel *StaticText1, *StaticText2, *StaticText3, *StaticText4;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3, *TrackBar4;
    QPushButton *BitBtn1, *BitBtn2;
    QCheckBox* CheckBox1;
    TClickableText* StaticText10;
    TImage* Image1;

    // Where SaveDialog1 ("obraz JPG|*.jpg") and SaveDialog2 ("Plik jednostki
    // podstawowej|*.j_p") ask; tests replace it.
    std::unique_ptr<FileChooser> Chooser = std::make_unique<FileChooser>();

    // The caption texts drawn by the last render (empty when unchecked).
    QStringList InfoTexts;

    void BitBtn1Click();       // "RENDER"
    void BitBtn2Click();       // "SAVE"
    void StaticText10Click();  // write the basic unit
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void TrackBar4Change();
    void AboutViewEditor1Click() { ShowHelp(); }

private:
    void FormCreate();
    void BuildControls(QWidget* panel);
    void ReadShapeParameters();
    void GenerateUnit();
    void PaintFromCells();
    void DrawInformation();
};
