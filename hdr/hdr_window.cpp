#include "hdr/hdr_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "common/data_folder.h"
#include "common/errors.h"
#include "common/random.h"
#include "gl/gl_util.h"
#include "gl/offscreen.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_accessible.h"
#include "hdr/hdr_draw.h"
#include "hdr/hdr_images.h"
#include "hdr/hdr_keyboard.h"
#include "hdr/hdr_tables.h"
#include "hdr/image_lookup.h"
#include "hdr/incidence_chart.h"
#include "hdr/raw_image.h"
#include "hdr/raw_texture.h"
#include "relief/plane_draw.h"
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

QString Tform_hdr::QuantityText() const {
    return State.PhotometerReading ? tr("photometer reading R × cos θv (1 towards the zenith)")
                                   : tr("reflectance factor R (1 towards the zenith)");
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
    const std::optional<IllumDirection> plotted = State.PlottedIllumination();
    const bool reference = DataReady && State.Reference;
    SectionChart->SetSection(DataReady ? State.IncidenceSection() : std::vector<SectionPoint>{},
                             plotted ? std::optional<float>(plotted->Zenith) : std::nullopt,
                             reference ? State.Reference->Section : std::vector<SectionPoint>{},
                             reference ? ReferenceText() : QString());
    const TDatas* data = DataReady ? State.ActiveData() : nullptr;
    SectionChart->SetAlbedo(data && plotted ? std::optional<double>(data->CurrentAlbedo())
                                            : std::nullopt);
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

namespace {

// The reliefs' data sets are titled by their relief ("Ridged relief: ...").
bool TitledBy(const std::string& title, const char* relief) {
    return title.rfind(relief, 0) == 0;
}

// A text in the digits image's look: bold serif, light on black, rows from
// the top, cut short with an ellipsis where too long.
QImage TextImage(const QString& title, QSize size, int fontPx) {
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font("DejaVu Serif");
    font.setPixelSize(fontPx);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRect room(2, 0, image.width() - 4, image.height());
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                     QFontMetrics(font).elidedText(title, Qt::ElideRight, room.width()));
    return image;
}

}  // namespace

Tform_hdr::Heading Tform_hdr::HeadingShown() const {
    const didactics::TDatas* data = State.ActiveData();
    if (!data) return State.FirstSet ? Heading::RidgedRelief : Heading::CrossedRelief;
    if (TitledBy(data->Title, "Ridged relief")) return Heading::RidgedRelief;
    if (TitledBy(data->Title, "Crossed relief")) return Heading::CrossedRelief;
    return Heading::OwnTitle;
}

QString Tform_hdr::OwnHeadingText() const {
    const didactics::TDatas* data = State.ActiveData();
    if (!data) return {};
    // The title's first part names the material; what follows in brackets
    // (its source and units) is in the status line.
    QString title = QString::fromStdString(data->Title);
    const qsizetype bracket = title.indexOf(" (");
    return bracket > 0 ? title.left(bracket) : title;
}

Tform_hdr::~Tform_hdr() {
    FreePanel();
}

void Tform_hdr::ReleaseGl() {
    TOGLPanel::MakeSharedContextCurrent();
    if (!QOpenGLContext::currentContext()) return;
    if (PinList) glDeleteLists(PinList, 1);
    if (OwnTitleTexture) glDeleteTextures(1, &OwnTitleTexture);
    OwnTitleTexture = 0;
    OwnTitleText.clear();
    if (ScaleNameTexture) glDeleteTextures(1, &ScaleNameTexture);
    ScaleNameTexture = 0;
    ScaleNameText.clear();
    PinsList.Release();
    if (SurfaceList) glDeleteLists(SurfaceList, 1);
    if (BarTexture) glDeleteTextures(1, &BarTexture);
    for (TTex* texture : {Digits.get(), DegreeLabels.get()}) {
        if (texture) glDeleteTextures(1, &texture->TextureName);
    }
    PinList = BarTexture = SurfaceList = 0;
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
    Digits.reset();
    DegreeLabels.reset();
    BarPixels.clear();
    Surface.reset();
    State.DataSet1.reset();
    State.DataSet2.reset();
}

void Tform_hdr::LoadEverything(const QString& folder) {
    // The images come from beside the data when it brings them, else from the
    // program's example folder, so a data set of one's own needs none.
    const std::string dataFolder = QFile::encodeName(folder).toStdString();
    const std::string exampleFolder = ExampleFolder.toStdString();
    const auto image = [&](const char* name) {
        return FindWindowImage(name, dataFolder, exampleFolder);
    };
    TOGLPanel::MakeSharedContextCurrent();
    if (!Digits) {
        // The image's words are English; in another language they are drawn
        // again in the same look, the digits kept as the folder has them.
        std::vector<uint8_t> digits = ReadRawImage(image("cyfry.raw"), kGlyphImageBytes);
        const didactics::examples::GlyphWords english;
        const didactics::examples::GlyphWords words{tr("Ridged relief"), tr("Crossed relief"),
                                                    tr("Zenith"), tr("Azimuth")};
        if (words.FirstTitle != english.FirstTitle || words.SecondTitle != english.SecondTitle ||
            words.Zenith != english.Zenith || words.Azimuth != english.Azimuth) {
            didactics::examples::RedrawGlyphWords(digits, words);
        }
        Digits = std::make_unique<TTex>(std::move(digits));
    }
    if (!Surface) Surface = std::make_unique<Tnapis>();
    // Without glBlendEquation darkening falls back to multiplication; the
    // lookup says so once.
    BlendEquation = gl::LookUpBlendEquation();
    State.Surface.FillBumpTable(SharedRandom());
    RebuildSurface();
    if (!DegreeLabels) DegreeLabels = std::make_unique<TTex>(image("stopnie.raw"));
    BarPixels = ReadRawImage(image("pasek.raw"), kBarImageBytes);
    OGLPanel1->WriteME = true;
    TOGLPanel::MakeSharedContextCurrent();
    if (!BarTexture) BarTexture = MakeRgbTexture(BarPixels.data(), 512, 32, true);

    State.LoadDataSets(dataFolder);

    State.IllumZenith = 70.0f;
    State.IllumAzimuth = 0.0f;
    UpdatePlot(0.0f, 70.0f);
    TOGLPanel::MakeSharedContextCurrent();
    if (!PinList) {
        PinList = glGenLists(1);
        glNewList(PinList, GL_COMPILE);
        CompilePin();
        glEndList();
    }
    State.ResetView();
    DataReady = true;
    UpdateSection();
    DIDACTICS_GL_CHECK();
}

void Tform_hdr::RebuildSurface() {
    State.Surface.WriteHeights(*Surface);
    TOGLPanel::MakeSharedContextCurrent();
    if (!QOpenGLContext::currentContext()) return;
    if (!SurfaceList) SurfaceList = glGenLists(1);
    glNewList(SurfaceList, GL_COMPILE);
    DrawSurface(*Surface);
    glEndList();
    DIDACTICS_GL_CHECK();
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
    if (result.RebuildSurface && Surface) RebuildSurface();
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

void Tform_hdr::DrawScene(double widthPx, double heightPx) {
    // A framebuffer without a stencil ignores the stencil's bit.
    const GLbitfield depthClear =
        FastFrames ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_DEPTH_BUFFER_BIT;
    glClear(GL_COLOR_BUFFER_BIT | depthClear);
    if (!DataReady) return;
    const double aspect = widthPx / std::max(1.0, heightPx);
    const gl::Blending blending(BlendEquation);
    const char separator = DecimalSeparator();

    SetPlotCamera(aspect, State.Tilt, State.Spin);
    DrawPlotSurface(State.Plot);
    if (State.Reference) DrawReferenceWire(State.Reference->Plot);
    DrawHorizon();
    if (FastFrames) {
        PinsList.Draw(State.Plot, State.Asymmetry, PinList);
    } else {
        DrawAsymmetryPins(State.Plot, State.Asymmetry, PinList);
    }
    DrawAxisAndTicks(blending);
    DrawIncidenceWall(blending);
    DrawAzimuthLabels(blending, DegreeLabels->TextureName);
    if (ShowHeightScale) {
        const std::optional<HeightScaleLayout> scale =
            LayOutHeightScale(State.Camera(widthPx, heightPx), State.Plot);
        if (scale) {
            SetPanelPixelCamera(widthPx, heightPx);
            DrawHeightScale(blending, BarTexture, Digits->TextureName, *scale, separator);
            // The ruler says what it measures: R, or R x cos of the viewing zenith.
            const QString name = State.PhotometerReading ? tr("R × cos θv") : tr("R");
            if (!ScaleNameTexture || name != ScaleNameText) {
                if (ScaleNameTexture) glDeleteTextures(1, &ScaleNameTexture);
                const QImage image = TextImage(name, kScaleNameSize, 18);
                ScaleNameTexture =
                    MakeRgbTexture(image.constBits(), image.width(), image.height(), true);
                ScaleNameText = name;
                QFont font("DejaVu Serif");
                font.setPixelSize(18);
                font.setBold(true);
                ScaleNameWidth = QFontMetrics(font).horizontalAdvance(name) + 6;
            }
            DrawHeightScaleName(blending, ScaleNameTexture, kScaleNameSize.width(), ScaleNameWidth,
                                kScaleNameSize.height(), *scale);
        }
    }

    // The angles and the title, flat and in front of the plot; where the
    // plot shows another illumination than the chosen one, that one follows.
    SetOverlayCamera(aspect);
    const IllumDirection chosen = State.ChosenIllumination();
    const std::optional<IllumDirection> plotted =
        ShowPlottedAngles ? State.PlottedIllumination() : std::nullopt;
    DrawNumber(blending, Digits->TextureName, chosen.Zenith, separator, -2.5f, 1.8f);
    if (plotted && plotted->Zenith != chosen.Zenith) {
        DrawPlottedNumber(blending, Digits->TextureName, chosen.Zenith, plotted->Zenith, separator,
                          -2.5f, 1.8f);
    }
    const Heading heading = HeadingShown();
    DrawCaptionsAndTitle(blending, Digits->TextureName, heading == Heading::RidgedRelief,
                         heading != Heading::OwnTitle);
    if (heading == Heading::OwnTitle) {
        const QString title = OwnHeadingText();
        if (!OwnTitleTexture || title != OwnTitleText) {
            if (OwnTitleTexture) glDeleteTextures(1, &OwnTitleTexture);
            const QImage image = TextImage(title, QSize(512, 64), 34);
            OwnTitleTexture =
                MakeRgbTexture(image.constBits(), image.width(), image.height(), true);
            OwnTitleText = title;
        }
        DrawOwnTitle(blending, OwnTitleTexture);
    }
    DrawNumber(blending, Digits->TextureName, chosen.Azimuth, separator, -2.5f, 1.3f);
    if (plotted && plotted->Azimuth != chosen.Azimuth) {
        DrawPlottedNumber(blending, Digits->TextureName, chosen.Azimuth, plotted->Azimuth,
                          separator, -2.5f, 1.3f);
    }
    DrawAzimuthCaption(blending, Digits->TextureName);

    // The lit relief at the left, in front of everything drawn so far. What
    // is drawn so far goes to the rasterizer now: the renderer's threads fill
    // its pixels while this one sends the relief's many small triangles.
    if (FastFrames) glFlush();
    glClear(depthClear);
    SetReliefCamera(aspect, State.Tilt, State.Spin, State.IllumAzimuth);
    if (heading != Heading::OwnTitle) {
        DrawSurfaceView(blending, SurfaceList, State.LightPosition(), State.IllumAzimuth);
    }
    DIDACTICS_GL_CHECK();
}

QImage Tform_hdr::RenderPicture() {
    // The spin does not move on for the picture.
    return gl::RenderPanelPicture(
        *OGLPanel1, [&] { ustawienie(nullptr); },
        [&] { DrawScene(OGLPanel1->DesignSize().width(), OGLPanel1->DesignSize().height()); });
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
        if (Surface) RebuildSurface();
    }
    State.MoveIllumination(settings.IllumAzimuthDegrees, settings.IllumZenithDegrees);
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
    if (picture.isNull()) return picture;
    TIncidenceChart chart;
    const std::optional<IllumDirection> plotted = State.PlottedIllumination();
    const bool reference = DataReady && State.Reference;
    chart.SetSection(DataReady ? State.IncidenceSection() : std::vector<SectionPoint>{},
                     plotted ? std::optional<float>(plotted->Zenith) : std::nullopt,
                     reference ? State.Reference->Section : std::vector<SectionPoint>{},
                     reference ? ReferenceText() : QString());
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
    Tform_hdr window;
    window.Apply(settings);
    const QImage picture = window.RenderPicture(sizePx);
    return section ? window.WithSectionChart(picture) : picture;
}
