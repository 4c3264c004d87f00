#include "reflectance/measured_brdf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <optional>

#include "common/errors.h"
#include "common/text_file.h"

namespace didactics {

namespace {

constexpr double kPi = std::numbers::pi;

UnitVector Normalised(const UnitVector& a) {
    const double length = std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
    return {a.x / length, a.y / length, a.z / length};
}

// Turned by angle about z, then about y.
UnitVector AboutZ(const UnitVector& a, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {a.x * c - a.y * s, a.x * s + a.y * c, a.z};
}
UnitVector AboutY(const UnitVector& a, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    return {a.x * c + a.z * s, a.y, -a.x * s + a.z * c};
}

int32_t Int32At(const std::byte* p) {
    uint32_t bits = 0;
    for (int k = 3; k >= 0; --k) bits = bits << 8 | std::to_integer<uint32_t>(p[k]);
    return static_cast<int32_t>(bits);
}

double DoubleAt(const std::byte* p) {
    uint64_t bits = 0;
    for (int k = 7; k >= 0; --k) bits = bits << 8 | std::to_integer<uint64_t>(p[k]);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// The index coordinates of the angles: cell i spans [i, i + 1) on each axis.
struct IndexCoordinates {
    double Half, Diff, Phi;
};

IndexCoordinates Coordinates(const HalfDiffAngles& a) {
    const double halfDegrees = a.ThetaHalf * 180.0 / kPi;
    double phi = a.PhiDiff;
    if (phi < 0.0) phi += kPi;
    return {halfDegrees > 0.0 ? std::sqrt(halfDegrees * MerlBrdf::kThetaHalf) : 0.0,
            a.ThetaDiff / (kPi / 2.0) * MerlBrdf::kThetaDiff, phi / kPi * MerlBrdf::kPhiDiff};
}

int CellIndex(double coordinate, int count) {
    // The comparison also sends a NaN to cell 0.
    if (!(coordinate > 0.0)) return 0;
    return static_cast<int>(std::min(std::floor(coordinate), static_cast<double>(count - 1)));
}

// The two cells whose centres enclose a coordinate and the weight of the
// second; at the ends of an axis that does not wrap both are the end cell.
struct Pair {
    int First, Second;
    double Weight;
};
Pair Enclosing(double coordinate, int count, bool wraps) {
    double x = coordinate - 0.5;
    if (!wraps) x = std::clamp(x, 0.0, static_cast<double>(count - 1));
    const double below = std::floor(x);
    const double weight = x - below;
    int first = static_cast<int>(below);
    int second = first + 1;
    if (wraps) {
        first = (first % count + count) % count;
        second = second % count;
    } else {
        second = std::min(second, count - 1);
    }
    return {first, second, weight};
}

}  // namespace

UnitVector DirectionVector(double azimuth, double zenith) {
    return {std::cos(azimuth) * std::sin(zenith), std::sin(azimuth) * std::sin(zenith),
            std::cos(zenith)};
}

HalfDiffAngles ToHalfDiff(const UnitVector& l, const UnitVector& v) {
    const UnitVector h = Normalised({l.x + v.x, l.y + v.y, l.z + v.z});
    const double thetaHalf = std::acos(std::clamp(h.z, -1.0, 1.0));
    const double phiHalf = std::atan2(h.y, h.x);
    const UnitVector d = AboutY(AboutZ(l, -phiHalf), -thetaHalf);
    return {thetaHalf, std::acos(std::clamp(d.z, -1.0, 1.0)), std::atan2(d.y, d.x)};
}

void FromHalfDiff(const HalfDiffAngles& a, UnitVector& l, UnitVector& v) {
    const UnitVector h = {std::sin(a.ThetaHalf), 0.0, std::cos(a.ThetaHalf)};
    l = AboutY(DirectionVector(a.PhiDiff, a.ThetaDiff), a.ThetaHalf);
    const double hl = h.x * l.x + h.y * l.y + h.z * l.z;
    v = {2.0 * hl * h.x - l.x, 2.0 * hl * h.y - l.y, 2.0 * hl * h.z - l.z};
}

size_t MerlBrdf::CellOf(const HalfDiffAngles& angles) {
    const IndexCoordinates c = Coordinates(angles);
    return Offset(CellIndex(c.Half, kThetaHalf), CellIndex(c.Diff, kThetaDiff),
                  CellIndex(c.Phi, kPhiDiff));
}

HalfDiffAngles MerlBrdf::CellCentre(int thetaHalf, int thetaDiff, int phiDiff) {
    const double half = thetaHalf + 0.5;
    return {half * half / kThetaHalf * kPi / 180.0, (thetaDiff + 0.5) / kThetaDiff * (kPi / 2.0),
            (phiDiff + 0.5) / kPhiDiff * kPi};
}

MerlBrdf MerlBrdf::FromBytes(std::span<const std::byte> bytes, const std::string& fileName) {
    const std::string name = Printable(fileName);
    if (bytes.size() < kHeaderBytes) {
        throw Error(
            Message(
                DIDACTICS_TR_NOOP(
                    "Message",
                    "{file}: too short for a MERL BRDF ({bytes} bytes, the header alone has 12)"))
                .Text("file", name)
                .Whole("bytes", static_cast<long long>(bytes.size())));
    }
    const int32_t counts[3] = {Int32At(&bytes[0]), Int32At(&bytes[4]), Int32At(&bytes[8])};
    if (counts[0] != kThetaHalf || counts[1] != kThetaDiff || counts[2] != kPhiDiff) {
        throw Error(
            Message(DIDACTICS_TR_NOOP(
                        "Message",
                        "{file}: a MERL BRDF of {first} x {second} x {third} samples; only 90 x "
                        "90 x 180 can be read"))
                .Text("file", name)
                .Whole("first", counts[0])
                .Whole("second", counts[1])
                .Whole("third", counts[2]));
    }
    if (bytes.size() != kFileBytes) {
        throw Error(
            Message(bytes.size() < kFileBytes
                        ? DIDACTICS_TR_NOOP("Message",
                                            "{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x "
                                            "180 samples has {size} (the file is cut short)")
                        : DIDACTICS_TR_NOOP("Message",
                                            "{file}: {bytes} bytes where a MERL BRDF of 90 x 90 x "
                                            "180 samples has {size} (the file is too long)"))
                .Text("file", name)
                .Whole("bytes", static_cast<long long>(bytes.size()))
                .Whole("size", static_cast<long long>(kFileBytes)));
    }
    MerlBrdf brdf;
    brdf.samples_.resize(3 * kSamples);
    const std::byte* p = bytes.data() + kHeaderBytes;
    for (size_t k = 0; k < brdf.samples_.size(); ++k, p += sizeof(double)) {
        const double value = DoubleAt(p);
        if (!std::isfinite(value)) {
            static const char* const kChannels[] = {
                DIDACTICS_TR_NOOP(
                    "Message", "{file}: sample {sample} of the red channel is not a finite number"),
                DIDACTICS_TR_NOOP(
                    "Message",
                    "{file}: sample {sample} of the green channel is not a finite number"),
                DIDACTICS_TR_NOOP(
                    "Message",
                    "{file}: sample {sample} of the blue channel is not a finite number")};
            throw Error(Message(kChannels[k / kSamples])
                            .Text("file", name)
                            .Whole("sample", static_cast<long long>(k % kSamples)));
        }
        brdf.samples_[k] = value;
    }
    return brdf;
}

MerlBrdf MerlBrdf::ReadFile(const std::string& fileName) {
    // One byte more than the layout lets an oversized file be told as such
    // without reading all of it.
    const std::optional<std::string> bytes =
        ReadWholeFile(fileName, static_cast<int64_t>(kFileBytes));
    if (!bytes) {
        throw Error(
            Message(DIDACTICS_TR_NOOP(
                        "Message",
                        "{file}: larger than a MERL BRDF of 90 x 90 x 180 samples ({size} bytes)"))
                .Text("file", fileName)
                .Whole("size", static_cast<long long>(kFileBytes)));
    }
    return FromBytes(std::as_bytes(std::span(bytes->data(), bytes->size())), fileName);
}

std::string MerlBrdf::Encode(const std::vector<double>& samples) {
    std::string out;
    out.reserve(kHeaderBytes + samples.size() * sizeof(double));
    const auto put = [&](uint64_t bits, int bytes) {
        for (int k = 0; k < bytes; ++k) out.push_back(static_cast<char>((bits >> (8 * k)) & 0xff));
    };
    for (const int count : {kThetaHalf, kThetaDiff, kPhiDiff}) put(static_cast<uint32_t>(count), 4);
    for (const double value : samples) {
        uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        put(bits, 8);
    }
    return out;
}

bool MerlBrdf::Interpolate(const UnitVector& l, const UnitVector& v,
                           std::array<double, 3>& rgb) const {
    const HalfDiffAngles angles = ToHalfDiff(l, v);
    const IndexCoordinates c = Coordinates(angles);
    // Opposite directions have no half vector; nothing else is not finite.
    if (!std::isfinite(c.Half) || !std::isfinite(c.Diff) || !std::isfinite(c.Phi)) return false;
    if (!Measured(CellOf(angles))) return false;
    const Pair half = Enclosing(c.Half, kThetaHalf, false);
    const Pair diff = Enclosing(c.Diff, kThetaDiff, false);
    const Pair phi = Enclosing(c.Phi, kPhiDiff, true);
    double sum[3] = {0.0, 0.0, 0.0};
    double weights = 0.0;
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            for (int e = 0; e < 2; ++e) {
                const double w = (a ? half.Weight : 1.0 - half.Weight) *
                                 (b ? diff.Weight : 1.0 - diff.Weight) *
                                 (e ? phi.Weight : 1.0 - phi.Weight);
                const size_t offset =
                    Offset(a ? half.Second : half.First, b ? diff.Second : diff.First,
                           e ? phi.Second : phi.First);
                if (w == 0.0 || !Measured(offset)) continue;
                for (int k = 0; k < 3; ++k) sum[k] += w * Sample(k, offset);
                weights += w;
            }
        }
    }
    // The cell that holds the point weighs at least 1/8, so weights > 0.
    for (int k = 0; k < 3; ++k) rgb[k] = sum[k] / weights * kScale[k];
    return true;
}

}  // namespace didactics
