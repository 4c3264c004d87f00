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

// The cut to 32 bits wraps after about 49.7 days, but unsigned differences stay right across the
// wrap: a start at 4294967290 and a reading of 10 give 16 ms.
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
    hooks.Animating = [this] { return Tool.Settings().Turning || Tool.SplitShown(); };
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
    const bool changed = Tool.Settings().Ring != quantity;
    Tool.ShowOnRing(quantity);
    if (changed) {
        ShowRingQuantity();
    } else {
        RingItems[static_cast<int>(quantity)]->setChecked(true);
    }
}

void TKier_geom::ShowRingQuantity() {
    const RingQuantity quantity = Tool.Settings().Ring;
    RingItems[static_cast<int>(quantity)]->setChecked(true);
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

// The panel is released in the body, before members such as LayerCache and the list names are
// destroyed, because the release hooks capture this and read them.
TKier_geom::~TKier_geom() {
    FreePanel();
}

void TKier_geom::FormCreate() {
    SceneGl.BlendEquation = gl::LookUpBlendEquation();  // warns once when missing
    OGLPanel1->WriteME = true;
    PrepareGl();
}

void TKier_geom::PrepareGl() {
    GeometricScene scene = Tool.Scene(kClientWidth, kClientHeight, false);
    // A split opened since the last frame is drawn from the next one on.
    scene.Split.Shown = Tool.SplitShown();
    SceneGl.Prepare(scene);
}

void TKier_geom::ustawienie(TOGLPanel*) {
    SetUpGeometricContext();
}

void TKier_geom::rysowanie(TOGLPanel*) {
    AdvanceFrame();
    DrawGeometricScene(Scene(), SceneGl, UseLayerCache);
    ShowReadout();
}

void TKier_geom::AdvanceFrame() {
    Tool.AdvanceFrame(NowMs());
}

GeometricScene TKier_geom::Scene() {
    return Scene(OGLPanel1->size());
}

GeometricScene TKier_geom::Scene(QSize sizePx) {
    return Tool.Scene(sizePx.width(), sizePx.height(), LegendValues);
}

QImage TKier_geom::RenderPicture() {
    return gl::RenderPanelPicture(
        *OGLPanel1, [&] { ustawienie(nullptr); },
        // The design's picture whatever the window's size.
        [&] { DrawGeometricScene(Scene(OGLPanel1->PictureSize()), SceneGl, false); });
}

GeometricSettings TKier_geom::Settings() const {
    return Tool.Settings();
}

void TKier_geom::Apply(const GeometricSettings& settings) {
    const RingQuantity ring = Tool.Settings().Ring;
    Tool.Apply(settings, NowMs());
    if (Tool.Settings().Ring != ring) ShowRingQuantity();
    PrepareGl();
    if (StateChanged) StateChanged();
}

void TKier_geom::ClearRing() {
    Tool.ClearRing();
}

void TKier_geom::RecordFullTurn() {
    Tool.RecordFullTurn();
    if (StateChanged) StateChanged();
}

QString TKier_geom::ReferenceText(const GeometricReference& reference) {
    return GeometricReferenceText(reference);
}

void TKier_geom::KeepReference() {
    Tool.KeepReference();
}

void TKier_geom::ClearReference() {
    Tool.ClearReference();
}

void TKier_geom::ShowReadout() {
    const QLocale locale;
    const auto number = [&](float value, int decimals) {
        return locale.toString(static_cast<double>(value), 'f', decimals);
    };
    const QString texts[] = {
        number(ShownAzimuth(Tool.Settings().CutAzimuthDegrees), 2) + QString::fromUtf8("°"),
        number(Model.ProfileMean, 4),
        number(Model.Roughness, 4),
        number(Tool.WholeRingDirectivity(), 4),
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
        Tool.ToggleTurning();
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
    Tool.TurnView(static_cast<float>(x - LastX) / 2.0f, static_cast<float>(y - LastY) / 2.0f);
    LastX = x;
    LastY = y;
}

void TKier_geom::kolko_gora() {
    Tool.ZoomIn();
}

void TKier_geom::koloko_down() {
    Tool.ZoomOut();
}

void TKier_geom::nacienieto_przycisk(int key, Qt::KeyboardModifiers modifiers) {
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    if (key == Qt::Key_D) Tool.ToggleRange();
    if (key == Qt::Key_A || key == Qt::Key_B || key == Qt::Key_C) {
        const SurfaceParameter parameter = key == Qt::Key_A   ? SurfaceParameter::A
                                           : key == Qt::Key_B ? SurfaceParameter::B
                                                              : SurfaceParameter::C;
        if (Tool.StepParameter(parameter, shift, NowMs())) {
            PrepareGl();
            if (StateChanged) StateChanged();
        }
    }
    if (key == Qt::Key_R) Tool.ClearRing();
    if (key == Qt::Key_Space) {
        Tool.ToggleSplit(NowMs());
        PrepareGl();
    }
    // The digit of the main keyboard only, not the keypad's.
    if (key == Qt::Key_1 && !modifiers.testFlag(Qt::KeypadModifier)) Tool.ToggleCutPlane();
    if (key == Qt::Key_Escape) Terminate();
}

QImage GeometricPicture(const GeometricSettings& settings, QSize sizePx, bool fullRing) {
    const GeometricScene scene =
        GeometricPictureScene(settings, sizePx.width(), sizePx.height(), fullRing);
    GeometricSceneGl resources;
    return gl::RenderOffscreen(sizePx, [&] {
        const gl::DrawingScope keep;
        const gl::MatrixScope keepMatrices;
        resources.BlendEquation = gl::LookUpBlendEquation();
        SetUpGeometricContext();
        DrawGeometricScene(scene, resources, false);
    });
}
