#include "geom/geom_window.h"

#include <GL/glu.h>

#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QOpenGLContext>
#include <QVBoxLayout>
#include <chrono>

#include "common/errors.h"
#include "geom/directivity_state.h"
#include "geom/geom_accessible.h"
#include "geom/geom_keyboard.h"
#include "geom/geom_scene_draw.h"
#include "geom/geom_tables.h"
#include "geom/legend_image.h"
#include "gl/blend.h"
#include "gl/gl_util.h"
#include "gl/offscreen.h"
#include "gl/ogl_panel.h"
#include "relief/plane_draw.h"
#include "shell/controls.h"
#include "shell/panel_mouse.h"

using namespace didactics;

namespace {

uint32_t SteadyClockMs() {
    using namespace std::chrono;
    return static_cast<uint32_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

TKier_geom::TKier_geom(QWidget* parent)
    : TToolWindow(tr("About Geometric Directivity"), "/Helps/G_dir.htm", parent),
      NowMs(SteadyClockMs) {
    setWindowTitle(tr("Geometric Directivity"));
    FileStem = QStringLiteral("geometric");
    auto* client = new QWidget(this);
    setCentralWidget(client);
    auto* layout = new QVBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    OGLPanel1 = new TOGLPanel(client);  // makes the shared context current
    OGLPanel1->SetDesignSize({kClientWidth, kClientHeight});
    layout->addWidget(OGLPanel1, 1);
    BuildReadout(client);
    // The design size by default, larger for a projector.
    SetClientSize(kClientWidth, kClientHeight + kReadoutHeight, true);
    PanelHooks hooks;
    hooks.SetUp = [this](TOGLPanel* sender) { ustawienie(sender); };
    hooks.Redraw = [this](TOGLPanel* sender) { rysowanie(sender); };
    // The cut turning by itself and the split opening or closing move on
    // once per frame.
    hooks.Animating = [this] { return AutoRotate || Split; };
    // The layer cache lives in the panel's own context, the lists and the
    // label texture in the shared one.
    hooks.FreePanelGl = [this] { LayerCache.Release(); };
    hooks.FreeSharedGl = [this] {
        glDeleteLists(SurfaceList, 1);
        glDeleteLists(HalfListA, 2);
        glDeleteTextures(1, &LabelTexture);
        if (ReferenceLabelTexture != 0) glDeleteTextures(1, &ReferenceLabelTexture);
        if (ValuesTexture != 0) glDeleteTextures(1, &ValuesTexture);
    };
    auto* mouse = AttachPanel(OGLPanel1, std::move(hooks));
    mouse->Press = [this](Qt::MouseButton b, int x, int y) { nac(b, x, y); };
    mouse->Release = [this](Qt::MouseButton b, int x, int y) { puszcz(b, x, y); };
    mouse->Move = [this](int x, int y) { ruch_myszy(x, y); };
    mouse->WheelUp = [this] { kolko_gora(); };
    mouse->WheelDown = [this] { koloko_down(); };
    KeyDown = [this](int key, Qt::KeyboardModifiers modifiers) {
        if (!GeometricViewKey(*this, key, modifiers)) nacienieto_przycisk(key, modifiers);
        return true;
    };
    FormCreate();
    AddSavePictureItem([this] { return RenderPicture(); });
    AddExportDataItem([this] {
        auto tables = didactics::MakeGeometricTables(Settings());
        return std::vector<ExportTable>{{{}, std::move(tables.Ring)},
                                        {"profile", std::move(tables.Profile)}};
    });
    AddCaptionItem([this] { return didactics::GeometricCaptionNotes(Settings()); });
    AddResetItem([this] {
        Apply(GeometricSettings{});
        ClearRing();
    });
    AddReferenceItems([this] { KeepReference(); }, [this] { ClearReference(); });
    QMenu* view = new QMenu(tr("View"), this);
    menuBar()->insertMenu(Help1->menuAction(), view);
    QMenu* ring = view->addMenu(tr("Ring shows"));
    auto* group = new QActionGroup(this);
    const QString names[] = {tr("Mean square f̃ (the legend's)"),
                             tr("Ra, arithmetic mean deviation"),
                             tr("Rq, root mean square deviation"), tr("Rz, peak to valley"),
                             tr("RΔq, root mean square slope")};
    for (int q = 0; q < kRingQuantities; ++q) {
        QAction* item = ring->addAction(names[q]);
        item->setCheckable(true);
        item->setChecked(q == 0);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, q] {
            ShowOnRing(static_cast<RingQuantity>(q));
            if (StateChanged) StateChanged();
        });
        RingItems.push_back(item);
    }
    ReferenceKept = [this] { return Reference.has_value(); };
    SetUpGeometricAccessibility(*this);
}

void TKier_geom::ShowOnRing(RingQuantity quantity) {
    RingItems[static_cast<int>(quantity)]->setChecked(true);
    if (Model.Ring == quantity) return;
    Model.Ring = quantity;
    // A ring of one quantity does not go on in another.
    ClearRing();
    static const char* const kNames[] = {"R<sub>q</sub>", "R<sub>a</sub>", "R<sub>q</sub>",
                                         "R<sub>z</sub>", "R<sub>Δq</sub>"};
    if (StandardName) StandardName->setText(QString::fromUtf8(kNames[static_cast<int>(quantity)]));
    ShowReadout();
    OGLPanel1->RequestFrame();
}

void TKier_geom::BuildReadout(QWidget* parent) {
    auto* readout = new QWidget(parent);
    readout->setObjectName("Readout");
    readout->setFixedHeight(kReadoutHeight);
    auto* grid = new QGridLayout(readout);
    grid->setContentsMargins(12, 4, 12, 4);
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(2);
    const QFont font = shell::FontPx(shell::kSans, 15);
    const auto add = [&](int row, int column, const QString& name) {
        auto* caption = new QLabel(name, readout);
        caption->setTextFormat(Qt::RichText);  // the legend's symbols
        caption->setFont(font);
        auto* value = new QLabel(readout);
        value->setFont(font);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setMinimumWidth(64);
        grid->addWidget(caption, row, 2 * column);
        grid->addWidget(value, row, 2 * column + 1);
        return value;
    };
    // The legend's names and symbols for what is measured on the cut.
    CutAzimuthText = add(0, 0, tr("Cut azimuth"));
    MeanText = add(0, 1, tr("Mean value <i>d</i><sub>R</sub>"));
    RoughnessText = add(0, 2, tr("Mean square <i>f\u0303</i>"));
    DirectivityText = add(0, 3, tr("Directivity factor <i>D</i><sub>R</sub>"));
    ParamAText = add(1, 0, tr("A  ridges"));
    ParamBText = add(1, 1, tr("B  mounds"));
    ParamCText = add(1, 2, tr("C  bumps"));
    StandardText = add(1, 3, QStringLiteral("R<sub>q</sub>"));
    StandardName = qobject_cast<QLabel*>(
        grid->itemAtPosition(1, 6) ? grid->itemAtPosition(1, 6)->widget() : nullptr);
    auto* area = new shell::ShrinkingArea(readout);
    shell::ReflowPairsWhenNarrow(area, grid);
    parent->layout()->addWidget(area);
}

TKier_geom::~TKier_geom() {
    FreePanel();
}

void TKier_geom::FormCreate() {
    BlendEquation = gl::LookUpBlendEquation();  // warns once when missing
    Model.ParamA = 1.0f;
    Model.ParamB = 0.0f;
    Model.ParamC = 0.25f;
    Plane = std::make_unique<Tnapis>();
    OGLPanel1->WriteME = true;
    SurfaceList = glGenLists(1);
    HalfListA = glGenLists(2);
    HalfListB = HalfListA + 1;
    Distance = kDistanceFar;
    Model.InitRoughnessTable();
    ShowCutPlane = true;
    RebuildSurface();
    MakeLabelTexture();
}

void TKier_geom::MakeLabelTexture() {
    const std::vector<uint8_t> legend = MakeLegendImage();
    gl::TextureImage image;
    image.Pixels = legend.data();
    image.Width = image.Height = kLegendSize;
    image.RowAlignment = 1;
    image.Mipmaps = true;
    LabelTexture = gl::MakeTexture(image);
    DIDACTICS_GL_CHECK();
}

void TKier_geom::RebuildSurface() {
    Model.WriteHeights(*Plane);
    TOGLPanel::MakeSharedContextCurrent();
    glNewList(SurfaceList, GL_COMPILE);
    DrawSurface(*Plane);
    glEndList();
    ++listsGeneration_;
    DIDACTICS_GL_CHECK();
}

void TKier_geom::ustawienie(TOGLPanel*) {
    SetUpLighting();
    // The labels are tinted by the quads' colours.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

float TKier_geom::PanelAspect() const {
    return static_cast<float>(OGLPanel1->width()) / static_cast<float>(OGLPanel1->height());
}

float TKier_geom::AdvanceSplit() {
    if (!Split) return 0.0f;
    const SplitPosition position = SplitOffset(NowMs() - StartTick, Closing);
    if (position.Finished) {
        Split = false;  // half B is still drawn, at 0, in this frame
        Closing = false;
    }
    return position.Offset;
}

void TKier_geom::rysowanie(TOGLPanel*) {
    AdvanceFrame();
    DrawScene(PanelAspect(), UseLayerCache);
    ShowReadout();
}

void TKier_geom::AdvanceFrame() {
    if (AutoRotate) AdvanceAutoRotation(Model.HistoryIndex, Azimuth);
    const CutDirection cut = CutDirectionOf(Azimuth);
    Model.CutCos = cut.Cos;
    Model.CutSin = cut.Sin;
    frameSplit_ = Split;
    frameSplitOffset_ = AdvanceSplit();
    Model.UpdateProfile();
}

void TKier_geom::DrawScene(float aspect, bool useLayerCache) {
    const gl::Blending blending(BlendEquation);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glLineWidth(1.0f);
    SetSceneCamera(aspect, Distance, Tilt);
    glRotatef(Spin, 0.0f, 0.0f, 1.0f);

    glEnable(GL_DEPTH_TEST);
    const bool split = frameSplit_;
    const float offset = frameSplitOffset_;
    const auto drawLayer = [&] { DrawStaticLayer(blending, split, offset); };
    if (!useLayerCache || !LayerCache.Present(LayerKey(aspect, split, offset), drawLayer)) {
        drawLayer();
    }
    if (ShowCutPlane) DrawCutPlane(blending, Model.CutCos, Model.CutSin);
    DrawProfile(Model.Profile, Model.CutCos, Model.CutSin);
    DrawMeanAndRoughness(Model.ProfileMean, Model.Roughness, Model.CutCos, Model.CutSin);
    DrawRoughnessRing(Model.History);
    if (Reference) {
        DrawReferenceProfile(Reference->Profile, Reference->CutCos, Reference->CutSin);
        DrawReferenceRing(Reference->History);
    }
    glDisable(GL_DEPTH_TEST);

    DrawLegend(blending, aspect, LabelTexture);
    if (LegendValues) {
        UpdateValuesTexture();
        DrawLegendValues(blending, aspect, ValuesTexture);
    }
    if (Reference) DrawReferenceLegend(blending, aspect, ReferenceLabelTexture);
    DIDACTICS_GL_CHECK();
}

QImage TKier_geom::RenderPicture() {
    return gl::RenderPanelPicture(
        *OGLPanel1, [&] { ustawienie(nullptr); },
        [&] { DrawScene(OGLPanel1->PictureAspect(), false); });
}

QImage TKier_geom::RenderPicture(QSize sizePx) {
    const float aspect = static_cast<float>(sizePx.width()) / static_cast<float>(sizePx.height());
    return gl::RenderOffscreen(sizePx, [&] {
        const gl::DrawingScope keep;
        const gl::MatrixScope keepMatrices;
        ustawienie(nullptr);
        DrawScene(aspect, false);
    });
}

GeometricSettings TKier_geom::Settings() const {
    GeometricSettings settings;
    settings.A = Model.ParamA;
    settings.B = Model.ParamB;
    settings.C = Model.ParamC;
    settings.CutAzimuthDegrees = WithinOneTurn(Azimuth);
    // A split that is closing is on its way to joined.
    settings.Split = Split && !Closing;
    settings.Turning = AutoRotate;
    settings.ViewTiltDegrees = WithinOneTurn(Tilt);
    settings.ViewTurnDegrees = WithinOneTurn(Spin);
    settings.CameraDistance = Distance;
    settings.ShowCutPlane = ShowCutPlane;
    settings.ShowRange = ShowRange;
    settings.Ring = Model.Ring;
    return settings;
}

void TKier_geom::Apply(const GeometricSettings& settings) {
    if (auto error = Validate(settings)) throw *error;
    const bool surfaceChanged =
        settings.A != Model.ParamA || settings.B != Model.ParamB || settings.C != Model.ParamC;
    const bool cutMoved = settings.CutAzimuthDegrees != WithinOneTurn(Azimuth);
    if (Split && !Closing && (!settings.Split || surfaceChanged || cutMoved)) CloseSplit();
    Model.ParamA = settings.A;
    Model.ParamB = settings.B;
    Model.ParamC = settings.C;
    if (surfaceChanged) {
        ClearRing();
        RebuildSurface();
    }
    if (settings.Ring != Model.Ring) ShowOnRing(settings.Ring);
    if (cutMoved) {
        Azimuth = settings.CutAzimuthDegrees;
        Model.HistoryIndex = HistorySlotOf(Azimuth);
        const CutDirection cut = CutDirectionOf(Azimuth);
        Model.CutCos = cut.Cos;
        Model.CutSin = cut.Sin;
    }
    AutoRotate = settings.Turning;
    if (settings.Split && (!Split || Closing)) OpenSplit();
    // The window's own angles are kept where they name the same view, so a
    // change of another field leaves the picture bit for bit as it was.
    if (settings.ViewTiltDegrees != WithinOneTurn(Tilt)) Tilt = settings.ViewTiltDegrees;
    if (settings.ViewTurnDegrees != WithinOneTurn(Spin)) Spin = settings.ViewTurnDegrees;
    Distance = settings.CameraDistance;
    ShowCutPlane = settings.ShowCutPlane;
    if (settings.ShowRange != ShowRange) {
        ShowRange = settings.ShowRange;
        const RoughnessRange range = RangeOfHistory(Model.History);
        RangeMin = range.Min;
        RangeMax = range.Max;
    }
    if (StateChanged) StateChanged();
}

void TKier_geom::UpdateValuesTexture() {
    const QLocale locale;
    const auto number = [&](float value) {
        return locale.toString(static_cast<double>(value), 'f', 4);
    };
    const QString meanSquare = number(Model.Roughness), meanValue = number(Model.ProfileMean),
                  directivity = number(WholeRingDirectivity());
    const QString text = meanSquare + "|" + meanValue + "|" + directivity;
    if (ValuesTexture != 0 && text == ValuesText) return;
    const QImage picture = MakeLegendValuesPicture(meanSquare, meanValue, directivity)
                               .convertToFormat(QImage::Format_RGBA8888);
    if (ValuesTexture != 0) glDeleteTextures(1, &ValuesTexture);
    gl::TextureImage image;
    image.Pixels = picture.constBits();
    image.Width = picture.width();
    image.Height = picture.height();
    image.Format = GL_RGBA;
    image.Components = GL_RGB;
    image.Mipmaps = true;
    ValuesTexture = gl::MakeTexture(image);
    ValuesText = text;
    DIDACTICS_GL_CHECK();
}

void TKier_geom::ClearRing() {
    Model.History.fill(0.0f);
    RangeMin = RangeMax = 0.0f;
}

void TKier_geom::RecordFullTurn() {
    const auto ring = MeasureRing(Settings());
    for (size_t k = 0; k < ring.size(); ++k) Model.History[k] = ring[k].MeanSquare;
    // The last slot is the full turn's end, the first one's azimuth again.
    Model.History[RoughSurface::kHistorySlots - 1] = Model.History[0];
    const RoughnessRange range = RangeOfHistory(Model.History);
    RangeMin = range.Min;
    RangeMax = range.Max;
    if (StateChanged) StateChanged();
}

QString TKier_geom::ReferenceText(const GeometricReference& reference) {
    const QLocale locale;
    const auto number = [&](float value) {
        return locale.toString(static_cast<double>(value), 'g', 4);
    };
    return tr("Reference: A = %1, B = %2, C = %3")
        .arg(number(reference.A), number(reference.B), number(reference.C));
}

void TKier_geom::KeepReference() {
    // The profile of the cut as it stands now, measured afresh (a frame may
    // not have run since the last change).
    const CutDirection cut = CutDirectionOf(Azimuth);
    Model.CutCos = cut.Cos;
    Model.CutSin = cut.Sin;
    Model.UpdateProfile();
    Reference = ReferenceOf(Model);
    const QImage label = MakeReferenceLabelPicture(ReferenceText(*Reference), kReferenceLabelWidth,
                                                   kReferenceLabelHeight)
                             .convertToFormat(QImage::Format_RGBA8888);
    TOGLPanel::MakeSharedContextCurrent();
    if (ReferenceLabelTexture != 0) glDeleteTextures(1, &ReferenceLabelTexture);
    gl::TextureImage image;
    image.Pixels = label.constBits();
    image.Width = label.width();
    image.Height = label.height();
    image.Format = GL_RGBA;
    image.Components = GL_RGB;
    ReferenceLabelTexture = gl::MakeTexture(image);
    DIDACTICS_GL_CHECK();
}

void TKier_geom::ClearReference() {
    Reference.reset();
}

void TKier_geom::OpenSplit() {
    AutoRotate = false;
    TOGLPanel::MakeSharedContextCurrent();
    CompileHalfLists(*Plane, HalfListA, HalfListB, Model.CutCos, Model.CutSin);
    ++listsGeneration_;
    DIDACTICS_GL_CHECK();
    StartTick = NowMs();
    Split = true;
    Closing = false;
}

void TKier_geom::CloseSplit() {
    Closing = true;
    StartTick = NowMs();
}

float TKier_geom::WholeRingDirectivity() {
    // The whole ring is measured once per surface: 720 profiles are too many
    // for every frame, and the cut's turning does not change them.
    const std::array<float, 3> parameters = {Model.ParamA, Model.ParamB, Model.ParamC};
    if (parameters != DirectivityParameters) {
        DirectivityParameters = parameters;
        Directivity = didactics::RingDirectivity(Settings());
    }
    return Directivity;
}

void TKier_geom::ShowReadout() {
    const QLocale locale;
    const auto number = [&](float value, int decimals) {
        return locale.toString(static_cast<double>(value), 'f', decimals);
    };
    const QString texts[] = {
        number(ShownAzimuth(Azimuth), 2) + QString::fromUtf8("°"),
        number(Model.ProfileMean, 4),
        number(Model.Roughness, 4),
        number(WholeRingDirectivity(), 4),
        number(Model.ParamA, 4),
        number(Model.ParamB, 4),
        number(Model.ParamC, 4),
        number(RingValue(Model.Ring == RingQuantity::MeanSquare ? RingQuantity::Rq : Model.Ring,
                         Model.Roughness, Model.ProfileParameters()),
               4),
    };
    QLabel* labels[] = {CutAzimuthText, MeanText,   RoughnessText, DirectivityText,
                        ParamAText,     ParamBText, ParamCText,    StandardText};
    for (int i = 0; i < 8; ++i) {
        // Labels are laid out again only when their text changes.
        if (labels[i]->text() != texts[i]) labels[i]->setText(texts[i]);
    }
}

void TKier_geom::DrawStaticLayer(const gl::Blending& blending, bool split, float offset) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawPlane({SurfaceList, HalfListA, HalfListB}, split, offset, Model.CutCos, Model.CutSin);
    if (ShowRange) DrawRangeBand(RangeMin, RangeMax);
    DrawGroundShadow(blending);
}

StaticLayerKey TKier_geom::LayerKey(float aspect, bool split, float offset) const {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    StaticLayerKey key;
    key.WidthPx = viewport[2];
    key.HeightPx = viewport[3];
    key.Aspect = aspect;
    key.Distance = Distance;
    key.TiltDegrees = Tilt;
    key.SpinDegrees = Spin;
    key.Split = split;
    if (split) {
        key.SplitOffset = offset;
        key.SplitCos = Model.CutCos;
        key.SplitSin = Model.CutSin;
    }
    key.ShowRange = ShowRange;
    if (ShowRange) {
        key.RangeMin = RangeMin;
        key.RangeMax = RangeMax;
    }
    key.ListsGeneration = listsGeneration_;
    key.Subtracting = BlendEquation != nullptr;
    return key;
}

void TKier_geom::nac(Qt::MouseButton button, int x, int y) {
    if (button == Qt::RightButton) {
        Split = false;
        Closing = false;
        AutoRotate = !AutoRotate;
    } else if (button == Qt::LeftButton) {
        LastX = x;
        LastY = y;
        Dragging = true;
    }
}

void TKier_geom::puszcz(Qt::MouseButton button, int, int) {
    if (button == Qt::LeftButton) Dragging = false;
}

void TKier_geom::ruch_myszy(int x, int y) {
    if (!Dragging) return;
    // Half a degree per pixel.
    Spin += static_cast<float>(x - LastX) / 2.0f;
    Tilt += static_cast<float>(y - LastY) / 2.0f;
    LastX = x;
    LastY = y;
}

void TKier_geom::kolko_gora() {
    Distance = ZoomIn(Distance);
}

void TKier_geom::koloko_down() {
    Distance = ZoomOut(Distance);
}

void TKier_geom::nacienieto_przycisk(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_D) {
        ShowRange = !ShowRange;
        const RoughnessRange range = RangeOfHistory(Model.History);
        RangeMin = range.Min;
        RangeMax = range.Max;
    }
    if ((key == Qt::Key_A || key == Qt::Key_B || key == Qt::Key_C) && !AutoRotate) {
        const SurfaceParameter parameter = key == Qt::Key_A   ? SurfaceParameter::A
                                           : key == Qt::Key_B ? SurfaceParameter::B
                                                              : SurfaceParameter::C;
        GeometricSettings settings = Settings();
        StepParameter(settings, parameter, shift);
        Apply(settings);
    }
    if (key == Qt::Key_R) ClearRing();
    if (key == Qt::Key_Space) {
        if (Split) {
            CloseSplit();
        } else {
            OpenSplit();
        }
    }
    // The digit of the main keyboard only, not the keypad's.
    if (key == Qt::Key_1 && !modifiers.testFlag(Qt::KeypadModifier)) ShowCutPlane = !ShowCutPlane;
    if (key == Qt::Key_Escape) Terminate();
}

QImage GeometricPicture(const GeometricSettings& settings, QSize sizePx, bool fullRing) {
    TKier_geom window;
    uint32_t nowMs = 0;
    window.NowMs = [&nowMs] { return nowMs; };
    window.Apply(settings);
    if (fullRing) window.RecordFullTurn();
    // Long enough after the split began for it to stand fully open.
    nowMs = 2 * kClosingMs;
    window.AdvanceFrame();
    return window.RenderPicture(sizePx);
}
