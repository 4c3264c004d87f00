/*
 * Finds where the unit sphere cuts the edges of a cubic grid and, on request, covers its upper
 * half with triangles. The grid holds cos(pi r / 2), which is positive inside the sphere, passes
 * through zero at r = 1 and is negative just outside. The constructor's order matters: the
 * crossings read the grid and the directions read the crossings. The triangles need the grid
 * alone, but take their corners from the same EdgeCrossing, so they coincide with the crossings
 * bit for bit.
 */
#include "hdr/sphere.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>

namespace didactics {

namespace {

// A cube edge: the offsets of its lower-index end and the axis it runs along.
struct CubeEdge {
    int di, dj, dk, axis;
};

// X00 .. Z11: the axis letter, then the offsets along the two other axes in
// x, y, z order.
CubeEdge EdgeByName(const std::string& name) {
    // The digits fill the two offsets that are not the edge's own axis, whose offset is 0. Z10
    // becomes {1, 0, 0, 2}, the edge from (1,0,0) to (1,0,1); X01 becomes {0, 0, 1, 0}, from
    // (0,0,1) to (1,0,1).
    const int a = name[1] - '0', b = name[2] - '0';
    switch (name[0]) {
        case 'X':
            return {0, a, b, 0};
        case 'Y':
            return {a, 0, b, 1};
        default:
            return {a, b, 0, 2};
    }
}

struct CaseRow {
    int code;
    const char* triangles;
};

// The polygonisation of the upper half: for each code (bit 7 = corner (0,0,0),
// 6 = (1,0,0), 5 = (1,1,0), 4 = (0,1,0), 3 = (0,0,1), 2 = (1,0,1),
// 1 = (1,1,1), 0 = (0,1,1), set when the corner lies outside the sphere) the
// triangles as their edges in vertex order.
constexpr CaseRow kCaseRows[] = {
    {145, "Z00 Y01 X00; Y01 X00 X11; X11 X00 X10"},
    {152, "Z01 Y01 X10; Y01 X10 X01; X01 X10 X00"},
    {98, "Z10 Y11 X00; Y11 X00 X11; X11 X00 X10"},
    {100, "Z11 Y11 X10; Y11 X10 X01; X01 X10 X00"},
    {50, "Y00 Z01 Y11; Z01 Y11 X11; Y00 Y11 Y10"},
    {49, "Y10 Z11 Y01; Z11 Y01 X11; Y10 Y01 Y00"},
    {196, "Y00 Z00 Y11; Z00 Y11 X01; Y00 Y11 Y10"},
    {200, "Y10 Z10 Y01; Z10 Y01 X01; Y10 Y01 Y00"},
    {114, "Z10 X00 Y11; X00 Y11 X11; X00 X11 Z01; X00 Z01 Y00"},
    {228, "Z11 X10 Y11; X10 Y11 X01; X10 X01 Z00; X10 Z00 Y00"},
    {216, "Z01 X10 Y01; X10 Y01 X01; X10 X01 Z10; X10 Z10 Y10"},
    {177, "Z00 X00 Y01; X00 Y01 X11; X00 X11 Z11; X00 Z11 Y10"},
    {185, "X00 Y10 X01; Y10 X01 X11; Y10 X11 Z11"},
    {115, "Y00 X00 Y01; X00 Y01 Z10; Y01 Z10 Y11"},
    {230, "Y00 Z00 X01; Y00 X01 X10; X10 X01 X11"},
    {220, "Y11 Y01 Y10; Y01 Y10 Z01; Y10 Z01 X10"},
    {236, "Z11 Y11 X10; Y11 X10 Y00; Y11 Y00 Y01"},
    {179, "Z00 Y01 X00; Y01 X00 Y10; Y01 Y10 Y11"},
    {217, "Z10 Y10 X10; Z10 X10 X11; Z10 X11 X01"},
    {118, "Z01 Y00 X00; Z01 X00 X11; X00 X11 X01"},
    {241, "Z10 Z11 Z00; Z11 Z00 X11; Z00 X11 Y01"},
    {242, "Z10 Z00 Z01; Z10 Z01 X11; Z10 X11 Y11"},
    {244, "Z00 Z11 Z01; Z00 Z11 X01; Z11 X01 Y11"},
    {248, "Z10 Z11 Z01; Z10 Z01 X01; Z01 X01 Y01"},
    {224, "Z10 Z11 Z00; Z11 Z00 X10; Z00 X10 Y00"},
    {208, "Z10 Z00 Z01; Z10 Z01 X10; Z10 X10 Y10"},
    {176, "Z00 Z11 Z01; Z00 Z11 X00; Z11 X00 Y10"},
    {112, "Z10 Z11 Z01; Z10 Z01 X00; Z01 X00 Y00"},
    {96, "Z10 Z11 X00; Z11 X00 X10"},
    {144, "Z00 Z01 X00; Z01 X00 X10"},
    {192, "Z00 Z10 Y00; Z10 Y00 Y10"},
    {48, "Z01 Z11 Y00; Z11 Y00 Y10"},
    {128, "Z00 X00 Y00"},
    {64, "Z10 X00 Y10"},
    {32, "Z11 X10 Y10"},
    {16, "Z01 X10 Y00"},
    {247, "Z00 X01 Y01"},
    {251, "Z10 X01 Y11"},
    {253, "Z11 X11 Y11"},
    {254, "Z01 X11 Y01"},
    {119, "X01 X00 Y00; X01 Y00 Y01"},
    {136, "X01 X00 Y00; X01 Y00 Y01"},
    {238, "X11 X10 Y00; X11 Y00 Y01"},
    {17, "X11 X10 Y00; X11 Y00 Y01"},
    {68, "X01 X00 Y10; X01 Y10 Y11"},
    {187, "X01 X00 Y10; X01 Y10 Y11"},
    {221, "X11 X10 Y10; X11 Y10 Y11"},
    {34, "X11 X10 Y10; X11 Y10 Y11"},
    {102, "X00 X01 X10; X01 X10 X11"},
    {153, "X00 X01 X10; X01 X10 X11"},
    {51, "Y01 Y00 Y11; Y00 Y11 Y10"},
    {204, "Y01 Y00 Y11; Y00 Y11 Y10"},
    {249, "Z10 Z11 X01; Z11 X01 X11"},
    {246, "Z00 Z01 X01; Z01 X01 X11"},
    {243, "Z00 Z10 Y01; Z10 Y01 Y11"},
    {252, "Z01 Z11 Y01; Z11 Y01 Y11"},
    {240, "Z00 Z01 Z10; Z01 Z10 Z11"},
};

using CaseTable = std::array<std::vector<CubeEdge>, 256>;

// Parsed once, on the first call, and shared by all spheres afterwards. Three consecutive edges
// make a triangle: code 128, with only corner (0,0,0) outside, gives Z00 X00 Y00, the three edges
// that meet there. A code without a row, such as 0 or 255, keeps an empty list and yields no
// triangle.
const CaseTable& Cases() {
    static const CaseTable table = [] {
        CaseTable t;
        for (const CaseRow& row : kCaseRows) {
            std::string text = row.triangles;
            // The semicolons only help the reader of the table; as blanks they let the stream
            // split the text into edge names.
            std::replace(text.begin(), text.end(), ';', ' ');
            std::istringstream words(text);
            std::string name;
            while (words >> name) t[row.code].push_back(EdgeByName(name));
        }
        return t;
    }();
    return table;
}

}  // namespace

TSphere::TSphere(int gridSize, bool buildTriangles) : GridSize(gridSize) {
    BuildGrid();
    BuildCrossings();
    BuildDirections();
    if (buildTriangles) BuildTriangles();
}

// Code 96 lists six edges and so counts 2 triangles; a code outside 0 to 255 gives 0 instead of
// reading past the table.
int TSphere::CaseTriangleCount(int code) {
    if (code < 0 || code > 255) return 0;
    return static_cast<int>(Cases()[code].size() / 3);
}

void TSphere::BuildGrid() {
    const int a = GridSize;
    Grid.assign(static_cast<size_t>(a) * a * a, SpherePoint{});
    // The spacing below divides by a - 1, so a single point per side stays at its default.
    if (a < 2) return;
    // s is a margin that puts the outer grid planes beyond the sphere. With 21 points per side, s
    // is 0.1, the coordinates run from -1.1 to 1.1 and neighbours lie 0.11 apart.
    const float s = static_cast<float>(2.0 / (a - 1));
    const double h = 2.0 * s + 2.0;
    for (int i = 0; i < a; ++i) {
        for (int j = 0; j < a; ++j) {
            for (int k = 0; k < a; ++k) {
                SpherePoint& p = Grid[(static_cast<size_t>(i) * a + j) * a + k];
                p.X = static_cast<float>((-1.0 - s) + h * i / (a - 1));
                p.Y = static_cast<float>((-1.0 - s) + h * j / (a - 1));
                // Z falls as k grows, so the low k layers are the upper half that the later steps
                // walk through.
                p.Z = static_cast<float>((1.0 + s) - h * k / (a - 1));
                const double x = p.X, y = p.Y, z = p.Z;
                const float r = static_cast<float>(std::sqrt(x * x + y * y + z * z));
                p.Value =
                    static_cast<float>(std::cos(std::numbers::pi * static_cast<double>(r) / 2.0));
            }
        }
    }
}

// Needs a neighbour along the axis inside the grid and different values at the two ends, or the
// division fails. Only the coordinate along the axis is interpolated; the other two are copied
// from the grid. With values 0.2 at 0.9 and -0.2 at 1.1, the result is 0.9 + 0.2 * 0.2 / 0.4 =
// 1.0.
SphereVertex TSphere::EdgeCrossing(int i, int j, int k, int axis) const {
    const SpherePoint& p = At(i, j, k);
    const SpherePoint& q = axis == 0   ? At(i + 1, j, k)
                           : axis == 1 ? At(i, j + 1, k)
                                       : At(i, j, k + 1);
    SphereVertex v{p.X, p.Y, p.Z, 0.0f};
    const float cp = axis == 0 ? p.X : axis == 1 ? p.Y : p.Z;
    const float cq = axis == 0 ? q.X : axis == 1 ? q.Y : q.Z;
    const double vp = p.Value, vq = q.Value;
    // The zero of the linear interpolation, always from the lower-index end, so
    // that a triangle corner on this edge gets exactly these bits.
    const float c = static_cast<float>(cp - (static_cast<double>(cq) - cp) * vp / (vq - vp));
    (axis == 0 ? v.X : axis == 1 ? v.Y : v.Z) = c;
    return v;
}

void TSphere::BuildCrossings() {
    const int a = GridSize;
    Crossings.clear();
    for (int i = 0; i + 1 < a; ++i) {
        for (int j = 0; j + 1 < a; ++j) {
            // One layer more than BuildTriangles visits, since the lower faces of its last cubes
            // have their edges at k = a / 2. With 21 points per side that layer is k = 10, at the
            // equator.
            for (int k = 0; k <= a / 2 && k + 1 < a; ++k) {
                const float v = At(i, j, k).Value;
                const float ends[3] = {At(i + 1, j, k).Value, At(i, j + 1, k).Value,
                                       At(i, j, k + 1).Value};
                for (int axis = 0; axis < 3; ++axis) {
                    // A product of zero counts as a crossing, so a surface that passes exactly
                    // through a grid point is not lost. Each edge is tested once, from its
                    // lower-index end.
                    if (!(static_cast<double>(v) * ends[axis] > 0.0)) {
                        Crossings.push_back(EdgeCrossing(i, j, k, axis));
                    }
                }
            }
        }
    }
    CrossingCount = static_cast<int>(Crossings.size());
}

void TSphere::BuildDirections() {
    Directions.assign(Crossings.size(), SphereDirection{});
    for (size_t n = 0; n < Crossings.size(); ++n) {
        const SphereVertex& c = Crossings[n];
        SphereDirection& d = Directions[n];
        // Taking Z as the cosine relies on the point lying on the unit sphere. Interpolation only
        // comes close to that, and the clamp keeps a Z just above 1 from giving NaN.
        d.Zenith = static_cast<float>(std::acos(std::clamp(static_cast<double>(c.Z), -1.0, 1.0)));
        const double x = c.X, y = c.Y;
        const float e = static_cast<float>(std::sqrt(x * x + y * y));
        float a0 = 0.0f;
        // On the vertical axis there is no azimuth to compute: a0 stays 0, whose arccosine is
        // pi/2, and a division of zero by zero is avoided.
        if (e != 0.0f) {
            d.AzimuthSine = static_cast<float>(y / e);
            a0 = static_cast<float>(x / e);
        }
        d.Azimuth = static_cast<float>(std::acos(std::clamp(static_cast<double>(a0), -1.0, 1.0)));
        // The arccosine covers only 0 to pi, and the sign of the sine picks the side: x = 0, y =
        // -1 gives pi/2 and then -pi/2.
        if (d.AzimuthSine < 0.0f) d.Azimuth = -d.Azimuth;
    }
}

// The corner order must match the bit order of kCaseRows, or the wrong triangles are picked. If
// only (1,1,0), entry 2, is outside, the code is 128 >> 2 = 32, whose row cuts the three edges at
// that corner. A value of exactly 0 counts as inside.
int TSphere::CubeCode(int i, int j, int k) const {
    static constexpr int kCorner[8][3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                          {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    int code = 0;
    for (int n = 0; n < 8; ++n) {
        if (At(i + kCorner[n][0], j + kCorner[n][1], k + kCorner[n][2]).Value < 0.0f) {
            code |= 128 >> n;
        }
    }
    return code;
}

// Fills a flat list, three vertices to a triangle, in which a corner shared by several triangles
// is repeated. The table's offsets are added to the cube's indices, so Z11 starts at grid point
// (i+1, j+1, k). A cube wholly inside or outside adds nothing.
void TSphere::BuildTriangles() {
    const int a = GridSize;
    Triangles.clear();
    for (int i = 0; i + 1 < a; ++i) {
        for (int j = 0; j + 1 < a; ++j) {
            for (int k = 0; k < a / 2; ++k) {
                for (const CubeEdge& e : Cases()[CubeCode(i, j, k)]) {
                    Triangles.push_back(EdgeCrossing(i + e.di, j + e.dj, k + e.dk, e.axis));
                }
            }
        }
    }
}

}  // namespace didactics
