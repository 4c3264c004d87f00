#include "reflectance/local_law.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <numbers>
#include <vector>

namespace didactics::reflectance {

Vec3 Normalised(const Vec3& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

double GlossNormalisation(int m) {
    // 2^(-(m+2)/2) from exact powers of two (and one correctly rounded root).
    double power = std::ldexp(1.0, -(m + 2) / 2);
    if ((m + 2) % 2 != 0) power *= std::sqrt(0.5);
    const double dm = m;
    const double integral =
        8.0 * (dm / ((dm + 2.0) * (dm + 4.0)) - power * (1.0 / (dm + 4.0) - 1.0 / (dm + 2.0)));
    return 1.0 / integral;
}

GlossLobe::GlossLobe(int shininess) : m_(shininess), scale_(GlossNormalisation(shininess)) {
    // E(mu) by the midpoint rule in the viewing zenith and azimuth (the lobe
    // is symmetric about the plane of incidence: half the azimuths, twice).
    constexpr int kZeniths = 720, kAzimuths = 360;
    const double pi = std::numbers::pi;
    const Vec3 n{0.0, 0.0, 1.0};
    // Sines and cosines of the quadrature's angles, once (the same values
    // the loop would compute).
    std::vector<double> sinTheta(kZeniths), cosTheta(kZeniths), sinPhi(kAzimuths),
        cosPhi(kAzimuths);
    for (int i = 0; i < kZeniths; ++i) {
        const double theta = (i + 0.5) * (0.5 * pi / kZeniths);
        sinTheta[i] = std::sin(theta);
        cosTheta[i] = std::cos(theta);
    }
    for (int j = 0; j < kAzimuths; ++j) {
        const double phi = (j + 0.5) * (pi / kAzimuths);
        sinPhi[j] = std::sin(phi);
        cosPhi[j] = std::cos(phi);
    }
    for (int k = 0; k < kNodes; ++k) {
        const double mu = static_cast<double>(k) / (kNodes - 1);
        const Vec3 l{std::sqrt(std::max(0.0, 1.0 - mu * mu)), 0.0, mu};
        double sum = 0.0;
        if (mu > 0.0) {
            for (int i = 0; i < kZeniths; ++i) {
                const double weight = sinTheta[i] * cosTheta[i];
                double ring = 0.0;
                for (int j = 0; j < kAzimuths; ++j) {
                    const Vec3 v{sinTheta[i] * cosPhi[j], sinTheta[i] * sinPhi[j], cosTheta[i]};
                    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
                    ring += IntegerPower(std::max(Dot(n, h), 0.0), m_);
                }
                sum += weight * ring;
            }
        }
        // (1/pi) * integral = (1/pi) * sum * dtheta * dphi * 2.
        const double albedo = scale_ * sum * (0.5 * pi / kZeniths) * (pi / kAzimuths) * 2.0 / pi;
        table_[k] = std::clamp(albedo, 0.0, 1.0);
    }
    // The quadrature is least sure at normal light, whose value is 1 by C(m).
    table_[kNodes - 1] = 1.0;
    double average = 0.0;
    for (int k = 0; k + 1 < kNodes; ++k) {
        const double a = static_cast<double>(k) / (kNodes - 1), b = (k + 1.0) / (kNodes - 1);
        average += 0.5 * (table_[k] * a + table_[k + 1] * b) * (b - a);
    }
    average_ = 2.0 * average;
}

double GlossLobe::operator()(const Vec3& n, const Vec3& l, const Vec3& v) const {
    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    return Value(std::max(Dot(n, h), 0.0), Dot(n, l), Dot(n, v));
}

const GlossLobe& GlossLobeOf(int shininess) {
    static std::mutex mutex;
    static std::map<int, std::unique_ptr<GlossLobe>> lobes;
    const std::lock_guard lock(mutex);
    auto& lobe = lobes[shininess];
    if (!lobe) lobe = std::make_unique<GlossLobe>(shininess);
    return *lobe;
}

double LocalReflectance(const Waveband& band, int shininess, const Vec3& n, const Vec3& l,
                        const Vec3& v) {
    if (band.Specular == 0.0) return band.Diffuse;
    return band.Diffuse + band.Specular * GlossLobeOf(shininess)(n, l, v);
}

}  // namespace didactics::reflectance
