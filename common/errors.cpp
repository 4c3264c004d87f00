#include "common/errors.h"

#include <cstdio>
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

void ThrowCannotOpen(const std::string& fileName) {
    throw Error("Cannot open file " + Printable(fileName));
}
void ThrowReadBeyondEnd(const std::string& fileName) {
    throw Error("Read beyond end of file " + Printable(fileName));
}
void ThrowWriteFailed(const std::string& fileName) {
    throw Error("Cannot write file " + Printable(fileName));
}

}  // namespace didactics
