// The index text of a data set: title, counts, folder names. Any text either
// parses into counts whose folders and blocks all exist, or raises an error
// and leaves the data set as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/errors.h"
#include "hdr/directivity_data.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static didactics::TDatas* set = [] {
        auto* d = new didactics::TDatas();
        // Keep each input's allocation small; the real limit is tested elsewhere.
        d->SampleByteLimit = 64 * didactics::TDatas::kBlockBytes;
        return d;
    }();
    const std::string text(reinterpret_cast<const char*>(data), size);
    set->Count1 = set->Count2 = set->Count3 = 0;
    set->Folders.clear();
    set->Samples.clear();
    try {
        set->ParseIndex(text, "fuzz.txt");
    } catch (const didactics::Error&) {
        if (set->Count1 != 0 || !set->Samples.empty()) std::abort();
        return 0;
    }
    const size_t blocks = static_cast<size_t>(set->Count1) * set->Count2 * set->Count3;
    if (set->Count1 < 1 || set->Count2 < 1 || set->Count3 < 1) std::abort();
    if (set->Folders.size() != blocks) std::abort();
    if (set->Samples.size() != blocks * didactics::TDatas::kBlockValues) std::abort();
    // Every name must make a sample file name without reading out of bounds.
    for (int a = 0; a < set->Count1; ++a)
        for (int b = 0; b < set->Count2; ++b)
            for (int d = 0; d < set->Count3; ++d)
                if (set->SampleFileName(set->Folder(a, b, d), 2, 73).empty()) std::abort();
    return 0;
}
