#include "reflectance/local_law.h"

#include <algorithm>
#include <cmath>

namespace didactics::reflectance {

double Dot(const Vec3& a, const Vec3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 Normalised(const Vec3& v) {
    const double length = std::sqrt(Dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

double IntegerPower(double x, int m) {
    double result = 1.0;
    for (double base = x; m > 0; m >>= 1, base *= base) {
        if (m & 1) result *= base;
    }
    return result;
}

double LocalReflectance(const Waveband& band, int shininess, const Vec3& n, const Vec3& l,
                        const Vec3& v) {
    const Vec3 h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    const double nh = std::max(Dot(n, h), 0.0);
    return band.Diffuse + band.Specular * (shininess + 2) / 2.0 * IntegerPower(nh, shininess);
}

}  // namespace didactics::reflectance
