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
// The window's GL resources (display lists, the legend texture) live in the
// shared context and are made and freed with it current; per-context state is
// set in `ustawienie` and `rysowanie`.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "geom/directivity_state.h"
#include "geom/geom_settings.h"
#include "geom/rough_surface.h"
#include "geom/static_layer_cache.h"
#include "gl/blend.h"
#include "relief/plane_mesh.h"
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

    // --- the surface, its plane and what is measured on it (ParamA..C,
    //     RoughnessTable, Profile, History, HistoryIndex, CutCos, CutSin)
    didactics::RoughSurface Model;
    std::unique_ptr<didactics::Tnapis> Plane;

    // --- view and animation state
    float Spin = 0.0f;       // degrees about z
    float Tilt = 0.0f;       // degrees about x
    float Azimuth = 0.0f;    // degrees of the cut, grows without wrapping
    float Distance = 15.0f;  // camera distance, 7..15
    bool Dragging = false;
    bool AutoRotate = false;
    bool Split = false;
    bool Closing = false;
    bool ShowCutPlane = true;
    bool ShowRange = false;
    float RangeMin = 0.0f;
    float RangeMax = 0.0f;
    int LastX = 0;
    int LastY = 0;
    uint32_t StartTick = 0;  // ms tick when the split or the closing began

    // --- GL resources
    GLuint SurfaceList = 0;
    GLuint HalfListA = 0;
    GLuint HalfListB = 0;
    GLuint LabelTexture = 0;
    GLuint ReferenceLabelTexture = 0;  // the reference's legend line, made on keeping
    gl::BlendEquationProc BlendEquation = nullptr;
    // The plane, range band and shadow kept between frames while they do not
    // change; off, every frame draws them (the same pixels, more slowly).
    bool UseLayerCache = true;
    didactics::StaticLayerCache LayerCache;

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

    // The kept reference (Reference menu): the profile and ring as they were
    // when kept, drawn in the reference colour over the live ones, its A, B
    // and C on a line under the legend. None at first; while none, the scene
    // is drawn as without the feature.
    std::optional<didactics::GeometricReference> Reference;
    void KeepReference();
    void ClearReference();
    // The legend line's text for a reference.
    static QString ReferenceText(const didactics::GeometricReference& reference);

    // Heights into the plane, its frames, and the whole-surface display list.
    void RebuildSurface();

    // One frame, in three steps: what moves by itself moves on (the cut's
    // auto-rotation, the split) and the profile is measured; the scene is
    // drawn with the current context and viewport; the numbers follow.
    void AdvanceFrame();
    void DrawScene(float aspect, bool useLayerCache);
    void ShowReadout();
    // D_R of the whole ring of the surface shown, as the exported table gives
    // it (the ring drawn may be recorded only in part).
    float WholeRingDirectivity();
    std::array<float, 3> DirectivityParameters{-1.0f, -1.0f, -1.0f};
    float Directivity = 0.0f;
    // The scene as the panel shows it now, drawn off screen at the panel's
    // size in device pixels ("Save picture…"); nothing moves on.
    QImage RenderPicture();
    // The same at another size in device pixels (the figure command's).
    QImage RenderPicture(QSize sizePx);

private:
    void FormCreate();  // window creation
    void MakeLabelTexture();
    // The displacement of half B this frame; ends the closing when it is done.
    float AdvanceSplit();
    float PanelAspect() const;
    // The plane, the range band and the ground shadow over a cleared frame.
    void DrawStaticLayer(const gl::Blending& blending, bool split, float offset);
    didactics::StaticLayerKey LayerKey(float aspect, bool split, float offset) const;

    void BuildReadout(QWidget* parent);
    void OpenSplit();
    void CloseSplit();

    uint64_t listsGeneration_ = 0;  // bumped whenever a plane list is recompiled
    bool frameSplit_ = false;       // the split as this frame draws it
    float frameSplitOffset_ = 0.0f;
};

// The Geometric Directivity picture for a settings value at a size in device
// pixels (the design's 800 x 581 by default): the window built unshown, the
// settings applied, one frame measured and drawn off screen by the render
// its "Save picture…" uses. A split surface is drawn fully open.
QImage GeometricPicture(const didactics::GeometricSettings& settings,
                        QSize sizePx = QSize(TKier_geom::kClientWidth, TKier_geom::kClientHeight));
