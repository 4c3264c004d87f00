// Errors that reach the person using the program.
//
// Bad input (a text that is not a number, a file that cannot be opened or is
// cut short) is raised as didactics::Error carrying the message to show. Every
// event handler of a window runs its work through Guarded(), which catches the
// error and hands the message to the error reporter; the program then goes on.
// The program installs a reporter that shows a message box; tests install a
// recorder. Without one, messages go to standard error.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace didactics {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using ErrorReporter = std::function<void(const std::string& message)>;

// Installs the reporter and returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);
void ReportError(const std::string& message);

// Runs work, reporting any error it raises instead of letting it unwind
// further (into the toolkit's event loop, which must never see exceptions).
template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown error");
    }
}

// Text as a message shows it: a NUL character is spelled "\0", so a message
// quoting typed text or a file name does not end early.
std::string Printable(const std::string& text);

// The messages of the file routines, naming the file.
[[noreturn]] void ThrowCannotOpen(const std::string& fileName);
[[noreturn]] void ThrowReadBeyondEnd(const std::string& fileName);
[[noreturn]] void ThrowWriteFailed(const std::string& fileName);

}  // namespace didactics
