// The raw images that TTex and the colour bar read: a file shorter than the
// image fails naming the file, a longer one gives its first bytes.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "common/errors.h"
#include "hdr/raw_image.h"

namespace {

// The input's file, in a folder made for this run (mkdtemp) and removed when
// the run ends.
std::string ScratchFile() {
    static std::string folder;
    std::error_code unknown;
    std::filesystem::path base = std::filesystem::temp_directory_path(unknown);
    if (unknown) base = "/tmp";
    std::string pattern = (base / "fuzz_hdr_raw_image-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    });
    return folder + "/input.raw";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string name = ScratchFile();
    std::FILE* file = std::fopen(name.c_str(), "wb");
    if (!file) return 0;
    if (size) std::fwrite(data, 1, size, file);
    std::fclose(file);
    // The colour bar's size keeps inputs small; the glyph images read the same way.
    const size_t wanted = size % 2 ? didactics::kBarImageBytes : 1024;
    try {
        const auto pixels = didactics::ReadRawImage(name, wanted);
        if (size < wanted || pixels.size() != wanted) std::abort();
        if (std::memcmp(pixels.data(), data, wanted) != 0) std::abort();
    } catch (const didactics::Error& e) {
        if (size >= wanted) std::abort();
        const std::string expected = "Read beyond end of file " + name + ": it holds " +
                                     std::to_string(size) + " bytes, the image " +
                                     std::to_string(wanted);
        if (std::string(e.what()) != expected) std::abort();
    }
    return 0;
}
