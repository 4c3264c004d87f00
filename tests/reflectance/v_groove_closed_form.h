// The reflectance factor of long symmetric V-grooves along y with white
// Lambertian facets at one bounce, in closed form: each facet is lit from the
// ridge down over the fraction min(1, 2 / (1 + tan(a) tan(t))) of its width
// when the light comes from the side it faces (t the light's zenith
// projected onto the plane across the grooves, a the facets' slope angle)
// and wholly from the other side; what is both lit and seen is the smaller of
// the two fractions (Oren and Nayar 1994, section 3).
#pragma once

#include <algorithm>
#include <cmath>

#include "reflectance/local_law.h"

namespace test_support {

inline double VGrooveClosedForm(double slope, const didactics::reflectance::Vec3& l,
                                const didactics::reflectance::Vec3& v) {
    using didactics::reflectance::Dot;
    using didactics::reflectance::Vec3;
    const double alpha = std::atan(slope);
    double r = 0.0;
    for (double side : {1.0, -1.0}) {
        const Vec3 n{side * std::sin(alpha), 0.0, std::cos(alpha)};
        const double nl = Dot(n, l), nv = Dot(n, v);
        if (nl <= 0.0 || nv <= 0.0) continue;
        const auto fraction = [&](const Vec3& d) {
            if (d.x * side <= 0.0) return 1.0;
            return std::min(1.0, 2.0 / (1.0 + slope * std::fabs(d.x) / d.z));
        };
        r += std::min(fraction(l), fraction(v)) * nl * nv / (2.0 * std::cos(alpha));
    }
    return r / (l.z * v.z);
}

}  // namespace test_support
