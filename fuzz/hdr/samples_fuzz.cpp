// The bytes of one sample file: at least 297 triples of 4-byte fields are
// needed; the third field of each is the value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "hdr/directivity_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    float values[didactics::TDatas::kCrossings];
    const bool ok = didactics::TDatas::DecodeSampleBytes(data, size, values);
    if (ok != (size >= didactics::TDatas::kSampleFileBytes)) std::abort();
    if (ok) {
        for (int v = 0; v < didactics::TDatas::kCrossings; ++v) {
            if (std::memcmp(&values[v], data + (static_cast<size_t>(v) * 3 + 2) * 4, 4) != 0)
                std::abort();
        }
    }
    return 0;
}
