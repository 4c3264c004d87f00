// TPlot_ed: the "Plot Editor" tool window.
//
// On the "Data" page the student opens a sky measurement ("-OPEN-") or picks
// one of four example skies and sees its samples in the table; on the "Plots"
// page they choose the plot type, channel, measurement, number of isolines and
// the isolines' bounds, turn the plot with two sliders and save a 1024 x 1024
// picture ("-SAVE-"). The plot is drawn in the 256 x 256 panel beside the
// pages, over a stand of grey lines with direction labels.
//
// The plot is compiled into one display list (PlotList) by Wykres whenever a
// setting that shapes it changes; every frame only calls that list, so the
// rotation sliders act on the next frame without a rebuild. Lists, the label
// texture and the export framebuffer live in the shared OpenGL context.
#pragma once

#include <QtGui/qopengl.h>
#include <QImage>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "plot/measurements.h"
#include "plot/plot_geometry.h"
#include "plot/plot_pick.h"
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
class QOpenGLFramebufferObject;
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
    static constexpr int kPictureSide = 1024;
    // The example the window shows when it first opens ("Clear Sky: SZA=50°",
    // the name the example box starts with).
    static constexpr int kFirstExample = 1;

    explicit TPlot_ed(QWidget* parent = nullptr);
    ~TPlot_ed() override;

    // Model and drawing state, owned for the window's life.
    std::unique_ptr<didactics::TMDatas> Data;
    GLuint PlotList = 0;
    didactics::PlotCommands PlotCommands;  // what PlotList was compiled from
    QImage ExportBitmap;                   // 1024 x 1024, RGB32
    std::vector<uint32_t> ReadBuffer;      // one 256 x 256 tile read back
    QImage LabelBitmap;
    std::vector<uint32_t> LabelPixels;
    GLuint LabelTexture = 0;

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
    QCheckBox* CheckBox1;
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
    void Button3Click();    // "-SAVE-"
    void CheckBox1Click();  // "Fit height to data"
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
    // The file the table shows (empty while an example or nothing is shown).
    QString LoadedFile;

    // The settings PlotList was last built with.
    didactics::PlotSettings BuiltPlot;

    // Keep as reference / Clear reference (Reference menu): the channel and
    // measurement shown now, kept, are drawn as a light blue wire over the plot
    // of whichever is chosen next (ReferenceList, rebuilt with PlotList);
    // another measurement loaded clears it.
    std::optional<didactics::PlotReference> Reference;
    GLuint ReferenceList = 0;
    didactics::PlotCommands ReferenceCommands;
    void KeepReference();
    void ClearReference();
    QString ReferenceText() const;

    // The panel's direction labels are drawn flat over the plot with text
    // kPanelLabelPx high, one every kPanelLabelEveryDeg, readable at the
    // window's design size; off, they stand in the scene as in the picture.
    bool FlatPanelLabels = true;
    static constexpr int kPanelLabelPx = 12;
    static constexpr int kPanelLabelEveryDeg[2] = {120, 60};  // normal, spherical

    void Wykres();     // rebuild the plot list
    void Podstawka();  // the stand under the plot
    void Pikczer();    // render and save the 1024 x 1024 picture
    // The saved picture's key of the isolines (their levels, colours and
    // unit) in its top left corner, while it has isolines; on by default,
    // off gives the plot alone.
    bool PictureKey = true;
    static constexpr int kPictureKeyFontPx = 16;
    static constexpr int kPictureKeyMarginPx = 16;
    void DrawPictureKey(QImage& picture) const;
    // The saved picture's direction labels drawn flat and upright over it,
    // kPictureLabelFontPx high and centred on where their anchors lie, so
    // that none is seen edge-on or mirrored whichever way the plot is turned;
    // off, they stand in the scene as the panel's do when its flat labels
    // are off.
    bool PictureFlatLabels = true;
    static constexpr int kPictureLabelFontPx = 26;
    void DrawPictureLabels(QImage& picture) const;
    // Renders the picture into ExportBitmap without asking for a file.
    void RenderPicture();
    // The plot list (and the reference's) and the stand in the current
    // context and matrices; standLabels false leaves the stand's labels out.
    void DrawScene(bool standLabels = true);

    int RadioIndex(const QButtonGroup* group) const;
    // The selected example item, or -1 while the box holds typed text.
    int ComboItemIndex() const;

signals:
    // Wykres compiled a new PlotList.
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
    // Places the pages, the panel and what lies beside it in the client
    // area: in a window smaller than the design the panel shrinks and the
    // pages scroll.
    void LayOutPlotColumn();
    void SavePicture(const QString& fileName);

    std::unique_ptr<QOpenGLFramebufferObject> exportTarget_;
    bool opened_ = false;
};

// The Plot Editor's 1024 x 1024 picture for a settings value: the window built
// unshown, the settings applied and the picture rendered as "-SAVE-" does.
QImage PlotPicture(const didactics::PlotEditorSettings& settings);
