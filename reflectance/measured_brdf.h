// A measured isotropic BRDF in the MERL binary layout.
//
// The file holds three 32-bit little-endian integers, the sample counts over
// theta_half, theta_diff and phi_diff (90, 90, 180), then all red, all green
// and all blue samples as little-endian doubles. A sample times its channel's
// scale is the BRDF in 1/sr; a negative sample marks a direction that was not
// measured. The angles are Rusinkiewicz's half and difference angles: the
// half vector's zenith, and the illumination's direction seen from the half
// vector. theta_half is sampled densely near the mirror direction (cell i
// covers theta_half in degrees [i^2/90, (i+1)^2/90)), the two others evenly;
// phi_diff covers half a turn, the other half repeating it (reciprocity).
//
// Nothing is allocated before the header's counts and the byte count agree
// with the one layout that is accepted.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace didactics {

// A direction as a unit vector (z towards the zenith).
struct UnitVector {
    double x = 0.0, y = 0.0, z = 0.0;
};

// The unit vector of a direction of this azimuth and zenith (radians).
UnitVector DirectionVector(double azimuth, double zenith);

struct HalfDiffAngles {
    double ThetaHalf = 0.0, ThetaDiff = 0.0, PhiDiff = 0.0;  // radians
};

// The half and difference angles of illumination l and view v (unit vectors).
HalfDiffAngles ToHalfDiff(const UnitVector& l, const UnitVector& v);
// The illumination and view of these angles, with the half vector at azimuth
// 0 (an isotropic BRDF does not depend on it).
void FromHalfDiff(const HalfDiffAngles& angles, UnitVector& l, UnitVector& v);

class MerlBrdf {
public:
    static constexpr int kThetaHalf = 90, kThetaDiff = 90, kPhiDiff = 180;
    static constexpr size_t kSamples = size_t{kThetaHalf} * kThetaDiff * kPhiDiff;
    static constexpr size_t kHeaderBytes = 12;
    static constexpr size_t kFileBytes = kHeaderBytes + 3 * kSamples * sizeof(double);
    // Sample times scale = BRDF (1/sr), for red, green and blue.
    static constexpr std::array<double, 3> kScale = {1.0 / 1500.0, 1.15 / 1500.0, 1.66 / 1500.0};
    enum Channel { Red = 0, Green = 1, Blue = 2 };

    // Refuses (didactics::Error naming fileName) anything but the one layout:
    // a short or oversized byte count, other dimensions, a sample that is not
    // a finite number.
    static MerlBrdf FromBytes(std::span<const std::byte> bytes, const std::string& fileName);
    static MerlBrdf ReadFile(const std::string& fileName);
    // The samples as a MERL file holds them (for tests and benchmarks that
    // write files from analytic models). samples: [channel][offset].
    static std::string Encode(const std::vector<double>& samples);

    // The offset of a cell in a channel.
    static size_t Offset(int thetaHalf, int thetaDiff, int phiDiff) {
        return static_cast<size_t>(phiDiff) +
               kPhiDiff * (static_cast<size_t>(thetaDiff) + size_t{kThetaDiff} * thetaHalf);
    }
    // The format's cell of these angles (the index rule of the layout).
    static size_t CellOf(const HalfDiffAngles& angles);
    // The centre angles of a cell, in the format's index coordinates (the
    // middle of i..i+1 on each axis, so theta_half = (i + 1/2)^2 / 90 degrees).
    static HalfDiffAngles CellCentre(int thetaHalf, int thetaDiff, int phiDiff);

    // The raw sample of a channel at an offset (negative: not measured).
    double Sample(int channel, size_t offset) const {
        return samples_[channel * kSamples + offset];
    }
    // All three channels of a cell measured.
    bool Measured(size_t offset) const {
        return Sample(Red, offset) >= 0.0 && Sample(Green, offset) >= 0.0 &&
               Sample(Blue, offset) >= 0.0;
    }
    // The BRDF (1/sr) of the cell that holds (l, v), interpolated between the
    // centres of the cells around it (linearly along each axis of index
    // coordinates, phi_diff wrapping round), over measured cells only; false
    // when the cell that holds it was not measured.
    bool Interpolate(const UnitVector& l, const UnitVector& v, std::array<double, 3>& rgb) const;

private:
    std::vector<double> samples_;  // [channel][offset]
};

}  // namespace didactics
