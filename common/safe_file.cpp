#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/errors.h"

namespace didactics {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void Refuse(const std::string& target, const char* reason) {
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot write file {file}: {reason}"))
                    .Text("file", FileNameWithFolder(target))
                    .Part("reason", Message(reason)));
}

// A fresh name next to the target; with O_EXCL the file made is always our
// own, never one that was there before.
std::string TemporaryName(const std::string& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count());
    const unsigned long long mix = ticks ^ (static_cast<unsigned long long>(::getpid()) << 32) ^
                                   (counter++ * 2654435761ULL) ^ attempt;
    std::string base = BaseNameOf(target);
    if (base.size() > 200) base.resize(200);  // stays within NAME_MAX
    return FolderOf(target) + "/." + base + "." + std::to_string(mix % 1000000007ULL) + ".tmp";
}

// A file written and flushed under a temporary name beside the file it will
// replace, waiting to be put in place.
struct PendingFile {
    std::string Target;     // as the caller named it, for messages
    std::string FinalName;  // the file replaced (a link resolved)
    std::string Temporary;
};

PendingFile WriteTemporary(const std::string& target, std::span<const std::byte> bytes) {
    if (target.find('\0') != std::string::npos)
        Refuse(target, DIDACTICS_TR_NOOP("Message", "the name holds a NUL character"));
    if (target.empty() || target.back() == '/')
        Refuse(target, DIDACTICS_TR_NOOP("Message", "the name is not a file name"));

    // The target is only looked at, never opened: opening a named pipe would
    // wait for a reader for ever, and a device must not be replaced.
    std::string finalName = target;
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    if (exists && !S_ISREG(existing.st_mode))
        Refuse(target, DIDACTICS_TR_NOOP("Message", "it is not a regular file"));
    // Writing a new file over one that may not be written would go round
    // its protection through the folder's.
    if (exists && ::access(target.c_str(), W_OK) != 0)
        Refuse(target, DIDACTICS_TR_NOOP("Message", "it is read-only"));
    struct stat link {};
    if (::lstat(target.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (!exists) Refuse(target, DIDACTICS_TR_NOOP("Message", "it is a link to nothing"));
        // Replace the file the link points at and keep the link.
        char resolved[PATH_MAX];
        if (!::realpath(target.c_str(), resolved)) ThrowWriteFailedBecause(target, errno);
        finalName = resolved;
    }

    std::string temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = TemporaryName(finalName, attempt);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) ThrowWriteFailedBecause(target, errno);

    // The first step that fails gives its reason (a full disk shows at the
    // write, or only at the flush).
    int reason = 0;
    const auto step = [&](bool done) {
        if (!done && reason == 0) reason = errno ? errno : EIO;
        return done;
    };
    bool ok = true;
    // A replaced file keeps its permissions; a new one gets what the umask
    // leaves of read-write for everyone, as any other file the user makes.
    if (exists) ok = step(::fchmod(fd, existing.st_mode & 0777) == 0);
    ok = ok && step(WriteAllBytes(fd, bytes));
    ok = ok && step(::fsync(fd) == 0);
    ok = step(::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        ThrowWriteFailedBecause(target, reason);
    }
    return {target, finalName, temporary};
}

void PutInPlace(const PendingFile& file) {
    if (::rename(file.Temporary.c_str(), file.FinalName.c_str()) != 0) {
        const int reason = errno;
        ::unlink(file.Temporary.c_str());
        ThrowWriteFailedBecause(file.Target, reason);
    }
    // The rename itself is on disk only once the folder is.
    const int folder = ::open(FolderOf(file.FinalName).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

}  // namespace

bool WriteAllBytes(int fd, std::span<const std::byte> bytes) {
    const std::byte* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;  // nothing taken: no room
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void WriteFileSafely(const std::string& target, std::span<const std::byte> bytes) {
    PutInPlace(WriteTemporary(target, bytes));
}

void WriteFilesSafely(std::span<const FileToWrite> files) {
    std::vector<PendingFile> pending;
    try {
        for (const FileToWrite& file : files)
            pending.push_back(WriteTemporary(file.Target, file.Bytes));
    } catch (...) {
        for (const PendingFile& file : pending) ::unlink(file.Temporary.c_str());
        throw;
    }
    for (size_t k = 0; k < pending.size(); ++k) {
        try {
            PutInPlace(pending[k]);
        } catch (...) {
            for (size_t rest = k + 1; rest < pending.size(); ++rest) {
                ::unlink(pending[rest].Temporary.c_str());
            }
            throw;
        }
    }
}

}  // namespace didactics
