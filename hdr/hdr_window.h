// Tform_hdr: the "HDR Directivity" tool window.
//
// For an illumination direction stepped with the arrow keys it draws the
// directional reflectance of one of two data sets as a surface over the
// hemisphere of viewing directions, with its section in the plane of
// incidence, pins that show its asymmetry about that plane, the angles and
// the data set's title, and at the left the small lit relief the data set was
// computed from. Space switches data set and relief, the left mouse button
// turns the view, the right one starts and stops the spin, Esc ends the
// program.
//
// Start-up asks for the example folder (the "*.Example" file in it) and loads
// both data sets from there; a cancelled dialog leaves the window without data
// and closed, and the next start-up asks again. A file that is missing or
// short stops start-up with one message naming it; the window then stays
// closed with nothing of the failed folder kept, and the next press of the
// menu button asks again.
//
// Beyond the design's picture, each switchable off: where the plot shows
// another illumination than the chosen one (the first data set ends at 75
// degrees, the second is folded about 45), that one follows the chosen angle
// in lighter ink; a height scale of relative reflectance (1 towards the
// zenith) stands up the plot's axis in the colour bar's colours. The status
// line reads the plot under the cursor, and "File / Save picture…" saves the
// panel's picture as PNG or JPEG. Beside the panel, a chart of the plot's
// section in the plane of incidence follows the illumination; "View / Section
// in the plane of incidence" takes it away and the window back to its design
// size.
//
// The panel draws the scene its state makes (hdr_scene.h) with DrawHdrScene,
// as the saved picture and the figure command do; its lists and textures
// belong to one HdrPictureGl, whose owner makes and frees them with a
// sharing context current. Per-context state is set in `ustawienie`.
#pragma once

#include <QImage>
#include <QLocale>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "hdr/hdr_scene.h"
#include "hdr/hdr_scene_draw.h"
#include "hdr/hdr_settings.h"
#include "hdr/hdr_state.h"
#include "shell/file_chooser.h"
#include "shell/keyboard.h"
#include "shell/tool_window.h"

class QAction;
class TIncidenceChart;
class TOGLPanel;
class ModelDataDialog;
class ReliefDataDialog;
class ReliefDataJob;

class Tform_hdr : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 581;
    static constexpr char kExampleFilter[] = QT_TR_NOOP("Example File|*.Example");

    explicit Tform_hdr(QWidget* parent = nullptr);
    ~Tform_hdr() override;

    // --- components
    TOGLPanel* OGLPanel1 = nullptr;
    // The section chart beside the panel and its switch (View menu, key S).
    TIncidenceChart* SectionChart = nullptr;
    QAction* ShowSectionItem = nullptr;
    // The program's example folder (data_folder.h): the open dialog starts there,
    // and images the chosen data set does not bring are read from there.
    QString ExampleFolder;

    // --- state: the light, the view, the relief, both data sets and the grids
    didactics::HdrState State;

    // --- what the panel draws with: the images, the pin, the relief's plane
    // and the texts' textures, made and freed through one GL owner
    didactics::HdrPictureGl Gl;

    // Additions drawn into the panel beyond the design's picture; off, the
    // panel shows exactly that picture.
    bool ShowPlottedAngles = true;  // the plotted illumination beside the chosen one
    bool ShowHeightScale = true;    // the relative-reflectance ruler up the plot's axis

    // What the heading names (didactics::HdrHeading).
    using Heading = didactics::HdrHeading;
    Heading HeadingShown() const { return didactics::HeadingOf(State); }
    // The title the heading writes for a data set that is no relief.
    QString OwnHeadingText() const {
        return QString::fromStdString(didactics::OwnHeadingOf(State));
    }

    // The frame's faster drawing (the default): the pins from their one list,
    // the depth clears taking the unused stencil along (the software renderer
    // clears a whole depth-and-stencil buffer at once but keeps a stencil
    // pixel by pixel), and the plot and the overlay handed to the renderer
    // before the relief is sent, so that they are rasterized while the relief
    // is still being sent. Off: the plain drawing, the benchmarks' baseline.
    // Both draw the same pixels.
    bool FastFrames = true;

    bool Started = false;    // start-up completed: a folder was chosen and loaded
    bool DataReady = false;  // everything loaded (drawing may start)

    // --- handlers
    // Start-up. False when the dialog was cancelled or the chosen folder
    // could not be loaded (the error is reported; nothing is kept).
    bool start_aplikacji();
    // Runs start-up unless one completed before; false when it did not
    // complete this time either (the menu then leaves the window closed).
    bool PrepareToShow() override;
    void AboutHDRDirectivity1Click() { ShowHelp(); }
    void ustawienie(TOGLPanel* sender);
    void rysowanie(TOGLPanel* sender);
    void nacisnieto_p(int key);
    void nac_mysz(Qt::MouseButton button, int x, int y);
    void ruch_myszsy(int x, int y);
    void musz_puszcz(Qt::MouseButton button, int x, int y);

    // Everything a person can set, as one value. Apply loads the data-set
    // folder when it is another than the one shown (or nothing is loaded
    // yet), then sets the set, the illumination and the view; a value
    // Validate refuses raises FieldError and changes nothing, a folder that
    // cannot be loaded raises Error.
    didactics::HdrSettings Settings() const;
    void Apply(const didactics::HdrSettings& settings);
    // The folder the shown data sets were loaded from (absolute).
    QString DataFolder;

    // --- own operations
    void UpdatePlot(float azimuth, float zenith) { State.UpdatePlot(azimuth, zenith); }
    float SurfaceHeight(float x, float y) const { return State.Surface.SurfaceHeight(x, y); }
    void RebuildSurface();
    // Keep as reference / Clear reference (Reference menu): the plot as it
    // is now kept in State.Reference, drawn as a dashed orange-red wire and named in the
    // status line and the section chart.
    void KeepReference();
    void ClearReference();
    // The reference's name: its data set and illumination angles.
    QString ReferenceText() const;
    // Shows or hides the section chart; hidden, the window returns to its
    // design size.
    // The chart on or off (View menu, key S). The window grows by the chart's
    // width only where the screen has room to its right; elsewhere the chart
    // takes the panel's right side, so no window leaves the screen.
    void ShowSection(bool show);
    // Hands the chart the section of the plot as it is now.
    void UpdateSection();

    // The picture as the panel at this size (logical pixels) shows it, as
    // plain data.
    didactics::HdrScene Scene(double widthPx, double heightPx) const;
    // The picture of a frame at the given panel size (logical pixels) with the
    // current context and viewport; nothing moves on. rysowanie moves the
    // spin on and draws this.
    void DrawScene(double widthPx, double heightPx);
    // The scene as the panel shows it now, drawn off screen at the panel's
    // size in device pixels ("Save picture…").
    QImage RenderPicture();
    // The same at another size in device pixels (the figure command's).
    QImage RenderPicture(QSize sizePx);
    // The picture with the section chart at its right, as the chart shows the
    // plot now (drawn for the picture, whether the window shows it or not).
    QImage WithSectionChart(const QImage& picture);
    // The status line's reading of the plot under the panel position (x, y),
    // cleared off the plot.
    void ShowReading(int x, int y);
    // A data set's title as the status line shows it.
    static QString DataSetTitle(const std::string& title);
    static QString ReadingText(const didactics::PlotReading& reading, const QLocale& locale,
                               bool photometer = false);
    // View -> As a photometer reads it: the plot, its readout, chart and tables
    // show R x cos of the viewing zenith instead of R.
    QAction* PhotometerItem = nullptr;
    void ShowPhotometerReading(bool on);
    QString QuantityText() const;

    // --- data sets chosen inside the window (hdr_window_data.cpp)
    // "File / Open measured reflectance…": a MERL BRDF or a reflectance table
    // is imported into a folder beside it (named after it; an earlier import
    // there is replaced, a folder of other files refused) and then shown.
    // Bad input is reported naming the file; nothing is written and the
    // window goes on with what it showed.
    static constexpr char kMeasuredFilter[] =
        QT_TR_NOOP("Measured reflectance|*.binary *.csv *.txt|All files|*");
    QAction* OpenMeasuredItem = nullptr;
    QString MeasuredFolder;  // where the open dialog starts; the last file's folder
    void OpenMeasuredReflectance();
    // Shows the data sets of the folder of this marker file in the started
    // window. False, with the error reported and the data shown before kept,
    // when they cannot be loaded.
    bool OpenDataFolder(const QString& markerFile);
    // "File / New relief data set…": the relief, bump and shininess nodes
    // asked for (AskReliefPlan, which tests replace; false: cancelled), then
    // computed in the background with a progress window and Cancel while
    // the window stays live; the data set opens when done. One at a time.
    QAction* NewReliefItem = nullptr;
    std::function<bool(ReliefDataDialog& dialog)> AskReliefPlan;
    ReliefDataJob* ReliefJob = nullptr;  // the computation running, if any
    void NewReliefDataSet();
    // What the status line says when it reads nothing off the plot: the title
    // line of the data set shown and its folder.
    QString DataSetText() const;

    // --- analytic models (hdr_window_data.cpp)
    // "File / New model data set…": a model chosen and its parameters set on
    // sliders in a dialog beside the window; the model is shown at once as
    // both data sets, in memory, and follows every move. Save… writes it as
    // a data folder (a new one, or an earlier import or model there is
    // replaced), which the window then shows. A reference kept before stays.
    static constexpr char kModelFolderFilter[] = QT_TR_NOOP("Data folder|*");
    QAction* NewModelItem = nullptr;
    ModelDataDialog* ModelDialog = nullptr;
    bool ModelShown = false;  // the sets shown are the dialog's model, not saved
    void NewModelDataSet();
    void ShowModel(const didactics::reflectance::AnalyticModel& model);
    void SaveModelDataSet();
    // "Reference / Fit a model to this data set…": the model asked for
    // (AskFitModel: its index in the models' table, -1 when cancelled) is
    // fitted to the data set shown (didactics::reflectance::FitModel); its
    // parameters and residual are told (TellFit) and its plot is kept as the
    // reference. A fit that does not converge is reported, and the data set
    // and the reference stay as they were.
    QAction* FitModelItem = nullptr;
    // "Reference / Model predicted by the relief's slopes": the relief shown
    // (State.Surface) measured (SlopesOf), its predicted roughness told
    // (TellFit) and Oren-Nayar's law with sigma as predicted - the albedo
    // fitted to the data set shown - kept as the reference, beside which a
    // fit with sigma free and the computed lobe can be compared.
    QAction* PredictedModelItem = nullptr;
    void KeepPredictedModel();
    // "File / Export data set as MERL BRDF…": the data set shown written as
    // a MERL BRDF file (hdr/merl_export.h), for renderers and viewers that
    // read the format; the status line tells how many cells have a value.
    static constexpr char kMerlFilter[] = QT_TR_NOOP("MERL BRDF|*.binary");
    QAction* ExportMerlItem = nullptr;
    void ExportMerl();
    std::function<int()> AskFitModel;
    std::function<void(const QString& report)> TellFit;
    void FitModelToDataSet();

private:
    bool sectionTakesPanel_ = false;    // the chart shown over the panel's right side
    shell::ReadingPoint readingPoint_;  // the keys' stand-in for the pointer
    void AddDataItems();
    void AddModelItems();
    void LoadEverything(const QString& folder);
    // Start-up from a data-set folder without asking; false (reported) when
    // it cannot be loaded.
    bool StartFrom(const QString& folder);
    // Forgets everything a failed start-up loaded, GL resources included.
    void DiscardLoaded();
    void ReleaseGl();
};

// What the plot's values are, as the chart and the readout name it: R, or the
// photometer's reading R x cos(theta_v); in the program's language.
QString PlottedQuantityText(bool photometerReading);
// Shows the state's section on a chart: its quantity, the section in the
// plane of incidence with the plotted light's zenith, the reference's
// section named by referenceText, and what the set sends back of this light;
// the window's chart and every saved picture's alike.
void ShowSectionOn(TIncidenceChart& chart, const didactics::HdrState& state, bool dataReady,
                   const QString& referenceText);
// The section chart at a picture's right, as tall as the picture and
// TIncidenceChart::kWidth wide, showing the state's section (none without
// data) and the reference's, named by referenceText.
QImage WithSectionChart(const QImage& picture, const didactics::HdrState& state, bool dataReady,
                        const QString& referenceText);

// The HDR Directivity picture for a settings value at a size in device pixels
// (the design's 800 x 581 by default): the state loaded from the settings'
// folder as a window's start-up loads it and the settings applied as Apply
// applies them, its scene drawn off screen by DrawHdrScene, as the panel
// draws it. Raises FieldError for settings Validate refuses, Error for a
// folder that cannot be loaded.
// With section, the section chart stands at the picture's right, as tall as
// the picture and TIncidenceChart::kWidth wide.
QImage HdrPicture(const didactics::HdrSettings& settings,
                  QSize sizePx = QSize(Tform_hdr::kClientWidth, Tform_hdr::kClientHeight),
                  bool section = false);
