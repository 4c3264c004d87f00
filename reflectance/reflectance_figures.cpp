#include "reflectance/reflectance_figures.h"

#include <cmath>

namespace didactics::reflectance {

namespace {

Vec3 Cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

}  // namespace

std::vector<double> LumpedSolidAngles(std::span<const Vec3> directions,
                                      std::span<const std::array<int, 3>> triangles) {
    std::vector<double> weights(directions.size(), 0.0);
    for (const auto& t : triangles) {
        const Vec3 &a = directions[t[0]], &b = directions[t[1]], &c = directions[t[2]];
        // The solid angle of a spherical triangle (Van Oosterom and Strackee).
        const double omega = 2.0 * std::atan2(std::fabs(Dot(a, Cross(b, c))),
                                              1.0 + Dot(a, b) + Dot(b, c) + Dot(c, a));
        for (int corner : t) weights[corner] += omega / 3.0;
    }
    return weights;
}

double DirectionalAlbedo(std::span<const Vec3> directions, std::span<const double> weights,
                         std::span<const float> r) {
    double sent = 0.0, white = 0.0;
    for (size_t v = 0; v < directions.size(); ++v) {
        if (directions[v].z <= 0.0) continue;
        sent += weights[v] * directions[v].z * static_cast<double>(r[v]);
        white += weights[v] * directions[v].z;
    }
    return white > 0.0 ? sent / white : 0.0;
}

double ReciprocityError(int sources, const std::function<double(int light, int view)>& value) {
    double sum = 0.0;
    int pairs = 0;
    for (int a = 0; a < sources; ++a) {
        for (int b = 0; b < sources; ++b) {
            if (a == b) continue;
            sum += std::fabs(value(a, b) - value(b, a));
            ++pairs;
        }
    }
    return pairs > 0 ? sum / pairs : 0.0;
}

}  // namespace didactics::reflectance
