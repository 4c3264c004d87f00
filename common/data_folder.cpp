/*
 * Finds the data folder from the running executable's link, choosing the installed layout only
 * when its help folder is there.
 */
#include "common/data_folder.h"

#include <system_error>

namespace didactics {

namespace fs = std::filesystem;

fs::path DataFolderFor(const fs::path& programFolder) {
    const fs::path installed = (programFolder / ".." / "share" / "didactics").lexically_normal();
    std::error_code error;
    // With the error_code overload a missing folder or a failed lookup gives false instead of an
    // exception.
    if (fs::is_directory(installed / kHelpFolder, error)) return installed;
    return programFolder.lexically_normal();
}

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return executable.parent_path();
}

fs::path DataFolder() {
    return DataFolderFor(ProgramFolder());
}

}  // namespace didactics
