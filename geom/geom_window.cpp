#include "geom/geom_window.h"

#include <QActionGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <chrono>

#include "common/errors.h"
#include "geom/directivity_state.h"
#include "geom/geom_accessible.h"
#include "geom/geom_keyboard.h"
#include "geom/geom_scene_draw.h"
#include "geom/geom_tables.h"
#include "gl/gl_util.h"
#include "gl/offscreen.h"
#include "gl/ogl_panel.h"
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
    OGLPanel1->setMinimumSize(kClientWidth, kClientHeight);
    layout->addWidget(OGLPanel1, 1);
    BuildReadout(client);
    // The design size by default, larger for a projector.
    SetClientSize(kClientWidth, kClientHeight + kReadoutHeight, true);
    PanelHooks hooks;
    hooks.SetUp = [this](TOGLPanel* sender) { ustawienie(sender); };
    hooks.Redraw = [this](TOGLPanel* sender) { rysowanie(sender); };
    // The cut turning by itself and the split opening or closing move on
    // once per frame.
    hooks.Animating = [this] { return settings_.Turning || SplitShown(); };
    // The layer cache lives in the panel's own context, the lists and the
    // textures in the shared one.
    hooks.FreePanelGl = [this] { SceneGl.LayerCache.Release(); };
    hooks.FreeSharedGl = [this] { SceneGl.Owner.FreeAll(); };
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
    ReferenceKept = [this] { return Model.Reference.has_value(); };
    SetUpGeometricAccessibility(*this);
}

void TKier_geom::ShowOnRing(RingQuantity quantity) {
    RingItems[static_cast<int>(quantity)]->setChecked(true);
    if (settings_.Ring == quantity) return;
    settings_.Ring = quantity;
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
    parent->layout()->addWidget(readout);
}

TKier_geom::~TKier_geom() {
    FreePanel();
}

void TKier_geom::FormCreate() {
    SceneGl.BlendEquation = gl::LookUpBlendEquation();  // warns once when missing
    Model.ParamA = settings_.A;
    Model.ParamB = settings_.B;
    Model.ParamC = settings_.C;
    Model.Plane = std::make_shared<Tnapis>();
    OGLPanel1->WriteME = true;
    Model.InitRoughnessTable();
    RebuildSurface();
}

void TKier_geom::RebuildSurface() {
    Model.WriteHeights(*Model.Plane);
    // The lists and the legend's texture made now, not in the next frame.
    SceneGl.Prepare(MakeGeometricScene(settings_, Model, kClientWidth, kClientHeight, false));
}

void TKier_geom::ustawienie(TOGLPanel*) {
    SetUpGeometricContext();
}

float TKier_geom::AdvanceSplit() {
    if (!SplitShown()) return 0.0f;
    const SplitPosition position = SplitOffset(NowMs() - StartTick, Closing);
    if (position.Finished) Closing = false;  // half B is still drawn, at 0, in this frame
    return position.Offset;
}

void TKier_geom::rysowanie(TOGLPanel*) {
    AdvanceFrame();
    DrawGeometricScene(Scene(), SceneGl, UseLayerCache);
    ShowReadout();
}

void TKier_geom::AdvanceFrame() {
    if (settings_.Turning) {
        AdvanceAutoRotation(Model.HistoryIndex, settings_.CutAzimuthDegrees);
        settings_.CutAzimuthDegrees = WithinOneTurn(settings_.CutAzimuthDegrees);
    }
    const CutDirection cut = CutDirectionOf(settings_.CutAzimuthDegrees);
    Model.CutCos = cut.Cos;
    Model.CutSin = cut.Sin;
    Model.Split.Shown = SplitShown();
    Model.Split.Offset = AdvanceSplit();
    Model.UpdateProfile();
}

GeometricScene TKier_geom::Scene() {
    return Scene(OGLPanel1->size());
}

GeometricScene TKier_geom::Scene(QSize sizePx) {
    WholeRingDirectivity();
    return MakeGeometricScene(settings_, Model, sizePx.width(), sizePx.height(), LegendValues);
}

QImage TKier_geom::RenderPicture() {
    return gl::RenderPanelPicture(
        *OGLPanel1, [&] { ustawienie(nullptr); },
        [&] { DrawGeometricScene(Scene(), SceneGl, false); });
}

QImage TKier_geom::RenderPicture(QSize sizePx) {
    const GeometricScene scene = Scene(sizePx);
    return gl::RenderOffscreen(sizePx, [&] {
        const gl::DrawingScope keep;
        const gl::MatrixScope keepMatrices;
        ustawienie(nullptr);
        DrawGeometricScene(scene, SceneGl, false);
    });
}

GeometricSettings TKier_geom::Settings() const {
    return settings_;
}

void TKier_geom::Apply(const GeometricSettings& settings) {
    if (auto error = Validate(settings)) throw *error;
    const bool surfaceChanged =
        settings.A != settings_.A || settings.B != settings_.B || settings.C != settings_.C;
    const bool cutMoved = settings.CutAzimuthDegrees != settings_.CutAzimuthDegrees;
    if (settings_.Split && (!settings.Split || surfaceChanged || cutMoved)) CloseSplit();
    settings_.A = Model.ParamA = settings.A;
    settings_.B = Model.ParamB = settings.B;
    settings_.C = Model.ParamC = settings.C;
    if (surfaceChanged) {
        ClearRing();
        RebuildSurface();
    }
    if (settings.Ring != settings_.Ring) ShowOnRing(settings.Ring);
    if (cutMoved) {
        settings_.CutAzimuthDegrees = settings.CutAzimuthDegrees;
        Model.HistoryIndex = HistorySlotOf(settings.CutAzimuthDegrees);
        const CutDirection cut = CutDirectionOf(settings.CutAzimuthDegrees);
        Model.CutCos = cut.Cos;
        Model.CutSin = cut.Sin;
    }
    settings_.Turning = settings.Turning;
    if (settings.Split && !settings_.Split) OpenSplit();
    settings_.ViewTiltDegrees = settings.ViewTiltDegrees;
    settings_.ViewTurnDegrees = settings.ViewTurnDegrees;
    settings_.CameraDistance = settings.CameraDistance;
    settings_.ShowCutPlane = settings.ShowCutPlane;
    if (settings.ShowRange != settings_.ShowRange) {
        settings_.ShowRange = settings.ShowRange;
        Model.Range = RangeOfHistory(Model.History);
    }
    if (StateChanged) StateChanged();
}

void TKier_geom::TurnView(float turnDegrees, float tiltDegrees) {
    settings_.ViewTurnDegrees = WithinOneTurn(settings_.ViewTurnDegrees + turnDegrees);
    settings_.ViewTiltDegrees = WithinOneTurn(settings_.ViewTiltDegrees + tiltDegrees);
}

void TKier_geom::StepCut(int direction) {
    float& azimuth = settings_.CutAzimuthDegrees;
    if (direction > 0) {
        AdvanceAutoRotation(Model.HistoryIndex, azimuth);
    } else {
        Model.HistoryIndex =
            (Model.HistoryIndex + RoughSurface::kHistorySlots - 1) % RoughSurface::kHistorySlots;
        azimuth -= kAzimuthStepDegrees;
    }
    azimuth = WithinOneTurn(azimuth);
    const CutDirection cut = CutDirectionOf(azimuth);
    Model.CutCos = cut.Cos;
    Model.CutSin = cut.Sin;
    Model.UpdateProfile();
}

void TKier_geom::ToggleTurning() {
    settings_.Split = false;
    Closing = false;
    settings_.Turning = !settings_.Turning;
}

void TKier_geom::ClearRing() {
    Model.History.fill(0.0f);
    Model.Range = {0.0f, 0.0f};
}

void TKier_geom::RecordFullTurn() {
    const auto ring = MeasureRing(Settings());
    for (size_t k = 0; k < ring.size(); ++k) Model.History[k] = ring[k].MeanSquare;
    // The last slot is the full turn's end, the first one's azimuth again.
    Model.History[RoughSurface::kHistorySlots - 1] = Model.History[0];
    Model.Range = RangeOfHistory(Model.History);
    if (StateChanged) StateChanged();
}

QString TKier_geom::ReferenceText(const GeometricReference& reference) {
    return GeometricReferenceText(reference);
}

void TKier_geom::KeepReference() {
    // The profile of the cut as it stands now, measured afresh (a frame may
    // not have run since the last change).
    const CutDirection cut = CutDirectionOf(settings_.CutAzimuthDegrees);
    Model.CutCos = cut.Cos;
    Model.CutSin = cut.Sin;
    Model.UpdateProfile();
    Model.Reference = ReferenceOf(Model);
}

void TKier_geom::ClearReference() {
    Model.Reference.reset();
}

void TKier_geom::OpenSplit() {
    settings_.Turning = false;
    // The halves are cut along the line the cut has now.
    Model.Split.Line = {Model.CutCos, Model.CutSin};
    GeometricScene scene = MakeGeometricScene(settings_, Model, kClientWidth, kClientHeight, false);
    scene.Split.Shown = true;
    SceneGl.Prepare(scene);
    StartTick = NowMs();
    settings_.Split = true;
    Closing = false;
}

void TKier_geom::CloseSplit() {
    settings_.Split = false;
    Closing = true;
    StartTick = NowMs();
}

float TKier_geom::WholeRingDirectivity() {
    // The whole ring is measured once per surface: 720 profiles are too many
    // for every frame, and the cut's turning does not change them.
    const std::array<float, 3> parameters = {Model.ParamA, Model.ParamB, Model.ParamC};
    if (parameters != directivityParameters_) {
        directivityParameters_ = parameters;
        Model.Directivity = didactics::RingDirectivity(settings_);
    }
    return Model.Directivity;
}

void TKier_geom::ShowReadout() {
    const QLocale locale;
    const auto number = [&](float value, int decimals) {
        return locale.toString(static_cast<double>(value), 'f', decimals);
    };
    const QString texts[] = {
        number(ShownAzimuth(settings_.CutAzimuthDegrees), 2) + QString::fromUtf8("°"),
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

void TKier_geom::nac(Qt::MouseButton button, int x, int y) {
    if (button == Qt::RightButton) {
        ToggleTurning();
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
    TurnView(static_cast<float>(x - LastX) / 2.0f, static_cast<float>(y - LastY) / 2.0f);
    LastX = x;
    LastY = y;
}

void TKier_geom::kolko_gora() {
    settings_.CameraDistance = ZoomIn(settings_.CameraDistance);
}

void TKier_geom::koloko_down() {
    settings_.CameraDistance = ZoomOut(settings_.CameraDistance);
}

void TKier_geom::nacienieto_przycisk(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_D) {
        settings_.ShowRange = !settings_.ShowRange;
        Model.Range = RangeOfHistory(Model.History);
    }
    if ((key == Qt::Key_A || key == Qt::Key_B || key == Qt::Key_C) && !settings_.Turning) {
        const SurfaceParameter parameter = key == Qt::Key_A   ? SurfaceParameter::A
                                           : key == Qt::Key_B ? SurfaceParameter::B
                                                              : SurfaceParameter::C;
        GeometricSettings settings = Settings();
        StepParameter(settings, parameter, shift);
        Apply(settings);
    }
    if (key == Qt::Key_R) ClearRing();
    if (key == Qt::Key_Space) {
        if (SplitShown()) {
            CloseSplit();
        } else {
            OpenSplit();
        }
    }
    // The digit of the main keyboard only, not the keypad's.
    if (key == Qt::Key_1 && !modifiers.testFlag(Qt::KeypadModifier)) {
        settings_.ShowCutPlane = !settings_.ShowCutPlane;
    }
    if (key == Qt::Key_Escape) Terminate();
}

QImage GeometricPicture(const GeometricSettings& settings, QSize sizePx, bool fullRing) {
    const GeometricModel model = MakeGeometricModel(settings, fullRing);
    GeometricSettings frame = settings;
    frame.CutAzimuthDegrees = FrameAzimuth(settings);
    const GeometricScene scene = MakeGeometricScene(frame, model, sizePx.width(), sizePx.height());
    GeometricSceneGl resources;
    return gl::RenderOffscreen(sizePx, [&] {
        const gl::DrawingScope keep;
        const gl::MatrixScope keepMatrices;
        resources.BlendEquation = gl::LookUpBlendEquation();
        SetUpGeometricContext();
        DrawGeometricScene(scene, resources, false);
    });
}
