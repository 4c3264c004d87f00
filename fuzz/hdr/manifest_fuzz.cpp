// The manifest beside a data set's index. Any text either raises an error or
// parses into a manifest that, written again, reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/errors.h"
#include "hdr/data_set_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    didactics::DataSetManifest manifest;
    try {
        manifest = didactics::ParseManifest(text, "fuzz.manifest");
    } catch (const didactics::Error&) {
        return 0;
    }
    const didactics::DataSetManifest again =
        didactics::ParseManifest(didactics::FormatManifest(manifest), "again.manifest");
    if (again.RunId != manifest.RunId || again.Folders.size() != manifest.Folders.size()) {
        std::abort();
    }
    for (const auto& [name, folder] : manifest.Folders) {
        const auto it = again.Folders.find(name);
        if (it == again.Folders.end() || it->second.FileCount != folder.FileCount ||
            it->second.Checksum != folder.Checksum) {
            std::abort();
        }
    }
    return 0;
}
