// TKier_geom: the "Geometric Directivity" tool window.
//
// A rough surface patch (the disc of a Tnapis carrying the heights of a
// RoughSurface) in a 3D view, cut by a vertical plane through the origin at
// Azimuth. Every frame measures the profile along the cut and draws it with
// its mean, its roughness (lines and two bars) and the ring of roughness over
// azimuth; D adds the band of recorded values, 1 hides the cut plane.
//
// Input: the left mouse button turns the view, the right one toggles the
// auto-rotation of the cut (and joins a split surface), the wheel zooms, A, B,
// C (Shift: down) change the surface while the cut stands still, Space splits
// the surface along the cut and joins it again, Esc ends the program.
//
// The window keeps its settings and the model made from them; every frame
// draws the scene made of the two (geom/geometric_scene.h) with one owner of
// the panel's lists and textures (SceneGl); the saved picture and the figure
// command draw the same scene. Per-context state is set in `ustawienie`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "geom/directivity_state.h"
#include "geom/geom_scene_draw.h"
#include "geom/geom_settings.h"
#include "geom/geometric_scene.h"
#include "geom/rough_surface.h"
#include "shell/tool_window.h"

class QAction;
class QLabel;
class TOGLPanel;

class TKier_geom : public TToolWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 800;
    static constexpr int kClientHeight = 581;  // the panel's
    static constexpr int kReadoutHeight = 52;  // the numbers below it

    explicit TKier_geom(QWidget* parent = nullptr);
    ~TKier_geom() override;

    // --- components
    TOGLPanel* OGLPanel1 = nullptr;
    // The numbers below the scene: what is measured on the cut and the
    // surface's parameters.
    QLabel* CutAzimuthText = nullptr;
    QLabel* MeanText = nullptr;
    QLabel* RoughnessText = nullptr;
    QLabel* DirectivityText = nullptr;  // D_R of the recorded ring
    QLabel* ParamAText = nullptr;
    QLabel* ParamBText = nullptr;
    QLabel* ParamCText = nullptr;
    // The standard parameter the ring records, for the profile shown (R_q
    // while the ring records the design's f~); its name is StandardName.
    QLabel* StandardName = nullptr;
    QLabel* StandardText = nullptr;
    // "View / Ring shows": the quantity the ring records, one item per
    // didactics::RingQuantity (f~ checked at first). A change starts the
    // ring afresh.
    std::vector<QAction*> RingItems;
    void ShowOnRing(didactics::RingQuantity quantity);

    // --- the surface, its plane and what is measured and recorded on it
    //     (ParamA..C, RoughnessTable, Profile, History, HistoryIndex, CutCos,
    //     CutSin, the band's bounds, a kept reference, the split this frame)
    didactics::GeometricModel Model;
    // Its kept reference (the Reference menu's), by the name the menu's and
    // lessons' code use.
    std::optional<didactics::GeometricReference>& Reference = Model.Reference;

    // --- what is in flight: a drag of the view and the split's animation
    bool Dragging = false;
    int LastX = 0;
    int LastY = 0;
    // The split closing (the settings say joined while the halves slide back).
    bool Closing = false;
    uint32_t StartTick = 0;  // ms tick when the split or the closing began
    // Whether the halves are drawn apart: open, opening or closing.
    bool SplitShown() const { return settings_.Split || Closing; }

    // --- the picture's OpenGL side: lists, textures and the layer cache
    didactics::GeometricSceneGl SceneGl;
    // The legend's values (f~, d_R, D_R) beside their names, on by default;
    // off, the legend shows the names alone.
    bool LegendValues = true;
    // The plane, range band and shadow kept between frames while they do not
    // change; off, every frame draws them (the same pixels, more slowly).
    bool UseLayerCache = true;

    // The millisecond tick of the split animation; tests replace it.
    std::function<uint32_t()> NowMs;

    // --- handlers
    void AboutGeometricDirectivity1Click() { ShowHelp(); }  // menu item: opens the help page
    void ustawienie(TOGLPanel* sender);                 // panel set-up, once, on its first paint
    void rysowanie(TOGLPanel* sender);                  // panel redraw, every frame
    void nac(Qt::MouseButton button, int x, int y);     // mouse button pressed on the panel
    void puszcz(Qt::MouseButton button, int x, int y);  // mouse button released on the panel
    void ruch_myszy(int x, int y);                      // mouse moved over the panel
    void kolko_gora();                                  // wheel turned up one notch
    void koloko_down();                                 // wheel turned down one notch
    void nacienieto_przycisk(int key, Qt::KeyboardModifiers modifiers);  // key pressed

    // Everything a person can set, as one value. Apply sets the model, the
    // view and the animation together, so the window looks the same whether a
    // person or code set it; a value Validate refuses raises FieldError and
    // changes nothing. Changing A, B or C clears the ring: it describes the
    // surface shown.
    didactics::GeometricSettings Settings() const;
    void Apply(const didactics::GeometricSettings& settings);
    // Forgets the recorded roughness (the ring and its band).
    void ClearRing();
    // The ring as after a full turn of the cut: every azimuth's mean square
    // f~ recorded (and the range band's bounds with them).
    void RecordFullTurn();
    // The view turned about z and tilted about x by these angles (a drag's
    // half degree per pixel, the keys' steps).
    void TurnView(float turnDegrees, float tiltDegrees);
    // The cut turned by one quarter-degree slot either way and measured.
    void StepCut(int direction);
    // The cut starts or stops turning; a split surface joins at once (the
    // right button, T).
    void ToggleTurning();

    // The kept reference (Reference menu, Model.Reference): the profile and
    // ring as they were when kept, drawn in the reference colour over the
    // live ones, its A, B and C on a line under the legend. None at first;
    // while none, the scene is drawn as without the feature.
    void KeepReference();
    void ClearReference();
    // The legend line's text for a reference.
    static QString ReferenceText(const didactics::GeometricReference& reference);

    // Heights into the plane, its frames, and the whole-surface display list.
    void RebuildSurface();

    // One frame, in three steps: what moves by itself moves on (the cut's
    // auto-rotation, the split) and the profile is measured; the scene made
    // of the settings and the model is drawn with the current context and
    // viewport; the numbers follow.
    void AdvanceFrame();
    void ShowReadout();
    // The scene as the panel shows it now, at the panel's size or another.
    didactics::GeometricScene Scene();
    didactics::GeometricScene Scene(QSize sizePx);
    // D_R of the whole ring of the surface shown (Model.Directivity), made
    // once per surface.
    float WholeRingDirectivity();
    // The scene as the panel shows it now, drawn off screen at the panel's
    // size in device pixels ("Save picture…"); nothing moves on.
    QImage RenderPicture();
    // The same at another size in device pixels (the figure command's).
    QImage RenderPicture(QSize sizePx);

private:
    void FormCreate();  // window creation
    // The displacement of half B this frame; ends the closing when it is done.
    float AdvanceSplit();

    void BuildReadout(QWidget* parent);
    void OpenSplit();
    void CloseSplit();

    // What a person has set: the one copy the window keeps. Angles stay
    // within one turn either way.
    didactics::GeometricSettings settings_;
    std::array<float, 3> directivityParameters_{-1.0f, -1.0f, -1.0f};
};

// The Geometric Directivity picture for a settings value at a size in device
// pixels (the design's 800 x 581 by default): the model made for the
// settings with one frame measured, its scene drawn off screen as the
// window's panel draws it. A split surface is drawn fully open.
// With fullRing, the ring is drawn as the window records it after the cut has
// made a full turn (every azimuth measured); without, as at the start (none).
QImage GeometricPicture(const didactics::GeometricSettings& settings,
                        QSize sizePx = QSize(TKier_geom::kClientWidth, TKier_geom::kClientHeight),
                        bool fullRing = false);
