// Errors that reach the person using the program.
//
// Bad input (a text that is not a number, a file that cannot be opened or is
// cut short) is raised as didactics::Error carrying the message to show. Every
// event handler of a window runs its work through Guarded(), which catches the
// error and hands the message to the error reporter; the program then goes on.
// The program installs a reporter that shows a message box; tests install a
// recorder. Without one, messages go to standard error.
#pragma once

#include <cstddef>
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

// A file's name as messages show it: with its folder, so the person can find
// it. A relative name is taken from the current folder, where it was opened;
// an absolute one is kept as given; an empty one stays empty.
std::string FileNameWithFolder(const std::string& fileName);

// The messages of the file routines, naming the file with its folder; the
// detail, when given, follows after ": " (what was wanted, what was found).
[[noreturn]] void ThrowCannotOpen(const std::string& fileName, const std::string& detail = {});
[[noreturn]] void ThrowReadBeyondEnd(const std::string& fileName, const std::string& detail = {});
[[noreturn]] void ThrowWriteFailed(const std::string& fileName);
// "Cannot write file <name>: <the system's reason>" for an errno value (a
// full disk, a read-only file system, a folder that may not be written);
// without one (0) the same as ThrowWriteFailed.
[[noreturn]] void ThrowWriteFailedBecause(const std::string& fileName, int systemError);
// The system's words for an errno value ("No space left on device").
std::string SystemReason(int systemError);

// Where in a text file a fault lies, as a message begins: "<file with
// folder>, line <n>", then ", <field>" when a field is named. Lines count from
// 1, as an editor shows them. Text read from memory has no file name and
// begins with "line <n>".
std::string TextPlace(const std::string& fileName, size_t line, const std::string& field = {});

// "<place>: <what>", the place as TextPlace gives it.
[[noreturn]] void ThrowInText(const std::string& fileName, size_t line, const std::string& field,
                              const std::string& what);

// Runs read (a conversion of one field) and gives an Error it raises the
// field's place: "<place>: '<text>' is not a valid integer value".
template <class Read>
auto ReadField(const std::string& fileName, size_t line, const std::string& field, Read&& read)
    -> decltype(read()) {
    try {
        return read();
    } catch (const Error& e) {
        ThrowInText(fileName, line, field, e.what());
    }
}

}  // namespace didactics
