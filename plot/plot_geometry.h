// The plots of a measurement as an ordered list of drawing commands.
//
// A plot is a height field over a 38 x 38 grid of nodes X_i = 2i/37 - 1,
// Y_j = 2j/37 - 1: the normal plot over the square [-1, 1]^2 (sweeps along Y,
// positions along X), the spherical plot over the unit disc (the angle from +X
// picks the sweep, the radius the position). It is drawn as a white surface
// with a wire grid lifted slightly in front of it (a hidden-line look), a grey
// frame and optionally isolines coloured from blue (Minimum) to red (Maximum).
//
// The builders only record what to draw; plot_draw.h compiles a command list
// into an OpenGL display list, so the window redraws the plot with one call and
// the tests read the geometry without OpenGL.
#pragma once

#include <cstdint>
#include <vector>

#include "plot/measurements.h"

namespace didactics {

enum class PlotOp : uint8_t {
    DepthLessOrEqual,  // depth function "less or equal"
    DepthLess,         // depth function "less"
    PolygonLines,      // polygon mode lines, front and back
    PolygonFill,       // polygon mode fill, front and back
    Color,             // r, g, b in Values[0..2]
    PushMatrix,
    PopMatrix,
    Translate,      // x, y, z in Values[0..2]
    LineStrip,      // Vertices[First, First + Count)
    TriangleStrip,  // Vertices[First, First + Count)
    Lines,          // separate segments, two vertices each (one isoline)
    Dashed,         // lines dashed from here on (the reference's wire)
    Solid,          // lines solid again
};

struct PlotVertex {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
};

struct PlotCommand {
    PlotOp Op;
    float Values[3] = {0.0f, 0.0f, 0.0f};
    uint32_t First = 0;
    uint32_t Count = 0;
};

struct PlotCommands {
    std::vector<PlotCommand> Commands;
    std::vector<PlotVertex> Vertices;

    void Clear() {
        Commands.clear();
        Vertices.clear();
    }
};

inline constexpr int kPlotNodes = TMDatas::kNodeSide;  // 38
inline constexpr int kPlotCells = kPlotNodes - 1;      // 37
inline constexpr int kMaxIsolines = 100;
// Grid step 2/37 and node coordinate 2i/37 - 1, as 32-bit floats.
inline constexpr float kPlotStep = 2.0f / 37.0f;
inline float PlotCoordinate(int i) {
    return static_cast<float>(2 * i) / 37.0f - 1.0f;
}

// The two plots. The measurement must be Loaded. channel 0..3, measurement 0
// or 1; isolineCount is taken in 0..100 (0: no isolines). With isolines the
// node heights are left in data.Nodes. The commands replace out's content.
// heightScale multiplies every height of the surface, the grid and the
// isolines' levels (not the small lifts): 1 draws the values as they are.
void BuildNormalPlot(TMDatas& data, PlotCommands& out, int channel, int isolineCount,
                     int measurement, float heightScale = 1.0f);
void BuildSphericalPlot(TMDatas& data, PlotCommands& out, int channel, int isolineCount,
                        int measurement, float heightScale = 1.0f);

// Another channel or measurement of the measurement shown, kept for comparing
// with the plot ("Keep as reference").
struct PlotReference {
    int Channel = 0;      // 0..3
    int Measurement = 0;  // 0 or 1
    bool operator==(const PlotReference&) const = default;
};
// A light sky blue (#77BBFF): apart from every one of the isolines'
// blue-to-red colours and the plot's grey and black wire for every kind of
// colour vision (a CIE76 difference of 41 or more under the Machado
// simulations of protanopia, deuteranopia and tritanopia), and seen on the
// white surface.
inline constexpr float kPlotReferenceColour[3] = {0x77 / 255.0f, 0xBB / 255.0f, 1.0f};
// The reference's wire takes every second line of the grid (and the last) and
// is dashed, so the live plot shows through it and the two differ by more
// than colour.
inline constexpr int kPlotReferenceWireStep = 2;
inline constexpr unsigned short kPlotReferenceDashes = 0x0F0F;  // 4 on, 4 off (times the factor)
inline constexpr int kPlotReferenceDashFactor = 2;

// The reference as a sparser, dashed wire grid (kPlotReferenceWireStep) of the same
// plot type and height scale as the plot it is compared with (the spherical
// one within the disc), lifted like the plot's own grid, in
// kPlotReferenceColour; no surface, so the plot shows through it. The
// commands replace out's content.
void BuildReferenceWire(const TMDatas& data, PlotCommands& out, int plotType,
                        const PlotReference& reference, float heightScale = 1.0f);

// "Fit height to data": the scale that brings the highest node of a plot
// (plotType 0 normal, 1 spherical) to height 1, so a dim channel is not flat
// and a bright one not cut off; 1 when nothing is loaded or no node is above
// 0. PlotHeightScale is that scale when fitting, else 1 (the fixed scale:
// heights are the calibrated values).
float FittedHeightScale(const TMDatas& data, int plotType, int channel, int measurement);
float PlotHeightScale(bool fitToData, const TMDatas& data, int plotType, int channel,
                      int measurement);

// Marching squares over nodes at the given level, as one Lines command in the
// plane z = 0. A node at the level counts as above it; a NaN height as below.
// The saddles (cases 5 and 10) are resolved one fixed way.
void DrawIsoline(const TMDatas::NodeGrid& nodes, float level, PlotCommands& out);

// Level of isoline k of n (k = 0 … n).
float IsolineLevel(float minimum, float maximum, int k, int n);

// One isoline as the plot draws it: its level (a calibrated value) and its
// colour, blue at k = 0 to red at k = n.
struct IsolineStyle {
    float Level;
    float Red, Green, Blue;
};
IsolineStyle IsolineStyleOf(float minimum, float maximum, int k, int n);
// The n + 1 isolines of a plot with isolineCount n (taken in 0..100; none
// for 0), in drawing order: the plot's key.
std::vector<IsolineStyle> IsolineKey(float minimum, float maximum, int isolineCount);

}  // namespace didactics
