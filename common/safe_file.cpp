#include "common/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/errors.h"

namespace didactics {
namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, const std::byte* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

void WriteFileSafely(const std::string& target, std::span<const std::byte> bytes) {
    if (target.empty() || target.find('\0') != std::string::npos) ThrowWriteFailed(target);
    struct stat existing {};
    if (::stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
        ThrowWriteFailed(target);
    }
    std::string temporary = FolderOf(target) + "/.didactics-save-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) ThrowWriteFailed(target);
    bool ok = WriteAll(fd, bytes.data(), bytes.size());
    ok = (::fsync(fd) == 0) && ok;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        // mkstemp makes the file private; a saved picture is as readable as any
        // other file the user makes.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::chmod(temporary.c_str(), 0666 & ~mask);
        ok = ::rename(temporary.c_str(), target.c_str()) == 0;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        ThrowWriteFailed(target);
    }
}

}  // namespace didactics
