// Figures a physicist reads off a reflectance sampled on a mesh of
// directions: how much of the light it sends back, and how far it is from
// Helmholtz reciprocity.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <vector>

#include "reflectance/local_law.h"

namespace didactics::reflectance {

// The solid angle each direction stands for on a triangle mesh of unit
// directions: a third of every spherical triangle it is a corner of.
std::vector<double> LumpedSolidAngles(std::span<const Vec3> directions,
                                      std::span<const std::array<int, 3>> triangles);

// The directional albedo of reflectance factors r (one per direction) for one
// illumination: (1/pi) * integral of R cos(theta_V) over the viewing
// hemisphere, by the weights, relative to the same sum for a white
// Lambertian plane (R = 1), so that the mesh's own quadrature error cancels.
// Directions below the horizon count for nothing.
double DirectionalAlbedo(std::span<const Vec3> directions, std::span<const double> weights,
                         std::span<const float> r);

// The mean of |R(a -> b) - R(b -> a)| over the ordered pairs of different
// sources a, b, where value(a, b) is R lit from source a seen from source b's
// direction.
double ReciprocityError(int sources, const std::function<double(int light, int view)>& value);

}  // namespace didactics::reflectance
