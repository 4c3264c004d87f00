#include "plot/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace didactics {
namespace {

// Lifts that keep the wire grid and the isolines in front of the surface.
constexpr float kWireLift = 1.0f / 256.0f;
// The lifts are translations, so the height scale does not touch them. This one is four times the
// wire lift; in a plot with isolines the grey wire shares it with the contours.
constexpr float kIsolineLift = 1.0f / 64.0f;
constexpr float kGrey = 0.5f;
constexpr int kCirclePoints = 256;

// Heights at the nodes, one column more than the grid so that the spherical
// surface test can look at (i, j + 1) for j = 37 (outside the disc).
using Heights = std::array<std::array<float, kPlotNodes + 1>, kPlotNodes + 1>;

// Appends to a PlotCommands it does not own, so that object must outlive the recorder. Vertices go
// into one shared array; each group command holds the index of its first vertex and a count.
class Recorder {
public:
    // Heights of vertices are multiplied by heightScale (1: as they are).
    Recorder(PlotCommands& out, float heightScale) : out_(out), heightScale_(heightScale) {
        // Opening a recorder discards what the list held, so a second one on the same list would
        // erase the first one's work.
        out_.Clear();
    }
    float HeightScale() const { return heightScale_; }

    void Op(PlotOp op) { out_.Commands.push_back(PlotCommand{op}); }
    void Color(float r, float g, float b) { Op3(PlotOp::Color, r, g, b); }
    void Translate(float x, float y, float z) { Op3(PlotOp::Translate, x, y, z); }

    // Starts a vertex group; vertices follow with Vertex().
    void Begin(PlotOp op) {
        PlotCommand command{op};
        // The group starts where the vertex array now ends, so its vertices must follow before
        // another group adds its own.
        command.First = static_cast<uint32_t>(out_.Vertices.size());
        out_.Commands.push_back(command);
    }
    void Vertex(float x, float y, float z) {
        out_.Vertices.push_back({x, y, z * heightScale_});
        // The count goes to the last command recorded, which must be the one from Begin. An Op or
        // Color between Begin and Vertex would take the count instead.
        ++out_.Commands.back().Count;
    }

private:
    void Op3(PlotOp op, float a, float b, float c) {
        PlotCommand command{op};
        command.Values[0] = a;
        command.Values[1] = b;
        command.Values[2] = c;
        out_.Commands.push_back(command);
    }
    PlotCommands& out_;
    float heightScale_;
};

int ClampIsolines(int isolineCount) {
    // Zero or a negative count gives 0, which the builders treat as a plot without isolines.
    return std::clamp(isolineCount, 0, kMaxIsolines);
}

// N(X, Y): sweeps along Y, positions along X.
void NormalHeights(const TMDatas& data, int channel, int measurement, Heights& h) {
    for (int i = 0; i <= kPlotNodes; ++i) {
        for (int j = 0; j <= kPlotNodes; ++j) {
            const float x = PlotCoordinate(i);
            const float y = PlotCoordinate(j);
            // (x + 1) / 2 turns a plot coordinate in -1..1 into a fraction: -1 gives 0, 0 gives
            // 0.5, 1 gives 1. The fraction from y goes first; swapping the two would transpose the
            // plot.
            h[i][j] = data.ValueAt(channel, measurement, (y + 1.0f) / 2.0f, (x + 1.0f) / 2.0f);
        }
    }
}

// S(X, Y), 0 outside the unit disc.
void SphericalHeights(const TMDatas& data, int channel, int measurement, Heights& h) {
    for (int i = 0; i <= kPlotNodes; ++i) {
        for (int j = 0; j <= kPlotNodes; ++j) {
            const float x = PlotCoordinate(i);
            const float y = PlotCoordinate(j);
            // Only y becomes a fraction here; x is passed on as a plot coordinate.
            h[i][j] = data.SphericalValueAt(channel, measurement, (y + 1.0f) / 2.0f, x);
        }
    }
}

// Copies the unscaled heights without the extra row and column. It overwrites the grid left by the
// previous isoline plot and must run before Isolines.
void FillNodes(TMDatas& data, const Heights& h) {
    for (int i = 0; i < kPlotNodes; ++i) {
        for (int j = 0; j < kPlotNodes; ++j) {
            (*data.Nodes)[i][j] = {PlotCoordinate(i), PlotCoordinate(j), h[i][j]};
        }
    }
}

// W(H): 38 strips of constant X, then 38 of constant Y. With positiveOnly a
// vertex is sent only where the height is above 0; the strip joins the rest.
void WireGrid(Recorder& rec, const Heights& h, bool positiveOnly) {
    for (int i = 0; i < kPlotNodes; ++i) {
        rec.Begin(PlotOp::LineStrip);
        for (int j = 0; j < kPlotNodes; ++j) {
            if (!positiveOnly || h[i][j] > 0.0f) {
                rec.Vertex(PlotCoordinate(i), PlotCoordinate(j), h[i][j]);
            }
        }
    }
    // The second pass swaps the indices: j now runs along X while i holds Y fixed.
    for (int i = 0; i < kPlotNodes; ++i) {
        rec.Begin(PlotOp::LineStrip);
        for (int j = 0; j < kPlotNodes; ++j) {
            if (!positiveOnly || h[j][i] > 0.0f) {
                rec.Vertex(PlotCoordinate(j), PlotCoordinate(i), h[j][i]);
            }
        }
    }
}

// Every step-th line of the grid each way, and the last: a sparser grid over
// the same nodes.
void SparseWireGrid(Recorder& rec, const Heights& h, bool positiveOnly, int step) {
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < kPlotNodes; ++i) {
            if (i % step != 0 && i != kPlotNodes - 1) continue;
            rec.Begin(PlotOp::LineStrip);
            for (int j = 0; j < kPlotNodes; ++j) {
                const float height = pass == 0 ? h[i][j] : h[j][i];
                if (!positiveOnly || height > 0.0f) {
                    rec.Vertex(pass == 0 ? PlotCoordinate(i) : PlotCoordinate(j),
                               pass == 0 ? PlotCoordinate(j) : PlotCoordinate(i), height);
                }
            }
        }
    }
}

// F(H): 37 triangle strips of 38 vertex pairs. With positiveOnly a pair is sent
// only where all four corners of its cell lie above 0.
void Surface(Recorder& rec, const Heights& h, bool positiveOnly) {
    for (int i = 0; i < kPlotCells; ++i) {
        rec.Begin(PlotOp::TriangleStrip);
        for (int j = 0; j < kPlotNodes; ++j) {
            // At the last j this reads column j + 1 = 38, which is why Heights is one larger than
            // the node count. A NaN corner fails the test too, so its pair is left out.
            if (positiveOnly && !(h[i][j] > 0.0f && h[i + 1][j] > 0.0f && h[i + 1][j + 1] > 0.0f &&
                                  h[i][j + 1] > 0.0f)) {
                continue;
            }
            rec.Vertex(PlotCoordinate(i), PlotCoordinate(j), h[i][j]);
            rec.Vertex(PlotCoordinate(i + 1), PlotCoordinate(j), h[i + 1][j]);
        }
    }
}

void BaseSquare(Recorder& rec) {
    rec.Begin(PlotOp::LineStrip);
    rec.Vertex(1.0f, 1.0f, 0.0f);
    rec.Vertex(1.0f, -1.0f, 0.0f);
    rec.Vertex(-1.0f, -1.0f, 0.0f);
    rec.Vertex(-1.0f, 1.0f, 0.0f);
    // A line strip does not close itself, so the first corner is repeated.
    rec.Vertex(1.0f, 1.0f, 0.0f);
}

void UnitCircle(Recorder& rec) {
    rec.Begin(PlotOp::LineStrip);
    // The count includes kCirclePoints itself: 257 vertices, the last at a full turn to close the
    // strip.
    for (int k = 0; k <= kCirclePoints; ++k) {
        const double angle = 2.0 * std::numbers::pi * k / kCirclePoints;
        rec.Vertex(static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle)), 0.0f);
    }
}

// The n + 1 isolines, each at the height of its own level.
void Isolines(Recorder& rec, const TMDatas& data, int n, PlotCommands& out) {
    // The out argument must be the list the recorder writes to, because DrawIsoline appends to it
    // directly, between the recorder's commands.
    for (int k = 0; k <= n; ++k) {
        const IsolineStyle style = IsolineStyleOf(data.Minimum, data.Maximum, k, n);
        rec.Op(PlotOp::PushMatrix);
        // Contour vertices lie at height 0 and bypass the recorder's scaling, so this translation
        // alone raises them. The level is scaled here to match the surface: level 0.5 at scale 2
        // stands at height 1.
        rec.Translate(0.0f, 0.0f, style.Level * rec.HeightScale());
        rec.Color(style.Red, style.Green, style.Blue);
        DrawIsoline(*data.Nodes, style.Level, out);
        rec.Op(PlotOp::PopMatrix);
    }
}

}  // namespace

float IsolineLevel(float minimum, float maximum, int k, int n) {
    // n must not be 0, as 0 / 0 would give NaN; IsolineKey and the builders leave before that.
    // With bounds 0 and 2 and n = 4, k = 1 gives t = 0.25 and level 0.5.
    const float t = static_cast<float>(k) / static_cast<float>(n);
    return minimum + t * (maximum - minimum);
}

IsolineStyle IsolineStyleOf(float minimum, float maximum, int k, int n) {
    const float t = static_cast<float>(k) / static_cast<float>(n);
    // The colour runs from pure blue at the minimum to pure red at the maximum; t = 0.25 gives red
    // 0.25 and blue 0.75.
    return {IsolineLevel(minimum, maximum, k, n), t, 0.0f, 1.0f - t};
}

std::vector<IsolineStyle> IsolineKey(float minimum, float maximum, int isolineCount) {
    const int n = ClampIsolines(isolineCount);
    std::vector<IsolineStyle> key;
    if (n == 0) return key;
    // Uses the same clamp and style function as the plot, so the key's colours and levels agree
    // with the drawn lines, n + 1 of them.
    for (int k = 0; k <= n; ++k) key.push_back(IsolineStyleOf(minimum, maximum, k, n));
    return key;
}

void BuildNormalPlot(TMDatas& data, PlotCommands& out, int channel, int isolineCount,
                     int measurement, float heightScale) {
    const int n = ClampIsolines(isolineCount);
    Heights h;
    NormalHeights(data, channel, measurement, h);
    Recorder rec(out, heightScale);
    if (n == 0) {
        rec.Op(PlotOp::DepthLessOrEqual);
        rec.Color(kGrey, kGrey, kGrey);
        BaseSquare(rec);
        rec.Color(0.0f, 0.0f, 0.0f);
        rec.Op(PlotOp::PolygonLines);
        rec.Op(PlotOp::DepthLess);
        rec.Op(PlotOp::PushMatrix);
        rec.Translate(0.0f, 0.0f, kWireLift);
        // The wire comes before the surface: the white faces then cover the wires behind them,
        // while the lift keeps the front wires nearer than the faces they lie on.
        WireGrid(rec, h, false);
        rec.Op(PlotOp::PopMatrix);
        rec.Op(PlotOp::PolygonFill);
        rec.Color(1.0f, 1.0f, 1.0f);
        Surface(rec, h, false);
        rec.Op(PlotOp::PolygonFill);
        return;
    }
    FillNodes(data, h);
    rec.Op(PlotOp::DepthLessOrEqual);
    rec.Color(kGrey, kGrey, kGrey);
    BaseSquare(rec);
    rec.Op(PlotOp::PolygonLines);
    rec.Op(PlotOp::DepthLess);
    rec.Op(PlotOp::PushMatrix);
    rec.Translate(0.0f, 0.0f, kIsolineLift);
    Isolines(rec, data, n, out);
    rec.Color(kGrey, kGrey, kGrey);
    WireGrid(rec, h, false);
    rec.Op(PlotOp::PopMatrix);
    rec.Op(PlotOp::PolygonFill);
    rec.Color(1.0f, 1.0f, 1.0f);
    Surface(rec, h, false);
    rec.Op(PlotOp::PolygonFill);
    rec.Color(0.0f, 0.0f, 0.0f);
}

void BuildReferenceWire(const TMDatas& data, PlotCommands& out, int plotType,
                        const PlotReference& reference, float heightScale) {
    Heights h;
    const bool spherical = plotType == 1;
    if (spherical) {
        SphericalHeights(data, reference.Channel, reference.Measurement, h);
    } else {
        NormalHeights(data, reference.Channel, reference.Measurement, h);
    }
    Recorder rec(out, heightScale);
    rec.Op(PlotOp::DepthLessOrEqual);
    rec.Color(kPlotReferenceColour[0], kPlotReferenceColour[1], kPlotReferenceColour[2]);
    rec.Op(PlotOp::Dashed);
    rec.Op(PlotOp::PushMatrix);
    rec.Translate(0.0f, 0.0f, kWireLift);
    SparseWireGrid(rec, h, spherical, kPlotReferenceWireStep);
    rec.Op(PlotOp::PopMatrix);
    rec.Op(PlotOp::Solid);
    rec.Op(PlotOp::DepthLess);
}

void BuildSphericalPlot(TMDatas& data, PlotCommands& out, int channel, int isolineCount,
                        int measurement, float heightScale) {
    const int n = ClampIsolines(isolineCount);
    Heights h;
    SphericalHeights(data, channel, measurement, h);
    Recorder rec(out, heightScale);
    if (n == 0) {
        rec.Op(PlotOp::DepthLessOrEqual);
        rec.Color(0.0f, 0.0f, 0.0f);
        rec.Op(PlotOp::PolygonLines);
        rec.Op(PlotOp::PushMatrix);
        rec.Translate(0.0f, 0.0f, kWireLift);
        // Passing true keeps nodes at height 0, such as those outside the disc, out of the wire.
        WireGrid(rec, h, true);
        rec.Op(PlotOp::PopMatrix);
        rec.Op(PlotOp::PolygonFill);
        rec.Op(PlotOp::DepthLess);
        rec.Color(1.0f, 1.0f, 1.0f);
        Surface(rec, h, true);
        return;
    }
    FillNodes(data, h);
    rec.Color(kGrey, kGrey, kGrey);
    UnitCircle(rec);
    rec.Op(PlotOp::DepthLessOrEqual);
    rec.Op(PlotOp::PolygonLines);
    rec.Op(PlotOp::PushMatrix);
    rec.Translate(0.0f, 0.0f, kIsolineLift);
    Isolines(rec, data, n, out);
    rec.Color(kGrey, kGrey, kGrey);
    WireGrid(rec, h, true);
    rec.Op(PlotOp::PopMatrix);
    rec.Op(PlotOp::PolygonFill);
    rec.Op(PlotOp::DepthLess);
    rec.Color(1.0f, 1.0f, 1.0f);
    Surface(rec, h, true);
    rec.Color(0.0f, 0.0f, 0.0f);
}

float FittedHeightScale(const TMDatas& data, int plotType, int channel, int measurement) {
    // Without a loaded measurement nothing is sampled and the scale stays 1.
    if (!data.Loaded) return 1.0f;
    Heights h;
    if (plotType == 1) {
        SphericalHeights(data, channel, measurement, h);
    } else {
        NormalHeights(data, channel, measurement, h);
    }
    // The highest node the plot draws (the extra column lies outside it).
    float highest = 0.0f;
    for (int i = 0; i < kPlotNodes; ++i) {
        for (int j = 0; j < kPlotNodes; ++j) {
            if (std::isfinite(h[i][j])) highest = std::max(highest, h[i][j]);
        }
    }
    // A highest value of 0.25 gives scale 4, and 2 gives 0.5. When no finite height is above 0 the
    // scale is 1, which avoids dividing by 0.
    return highest > 0.0f ? 1.0f / highest : 1.0f;
}

float PlotHeightScale(bool fitToData, const TMDatas& data, int plotType, int channel,
                      int measurement) {
    return fitToData ? FittedHeightScale(data, plotType, channel, measurement) : 1.0f;
}

// Marching squares over the node grid: each cell gives no segment, one, or two, as separate vertex
// pairs. Neighbouring cells compute a shared edge point from the same two nodes with the same
// formula, so their segments meet.
void DrawIsoline(const TMDatas::NodeGrid& nodes, float level, PlotCommands& out) {
    PlotCommand group{PlotOp::Lines};
    group.First = static_cast<uint32_t>(out.Vertices.size());
    const float h = kPlotStep;
    auto add = [&out](float x, float y) { out.Vertices.push_back({x, y, 0.0f}); };
    for (int i = 0; i < kPlotCells; ++i) {
        for (int j = 0; j < kPlotCells; ++j) {
            const PlotNode& a = nodes[i][j];
            const PlotNode& b = nodes[i + 1][j];
            const PlotNode& c = nodes[i + 1][j + 1];
            const PlotNode& d = nodes[i][j + 1];
            // A comparison with NaN is false: a NaN corner counts as below.
            const int caseNumber = (a.Z >= level ? 8 : 0) | (b.Z >= level ? 4 : 0) |
                                   (c.Z >= level ? 2 : 0) | (d.Z >= level ? 1 : 0);
            // Edge points; each is computed only where its edge crosses the level.
            auto pAD = [&] { add(a.X, a.Y + h * (level - a.Z) / (d.Z - a.Z)); };
            auto pDC = [&] { add(d.X + h * (level - d.Z) / (c.Z - d.Z), d.Y); };
            auto pBC = [&] { add(b.X, b.Y + h * (level - b.Z) / (c.Z - b.Z)); };
            auto pAB = [&] { add(a.X + h * (level - a.Z) / (b.Z - a.Z), a.Y); };
            switch (caseNumber) {
                case 1:
                case 14:
                    pAD(), pDC();
                    break;
                case 2:
                case 13:
                    pDC(), pBC();
                    break;
                case 3:
                case 12:
                    pAD(), pBC();
                    break;
                case 4:
                case 11:
                    pBC(), pAB();
                    break;
                case 5:
                    // Saddle with b and d above: the segments cut off c and a, leaving the high
                    // corners joined through the middle. Case 10 likewise cuts off d and b.
                    pDC(), pBC(), pAD(), pAB();
                    break;
                case 6:
                case 9:
                    pDC(), pAB();
                    break;
                case 7:
                case 8:
                    pAD(), pAB();
                    break;
                case 10:
                    pAD(), pDC(), pBC(), pAB();
                    break;
                default:  // 0 and 15: the cell lies wholly on one side
                    break;
            }
        }
    }
    group.Count = static_cast<uint32_t>(out.Vertices.size()) - group.First;
    // The group is recorded even when no cell was crossed, then with a count of 0.
    out.Commands.push_back(group);
}

}  // namespace didactics
