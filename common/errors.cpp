#include "common/errors.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

namespace didactics {
namespace {
ErrorReporter& Reporter() {
    static ErrorReporter reporter;
    return reporter;
}
}  // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    return std::exchange(Reporter(), std::move(reporter));
}

void ReportError(const std::string& message) {
    if (Reporter()) {
        Reporter()(message);
    } else {
        std::fprintf(stderr, "%s\n", message.c_str());
    }
}

std::string Printable(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\0') {
            shown += "\\0";
        } else {
            shown += c;
        }
    }
    return shown;
}

std::string FileNameWithFolder(const std::string& fileName) {
    namespace fs = std::filesystem;
    const fs::path name(fileName);
    if (fileName.empty() || name.is_absolute()) return Printable(fileName);
    std::error_code error;
    const fs::path folder = fs::current_path(error);
    if (error) return Printable(fileName);
    return Printable((folder / name).lexically_normal().string());
}

void ThrowCannotOpen(const std::string& fileName, const std::string& detail) {
    std::string message = "Cannot open file " + FileNameWithFolder(fileName);
    if (!detail.empty()) message.append(": ").append(detail);
    throw Error(message);
}
void ThrowReadBeyondEnd(const std::string& fileName, const std::string& detail) {
    std::string message = "Read beyond end of file " + FileNameWithFolder(fileName);
    if (!detail.empty()) message.append(": ").append(detail);
    throw Error(message);
}
void ThrowWriteFailed(const std::string& fileName) {
    throw Error("Cannot write file " + FileNameWithFolder(fileName));
}
std::string SystemReason(int systemError) {
    return std::error_code(systemError, std::generic_category()).message();
}
void ThrowWriteFailedBecause(const std::string& fileName, int systemError) {
    if (systemError == 0) ThrowWriteFailed(fileName);
    throw Error("Cannot write file " + FileNameWithFolder(fileName) + ": " +
                SystemReason(systemError));
}

std::string TextPlace(const std::string& fileName, size_t line, const std::string& field) {
    std::string place;
    if (!fileName.empty()) place.append(FileNameWithFolder(fileName)).append(", ");
    place.append("line ").append(std::to_string(line));
    if (!field.empty()) place.append(", ").append(field);
    return place;
}

void ThrowInText(const std::string& fileName, size_t line, const std::string& field,
                 const std::string& what) {
    throw Error(TextPlace(fileName, line, field) + ": " + what);
}

}  // namespace didactics
