#include "relief/surface_texture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace didactics {

ProfileTexture ProfileTextureOf(std::span<const float> z, double dx) {
    ProfileTexture out;
    const size_t n = z.size();
    if (n < 3 || !(dx > 0.0)) return out;
    double mean = 0.0;
    for (const float h : z) mean += h;
    mean /= static_cast<double>(n);
    double absolute = 0.0, square = 0.0, peak = -INFINITY, valley = INFINITY;
    for (const float h : z) {
        const double d = h - mean;
        absolute += std::fabs(d);
        square += d * d;
        peak = std::max(peak, d);
        valley = std::min(valley, d);
    }
    out.Ra = absolute / static_cast<double>(n);
    out.Rq = std::sqrt(square / static_cast<double>(n));
    out.Rz = peak - valley;
    double slopes = 0.0;
    for (size_t i = 1; i + 1 < n; ++i) {
        const double s = (static_cast<double>(z[i + 1]) - z[i - 1]) / (2.0 * dx);
        slopes += s * s;
    }
    out.RDq = std::sqrt(slopes / static_cast<double>(n - 2));
    return out;
}

namespace {

constexpr double kFall = 0.2;  // the autocorrelation's threshold for Sal
constexpr int kDirections = 180;

// The autocorrelation of the heights (about their mean) at lags (tx, ty) in
// [-m, m]^2 over the overlap of the map with its shifted self, normalised
// to 1 at the origin.
struct Autocorrelation {
    int M = 0;
    std::vector<double> Values;  // [(ty + M) * (2M + 1) + tx + M]

    Autocorrelation(const std::vector<double>& z, int n, int m) : M(m) {
        const int side = 2 * m + 1;
        Values.assign(static_cast<size_t>(side) * side, 0.0);
        double zero = 0.0;
        for (const double h : z) zero += h * h;
        zero /= static_cast<double>(z.size());
        for (int ty = -m; ty <= m; ++ty) {
            for (int tx = -m; tx <= m; ++tx) {
                double sum = 0.0;
                int count = 0;
                for (int j = std::max(0, -ty); j < std::min(n, n - ty); ++j) {
                    const double* row = &z[static_cast<size_t>(j) * n];
                    const double* shifted = &z[static_cast<size_t>(j + ty) * n];
                    for (int i = std::max(0, -tx); i < std::min(n, n - tx); ++i) {
                        sum += row[i] * shifted[i + tx];
                        ++count;
                    }
                }
                Values[static_cast<size_t>(ty + m) * side + tx + m] =
                    zero > 0.0 && count > 0 ? sum / count / zero : 0.0;
            }
        }
    }
    double At(int tx, int ty) const {
        return Values[static_cast<size_t>(ty + M) * (2 * M + 1) + tx + M];
    }
    // Bilinear between lags.
    double Between(double x, double y) const {
        const int x0 = std::clamp(static_cast<int>(std::floor(x)), -M, M - 1);
        const int y0 = std::clamp(static_cast<int>(std::floor(y)), -M, M - 1);
        const double fx = x - x0, fy = y - y0;
        return (1 - fx) * (1 - fy) * At(x0, y0) + fx * (1 - fy) * At(x0 + 1, y0) +
               (1 - fx) * fy * At(x0, y0 + 1) + fx * fy * At(x0 + 1, y0 + 1);
    }
    // Lags (in grid steps) to the first fall to the threshold along a
    // direction, or the lag range when it stays above.
    double FallAlong(double angle) const {
        const double c = std::cos(angle), s = std::sin(angle);
        constexpr double kStep = 0.25;
        double before = 1.0;
        for (double r = kStep; r <= M - 1; r += kStep) {
            const double value = Between(r * c, r * s);
            if (value <= kFall) {
                // Linear between the last two steps.
                return r - kStep + kStep * (before - kFall) / (before - value);
            }
            before = value;
        }
        return M - 1;
    }
};

}  // namespace

ArealTexture ArealTextureOf(std::span<const float> heights, int n, double spacing) {
    ArealTexture out;
    if (n < 8 || heights.size() < static_cast<size_t>(n) * n || !(spacing > 0.0)) return out;
    std::vector<double> z(static_cast<size_t>(n) * n);
    double mean = 0.0;
    for (size_t k = 0; k < z.size(); ++k) mean += heights[k];
    mean /= static_cast<double>(z.size());
    double square = 0.0;
    for (size_t k = 0; k < z.size(); ++k) {
        z[k] = heights[k] - mean;
        square += z[k] * z[k];
    }
    out.Sq = std::sqrt(square / static_cast<double>(z.size()));
    double gradients = 0.0;
    for (int j = 1; j + 1 < n; ++j) {
        for (int i = 1; i + 1 < n; ++i) {
            const size_t k = static_cast<size_t>(j) * n + i;
            const double gx = (z[k + 1] - z[k - 1]) / (2.0 * spacing);
            const double gy = (z[k + n] - z[k - n]) / (2.0 * spacing);
            gradients += gx * gx + gy * gy;
        }
    }
    out.Sdq = std::sqrt(gradients / (static_cast<double>(n - 2) * (n - 2)));

    // Str and Sal from the autocorrelation over half the map.
    const Autocorrelation acf(z, n, n / 2);
    double shortest = INFINITY, longest = 0.0;
    for (int k = 0; k < kDirections; ++k) {
        const double lags = acf.FallAlong(std::numbers::pi * k / kDirections);
        shortest = std::min(shortest, lags);
        longest = std::max(longest, lags);
    }
    out.Sal = shortest * spacing;
    out.Str = longest > 0.0 ? shortest / longest : 0.0;

    // Std from the angular power spectrum: a separable discrete Fourier
    // transform, rows then columns, for wave numbers up to n/2 in x and all
    // in y (the other half mirrors them).
    const int half = n / 2;
    std::vector<double> re(static_cast<size_t>(n) * (half + 1)), im(re.size());
    for (int j = 0; j < n; ++j) {
        for (int u = 0; u <= half; ++u) {
            double a = 0.0, b = 0.0;
            for (int i = 0; i < n; ++i) {
                const double phase = -2.0 * std::numbers::pi * u * i / n;
                a += z[static_cast<size_t>(j) * n + i] * std::cos(phase);
                b += z[static_cast<size_t>(j) * n + i] * std::sin(phase);
            }
            re[static_cast<size_t>(j) * (half + 1) + u] = a;
            im[static_cast<size_t>(j) * (half + 1) + u] = b;
        }
    }
    std::vector<double> wedges(kDirections, 0.0);
    for (int u = 0; u <= half; ++u) {
        for (int v = 0; v < n; ++v) {
            double a = 0.0, b = 0.0;
            for (int j = 0; j < n; ++j) {
                const double phase = -2.0 * std::numbers::pi * v * j / n;
                const double c = std::cos(phase), s = std::sin(phase);
                const double x = re[static_cast<size_t>(j) * (half + 1) + u];
                const double y = im[static_cast<size_t>(j) * (half + 1) + u];
                a += x * c - y * s;
                b += x * s + y * c;
            }
            const int signedV = v <= half ? v : v - n;
            if (u == 0 && signedV == 0) continue;
            double angle = std::atan2(static_cast<double>(signedV), static_cast<double>(u));
            if (angle < 0.0) angle += std::numbers::pi;
            const int wedge =
                std::min(kDirections - 1, static_cast<int>(angle / std::numbers::pi * kDirections));
            wedges[wedge] += a * a + b * b;
        }
    }
    const int peak =
        static_cast<int>(std::max_element(wedges.begin(), wedges.end()) - wedges.begin());
    out.StdDegrees = std::fmod(peak + 0.5 + 90.0, 180.0);
    return out;
}

}  // namespace didactics
