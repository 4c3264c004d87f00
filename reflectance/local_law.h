// The local reflection law of a relief's surface element, per waveband.
//
// Directions are unit vectors pointing away from the surface (towards the
// light, towards the viewer); n is the element's unit normal.
#pragma once

#include <array>

namespace didactics::reflectance {

struct Vec3 {
    double x = 0.0, y = 0.0, z = 0.0;
};

double Dot(const Vec3& a, const Vec3& b);
Vec3 Normalised(const Vec3& v);

struct Waveband {
    int Nanometres;   // the light's wavelength, for the person reading the title
    double Diffuse;   // kd
    double Specular;  // ks
};
// The three components of every sample (the data set's format has three).
using Wavebands = std::array<Waveband, 3>;

// pi f of the local law for unit normal n, light l and view v.
double LocalReflectance(const Waveband& band, int shininess, const Vec3& n, const Vec3& l,
                        const Vec3& v);

// x^m by repeated squaring (the same bits on every machine).
double IntegerPower(double x, int m);

}  // namespace didactics::reflectance
