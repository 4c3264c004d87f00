// The bytes of a MERL BRDF file: anything but the one layout (90 x 90 x 180
// samples, 34,992,012 bytes, finite samples) is refused with a message
// naming the file, before anything is allocated for the samples. The first
// 24 bytes also serve as half and difference angles, which must give a cell
// inside the file whatever their value (NaN and infinities included).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>

#include "common/errors.h"
#include "reflectance/measured_brdf.h"

using didactics::MerlBrdf;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        MerlBrdf::FromBytes(std::as_bytes(std::span(data, size)), "fuzz.binary");
        if (size != MerlBrdf::kFileBytes) std::abort();
    } catch (const didactics::Error& e) {
        if (std::string(e.what()).rfind("fuzz.binary: ", 0) != 0) std::abort();
    }
    if (size >= 24) {
        didactics::HalfDiffAngles angles;
        std::memcpy(&angles.ThetaHalf, data, 8);
        std::memcpy(&angles.ThetaDiff, data + 8, 8);
        std::memcpy(&angles.PhiDiff, data + 16, 8);
        if (MerlBrdf::CellOf(angles) >= MerlBrdf::kSamples) std::abort();
    }
    return 0;
}
