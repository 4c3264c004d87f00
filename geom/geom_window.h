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
// The window holds the tool (geom/geometric_tool.h: the settings, the model
// made of them, the split in flight) and passes every input to it; every
// frame draws the tool's scene (geom/geometric_scene.h) with one owner of the
// panel's lists and textures (SceneGl); the saved picture and the figure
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
#include "geom/geometric_tool.h"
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

    // --- the tool: its settings (the one copy), the model made of them (the
    //     surface, its plane, the profile, the ring and its band, a kept
    //     reference, the split this frame) and the split in flight
    didactics::GeometricTool Tool;
    // The model and its kept reference, by the names the menu's, lessons'
    // and tests' code use.
    didactics::GeometricModel& Model = Tool.Model;
    std::optional<didactics::GeometricReference>& Reference = Tool.Model.Reference;

    // --- a drag of the view in flight
    bool Dragging = false;
    int LastX = 0;
    int LastY = 0;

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

    // The kept reference (Reference menu, Model.Reference): the profile and
    // ring as they were when kept, drawn in the reference colour over the
    // live ones, its A, B and C on a line under the legend. None at first;
    // while none, the scene is drawn as without the feature.
    void KeepReference();
    void ClearReference();
    // The legend line's text for a reference.
    static QString ReferenceText(const didactics::GeometricReference& reference);

    // The lists and textures the scene draws with made now where they are
    // missing or stale (a new surface, a split opened), not in the next frame.
    void PrepareGl();

    // A frame (rysowanie) in three steps: AdvanceFrame moves on what moves
    // by itself (the cut's auto-rotation, the split) and measures the
    // profile; the tool's scene is drawn with the current context and
    // viewport; ShowReadout puts the numbers below.
    void AdvanceFrame();
    void ShowReadout();
    // The scene as the panel shows it now, at the panel's size or another.
    didactics::GeometricScene Scene();
    didactics::GeometricScene Scene(QSize sizePx);
    // The scene as the panel shows it now, drawn off screen at the panel's
    // size in device pixels ("Save picture…"); nothing moves on.
    QImage RenderPicture();

private:
    void FormCreate();  // window creation
    void BuildReadout(QWidget* parent);
    // The ring's menu items and the readout's name for the ring's quantity.
    void ShowRingQuantity();
};

// The Geometric Directivity picture for a settings value at a size in device
// pixels (the design's 800 x 581 by default): the tool's scene for the
// settings after one frame (GeometricPictureScene), drawn off screen as the
// window's panel draws it. A split surface is drawn fully open.
// With fullRing, the ring is drawn as the window records it after the cut has
// made a full turn (every azimuth measured); without, as at the start (none).
QImage GeometricPicture(const didactics::GeometricSettings& settings,
                        QSize sizePx = QSize(TKier_geom::kClientWidth, TKier_geom::kClientHeight),
                        bool fullRing = false);
