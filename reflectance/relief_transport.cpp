#include "reflectance/relief_transport.h"

#include <algorithm>
#include <cmath>
#include <thread>

namespace didactics::reflectance {

namespace {

// The height field is tabulated over three periods and continued
// periodically, which is where the shadow rays march.
constexpr int kTable = 780;
constexpr double kMarchStep = 0.04;
constexpr double kMarchLength = 20.0;  // beyond this a ray is taken as free
constexpr double kLift = 1e-3;         // start of a ray above its point

int Wrap(long i) {
    const long m = i % kTable;
    return static_cast<int>(m < 0 ? m + kTable : m);
}

}  // namespace

void OnThreads(int threads, const std::function<void(int)>& work) {
    threads = std::max(1, threads);
    std::vector<std::thread> pool;
    for (int t = 1; t < threads; ++t) pool.emplace_back(work, t);
    work(0);
    for (std::thread& thread : pool) thread.join();
}

ReliefPatch::ReliefPatch(const HeightFunction& height, double period, int samplesPerSide)
    : period_(period) {
    const double tableHalf = 1.5 * period_, tableStep = 2.0 * tableHalf / kTable;
    table_ = TabulateHeights(height, kTable, -tableHalf, tableStep);
    maxHeight_ = -INFINITY;
    for (const float h : table_) maxHeight_ = std::max(maxHeight_, static_cast<double>(h));
    const double half = period_;
    const double step = 2.0 * half / samplesPerSide;
    const double e = 1e-3;
    for (int i = 0; i < samplesPerSide; ++i) {
        for (int j = 0; j < samplesPerSide; ++j) {
            const double x = -half + (i + 0.5) * step, y = -half + (j + 0.5) * step;
            const auto h = [&](double u, double v) {
                return static_cast<double>(height(static_cast<float>(u), static_cast<float>(v)));
            };
            const double hx = (h(x + e, y) - h(x - e, y)) / (2 * e);
            const double hy = (h(x, y + e) - h(x, y - e)) / (2 * e);
            Point point;
            point.n = Normalised({-hx, -hy, 1.0});
            point.weight = 1.0 / point.n.z;
            point.p = {x, y, std::max(h(x, y), TableHeight(x, y)) + kLift};
            points_.push_back(point);
        }
    }
}

double ReliefPatch::TableHeight(double x, double y) const {
    const double tableHalf = 1.5 * period_, tableStep = 2.0 * tableHalf / kTable;
    const double fx = (x + tableHalf) / tableStep, fy = (y + tableHalf) / tableStep;
    const double ix = std::floor(fx), iy = std::floor(fy);
    const double tx = fx - ix, ty = fy - iy;
    const long i = static_cast<long>(ix), j = static_cast<long>(iy);
    const auto at = [&](long a, long b) {
        return static_cast<double>(table_[static_cast<size_t>(Wrap(a)) * kTable + Wrap(b)]);
    };
    return (at(i, j) * (1 - tx) + at(i + 1, j) * tx) * (1 - ty) +
           (at(i, j + 1) * (1 - tx) + at(i + 1, j + 1) * tx) * ty;
}

bool ReliefPatch::MarchClear(const Vec3& from, const Vec3& d) const {
    for (double t = kMarchStep; t <= kMarchLength; t += kMarchStep) {
        const double z = from.z + t * d.z;
        if (z > maxHeight_) return true;
        if (TableHeight(from.x + t * d.x, from.y + t * d.y) > z) return false;
    }
    return true;
}

void ReliefPatch::PrepareDirections(const std::vector<Vec3>& directions, int threads) {
    directions_ = directions;
    const size_t count = points_.size();
    visible_.assign(directions.size() * count, 0);
    OnThreads(threads, [&](int t) {
        for (size_t d = t; d < directions.size(); d += std::max(1, threads)) {
            for (size_t p = 0; p < count; ++p) {
                visible_[d * count + p] = MarchClear(points_[p].p, directions[d]) ? 1 : 0;
            }
        }
    });
}

bool ReliefPatch::Visible(int direction, int point) const {
    return visible_[static_cast<size_t>(direction) * points_.size() + point] != 0;
}

void ReliefPatch::Reflectance(int light, int view, const std::vector<int>& shininess,
                              std::vector<std::array<double, 3>>& out,
                              const Wavebands& bands) const {
    const Vec3& l = directions_[light];
    const Vec3& v = directions_[view];
    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    const size_t count = points_.size();
    const uint8_t* lit = &visible_[static_cast<size_t>(light) * count];
    const uint8_t* seen = &visible_[static_cast<size_t>(view) * count];
    double diffuse = 0.0;
    std::vector<double> lobe(shininess.size(), 0.0);
    for (size_t p = 0; p < count; ++p) {
        if (!lit[p] || !seen[p]) continue;
        const Point& point = points_[p];
        const double nl = Dot(point.n, l), nv = Dot(point.n, v);
        if (nl <= 0.0 || nv <= 0.0) continue;
        const double w = nl * nv * point.weight;
        diffuse += w;
        const double nh = std::max(Dot(point.n, h), 0.0);
        for (size_t k = 0; k < shininess.size(); ++k) lobe[k] += w * IntegerPower(nh, shininess[k]);
    }
    const double area = static_cast<double>(count) * l.z * v.z;
    out.resize(shininess.size());
    for (size_t k = 0; k < shininess.size(); ++k) {
        for (size_t c = 0; c < bands.size(); ++c) {
            out[k][c] = bands[c].Diffuse * diffuse / area +
                        bands[c].Specular * (shininess[k] + 2) / 2.0 * lobe[k] / area;
        }
    }
}

}  // namespace didactics::reflectance
