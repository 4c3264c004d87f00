#include "hdr/image_lookup.h"

#include <filesystem>
#include <system_error>

#include "common/errors.h"

namespace didactics {

namespace {

bool IsFile(const std::filesystem::path& path) {
    // The error_code overload makes a failed query count as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::string FindWindowImage(const std::string& name, const std::string& dataFolder,
                            const std::string& exampleFolder) {
    namespace fs = std::filesystem;
    const fs::path beside = fs::path(dataFolder) / name;
    if (IsFile(beside)) return beside.string();
    const fs::path example = fs::path(exampleFolder) / name;
    if (!exampleFolder.empty() && IsFile(example)) return example.string();
    if (exampleFolder.empty()) ThrowCannotOpen(beside.string());
    throw Error(
        Message(DIDACTICS_TR_NOOP(
                    "Message",
                    "Cannot open file {file} (nor {example} in the program's example folder)"))
            .Text("file", FileNameWithFolder(beside.string()))
            .Text("example", FileNameWithFolder(example.string())));
}

}  // namespace didactics
