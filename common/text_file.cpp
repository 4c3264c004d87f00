#include "common/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/errors.h"

namespace didactics {

const char* KindOfNonRegularFile(unsigned mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return DIDACTICS_TR_NOOP("Message", "a folder");
    if (S_ISFIFO(mode)) return DIDACTICS_TR_NOOP("Message", "a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return DIDACTICS_TR_NOOP("Message", "a device");
    if (S_ISSOCK(mode)) return DIDACTICS_TR_NOOP("Message", "a socket");
    return DIDACTICS_TR_NOOP("Message", "no regular file");
}

namespace {

[[noreturn]] void ThrowNotAFile(const std::string& fileName, unsigned mode) {
    ThrowCannotOpen(fileName, Message(DIDACTICS_TR_NOOP("Message", "it is {kind}, not a file"))
                                  .Part("kind", Message(KindOfNonRegularFile(mode))));
}

}  // namespace

int OpenRegularFile(const std::string& fileName) {
    // Asked first, so a device is not even opened (opening some has effects);
    // asked again of the open file, which may have been swapped meanwhile.
    struct stat info {};
    if (::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        ThrowNotAFile(fileName, info.st_mode);
    }
    int fd = -1;
    do {
        fd = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) ThrowCannotOpen(fileName);
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        ThrowCannotOpen(fileName);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        ThrowNotAFile(fileName, info.st_mode);
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return fd;
}

std::FILE* OpenRegularFileStream(const std::string& fileName) {
    const int fd = OpenRegularFile(fileName);
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        ::close(fd);
        ThrowCannotOpen(fileName);
    }
    return file;
}

std::optional<std::string> ReadWholeFile(const std::string& fileName, int64_t maxBytes) {
    const int fd = OpenRegularFile(fileName);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        ThrowCannotOpen(fileName);
    }
    const int64_t size = info.st_size;
    if (size > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text(static_cast<size_t>(size), '\0');
    size_t got = 0;
    while (got < text.size()) {
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got != text.size()) ThrowReadBeyondEnd(fileName);
    return text;
}

std::vector<std::string_view> SplitLines(std::string_view text, LineEnds ends) {
    const bool crEnds = ends == LineEnds::CrLfLfOrCr;
    std::vector<std::string_view> lines;
    // Each line without its end; with LF only, a CR that stands last in a
    // line (before its LF or at the end of the text) is dropped.
    const auto take = [&](size_t start, size_t stop) {
        std::string_view line = text.substr(start, stop - start);
        if (!crEnds && !line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
    };
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && !(crEnds && text[i] == '\r')) continue;
        take(start, i);
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) take(start, text.size());
    return lines;
}

}  // namespace didactics
