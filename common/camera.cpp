#include "common/camera.h"

#include <cmath>

namespace didactics {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Both affine (last row 0 0 0 1): the stack then multiplies only the upper
// three rows and adds the translation as it is, which differs from the full
// product in the sign of a zero at most; kept for bit-equal matrices.
bool Affine(const Matrix4& m) {
    return m(3, 0) == 0.0f && m(3, 1) == 0.0f && m(3, 2) == 0.0f && m(3, 3) == 1.0f;
}

Matrix4 AffineProduct(const Matrix4& a, const Matrix4& b) {
    Matrix4 p;
    for (int i = 0; i < 3; ++i) {
        const float ai0 = a(i, 0), ai1 = a(i, 1), ai2 = a(i, 2), ai3 = a(i, 3);
        p.M[0 * 4 + i] = ai0 * b(0, 0) + ai1 * b(1, 0) + ai2 * b(2, 0);
        p.M[1 * 4 + i] = ai0 * b(0, 1) + ai1 * b(1, 1) + ai2 * b(2, 1);
        p.M[2 * 4 + i] = ai0 * b(0, 2) + ai1 * b(1, 2) + ai2 * b(2, 2);
        p.M[3 * 4 + i] = ai0 * b(0, 3) + ai1 * b(1, 3) + ai2 * b(2, 3) + ai3;
    }
    p.M[3] = p.M[7] = p.M[11] = 0.0f;
    p.M[15] = 1.0f;
    return p;
}

Matrix4 FullProduct(const Matrix4& a, const Matrix4& b) {
    Matrix4 p;
    for (int i = 0; i < 4; ++i) {
        const float ai0 = a(i, 0), ai1 = a(i, 1), ai2 = a(i, 2), ai3 = a(i, 3);
        for (int j = 0; j < 4; ++j) {
            p.M[j * 4 + i] = ai0 * b(0, j) + ai1 * b(1, j) + ai2 * b(2, j) + ai3 * b(3, j);
        }
    }
    return p;
}

// A matrix given in double precision, as glMultMatrixd hands it to the
// stack: each element rounded to single precision.
Matrix4 FromDoubles(const std::array<double, 16>& m) {
    Matrix4 result;
    for (int i = 0; i < 16; ++i) result.M[i] = static_cast<float>(m[i]);
    return result;
}

}  // namespace

Matrix4 operator*(const Matrix4& a, const Matrix4& b) {
    return Affine(a) && Affine(b) ? AffineProduct(a, b) : FullProduct(a, b);
}

Matrix4 Translated(const Matrix4& m, float x, float y, float z) {
    Matrix4 t = m;
    for (int row = 0; row < 4; ++row) {
        t.M[12 + row] = m.M[row] * x + m.M[4 + row] * y + m.M[8 + row] * z + m.M[12 + row];
    }
    return t;
}

Matrix4 Scaled(const Matrix4& m, float x, float y, float z) {
    Matrix4 s = m;
    for (int row = 0; row < 4; ++row) {
        s.M[row] *= x;
        s.M[4 + row] *= y;
        s.M[8 + row] *= z;
    }
    return s;
}

Matrix4 Rotated(const Matrix4& m, float degrees, float x, float y, float z) {
    const float s = std::sin(static_cast<float>(degrees * kPi / 180.0));
    const float c = std::cos(static_cast<float>(degrees * kPi / 180.0));
    Matrix4 r;
    const auto at = [&r](int row, int column) -> float& { return r.M[column * 4 + row]; };
    bool axis = false;
    if (x == 0.0f && y == 0.0f && z != 0.0f) {
        axis = true;
        at(0, 0) = c;
        at(1, 1) = c;
        at(0, 1) = z < 0.0f ? s : -s;
        at(1, 0) = z < 0.0f ? -s : s;
    } else if (x == 0.0f && z == 0.0f && y != 0.0f) {
        axis = true;
        at(0, 0) = c;
        at(2, 2) = c;
        at(0, 2) = y < 0.0f ? -s : s;
        at(2, 0) = y < 0.0f ? s : -s;
    } else if (y == 0.0f && z == 0.0f && x != 0.0f) {
        axis = true;
        at(1, 1) = c;
        at(2, 2) = c;
        at(1, 2) = x < 0.0f ? s : -s;
        at(2, 1) = x < 0.0f ? -s : s;
    }
    if (!axis) {
        const float length = std::sqrt(x * x + y * y + z * z);
        if (length <= 1.0e-4f) return m;
        x /= length;
        y /= length;
        z /= length;
        const float xx = x * x, yy = y * y, zz = z * z;
        const float xy = x * y, yz = y * z, zx = z * x;
        const float xs = x * s, ys = y * s, zs = z * s;
        const float oneMinusC = 1.0f - c;
        at(0, 0) = (oneMinusC * xx) + c;
        at(0, 1) = (oneMinusC * xy) - zs;
        at(0, 2) = (oneMinusC * zx) + ys;
        at(1, 0) = (oneMinusC * xy) + zs;
        at(1, 1) = (oneMinusC * yy) + c;
        at(1, 2) = (oneMinusC * yz) - xs;
        at(2, 0) = (oneMinusC * zx) - ys;
        at(2, 1) = (oneMinusC * yz) + xs;
        at(2, 2) = (oneMinusC * zz) + c;
    }
    return m * r;
}

Matrix4 Perspective(double fieldOfViewYDegrees, double aspect, double nearPlane, double farPlane) {
    const double radians = fieldOfViewYDegrees / 2 * kPi / 180;
    const double depth = farPlane - nearPlane;
    const double sine = std::sin(radians);
    if (depth == 0 || sine == 0 || aspect == 0) return Matrix4{};
    const double cotangent = std::cos(radians) / sine;
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    m[0] = cotangent / aspect;
    m[5] = cotangent;
    m[10] = -(farPlane + nearPlane) / depth;
    m[11] = -1;
    m[14] = -2 * nearPlane * farPlane / depth;
    m[15] = 0;
    return Matrix4{} * FromDoubles(m);
}

Matrix4 Orthographic(double left, double right, double bottom, double top, double nearPlane,
                     double farPlane) {
    Matrix4 o;
    const auto at = [&o](int row, int column) -> float& { return o.M[column * 4 + row]; };
    // The stack takes glOrtho's arguments in single precision.
    const float l = static_cast<float>(left), r = static_cast<float>(right);
    const float b = static_cast<float>(bottom), t = static_cast<float>(top);
    const float n = static_cast<float>(nearPlane), f = static_cast<float>(farPlane);
    at(0, 0) = 2.0f / (r - l);
    at(0, 3) = -(r + l) / (r - l);
    at(1, 1) = 2.0f / (t - b);
    at(1, 3) = -(t + b) / (t - b);
    at(2, 2) = -2.0f / (f - n);
    at(2, 3) = -(f + n) / (f - n);
    return Matrix4{} * o;
}

namespace {

struct Clip {
    double X, Y, Z, W;
};

Clip Transform(const Matrix4& m, double x, double y, double z, double w) {
    return {m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3) * w,
            m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3) * w,
            m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3) * w,
            m(3, 0) * x + m(3, 1) * y + m(3, 2) * z + m(3, 3) * w};
}

// The inverse of a 4×4 matrix in double precision by cofactors; nothing for
// a singular one.
std::optional<std::array<double, 16>> Inverse(const Matrix4& matrix) {
    std::array<double, 16> m{}, inv{};
    for (int i = 0; i < 16; ++i) m[i] = matrix.M[i];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] +
             m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] -
             m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] +
             m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] -
              m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] -
             m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] +
             m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] -
             m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] +
              m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] -
             m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] +
              m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] -
              m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] -
             m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
              m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    if (det == 0.0 || !std::isfinite(det)) return std::nullopt;
    for (double& value : inv) value /= det;
    return inv;
}

}  // namespace

std::optional<PanelPosition> ProjectToPanel(const Camera& camera, const ScenePoint& point) {
    const Clip eye = Transform(camera.View, point.X, point.Y, point.Z, 1.0);
    const Clip clip = Transform(camera.Projection, eye.X, eye.Y, eye.Z, eye.W);
    if (!(clip.W > 0.0)) return std::nullopt;
    return PanelPosition{(clip.X / clip.W + 1.0) / 2.0 * camera.WidthPx,
                         (1.0 - clip.Y / clip.W) / 2.0 * camera.HeightPx};
}

std::optional<CameraRay> CameraRayAt(const Camera& camera, const PanelPosition& point) {
    const auto inverse = Inverse(camera.Projection * camera.View);
    if (!inverse) return std::nullopt;
    const double x = point.X / camera.WidthPx * 2.0 - 1.0;
    const double y = 1.0 - point.Y / camera.HeightPx * 2.0;
    const auto unproject = [&](double z) -> std::optional<ScenePoint> {
        const std::array<double, 16>& m = *inverse;
        const double w = m[3] * x + m[7] * y + m[11] * z + m[15];
        if (w == 0.0) return std::nullopt;
        return ScenePoint{(m[0] * x + m[4] * y + m[8] * z + m[12]) / w,
                          (m[1] * x + m[5] * y + m[9] * z + m[13]) / w,
                          (m[2] * x + m[6] * y + m[10] * z + m[14]) / w};
    };
    const auto nearPoint = unproject(-1.0), farPoint = unproject(1.0);
    if (!nearPoint || !farPoint) return std::nullopt;
    return CameraRay{*nearPoint, *farPoint};
}

}  // namespace didactics
