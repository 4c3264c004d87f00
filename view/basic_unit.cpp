#include "view/basic_unit.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <stdexcept>
#include <string>

#include "common/errors.h"
#include "common/random.h"
#include "common/safe_file.h"

namespace didactics {

// clang-format off
const float NorthArrow[100] = {
    0, 0,   0,   0,   0,   0,   0,   0,   0,   0,
    0, 0,   0,   0.5, 1,   1,   0.5, 0,   0,   0,
    0, 0,   0,   0,   1,   1,   0,   0,   0,   0,
    0, 0,   0,   0,   1,   1,   0,   0,   0,   0,
    0, 0,   0,   0,   1,   1,   0,   0,   0,   0,
    0, 0,   0,   0,   1,   1,   0,   0,   0,   0,
    0, 0.5, 1,   1,   1,   1,   1,   1,   0.5, 0,
    0, 0,   0.5, 1,   1,   1,   1,   0.5, 0,   0,
    0, 0,   0,   0.5, 1,   1,   0.5, 0,   0,   0,
    0, 0,   0,   0,   0.5, 0.5, 0,   0,   0,   0,
};
// clang-format on

TJedPod::TJedPod(int n) {
    Generate(n);
}

void TJedPod::Generate(int n) {
    if (n < 1 || n > kMaxUnitSide) {
        throw Error(
            Message(
                DIDACTICS_TR_NOOP(
                    "Message",
                    "A basic unit of {side} x {side} blobs is outside 1 x 1 .. {most} x {most}"))
                .Whole("side", n)
                .Whole("most", kMaxUnitSide));
    }
    N = n;
    const size_t count = static_cast<size_t>(n) * static_cast<size_t>(n);
    Grid.assign(count, TBlob{});
    Step = static_cast<float>(2.0 / n);

    PseudoRandom& random = SharedRandom();
    random.SetSeed(0);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            TBlob& e = Grid[static_cast<size_t>(i) * n + j];
            e.X = static_cast<float>(j * static_cast<double>(Step) - 1.0);
            e.Y = static_cast<float>(i * static_cast<double>(Step) - 1.0);
            const float roughness = static_cast<float>(random.Uniform() * ShapeC);
            const float hump = static_cast<float>(
                ShapeA * std::cos(std::numbers::pi * e.X / 2.0) *
                (1.0 - (1.0 - std::fabs(std::cos(std::numbers::pi * e.Y / 2.0))) * ShapeB));
            e.Radius = static_cast<float>((5.0 * hump + 20.0 - 10.0 * roughness) / 10.0 *
                                          static_cast<double>(Step));
            e.Z = static_cast<float>(static_cast<double>(hump) + roughness - 0.5);
        }
    }
}

namespace {
// One jitter offset: a draw below n steps of amplitude/n grid spacings. A
// count of zero or less would divide by zero; it means "no offset" here,
// though the draw still happens so the generator advances as usual.
double JitterOffset(int32_t n, int amplitude, float step) {
    const int32_t draw = SharedRandom().Below(n);
    if (n <= 0) return 0.0;
    // With n = 4, amplitude 2 and step 0.2, a draw of 3 gives 0.3. The cast keeps the division by
    // n in floating point.
    return static_cast<double>(draw) * step * amplitude / n;
}
}  // namespace

// Offsets are added to Grid, not to the previous Placed, so repeated calls do not accumulate.
void TJedPod::Jitter(int nx, int ny, int nz, int nr, int ax, int ay, int az, int ar) {
    Placed.assign(Grid.size(), TBlob{});
    SharedRandom().SeedFromTimeOfDay();
    for (size_t k = 0; k < Grid.size(); ++k) {
        const TBlob& g = Grid[k];
        TBlob& p = Placed[k];
        // Each sum is exact when the offset is 0, so Placed then copies Grid.
        p.X = static_cast<float>(JitterOffset(nx, ax, Step) + g.X);
        p.Y = static_cast<float>(JitterOffset(ny, ay, Step) + g.Y);
        p.Z = static_cast<float>(JitterOffset(nz, az, Step) + g.Z);
        p.Radius = static_cast<float>(JitterOffset(nr, ar, Step) + g.Radius);
    }
}

void TMetaJed::Assemble(int a) {
    if (BasicUnit == nullptr) throw std::logic_error("TMetaJed::Assemble without a basic unit");
    const size_t perUnit = static_cast<size_t>(std::max(BasicUnit->N, 0)) *
                           static_cast<size_t>(std::max(BasicUnit->N, 0));
    const std::vector<TBlob>& placed =
        BasicUnit->Placed.size() == perUnit ? BasicUnit->Placed : BasicUnit->Grid;
    if (placed.size() != perUnit) throw std::logic_error("TMetaJed::Assemble: N does not match");
    // a <= kMaxBlobCount first, so a² cannot wrap; then the product by
    // division, so it cannot either.
    if (a < 1 || a > kMaxBlobCount ||
        static_cast<size_t>(a) * static_cast<size_t>(a) >
            (perUnit == 0 ? SIZE_MAX : static_cast<size_t>(kMaxBlobCount) / perUnit)) {
        throw Error(
            Message(
                DIDACTICS_TR_NOOP(
                    "Message",
                    "A composite of {side} x {side} units of {count} blobs exceeds {most} blobs"))
                .Whole("side", a)
                .Whole("count", static_cast<long long>(perUnit))
                .Whole("most", kMaxBlobCount));
    }
    const size_t units = static_cast<size_t>(a) * static_cast<size_t>(a);
    Blobs.assign(units * perUnit, TBlob{});
    const double d = 2.0 / a;
    constexpr int kArrowRow = 4, kArrowColumn = 2;
    for (int i = 0; i < a; ++i) {
        for (int j = 0; j < a; ++j) {
            const bool arrowUnit = i == kArrowRow && j == kArrowColumn;
            for (size_t k = 0; k < perUnit; ++k) {
                const TBlob& p = placed[k];
                TBlob& b = Blobs[(static_cast<size_t>(i) * a + j) * perUnit + k];
                b.X = static_cast<float>((d / 2 - 1 + j * d + d * p.X / 2) * 0.6);
                b.Y = static_cast<float>((d / 2 - 1 + i * d + d * p.Y / 2) * 0.6);
                if (arrowUnit) {
                    // The arrow table has one entry per element of a 10 x 10 unit.
                    const double relief = k < 100 ? NorthArrow[k] : 0.0;
                    b.Z = static_cast<float>(relief / 30.0 - 0.05);
                    b.Radius = static_cast<float>(0.3 * d / 2 * 0.6);
                } else {
                    b.Z = static_cast<float>(d * p.Z / 2 * 0.6);
                    b.Radius = static_cast<float>(d * p.Radius / 2 * 0.6);
                }
            }
        }
    }
    N = static_cast<int32_t>(Blobs.size());
}

namespace {
// Advances the caller's pointer by four bytes. Shifting makes the byte order independent of the
// machine: 1.0f is written as 00 00 80 3F.
void AppendLittleEndian(unsigned char*& out, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int byte = 0; byte < 4; ++byte) *out++ = static_cast<unsigned char>(bits >> (8 * byte));
}
}  // namespace

// Saves the basic unit, not Blobs, so Assemble need not have run.
void TMetaJed::SaveToFile(const std::string& fileName) const {
    if (BasicUnit == nullptr) throw std::logic_error("TMetaJed::SaveToFile without a basic unit");
    const TJedPod& unit = *BasicUnit;
    const size_t count = unit.N > 0 ? static_cast<size_t>(unit.N) * static_cast<size_t>(unit.N) : 0;
    const std::vector<TBlob>& records = unit.Placed.size() == count ? unit.Placed : unit.Grid;

    // One 16-byte header precedes the blobs, so a 10 x 10 unit takes 1616 bytes.
    std::vector<unsigned char> bytes((count + 1) * 16);
    unsigned char* out = bytes.data();
    AppendLittleEndian(out, static_cast<float>(unit.N));
    AppendLittleEndian(out, 0.0f);
    AppendLittleEndian(out, 0.0f);
    AppendLittleEndian(out, unit.Step);
    for (size_t k = 0; k < count; ++k) {
        AppendLittleEndian(out, records[k].X);
        AppendLittleEndian(out, records[k].Y);
        AppendLittleEndian(out, records[k].Z);
        AppendLittleEndian(out, records[k].Radius);
    }

    // Written whole or not at all: a failed save leaves an existing file as it was.
    WriteFileSafely(fileName, std::as_bytes(std::span(bytes)));
}

}  // namespace didactics
