// Errors that reach the person using the program.
//
// Bad input (a text that is not a number, a file that cannot be opened or is
// cut short) is raised as didactics::Error carrying the message to show, as a
// Message: one sentence with its parts, so that it can be shown whole in the
// person's language. Every event handler of a window runs its work through
// Guarded(), which catches the error and hands the message, written in the
// chosen style, to the error reporter; the program then goes on.
// The program installs a reporter that shows a message box; tests install a
// recorder. Without one, messages go to standard error.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/translatable.h"

namespace didactics {

// A message built from parts: one whole sentence with named holes, and what
// goes into each hole - a text shown as it is (a file name, what was typed),
// a number, a range, a list of numbers, or another message (the reason a
// place in a file was refused). The model raises it knowing no language; the
// window or command that shows it translates the sentence whole and writes
// the numbers with the person's decimal separator (MessageStyle).
class Message {
public:
    Message() = default;
    // A sentence of the catalogue, written DIDACTICS_TR_NOOP("Message", …) so
    // that lupdate collects it: its holes are named in braces ("{file}, line
    // {line}: {what}"), so a translation puts them where its language needs.
    explicit Message(const char* sentence) : sentence_(sentence) {}
    // A text that is shown as it is, untranslated (what a library said).
    static Message Verbatim(std::string text);

    Message& Text(std::string_view hole, std::string value);
    Message& Number(std::string_view hole, double value);
    // A float, as short as it reads back as the same float (0.1, not
    // 0.10000000149011612).
    Message& Single(std::string_view hole, float value);
    Message& Whole(std::string_view hole, long long value);
    Message& Range(std::string_view hole, double low, double high);
    Message& Numbers(std::string_view hole, std::vector<double> values);
    Message& Part(std::string_view hole, Message part);

    bool Empty() const { return sentence_.empty() && !verbatim_; }
    // The message within a Part hole of that name, or nullptr.
    const Message* PartNamed(std::string_view hole) const;
    const std::string& Sentence() const { return sentence_; }

    struct Hole {
        enum class Kind { Text, Number, Single, Whole, Range, Numbers, Part };
        std::string Name;
        Kind What = Kind::Text;
        std::string Text;
        std::vector<double> Values;  // a number, a range's two ends, a list
        std::shared_ptr<const Message> Inner;
    };
    const std::vector<Hole>& Holes() const { return holes_; }
    bool IsVerbatim() const { return verbatim_; }

private:
    Message& Add(Hole hole);
    std::string sentence_;
    bool verbatim_ = false;
    std::vector<Hole> holes_;
};

// How messages read in a language: the sentence's translation, the decimal
// separator, and what stands between the items of a list of numbers ("; "
// where the separator is a comma, so "0,1; 0,2" is not read as four numbers).
struct MessageStyle {
    std::function<std::string(const std::string& sentence)> Translate;  // none: as written
    char Decimal = '.';
    std::string ListSeparator = ", ";
};

// The message in a style; in English, as the program's sources write it.
std::string RenderMessage(const Message& message, const MessageStyle& style);
std::string EnglishText(const Message& message);

// The style messages are shown in: English with a point until the program
// chooses its language (the shell does, with the catalogue). Returns the
// previous one.
MessageStyle SetMessageStyle(MessageStyle style);
std::string ShownText(const Message& message);

// A number as messages write it: the shortest text that reads back as the
// same double, with the given decimal separator.
std::string NumberText(double value, char decimal = '.');

class Error : public std::runtime_error {
public:
    // A text shown as it is.
    explicit Error(const std::string& text) : Error(Message::Verbatim(text)) {}
    explicit Error(const char* text) : Error(Message::Verbatim(text)) {}
    // what() is the message in English.
    explicit Error(Message message)
        : std::runtime_error(EnglishText(message)),
          message_(std::make_shared<const Message>(std::move(message))) {}
    const Message& What() const { return *message_; }

private:
    std::shared_ptr<const Message> message_;
};

// What an exception says, in the style messages are shown in.
std::string ShownText(const std::exception& error);
// As a message to build on: a didactics::Error's own, any other's what().
Message MessageOf(const std::exception& error);

using ErrorReporter = std::function<void(const std::string& message)>;

// Installs the reporter and returns the previous one.
ErrorReporter SetErrorReporter(ErrorReporter reporter);
void ReportError(const std::string& message);
void ReportError(const Message& message);

// Runs work, reporting any error it raises instead of letting it unwind
// further (into the toolkit's event loop, which must never see exceptions).
template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (const std::exception& e) {
        ReportError(ShownText(e));
    } catch (...) {
        ReportError(Message(DIDACTICS_TR_NOOP("Message", "Unknown error")));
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
[[noreturn]] void ThrowCannotOpen(const std::string& fileName, Message detail = {});
[[noreturn]] void ThrowReadBeyondEnd(const std::string& fileName, Message detail = {});
[[noreturn]] void ThrowWriteFailed(const std::string& fileName);
// "Cannot write file <name>: <the system's reason>" for an errno value (a
// full disk, a read-only file system, a folder that may not be written);
// without one (0) the same as ThrowWriteFailed.
[[noreturn]] void ThrowWriteFailedBecause(const std::string& fileName, int systemError);
// The system's words for an errno value ("No space left on device").
std::string SystemReason(int systemError);

// Where in a text file a fault lies, as a message begins: "<file with
// folder>, line <n>", then ", <field>" when a field is named (a sentence of
// the catalogue: "the time"). Lines count from 1, as an editor shows them.
// Text read from memory has no file name and begins with "line <n>".
Message TextPlace(const std::string& fileName, size_t line, const char* field = nullptr);

// "<place>: <what>", the place as TextPlace gives it.
[[noreturn]] void ThrowInText(const std::string& fileName, size_t line, const char* field,
                              Message what);

// Runs read (a conversion of one field) and gives an Error it raises the
// field's place: "<place>: '<text>' is not a valid integer value".
template <class Read>
auto ReadField(const std::string& fileName, size_t line, const char* field, Read&& read)
    -> decltype(read()) {
    try {
        return read();
    } catch (const Error& e) {
        ThrowInText(fileName, line, field, e.What());
    }
}

}  // namespace didactics
