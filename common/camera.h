// A panel's camera as plain numbers: the projection and view matrices, made
// once from the camera's settings and used both for drawing (loaded with
// glLoadMatrixf, gl/gl_util.h) and for everything the program works out
// about the drawn picture without OpenGL (where a point lands in the panel,
// which point lies under the cursor).
//
// The matrices are built in single precision with the same operations, in
// the same order, as the fixed-function matrix stack of Mesa's GL and GLU
// (glTranslatef, glRotatef, glScalef, glOrtho, gluPerspective after
// glLoadIdentity), so a camera loaded whole gives the very matrix the
// equivalent calls would have left on the stack, bit for bit, and the
// pictures stay the same pixels.
#pragma once

#include <array>
#include <optional>

namespace didactics {

// Column after column, as OpenGL stores it: element (row r, column c) is
// M[c * 4 + r].
struct Matrix4 {
    std::array<float, 16> M{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float operator()(int row, int column) const { return M[column * 4 + row]; }
    bool operator==(const Matrix4&) const = default;
};

// a × b, each element summed left to right in single precision.
Matrix4 operator*(const Matrix4& a, const Matrix4& b);

// What glTranslatef(x, y, z) makes of the current matrix m.
Matrix4 Translated(const Matrix4& m, float x, float y, float z);
// What glRotatef(degrees, x, y, z) makes of m.
Matrix4 Rotated(const Matrix4& m, float degrees, float x, float y, float z);
// What glScalef(x, y, z) makes of m.
Matrix4 Scaled(const Matrix4& m, float x, float y, float z);
// What gluPerspective leaves after glLoadIdentity; the identity for a
// degenerate frustum (zero depth range, field or aspect), as GLU ignores it.
Matrix4 Perspective(double fieldOfViewYDegrees, double aspect, double nearPlane, double farPlane);
// What glOrtho leaves after glLoadIdentity.
Matrix4 Orthographic(double left, double right, double bottom, double top, double nearPlane,
                     double farPlane);

// A camera over a panel: the two matrices and the panel's size in logical
// pixels (what the mouse reports).
struct Camera {
    Matrix4 Projection;
    Matrix4 View;
    double WidthPx = 1.0, HeightPx = 1.0;

    bool operator==(const Camera&) const = default;
};

struct PanelPosition {
    double X = 0.0, Y = 0.0;  // logical pixels, x to the right, y down from the top
};

struct ScenePoint {
    double X = 0.0, Y = 0.0, Z = 0.0;
};

// Where a point of the scene is drawn; nothing when it lies on or behind the
// camera's eye plane.
std::optional<PanelPosition> ProjectToPanel(const Camera& camera, const ScenePoint& point);

// The line of sight through a panel position: the points of the scene drawn
// there at the near and the far plane.
struct CameraRay {
    ScenePoint Near, Far;
};
std::optional<CameraRay> CameraRayAt(const Camera& camera, const PanelPosition& point);

}  // namespace didactics
