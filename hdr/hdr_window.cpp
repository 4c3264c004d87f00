#include "hdr/hdr_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/data_folder.h"
#include "common/errors.h"
#include "gl/gl_util.h"
#include "gl/offscreen.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_accessible.h"
#include "hdr/hdr_draw.h"
#include "hdr/hdr_keyboard.h"
#include "hdr/hdr_tables.h"
#include "hdr/incidence_chart.h"
#include "shell/panel_mouse.h"

using namespace didactics;

Tform_hdr::Tform_hdr(QWidget* parent)
    : TToolWindow(tr("About HDR Directivity"), "/Helps/H_dir.htm", parent),
      ExampleFolder(ProgramDataFolder(didactics::kHdrExampleFolder)) {
    setWindowTitle(tr("HDR Directivity"));
    FileStem = QStringLiteral("hdr");
    // The panel and, at its right, the section chart.
    auto* client = new QWidget(this);
    auto* row = new QHBoxLayout(client);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    OGLPanel1 = new TOGLPanel(client);  // makes the shared context current
    SectionChart = new TIncidenceChart(client);
    SectionChart->SetQuantity(PlottedQuantityText(false));
    row->addWidget(OGLPanel1, 1);
    row->addWidget(SectionChart);
    // Off at first: the design's window, which fits beside the other tools
    // on the screen; the View menu or S shows it.
    SectionChart->setHidden(true);
    setCentralWidget(client);
    ShowStatus({});  // the status line is there from the start: the panel keeps its size
    // The panel keeps the design size; the window may grow for a projector.
    OGLPanel1->setMinimumSize(kClientWidth, kClientHeight);
    resize(layout()->minimumSize());
    // Started at the design size, it may be made smaller too.
    OGLPanel1->SetDesignSize({kClientWidth, kClientHeight});
    OGLPanel1->WriteME = false;
    PanelHooks hooks;
    hooks.SetUp = [this](TOGLPanel* sender) { ustawienie(sender); };
    hooks.Redraw = [this](TOGLPanel* sender) { rysowanie(sender); };
    hooks.Animating = [this] { return State.AutoSpin; };  // the spin moves on per frame
    hooks.FreeSharedGl = [this] { ReleaseGl(); };
    auto* mouse = AttachPanel(OGLPanel1, std::move(hooks));
    mouse->Press = [this](Qt::MouseButton b, int x, int y) { nac_mysz(b, x, y); };
    mouse->Release = [this](Qt::MouseButton b, int x, int y) { musz_puszcz(b, x, y); };
    mouse->Move = [this](int x, int y) { ruch_myszsy(x, y); };
    mouse->Leave = [this] { ShowStatus(DataSetText()); };
    // Moves without a button say what lies under the cursor.
    OGLPanel1->setMouseTracking(true);
    KeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        if (HdrViewKey(*this, readingPoint_, key, modifiers)) return true;
        if (key == Qt::Key_S) {
            ShowSectionItem->toggle();
        } else {
            nacisnieto_p(key);
        }
        return true;
    };
    StateChanged = [this] {
        OGLPanel1->RequestFrame();
        UpdateSection();
    };
    // The saved picture holds the section chart too while the window shows it.
    AddSavePictureItem([this] {
        const QImage picture = RenderPicture();
        return SectionChart->isVisible() ? WithSectionChart(picture) : picture;
    });
    AddDataItems();
    AddExportDataItem([this] {
        if (!DataReady)
            throw didactics::Error(tr("Cannot export data: no data set is loaded").toStdString());
        auto tables = didactics::MakeHdrTables(Settings(), State);
        return std::vector<ExportTable>{{{}, std::move(tables.Grid)},
                                        {"section", std::move(tables.Section)}};
    });
    // The data stay: a reset is the start state of the folder in use.
    AddResetItem([this] {
        HdrSettings start;
        start.DataFolder = Settings().DataFolder;
        Apply(start);
    });
    AddCaptionItem([this] {
        if (!DataReady) return imageio::CaptionNotes{};
        return didactics::HdrCaptionNotes(Settings(), State);
    });
    AddReferenceItems([this] { KeepReference(); }, [this] { ClearReference(); });
    AddModelItems();
    ReferenceKept = [this] { return State.Reference.has_value(); };
    QMenu* view = new QMenu(tr("View"), this);
    menuBar()->insertMenu(Help1->menuAction(), view);
    // The key goes through the window's key handler, like the arrows.
    ShowSectionItem = view->addAction(tr("Section in the plane of incidence") + "\tS");
    ShowSectionItem->setCheckable(true);
    ShowSectionItem->setChecked(false);
    connect(ShowSectionItem, &QAction::toggled, this, [this](bool on) { ShowSection(on); });
    PhotometerItem = view->addAction(tr("As a photometer reads it (× cos θv)"));
    PhotometerItem->setCheckable(true);
    PhotometerItem->setChecked(false);
    connect(PhotometerItem, &QAction::toggled, this,
            [this](bool on) { ShowPhotometerReading(on); });
    SetUpHdrAccessibility(*this);
}

void Tform_hdr::ShowPhotometerReading(bool on) {
    State.PhotometerReading = on;
    if (DataReady) UpdatePlot(State.IllumAzimuth, State.IllumZenith);
    SectionChart->SetQuantity(QuantityText());
    UpdateSection();
    OGLPanel1->RequestFrame();
}

QString PlottedQuantityText(bool photometerReading) {
    return photometerReading
               ? QCoreApplication::translate("Tform_hdr",
                                             "photometer reading R × cos θv (1 towards the zenith)")
               : QCoreApplication::translate("Tform_hdr",
                                             "reflectance factor R (1 towards the zenith)");
}

QString Tform_hdr::QuantityText() const {
    return PlottedQuantityText(State.PhotometerReading);
}

void Tform_hdr::ShowSection(bool show) {
    // The item's toggle comes back here.
    if (ShowSectionItem->isChecked() != show) return ShowSectionItem->setChecked(show);
    if (SectionChart->isHidden() != show) return;
    // The chart's room is added to the window where the screen has it to the
    // window's right; otherwise the chart takes the panel's right side and
    // the window keeps its width. Hidden again, the window and the panel get
    // back what they had.
    const int besidePanel = width() - centralWidget()->width();
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect();
    const bool room = !isVisible() || available.isEmpty() ||
                      frameGeometry().right() + TIncidenceChart::kWidth <= available.right();
    if (show) {
        sectionTakesPanel_ = !room;
        if (sectionTakesPanel_)
            OGLPanel1->SetDesignSize({kClientWidth - TIncidenceChart::kWidth, kClientHeight});
    }
    const int panelWidth = OGLPanel1->width();
    SectionChart->setHidden(!show);
    if (show) UpdateSection();
    if (!show && sectionTakesPanel_) {
        OGLPanel1->SetDesignSize({kClientWidth, kClientHeight});
        sectionTakesPanel_ = false;
        centralWidget()->layout()->activate();
        layout()->activate();
        return;
    }
    // The layouts learn the new least size first, or the window could not
    // shrink below the old one.
    centralWidget()->layout()->activate();
    layout()->activate();
    if (show && sectionTakesPanel_) return;
    resize(besidePanel + panelWidth + (show ? TIncidenceChart::kWidth : 0), height());
}

void Tform_hdr::UpdateSection() {
    if (!SectionChart || SectionChart->isHidden()) return;
    ShowSectionOn(*SectionChart, State, DataReady, ReferenceText());
}

QString Tform_hdr::ReferenceText() const {
    if (!State.Reference) return {};
    const QLocale locale;
    const HdrReference& reference = *State.Reference;
    if (!reference.Model.empty()) {
        return tr("model %1").arg(QString::fromStdString(reference.Model));
    }
    return tr("set %1, light azimuth %2°, zenith %3°")
        .arg(reference.FirstSet ? 1 : 2)
        .arg(locale.toString(static_cast<double>(reference.Illumination.Azimuth), 'g', 4),
             locale.toString(static_cast<double>(reference.Illumination.Zenith), 'g', 4));
}

void Tform_hdr::KeepReference() {
    State.KeepReference();
    ShowStatus(DataSetText());
}

void Tform_hdr::ClearReference() {
    State.ClearReference();
    ShowStatus(DataSetText());
}

Tform_hdr::~Tform_hdr() {
    FreePanel();
}

void Tform_hdr::ReleaseGl() {
    Gl.Release();
}

bool Tform_hdr::PrepareToShow() {
    return Started || start_aplikacji();
}

bool Tform_hdr::start_aplikacji() {
    State.ResetRelief();
    // Files are opened read-only throughout; nothing to switch.
    Chooser->Folder = ExampleFolder;
    const QString chosen = Chooser->OpenFileName(this, tr(kExampleFilter));
    // Cancelling must not trap the user: the window stays closed and without
    // data, and the next start-up asks again.
    if (chosen.isEmpty()) return false;
    return StartFrom(QFileInfo(chosen).absolutePath());
}

bool Tform_hdr::StartFrom(const QString& folder) {
    try {
        LoadEverything(folder);
    } catch (const std::exception& e) {
        // A folder that cannot be loaded leaves nothing behind: the window
        // stays closed, and the next start-up loads everything afresh from
        // whatever folder is chosen then.
        DiscardLoaded();
        ReportError(didactics::ShownText(e));
        return false;
    }
    DataFolder = folder;
    Started = true;
    ShowStatus(DataSetText());
    return true;
}

void Tform_hdr::DiscardLoaded() {
    OGLPanel1->WriteME = false;
    DataReady = false;
    ReleaseGl();
    State.DataSet1.reset();
    State.DataSet2.reset();
}

void Tform_hdr::LoadEverything(const QString& folder) {
    // The images come from beside the data when it brings them, else from the
    // program's example folder, so a data set of one's own needs none.
    const std::string dataFolder = QFile::encodeName(folder).toStdString();
    Gl.Load(State.Surface, dataFolder, ExampleFolder.toStdString());
    OGLPanel1->WriteME = true;

    State.LoadDataSets(dataFolder);

    State.PlotStartIllumination();
    State.ResetView();
    DataReady = true;
    UpdateSection();
}

void Tform_hdr::RebuildSurface() {
    Gl.BuildRelief(State.Surface);
}

void Tform_hdr::nacisnieto_p(int key) {
    HdrKey hdrKey = HdrKey::Other;
    switch (key) {
        case Qt::Key_Left:
            hdrKey = HdrKey::Left;
            break;
        case Qt::Key_Right:
            hdrKey = HdrKey::Right;
            break;
        case Qt::Key_Up:
            hdrKey = HdrKey::Up;
            break;
        case Qt::Key_Down:
            hdrKey = HdrKey::Down;
            break;
        case Qt::Key_Space:
            hdrKey = HdrKey::Space;
            break;
        case Qt::Key_Escape:
            hdrKey = HdrKey::Escape;
            break;
        default:
            break;
    }
    const HdrKeyResult result = State.PressKey(hdrKey);
    if (result.RebuildSurface) RebuildSurface();
    // The chart follows the light and the set whoever pressed the key.
    UpdateSection();
    // The status line names the data set shown, which Space switches, and
    // what it sends back of the light, which the arrows change.
    if (hdrKey == HdrKey::Space || hdrKey == HdrKey::Left || hdrKey == HdrKey::Right ||
        hdrKey == HdrKey::Up || hdrKey == HdrKey::Down)
        ShowStatus(DataSetText());
    if (result.Terminate) Terminate();
}

namespace {
HdrButton ButtonOf(Qt::MouseButton button) {
    return button == Qt::LeftButton    ? HdrButton::Left
           : button == Qt::RightButton ? HdrButton::Right
                                       : HdrButton::Other;
}
}  // namespace

void Tform_hdr::nac_mysz(Qt::MouseButton button, int x, int y) {
    State.MouseDown(ButtonOf(button), static_cast<float>(x), static_cast<float>(y));
}

void Tform_hdr::ruch_myszsy(int x, int y) {
    State.MouseMove(static_cast<float>(x), static_cast<float>(y));
    ShowReading(x, y);
}

void Tform_hdr::musz_puszcz(Qt::MouseButton button, int, int) {
    State.MouseUp(ButtonOf(button));
}

void Tform_hdr::ustawienie(TOGLPanel*) {
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
}

void Tform_hdr::rysowanie(TOGLPanel*) {
    if (DataReady) State.AdvanceSpin();
    DrawScene(OGLPanel1->width(), OGLPanel1->height());
}

namespace {

// The user's decimal separator where the digits image has a glyph for it.
char DecimalSeparator() {
    const char separator = QLocale().decimalPoint().at(0).toLatin1();
    return separator ? separator : '.';
}

}  // namespace

HdrScene Tform_hdr::Scene(double widthPx, double heightPx) const {
    if (!DataReady) return {};
    HdrView view;
    view.WidthPx = widthPx;
    view.HeightPx = heightPx;
    view.ShowPlottedAngles = ShowPlottedAngles;
    view.ShowHeightScale = ShowHeightScale;
    view.DecimalSeparator = DecimalSeparator();
    return MakeHdrScene(State, view);
}

void Tform_hdr::DrawScene(double widthPx, double heightPx) {
    DrawHdrScene(Scene(widthPx, heightPx), Gl, FastFrames);
}

QImage Tform_hdr::RenderPicture() {
    // The spin does not move on for the picture.
    return gl::RenderPanelPicture(
        *OGLPanel1, [&] { ustawienie(nullptr); },
        [&] { DrawScene(OGLPanel1->PictureSize().width(), OGLPanel1->PictureSize().height()); });
}

QImage Tform_hdr::RenderPicture(QSize sizePx) {
    return gl::RenderOffscreen(sizePx, [&] {
        const gl::DrawingScope keep;
        const gl::MatrixScope keepMatrices;
        ustawienie(nullptr);
        DrawScene(sizePx.width(), sizePx.height());
    });
}

namespace {

// The view's angles within one turn either way, as the settings carry them.
float WithinOneTurn(float degrees) {
    return std::isfinite(degrees) ? std::fmod(degrees, kHdrViewAngleLimitDegrees) : 0.0f;
}

}  // namespace

HdrSettings Tform_hdr::Settings() const {
    HdrSettings settings;
    const bool example = DataFolder.isEmpty() || QFileInfo(DataFolder) == QFileInfo(ExampleFolder);
    settings.DataFolder = example ? std::string() : QFile::encodeName(DataFolder).toStdString();
    settings.SecondSet = !State.FirstSet;
    settings.IllumZenithDegrees = State.IllumZenith;
    settings.IllumAzimuthDegrees = State.IllumAzimuth;
    settings.Spinning = State.AutoSpin;
    settings.ViewTiltDegrees = WithinOneTurn(State.Tilt);
    settings.ViewTurnDegrees = WithinOneTurn(State.Spin);
    return settings;
}

void Tform_hdr::Apply(const HdrSettings& settings) {
    if (auto error = Validate(settings)) throw *error;
    const QString folder =
        settings.DataFolder.empty()
            ? ExampleFolder
            : QFileInfo(QFile::decodeName(settings.DataFolder.c_str())).absoluteFilePath();
    if (!Started || QFileInfo(folder) != QFileInfo(DataFolder)) {
        // Both indexes are read before anything is let go, so a folder
        // without data sets leaves the window as it was.
        for (const char* index : {"/Inter_dat.ttxt.txt", "/Inter_dat2.ttxt.txt"}) {
            TDatas probe;
            probe.LoadIndex(QFile::encodeName(folder).toStdString() + index);
        }
        State.ResetRelief();
        DiscardLoaded();
        try {
            LoadEverything(folder);
        } catch (...) {
            DiscardLoaded();
            Started = false;
            throw;
        }
        DataFolder = folder;
        Started = true;
    }
    if (settings.SecondSet == State.FirstSet) {
        State.SwitchSet();
        RebuildSurface();
    }
    State.SetIllumination(settings.IllumAzimuthDegrees, settings.IllumZenithDegrees);
    State.AutoSpin = settings.Spinning;
    if (settings.ViewTiltDegrees != WithinOneTurn(State.Tilt))
        State.Tilt = settings.ViewTiltDegrees;
    if (settings.ViewTurnDegrees != WithinOneTurn(State.Spin))
        State.Spin = settings.ViewTurnDegrees;
    if (StateChanged) StateChanged();
}

void Tform_hdr::ShowReading(int x, int y) {
    const std::optional<PlotReading> reading =
        DataReady ? State.ReadingAt(State.Camera(OGLPanel1->width(), OGLPanel1->height()),
                                    {x + 0.5, y + 0.5})
                  : std::nullopt;
    ShowStatus(reading ? ReadingText(*reading, QLocale(), State.PhotometerReading) : DataSetText());
}

QString Tform_hdr::ReadingText(const PlotReading& reading, const QLocale& locale, bool photometer) {
    const QString degree = QString::fromUtf8("°");
    return tr("Viewing zenith %1%2, azimuth %3%4: %5 %6")
               .arg(locale.toString(reading.ZenithDegrees, 'f', 1), degree,
                    locale.toString(reading.AzimuthDegrees, 'f', 1), degree,
                    photometer ? tr("R × cos θv") : tr("reflectance factor R"),
                    locale.toString(static_cast<double>(reading.Relative), 'f', 3)) +
           tr(" (1 towards the zenith)");
}

QImage Tform_hdr::WithSectionChart(const QImage& picture) {
    return ::WithSectionChart(picture, State, DataReady, ReferenceText());
}

void ShowSectionOn(TIncidenceChart& chart, const HdrState& state, bool dataReady,
                   const QString& referenceText) {
    chart.SetQuantity(PlottedQuantityText(state.PhotometerReading));
    const std::optional<IllumDirection> plotted = state.PlottedIllumination();
    const bool reference = dataReady && state.Reference;
    chart.SetSection(dataReady ? state.IncidenceSection() : std::vector<SectionPoint>{},
                     plotted ? std::optional<float>(plotted->Zenith) : std::nullopt,
                     reference ? state.Reference->Section : std::vector<SectionPoint>{},
                     reference ? referenceText : QString());
    const TDatas* data = dataReady ? state.ActiveData() : nullptr;
    chart.SetAlbedo(data && plotted ? std::optional<double>(data->CurrentAlbedo()) : std::nullopt);
}

QImage WithSectionChart(const QImage& picture, const HdrState& state, bool dataReady,
                        const QString& referenceText) {
    if (picture.isNull()) return picture;
    TIncidenceChart chart;
    ShowSectionOn(chart, state, dataReady, referenceText);
    const qreal scale = picture.devicePixelRatio();
    const QSize chartSize(TIncidenceChart::kWidth, qRound(picture.height() / scale));
    chart.resize(chartSize);
    QImage combined(picture.width() + qRound(chartSize.width() * scale), picture.height(),
                    QImage::Format_RGB32);
    combined.fill(Qt::white);
    QPainter painter(&combined);
    painter.drawImage(0, 0, picture);
    painter.translate(picture.width(), 0);
    painter.scale(scale, scale);
    chart.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.end();
    return combined;
}

QImage HdrPicture(const HdrSettings& settings, QSize sizePx, bool section) {
    if (auto error = Validate(settings)) throw *error;
    const QString example = ProgramDataFolder(didactics::kHdrExampleFolder);
    const QString folder =
        settings.DataFolder.empty()
            ? example
            : QFileInfo(QFile::decodeName(settings.DataFolder.c_str())).absoluteFilePath();
    const std::string dataFolder = QFile::encodeName(folder).toStdString();
    HdrState state;
    state.ResetRelief();
    // Both indexes are read before anything else, as Apply reads them.
    for (const char* index : {"/Inter_dat.ttxt.txt", "/Inter_dat2.ttxt.txt"}) {
        TDatas probe;
        probe.LoadIndex(dataFolder + index);
    }
    HdrPictureGl gl;
    gl.Load(state.Surface, dataFolder, example.toStdString());
    PrepareHdrState(state, settings, dataFolder);
    state.AutoSpin = settings.Spinning;
    state.Tilt = settings.ViewTiltDegrees;
    state.Spin = settings.ViewTurnDegrees;
    HdrView view;
    view.WidthPx = sizePx.width();
    view.HeightPx = sizePx.height();
    view.DecimalSeparator = DecimalSeparator();
    const HdrScene scene = MakeHdrScene(state, view);
    const QImage picture = gl::RenderOffscreen(sizePx, [&] {
        const gl::DrawingScope keep;
        const gl::MatrixScope keepMatrices;
        glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
        DrawHdrScene(scene, gl);
    });
    return section ? WithSectionChart(picture, state, true, QString()) : picture;
}
