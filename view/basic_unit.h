// The View Editor's blob surface: a generated basic unit and the composite
// surface tiled from it.
//
// A basic unit (TJedPod) is an N x N grid of soft blobs forming one rounded
// hump with random roughness, shaped by its ShapeA/B/C. A
// composite (TMetaJed) lays A x A copies of a unit's Placed blobs side by side
// inside the world square [-0.6, 0.6]^2 and replaces one copy with a low relief
// of an arrow pointing north (+Y). Its Blobs feed the depth maps.
//
// Contracts:
// - Generate resets the shared generator to seed 0 before drawing, so the same
//   shape parameters always give the same bits.
// - Jitter reseeds the shared generator from the time of day; with the
//   window's arguments (1,1,1,1,0,0,0,0) Placed is an exact copy of Grid.
// - Every stored coordinate is computed in double and rounded to float once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace didactics {

// One blob of the surface: centre and radius in the world frame (X, Y span
// the surface, Z points up), or in a basic unit's own coordinates.
struct TBlob {
    float X, Y, Z, Radius;
};
static_assert(sizeof(TBlob) == 16);

// Size limits of the public operations, so that no size wraps and no
// allocation grows without bound: a basic unit has at most kMaxUnitSide² blobs
// (16 MiB), a composite at most kMaxBlobCount blobs (64 MiB). Sizes outside
// raise Error before anything is allocated.
inline constexpr int kMaxUnitSide = 1000;
inline constexpr int kMaxBlobCount = 1 << 22;

// Relief of the north-arrow unit, row r = k / 10 along Y, column k % 10 along X.
extern const float NorthArrow[100];

class TJedPod {
public:
    // n in 1 .. kMaxUnitSide, else Error.
    explicit TJedPod(int n);
    virtual ~TJedPod() = default;

    // Shape parameters read by Generate: hump height across X, how far the
    // hump also falls off across Y (0 ridge, 1 dome), roughness amplitude.
    float ShapeA = 0.6f;
    float ShapeB = 1.0f;
    float ShapeC = 0.5833333f;

    int32_t N = 0;
    float Step = 0.0f;          // grid spacing in unit coordinates, 2 / N
    std::vector<TBlob> Grid;    // k = i * N + j, row i along Y, column j along X
    std::vector<TBlob> Placed;  // Grid after Jitter; empty until then

    // n in 1 .. kMaxUnitSide, else Error and the unit is left as it was.
    void Generate(int n);
    void Jitter(int nx, int ny, int nz, int nr, int ax, int ay, int az, int ar);
};

class TMetaJed : public TJedPod {
public:
    explicit TMetaJed(int n) : TJedPod(n) {}

    TJedPod* BasicUnit = nullptr;  // not owned
    std::vector<TBlob> Blobs;      // A^2 * N^2 assembled blobs after Assemble

    // Tiles BasicUnit's Placed blobs a x a times (its Grid before the first
    // Jitter, which the window's Jitter would copy); N becomes the blob count.
    // a >= 1 and a² · N² <= kMaxBlobCount, else Error and nothing changes.
    void Assemble(int a);

    // Writes BasicUnit as a basic-unit file: a header record (N, 0, 0, Step)
    // and N^2 records (X, Y, Z, Radius), each four little-endian float32. The
    // records are Placed when it holds the unit's N^2 blobs; before the first
    // Jitter they are Grid, which is what Jitter with the window's arguments
    // would copy. The file is replaced whole or not at all: when it cannot
    // be written, Error names it and an existing file keeps its content.
    void SaveToFile(const std::string& fileName) const;
};

}  // namespace didactics
