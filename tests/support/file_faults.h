// What the tests of saving need to see what a failed or killed save left: a
// folder's whole content, its names, an error's message, and a run in a child
// process that may die.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

#include "common/errors.h"

namespace test_support {

// Every entry under a folder: files with their content, folders with a
// trailing '/'. Equal trees are equal byte for byte; a missing folder is an
// empty tree.
inline std::map<std::string, std::string> FolderTree(const std::filesystem::path& root) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> tree;
    if (!fs::exists(root)) return tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string name = fs::relative(entry.path(), root).string();
        if (entry.is_directory()) {
            tree[name + "/"] = "";
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            tree[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

// The names in one folder, hidden ones too (a scratch folder left behind is
// one).
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The message of the didactics::Error that work raised, or "" when none.
inline std::string MessageOf(const std::function<void()>& work) {
    try {
        work();
    } catch (const didactics::Error& e) {
        return e.what();
    }
    return "";
}

// Runs work in a child process that is killed after a few seconds, so a save
// that blocks (or a limit set for the test) cannot hold up the suite. Gives
// the child's exit code, or 100 + the signal that ended it.
inline int RunInChild(const std::function<int()>& work, unsigned limitSeconds = 20) {
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(limitSeconds);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

// A new empty folder of a name no other run can have (mkdtemp), in the
// temporary folder ($TMPDIR, else /tmp), for one test, removed with
// everything in it. Tests run many at once, from several build trees and
// clones, so no test writes to a name of its own choosing there.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& name) {
        std::error_code unknown;
        std::filesystem::path base = std::filesystem::temp_directory_path(unknown);
        if (unknown) base = "/tmp";
        std::string pattern = (base / (name + "-XXXXXX")).string();
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace test_support
