// The local reflection law of a relief's surface element, per waveband:
// Lambert plus a normalised Blinn-Phong gloss lobe with its energy
// compensation,
//
//   pi f = kd + ks * [ C(m) (n.h)^m + (1 - E(n.L)) (1 - E(n.V)) / (1 - E_avg) ],
//
// h = (L + V) / |L + V|. C(m) makes the lobe's directional albedo for light
// along the normal exactly 1:
//
//   1 / C(m) = 8 [ m / ((m + 2)(m + 4)) - 2^(-(m+2)/2) (1 / (m + 4) - 1 / (m + 2)) ]
//
// (the integral of (n.h)^m (n.V) / pi over the hemisphere with n.h =
// cos(theta_V / 2)). At oblique light part of the lobe falls below the
// horizon and its albedo E(mu) drops (to 0.6 at 80 degrees for m = 20); the
// second term, with E_avg = 2 * integral of E(mu) mu dmu, sends that light back
// as a smooth reciprocal lobe of its own, so the gloss sends back exactly ks at
// every incidence (Kelemen and Szirmay-Kalos 2001; Kulla and Conty 2017). The
// law is symmetric in L and V, keeps the exponent's meaning (a larger m, a
// narrower lobe), and with kd + ks <= 1 no directional albedo exceeds 1.
//
// Directions are unit vectors pointing away from the surface (towards the
// light, towards the viewer); n is the element's unit normal.
#pragma once

#include <algorithm>
#include <array>

namespace didactics::reflectance {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

// Inline: the transport calls them for every point of every pair of
// directions.
inline double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Normalised(const Vec3& v);

// x^m by repeated squaring (the same bits on every machine).
inline double IntegerPower(double x, int m) {
    double result = 1.0;
    for (double base = x; m > 0; m >>= 1, base *= base) {
        if (m & 1) result *= base;
    }
    return result;
}

struct Waveband {
    int Nanometres;   // the light's wavelength, for the person reading the title
    double Diffuse;   // kd
    double Specular;  // ks
};
// The three components of every sample (the data set's format has three).
using Wavebands = std::array<Waveband, 3>;

// The gloss lobe of one exponent, with E(mu) tabulated.
class GlossLobe {
public:
    explicit GlossLobe(int shininess);
    // The bracket above (pi f of the lobe of weight 1).
    double operator()(const Vec3& n, const Vec3& l, const Vec3& v) const;
    // The same from n.h (h the half vector, n.h >= 0), n.L and n.V, for
    // callers that share h among lobes or points.
    double Value(double nh, double nl, double nv) const {
        const double lobe = scale_ * IntegerPower(nh, m_);
        if (average_ >= 1.0) return lobe;
        const double lost = (1.0 - Albedo(nl)) * (1.0 - Albedo(nv));
        return lobe + lost / (1.0 - average_);
    }
    // The normalised lobe's own albedo E(mu) (without the compensation).
    double Albedo(double mu) const {
        const double x = std::clamp(mu, 0.0, 1.0) * (kNodes - 1);
        const int k = std::min(static_cast<int>(x), kNodes - 2);
        const double t = x - k;
        return table_[k] * (1.0 - t) + table_[k + 1] * t;
    }
    int Shininess() const { return m_; }

private:
    static constexpr int kNodes = 129;
    int m_;
    double scale_;
    double table_[kNodes];
    double average_;
};

// The lobe of exponent m, computed once per process.
const GlossLobe& GlossLobeOf(int shininess);

// pi f of the local law for unit normal n, light l and view v.
double LocalReflectance(const Waveband& band, int shininess, const Vec3& n, const Vec3& l,
                        const Vec3& v);

// C(m) above (m >= 0); the same bits on every machine.
double GlossNormalisation(int shininess);

}  // namespace didactics::reflectance
