// TPlot_ed: the "Plot Editor" tool window.
//
// On the "Data" page the student opens a sky measurement ("-OPEN-") or picks
// one of four example skies and sees its samples in the table; on the "Plots"
// page they choose the plot type, channel, measurement, number of isolines and
// the isolines' bounds, turn the plot with two sliders and save a 1024 x 1024
// picture ("-SAVE-"). The plot is drawn in the 256 x 256 panel beside the
// pages, over a stand of grey lines with direction labels.
//
// The window keeps one settings value: the controls are set from it and their
// signals change it. Whenever a setting that shapes the plot changes, Wykres
// makes the scene (plot_scene.h) from the settings and the measurement and
// compiles its plot into the panel's display lists; every frame only calls
// them, so the rotation sliders change the scene's cameras alone and act on
// the next frame without a rebuild. The panel's lists and label texture
// belong to its GL owner; the saved picture draws the same scene off screen.
#pragma once

#include <QtGui/qopengl.h>
#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "gl/gl_owner.h"
#include "plot/measurements.h"
#include "plot/plot_draw.h"
#include "plot/plot_geometry.h"
#include "plot/plot_pick.h"
#include "plot/plot_scene.h"
#include "plot/plot_settings.h"
#include "shell/file_chooser.h"
#include "shell/keyboard.h"
#include "shell/tool_window.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QWidget;
class TOGLPanel;
class QScrollArea;
class TStringGrid;
class TIsolineKey;

// The person's decimal separator (QLocale) as one character for the table.
char TableDecimalSeparator();

// An 8-bit line of a measurement as text: UTF-8 when it is valid UTF-8,
// otherwise the Central European code page the instrument's software wrote.
QString MeasurementText(const std::string& bytes);

class TPlot_ed : public TToolWindow {
    Q_OBJECT
public:
    static constexpr char kOpenFilter[] = QT_TR_NOOP("Pliki tekstowe|*.txt");
    static constexpr char kSaveFilter[] = QT_TR_NOOP("obraz JPG|*.jpg|obraz PNG|*.png");
    static constexpr int kPictureSide = didactics::kPlotPictureSide;
    // The example item the window shows when it first opens (the settings'
    // first example, "Clear Sky: SZA=50°", the name the example box starts
    // with).
    static inline const int kFirstExample = didactics::PlotEditorSettings{}.Example - 1;

    explicit TPlot_ed(QWidget* parent = nullptr);
    ~TPlot_ed() override;

    // The measurement shown, owned for the window's life.
    std::unique_ptr<didactics::TMDatas> Data;
    // What the panel and the picture draw, made by Wykres; the panel's lists
    // and label texture, compiled from it.
    didactics::PlotScene Scene;
    gl::GlOwner PanelGl;
    QImage ExportBitmap;  // the picture last rendered, 1024 x 1024, RGB32

    QTabWidget* PageControl1;
    QScrollArea* Pages = nullptr;  // holds the pages, scrolling in a small window
    QWidget *TabSheet1, *TabSheet2;
    QPushButton* Button1;
    QLabel* Label7;
    QComboBox* ComboBox1;
    QLabel* Label1;
    TStringGrid* StringGrid1;
    QGroupBox *RadioGroup1, *RadioGroup2, *RadioGroup3;
    QButtonGroup *RadioButtons1, *RadioButtons2, *RadioButtons3;
    QLabel *Label2, *Label3, *Label4, *Label5, *Label6;
    QSlider *TrackBar1, *TrackBar2, *TrackBar3;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button2, *Button3;
    // "Fit height to data": off, heights are the calibrated values (the
    // fixed scale); on, the highest point of the plot stands at height 1.
    QCheckBox* FitHeightToData;
    TOGLPanel* OGLPanel1;
    // Beside the panel: the unit of the plotted values and the isolines' key.
    QLabel* UnitCaption;
    QLabel* KeyCaption;
    TIsolineKey* IsolineKey;

    void Button1Click();  // "-OPEN-"
    void ComboBox1Change();
    void RadioGroup1Click();
    void Button2Click();  // "APPLY"
    void TrackBar1Change();
    void TrackBar2Change();
    void TrackBar3Change();
    void Button3Click();  // "-SAVE-"
    void FitHeightToDataClick();
    // The height scale the plot is built with.
    float HeightScale() const;
    void AboutPlotEditor1Click() { ShowHelp(); }

    // The status line: azimuth, zenith angle and value of the plot under the
    // cursor at (x, y) of the panel; cleared off the plot.
    void ShowPointUnderCursor(int x, int y);
    static QString PointText(const didactics::PickedPoint& point);
    // Everything a person can set, as one value. Apply loads the measurement
    // (a file, or an example) when it is another than the one shown, then sets
    // every control and rebuilds the plot once; a value Validate refuses, or a
    // file that is not a measurement, raises an error and changes nothing.
    didactics::PlotEditorSettings Settings() const;
    void Apply(const didactics::PlotEditorSettings& settings);

    // Keep as reference / Clear reference (Reference menu): the channel and
    // measurement shown now, kept, are drawn as a light blue wire over the plot
    // of whichever is chosen next (the scene's reference, rebuilt with the
    // plot); another measurement loaded clears it.
    std::optional<didactics::PlotReference> Reference;
    void KeepReference();
    void ClearReference();
    QString ReferenceText() const;

    // The panel's direction labels are drawn flat over the plot with text
    // kPanelLabelPx high, one every kPanelLabelEveryDeg, readable at the
    // window's design size; off, they stand in the scene as in the picture.
    bool FlatPanelLabels = true;
    static constexpr int kPanelLabelPx = 12;
    static constexpr int kPanelLabelEveryDeg[2] = {120, 60};  // normal, spherical

    void Wykres();     // make the scene and compile its plot
    void Podstawka();  // the stand under the plot
    void Pikczer();    // render and save the 1024 x 1024 picture
    // The saved picture's key of the isolines and its flat labels
    // (plot_draw::PictureOptions); both on by default, off gives the plot
    // alone and the labels standing in the scene.
    bool PictureKey = true;
    static constexpr int kPictureKeyFontPx = plot_draw::PictureOptions::kKeyFontPx;
    static constexpr int kPictureKeyMarginPx = plot_draw::PictureOptions::kKeyMarginPx;
    bool PictureFlatLabels = true;
    static constexpr int kPictureLabelFontPx = plot_draw::PictureOptions::kLabelFontPx;
    // Renders the scene's picture into ExportBitmap without asking for a file.
    void RenderPicture();

    int RadioIndex(const QButtonGroup* group) const;
    // The selected example item, or -1 while the box holds typed text.
    int ComboItemIndex() const;

signals:
    // Wykres compiled a new plot into the panel's lists.
    void PlotRebuilt();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    shell::ReadingPoint readingPoint_;  // the keys' stand-in for the pointer
    void FormCreate();
    void BuildControls(QWidget* client);
    void BuildDataPage();
    void BuildPlotsPage();
    void OGLPanel1UstawienieRC(TOGLPanel* sender);
    void OGLPanel1Odrysowanie(TOGLPanel* sender);
    void ShowLoadResult();
    void ShowIsolineKey();
    // The rotation sliders' captions from the settings.
    void ShowRotations();
    // The scene's cameras for the settings' turns and the panel's size.
    void UpdateCameras();
    // Places the pages, the panel and what lies beside it in the client
    // area: in a window smaller than the design the panel shrinks and the
    // pages scroll.
    void LayOutPlotColumn();
    void SavePicture(const QString& fileName);

    // The one settings value: what the controls show and the scene is made of.
    didactics::PlotEditorSettings settings_;
    // Whether the example box names the example shown (not typed text).
    bool exampleNamed_ = false;
    bool opened_ = false;
};

// The Plot Editor's 1024 x 1024 picture for a settings value, as "-SAVE-"
// saves it: the measurement loaded, its scene made and drawn off screen.
// Raises the loader's errors.
QImage PlotPicture(const didactics::PlotEditorSettings& settings);
