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
//
// The window keeps one settings value: the boxes, sliders and the caption
// choice are set from it, and their signals change it; the render, the
// preview, the caption and the exported table read it.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>

#include "shell/file_chooser.h"
#include "shell/tool_window.h"
#include "view/render.h"
#include "view/view_settings.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSlider;
class QTimer;

// Shows a picture stretched to the control's size. While OutOfDate, a note
// over the picture (not in it) says that the settings have changed since it
// was rendered.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent, const QImage* picture) : QWidget(parent), picture_(picture) {}

    bool OutOfDate = false;
    QString OutOfDateNote;
    // A line at the foot of the picture naming it (the reference's
    // settings); none while empty.
    QString FootNote;
    // Shown in place of the picture while set (the preview of a setting
    // being moved), stretched like it.
    const QImage* Preview = nullptr;

signals:
    // The control has painted itself (observers time the preview with it).
    void Painted();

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

// A typed number by the rule of didactics::ReadTypedNumber ("," reads as ".";
// blanks before it, a sign, digits with an optional point and an optional
// exponent); anything else, or nothing, is 0.
double ParseNumber(const QString& text);

// Tooltip of a number field whose text does not read as a number.
inline constexpr char kNotANumberTip[] = QT_TRANSLATE_NOOP("TView_Ed", "not a number: read as 0");
// Tooltip of a number field whose number the surface cannot take.
inline constexpr char kOutOfRangeTip[] =
    QT_TRANSLATE_NOOP("TView_Ed", "outside -10..10: read as 0");

class TView_Ed : public TToolWindow {
    Q_OBJECT
public:
    explicit TView_Ed(QWidget* parent = nullptr);
    ~TView_Ed() override;

    static constexpr int kClientWidth = 698;
    static constexpr int kClientHeight = 510;
    // What a kept reference adds to the window's width: its picture and a gap.
    static constexpr int kReferenceWidth = 516;

    // The model objects of the render, owned for the window's life; the three
    // below point into it and are never replaced.
    std::unique_ptr<didactics::TViewRender> Renderer;
    didactics::TJedPod* BaseUnit = nullptr;
    didactics::TMetaJed* Composite = nullptr;
    didactics::TFast_Calc* Calc = nullptr;

    // The picture shown in Image1 and saved by "SAVE", one pixel per view cell.
    QImage Picture;

    // While a slider moves or a value is typed, a preview of the render on
    // maps of a quarter of the cells (a sixteenth of the work) is shown in
    // its place; when the setting stops (the slider let go, the typing paused
    // for kSettleMs), the full render runs as "RENDER" would and replaces it.
    static constexpr int kPreviewSizeExp = 8;  // 256 x 256
    static constexpr int kSettleMs = 300;
    std::unique_ptr<didactics::TViewRender> PreviewRenderer;
    QImage PreviewPicture;

    QGroupBox* GroupBox1;
    QLabel *StaticText5, *StaticText6, *StaticText7;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    QLabel *StaticText8, *StaticText9;
    QLabel *StaticText1, *StaticText2, *StaticText3, *StaticText4;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3, *TrackBar4;
    QPushButton *BitBtn1, *BitBtn2;
    QCheckBox* CheckBox1;
    TClickableText* StaticText10;
    TImage* Image1;

    // Keep as reference / Clear reference (Reference menu): the picture as
    // rendered now is kept (ReferenceImage) and shown beside the next ones
    // (ReferencePicture, which appears with it and widens the window), its
    // settings at its foot.
    QImage ReferenceImage;
    std::optional<didactics::ViewSettings> ReferenceSettings;
    TImage* ReferencePicture = nullptr;
    void KeepReference();
    void ClearReference();
    // The settings the picture shown was rendered with (none before the
    // first render).
    std::optional<didactics::ViewSettings> RenderedSettings() const;

    // The caption texts drawn by the last render (empty when unchecked).
    QStringList InfoTexts;

    // Whether the picture was rendered with the settings the controls show
    // now (and the caption choice); false before the first render.
    bool PictureIsCurrent() const;
    // The mean grey level of the last render (MeanGrey), shown in the status
    // line; negative before the first render.
    double MeanBrightness = -1.0;
    // The same for the surface alone, without the sky.
    double MeanSurfaceBrightness() const { return meanSurfaceBrightness_; }

    // The render's part of the settings (what the controls show now).
    didactics::TRenderSettings ReadRenderSettings() const { return settings_.Render; }
    // Everything a person can set, as one value. Apply sets the boxes, the
    // sliders and the caption choice and renders the picture for them; a
    // value Validate refuses raises FieldError and changes nothing.
    didactics::ViewSettings Settings() const;
    void Apply(const didactics::ViewSettings& settings);

    void BitBtn1Click();                          // "RENDER" pressed, or Enter in a number field
    void BitBtn2Click();                          // "SAVE" pressed
    void StaticText10Click();                     // basic-unit box clicked
    void TrackBar1Change();                       // view horizontal angle slider moved
    void TrackBar2Change();                       // view zenith angle slider moved
    void TrackBar3Change();                       // sun zenith angle slider moved
    void TrackBar4Change();                       // sun horizontal angle slider moved
    void AboutViewEditor1Click() { ShowHelp(); }  // Help > "About View Editor" chosen

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();  // window created: picture and model objects
    void BuildControls(QWidget* panel);
    // The controls at the left (scrolling in a window smaller than the
    // design) and the pictures beside them, as large as the window lets
    // them be up to the design size.
    void LayOutClient();
    // The client at this width and the design's height, resizable.
    void SetClientWidth(int width);
    static constexpr QSize kControlsSize{184, kClientHeight};  // the controls' column
    QScrollArea* Controls = nullptr;
    void MarkUnreadableNumber(QLineEdit* edit);
    // The status line: what is wrong with the boxes' texts, then the mean
    // brightness of the last picture (said to be the previous one while a
    // preview shows).
    void ShowStatusLine();
    // The whole render into Picture with its caption, without the wait
    // cursor: "RENDER" and a setting that came to rest.
    void RenderPicture();
    void DrawPreview();
    void SettingWasLetGo();
    void ShowWhetherCurrent();
    // Marks the picture out of date, or not, after any change of a setting.
    void SettingsChanged();

    // The one settings value.
    didactics::ViewSettings settings_;
    std::optional<didactics::TRenderSettings> renderedSettings_;
    QTimer* previewTimer_ = nullptr;
    QTimer* settleTimer_ = nullptr;
    bool renderedWithInformation_ = false;
    double meanSurfaceBrightness_ = -1.0;
};
