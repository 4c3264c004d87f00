#include "common/whole_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <utility>

#include "common/errors.h"
#include "common/safe_file.h"

namespace didactics {
namespace {

namespace fs = std::filesystem;

constexpr char kPartial[] = ".partial-";
constexpr char kPrevious[] = ".previous-";

std::function<void(int)>& StepHook() {
    static std::function<void(int)> hook;
    return hook;
}

[[noreturn]] void Refuse(const std::string& target, Message reason) {
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot write folder {folder}: {reason}"))
                    .Text("folder", target)
                    .Part("reason", std::move(reason)));
}

// With the system's reason when one is given (a full disk found at the
// flush, a read-only file system, a folder that may not be written).
[[noreturn]] void FolderFailed(const std::string& target, int reason = 0) {
    if (reason != 0) {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot write folder {folder}: {reason}"))
                        .Text("folder", target)
                        .Text("reason", SystemReason(reason)));
    }
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot write folder {folder}"))
                    .Text("folder", target));
}

bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Sixteen hex digits that no other writer, in this process or another, picks.
std::string NewRunId() {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::system_clock::now().time_since_epoch().count());
    const unsigned long long mix = ticks ^ (static_cast<unsigned long long>(::getpid()) << 40) ^
                                   (counter++ * 0x9E3779B97F4A7C15ULL) ^
                                   (static_cast<unsigned long long>(device()) << 20);
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", mix);
    return text;
}

// The target's name as the scratch folders beside it carry it, kept short
// enough that the whole name stays within a file name's limit.
std::string StemOf(const fs::path& finalPath) {
    std::string base = finalPath.filename().string();
    if (base.size() > 200) base.resize(200);
    return "." + base;
}

// What killed runs left beside the target: their scratch folders (no longer
// locked, since the lock goes with its process) are removed; an old content
// set aside by a run killed between its two renames is put back when the
// target is missing, else removed.
void RemoveLeftovers(const fs::path& finalPath) {
    const fs::path parent = finalPath.parent_path();
    const std::string stem = StemOf(finalPath);
    std::error_code error;
    std::vector<fs::path> partial, previous;
    for (fs::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(stem)) continue;
        const std::string rest = name.substr(stem.size());
        if (rest.starts_with(kPartial)) partial.push_back(it->path());
        if (rest.starts_with(kPrevious)) previous.push_back(it->path());
    }
    for (const fs::path& old : previous) {
        if (!fs::exists(fs::symlink_status(finalPath, error)) &&
            ::rename(old.c_str(), finalPath.c_str()) == 0) {
            continue;
        }
        fs::remove_all(old, error);
    }
    for (const fs::path& scratch : partial) {
        const int fd = ::open(scratch.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) fs::remove_all(scratch, error);
        ::close(fd);
    }
}

// A name inside the new folder: relative, parts separated by single '/',
// none of them "." or "..".
bool IsPlainRelativeName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    if (name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string::npos) slash = name.size();
        const std::string part = name.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = slash + 1;
    }
    return true;
}

}  // namespace

WholeFolderWriter::WholeFolderWriter(const std::string& target, const std::string& marker)
    : target_(target), run_(NewRunId()) {
    std::string path = target;
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    if (path.empty()) Refuse(target, Message(DIDACTICS_TR_NOOP("Message", "the name is empty")));
    if (path.find('\0') != std::string::npos)
        Refuse(target, Message(DIDACTICS_TR_NOOP("Message", "the name holds a NUL character")));
    if (path == "/") Refuse(target, Message(DIDACTICS_TR_NOOP("Message", "it is the root folder")));

    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        // Replace the folder the link points at and keep the link.
        char resolved[PATH_MAX];
        if (!::realpath(path.c_str(), resolved))
            Refuse(target, Message(DIDACTICS_TR_NOOP("Message", "it is a link to nothing")));
        path = resolved;
    }
    const fs::path finalPath = fs::absolute(fs::path(path)).lexically_normal();
    finalPath_ = finalPath.string();
    while (finalPath_.size() > 1 && finalPath_.back() == '/') finalPath_.pop_back();
    const fs::path clean(finalPath_);

    struct stat existing {};
    const bool exists = ::stat(finalPath_.c_str(), &existing) == 0;
    if (exists && !S_ISDIR(existing.st_mode))
        Refuse(target, Message(DIDACTICS_TR_NOOP("Message", "it is not a folder")));
    if (exists) {
        std::error_code error;
        const bool empty = fs::is_empty(clean, error);
        if (error) FolderFailed(target, error.value());
        const bool marked = !marker.empty() && fs::is_regular_file(clean / marker, error);
        if (!empty && !marked) {
            if (marker.empty()) {
                Refuse(target,
                       Message(DIDACTICS_TR_NOOP(
                           "Message", "it holds other files; choose a new or an empty folder")));
            }
            Refuse(target,
                   Message(DIDACTICS_TR_NOOP(
                               "Message",
                               "it holds other files and no {marker}; choose a new or an empty "
                               "folder"))
                       .Text("marker", marker));
        }
    }

    std::error_code made;
    fs::create_directories(clean.parent_path(), made);
    if (made) FolderFailed(target, made.value());
    RemoveLeftovers(clean);
    scratch_ = (clean.parent_path() / (StemOf(clean) + kPartial + run_)).string();
    if (::mkdir(scratch_.c_str(), 0777) != 0) FolderFailed(target, errno);
    // A replaced folder keeps its permissions.
    if (exists) ::chmod(scratch_.c_str(), existing.st_mode & 07777);
    lock_ = ::open(scratch_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0 || ::flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        std::error_code error;
        fs::remove_all(scratch_, error);
        if (lock_ >= 0) ::close(lock_);
        lock_ = -1;
        FolderFailed(target);
    }
}

WholeFolderWriter::~WholeFolderWriter() {
    if (!committed_ && !scratch_.empty()) {
        std::error_code error;
        fs::remove_all(scratch_, error);
    }
    if (lock_ >= 0) ::close(lock_);
}

void WholeFolderWriter::Step() {
    ++steps_;
    if (StepHook()) StepHook()(steps_);
}

void WholeFolderWriter::WriteFile(const std::string& name, std::string_view bytes) {
    WriteFile(name, std::span(reinterpret_cast<const std::byte*>(bytes.data()), bytes.size()));
}

void WholeFolderWriter::WriteFile(const std::string& name, std::span<const std::byte> bytes) {
    const std::string shown = target_ + "/" + name;
    if (committed_ || !IsPlainRelativeName(name)) ThrowWriteFailed(shown);
    Step();
    // The folders on the way, made as needed.
    for (size_t slash = name.find('/'); slash != std::string::npos;
         slash = name.find('/', slash + 1)) {
        const std::string folder = scratch_ + "/" + name.substr(0, slash);
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) {
            ThrowWriteFailedBecause(shown, errno);
        }
    }
    const std::string path = scratch_ + "/" + name;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) ThrowWriteFailedBecause(shown, errno);
    int reason = 0;
    bool ok = WriteAllBytes(fd, bytes);
    if (!ok) reason = errno ? errno : EIO;
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = errno ? errno : EIO;
    }
    if (!ok) ThrowWriteFailedBecause(shown, reason);
    ++files_;
}

void WholeFolderWriter::Commit() {
    if (committed_) return;
    Step();
    // Every file and folder of the new content on disk before it is put in
    // place. One flush of the file system costs a fraction of one per file
    // (thousands of sample files) and, like fsync, reports a write that
    // failed late (a full disk found when the data was laid out).
    if (::syncfs(lock_) != 0) FolderFailed(target_, errno);

    std::string old;
    struct stat existing {};
    if (::lstat(finalPath_.c_str(), &existing) == 0) {
        if (!S_ISDIR(existing.st_mode))
            Refuse(target_, Message(DIDACTICS_TR_NOOP("Message", "it is not a folder")));
        // One step: the new folder takes the target's name and the old one
        // the scratch folder's.
        if (::renameat2(AT_FDCWD, scratch_.c_str(), AT_FDCWD, finalPath_.c_str(),
                        RENAME_EXCHANGE) == 0) {
            old = scratch_;
        } else if (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) {
            // A file system without the exchange: the old folder is set
            // aside first and put back when the new one cannot take its
            // place (a run killed in between finds it at the next start).
            old = (fs::path(finalPath_).parent_path() /
                   (StemOf(fs::path(finalPath_)) + kPrevious + run_))
                      .string();
            if (::rename(finalPath_.c_str(), old.c_str()) != 0) FolderFailed(target_, errno);
            if (::rename(scratch_.c_str(), finalPath_.c_str()) != 0) {
                ::rename(old.c_str(), finalPath_.c_str());
                FolderFailed(target_);
            }
        } else {
            FolderFailed(target_, errno);
        }
    } else if (::rename(scratch_.c_str(), finalPath_.c_str()) != 0) {
        FolderFailed(target_, errno);
    }
    committed_ = true;
    Step();
    SyncFolder(fs::path(finalPath_).parent_path().string());
    if (!old.empty()) {
        std::error_code error;
        fs::remove_all(old, error);
    }
    ::close(lock_);
    lock_ = -1;
}

bool IsUnfinishedFolderName(std::string_view name) {
    if (!name.starts_with('.')) return false;
    const auto after = [&](std::string_view mark) {
        const size_t at = name.rfind(mark);
        return at != std::string_view::npos && at > 1 && at + mark.size() < name.size();
    };
    return after(kPartial) || after(kPrevious);
}

void SetWholeFolderStepHookForTests(std::function<void(int step)> hook) {
    StepHook() = std::move(hook);
}

}  // namespace didactics
