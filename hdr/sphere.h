// TSphere: the sampling directions of the directivity data and the triangle
// mesh that locates a direction among them.
//
// The unit sphere is the zero set of cos(pi * R / 2) sampled on a cubic grid of
// GridSize points per axis reaching one step beyond [-1, 1]. Every grid edge
// of the upper half (down to one layer below the equator) on which the field
// changes sign gives one crossing, found by linear interpolation from the
// edge's lower-index end. The crossings are the directions; on request the
// cubes of the upper half are polygonised with a fixed case table into
// triangles whose corners are bit-identical copies of crossings (the data set
// matches them by exact equality).
//
// Plain arithmetic: no toolkit, no OpenGL. Angles are radians.
#pragma once

#include <cstddef>
#include <vector>

namespace didactics {

struct SpherePoint {
    float X = 0.0f, Y = 0.0f, Z = 0.0f, Value = 0.0f;
};

struct SphereVertex {
    float X = 0.0f, Y = 0.0f, Z = 0.0f, W = 0.0f;
};

struct SphereDirection {
    float Azimuth = 0.0f;      // atan2(Y, X) in (-pi, pi]; pi/2 on the Z axis
    float AzimuthSine = 0.0f;  // Y / sqrt(X^2 + Y^2); 0 on the Z axis
    float Zenith = 0.0f;       // 0 at the top, pi/2 on the equator
    float Spare = 0.0f;
};

class TSphere {
public:
    TSphere(int gridSize, bool buildTriangles);

    int GridSize = 0;
    std::vector<SpherePoint> Grid;            // [i][j][k], GridSize^3 records
    std::vector<SphereVertex> Crossings;      // one per sign change on an edge
    std::vector<SphereVertex> Triangles;      // three records per triangle
    std::vector<SphereDirection> Directions;  // one per crossing, same order
    int CrossingCount = 0;

    const SpherePoint& At(int i, int j, int k) const {
        return Grid[(static_cast<std::size_t>(i) * GridSize + j) * GridSize + k];
    }

    // The number of triangles the case table gives for a cube code; 0 for a
    // code it does not list (0 and 255 among them).
    static int CaseTriangleCount(int code);
    // The code of the cube whose lowest-index corner is (i, j, k).
    int CubeCode(int i, int j, int k) const;

private:
    // The crossing on the edge from (i, j, k) along axis (0 x, 1 y, 2 z).
    SphereVertex EdgeCrossing(int i, int j, int k, int axis) const;
    void BuildGrid();
    void BuildCrossings();
    void BuildDirections();
    void BuildTriangles();
};

}  // namespace didactics
