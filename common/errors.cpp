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

void ThrowCannotOpen(const std::string& fileName) { throw Error("Cannot open file " + fileName); }
void ThrowReadBeyondEnd(const std::string& fileName) {
    throw Error("Read beyond end of file " + fileName);
}
void ThrowWriteFailed(const std::string& fileName) {
    throw Error("Cannot write file " + fileName);
}

}  // namespace didactics
