// Tnapis: the ground plane of the 3D tool windows.
//
// A square grid of 128 x 128 vertices over [-5, 5] x [-5, 5]. Record (i, j) is
// Vertices[i * 128 + j]: the row index i runs along x, the column index j along
// y. Every record carries its position (x, y, z and r, the distance from the z
// axis) and a tangent frame. Owners may rewrite z (only z) of every vertex and
// must then call ComputeFrames; x, y and r never change after construction.
// The drawn region is the disc r <= 5; its outermost rows and columns lie wholly
// outside, so the frames of row 127 and columns 126 and 127, which
// ComputeFrames leaves as they are, are never read.
//
// The mesh holds no OpenGL state; plane_draw.h sends it to OpenGL, so each
// window owns its own instance and its own display lists.
#pragma once

#include <cstddef>
#include <vector>

namespace didactics {

struct Vec4f {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
};

// 64 bytes, four groups of four floats: every group is one 128-bit SIMD value.
// The fourth float of the three frame vectors carries no meaning (ComputeFrames
// writes 0 there).
struct PlaneVertex {
    Vec4f Position;  // x, y, z, r = sqrt(x^2 + y^2)
    Vec4f TangentX;  // unit, in the surface, towards row i + 1
    Vec4f TangentY;  // unit, in the surface, towards column j + 1
    Vec4f Normal;    // unit, upwards (+z on a flat plane)
};
static_assert(sizeof(PlaneVertex) == 64, "one cache line, four SIMD groups");

class Tnapis {
public:
    static constexpr int kSide = 128;  // vertices per side
    static constexpr int kVertexCount = kSide * kSide;
    static constexpr float kHalfSpan = 5.0f;    // the grid spans [-5, 5]
    static constexpr float kDiscRadius = 5.0f;  // vertices with r > 5 are never drawn

    // Fills the positions and computes the frames. The starting heights are a
    // gentle ripple; every construction takes 16384 draws from the shared
    // generator (one per vertex, rows outer), so the values that later users of
    // the generator see depend on how many planes were built before.
    Tnapis();

    PlaneVertex& At(int i, int j) { return Vertices[static_cast<size_t>(i) * kSide + j]; }
    const PlaneVertex& At(int i, int j) const {
        return Vertices[static_cast<size_t>(i) * kSide + j];
    }

    // Recomputes TangentX, TangentY and Normal of rows 0..126, columns 0..125
    // from the current positions. Deterministic: the same positions give the
    // same bits on every processor (the inverse length is 1 / sqrt, not the
    // approximate reciprocal instruction, whose bits differ between makers).
    void ComputeFrames();

    std::vector<PlaneVertex> Vertices;  // kVertexCount records, fixed size
};

// Which part of the disc a draw sends.
enum class PlanePart {
    Whole,  // r <= 5
    HalfA,  // r <= 5 and d . (x, y) >= 0
    HalfB,  // r <= 5 and d . (x, y) <= 0
};

// The vertex test of the plane's drawing: whether vertex v is sent when drawing
// `part` of the disc split along the line through the origin perpendicular to
// d = (dx, dy). Vertices on the line belong to both halves.
inline bool IsVertexSent(const PlaneVertex& v, PlanePart part, float dx, float dy) {
    if (v.Position.w > Tnapis::kDiscRadius) return false;
    if (part == PlanePart::Whole) return true;
    const float side = dx * v.Position.x + dy * v.Position.y;
    return part == PlanePart::HalfA ? side >= 0.0f : side <= 0.0f;
}

}  // namespace didactics
