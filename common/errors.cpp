#include "common/errors.h"

#include <charconv>
#include <cmath>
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

MessageStyle& Style() {
    static MessageStyle style;
    return style;
}

const Message::Hole* FindHole(const Message& message, std::string_view name) {
    for (const Message::Hole& hole : message.Holes()) {
        if (hole.Name == name) return &hole;
    }
    return nullptr;
}

std::string HoleText(const Message::Hole& hole, const MessageStyle& style) {
    using Kind = Message::Hole::Kind;
    switch (hole.What) {
        case Kind::Text:
            return hole.Text;
        case Kind::Number:
            return NumberText(hole.Values.at(0), style.Decimal);
        case Kind::Whole:
            return hole.Text;
        case Kind::Single: {
            std::string text = hole.Text;
            for (char& c : text) {
                if (c == '.') c = style.Decimal;
            }
            return text;
        }
        case Kind::Range:
            return NumberText(hole.Values.at(0), style.Decimal) + ".." +
                   NumberText(hole.Values.at(1), style.Decimal);
        case Kind::Numbers: {
            std::string text;
            for (size_t i = 0; i < hole.Values.size(); ++i) {
                if (i) text += style.ListSeparator;
                text += NumberText(hole.Values[i], style.Decimal);
            }
            return text;
        }
        case Kind::Part:
            return hole.Inner ? RenderMessage(*hole.Inner, style) : std::string();
    }
    return {};
}
}  // namespace

Message Message::Verbatim(std::string text) {
    Message message;
    message.sentence_ = std::move(text);
    message.verbatim_ = true;
    return message;
}

const Message* Message::PartNamed(std::string_view hole) const {
    for (const Hole& h : holes_) {
        if (h.Name == hole && h.What == Hole::Kind::Part) return h.Inner.get();
    }
    return nullptr;
}

Message& Message::Add(Hole hole) {
    holes_.push_back(std::move(hole));
    return *this;
}
Message& Message::Text(std::string_view hole, std::string value) {
    return Add({std::string(hole), Hole::Kind::Text, Printable(value), {}, nullptr});
}
Message& Message::Number(std::string_view hole, double value) {
    return Add({std::string(hole), Hole::Kind::Number, {}, {value}, nullptr});
}
Message& Message::Single(std::string_view hole, float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return Add(
        {std::string(hole), Hole::Kind::Single, std::string(buffer, result.ptr), {}, nullptr});
}
Message& Message::Whole(std::string_view hole, long long value) {
    return Add({std::string(hole), Hole::Kind::Whole, std::to_string(value), {}, nullptr});
}
Message& Message::Range(std::string_view hole, double low, double high) {
    return Add({std::string(hole), Hole::Kind::Range, {}, {low, high}, nullptr});
}
Message& Message::Numbers(std::string_view hole, std::vector<double> values) {
    return Add({std::string(hole), Hole::Kind::Numbers, {}, std::move(values), nullptr});
}
Message& Message::Part(std::string_view hole, Message part) {
    return Add({std::string(hole),
                Hole::Kind::Part,
                {},
                {},
                std::make_shared<const Message>(std::move(part))});
}

std::string NumberText(double value, char decimal) {
    // Whole numbers written out (a limit of 100000, not 1e+05).
    char buffer[64];
    const bool whole =
        std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < 1e15;
    const auto result =
        whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
              : std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (decimal != '.') {
        for (char& c : text) {
            if (c == '.') c = decimal;
        }
    }
    return text;
}

std::string RenderMessage(const Message& message, const MessageStyle& style) {
    if (message.IsVerbatim()) return message.Sentence();
    const std::string sentence =
        style.Translate ? style.Translate(message.Sentence()) : message.Sentence();
    std::string text;
    text.reserve(sentence.size() + 32);
    size_t at = 0;
    while (at < sentence.size()) {
        const size_t open = sentence.find('{', at);
        if (open == std::string::npos) break;
        const size_t close = sentence.find('}', open + 1);
        if (close == std::string::npos) break;
        text.append(sentence, at, open - at);
        const std::string_view name(sentence.data() + open + 1, close - open - 1);
        if (const Message::Hole* hole = FindHole(message, name)) {
            text += HoleText(*hole, style);
        } else {
            text.append(sentence, open, close - open + 1);
        }
        at = close + 1;
    }
    text.append(sentence, at);
    return text;
}

std::string EnglishText(const Message& message) {
    return RenderMessage(message, MessageStyle{});
}

MessageStyle SetMessageStyle(MessageStyle style) {
    return std::exchange(Style(), std::move(style));
}

std::string ShownText(const Message& message) {
    return RenderMessage(message, Style());
}

std::string ShownText(const std::exception& error) {
    return ShownText(MessageOf(error));
}

Message MessageOf(const std::exception& error) {
    if (const auto* own = dynamic_cast<const Error*>(&error)) return own->What();
    return Message::Verbatim(error.what());
}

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

void ReportError(const Message& message) {
    ReportError(ShownText(message));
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
    // With an error_code a current folder that cannot be read costs only the folder in the
    // message, instead of raising a different error.
    const fs::path folder = fs::current_path(error);
    if (error) return Printable(fileName);
    // Works on the text alone, so the file need not exist: "../b.txt" in /home/u becomes
    // /home/b.txt.
    return Printable((folder / name).lexically_normal().string());
}

void ThrowCannotOpen(const std::string& fileName, Message detail) {
    if (detail.Empty()) {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot open file {file}"))
                        .Text("file", FileNameWithFolder(fileName)));
    }
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot open file {file}: {detail}"))
                    .Text("file", FileNameWithFolder(fileName))
                    .Part("detail", std::move(detail)));
}
void ThrowReadBeyondEnd(const std::string& fileName, Message detail) {
    if (detail.Empty()) {
        throw Error(Message(DIDACTICS_TR_NOOP("Message", "Read beyond end of file {file}"))
                        .Text("file", FileNameWithFolder(fileName)));
    }
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Read beyond end of file {file}: {detail}"))
                    .Text("file", FileNameWithFolder(fileName))
                    .Part("detail", std::move(detail)));
}
void ThrowWriteFailed(const std::string& fileName) {
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot write file {file}"))
                    .Text("file", FileNameWithFolder(fileName)));
}
std::string SystemReason(int systemError) {
    return std::error_code(systemError, std::generic_category()).message();
}
void ThrowWriteFailedBecause(const std::string& fileName, int systemError) {
    if (systemError == 0) ThrowWriteFailed(fileName);
    // The reason in the system's own words (its catalogue's language).
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "Cannot write file {file}: {reason}"))
                    .Text("file", FileNameWithFolder(fileName))
                    .Text("reason", SystemReason(systemError)));
}

Message TextPlace(const std::string& fileName, size_t line, const char* field) {
    const bool named = field && *field;
    if (fileName.empty()) {
        Message place(named ? DIDACTICS_TR_NOOP("Message", "line {line}, {field}")
                            : DIDACTICS_TR_NOOP("Message", "line {line}"));
        place.Whole("line", static_cast<long long>(line));
        if (named) place.Part("field", Message(field));
        return place;
    }
    Message place(named ? DIDACTICS_TR_NOOP("Message", "{file}, line {line}, {field}")
                        : DIDACTICS_TR_NOOP("Message", "{file}, line {line}"));
    place.Text("file", FileNameWithFolder(fileName)).Whole("line", static_cast<long long>(line));
    if (named) place.Part("field", Message(field));
    return place;
}

void ThrowInText(const std::string& fileName, size_t line, const char* field, Message what) {
    throw Error(Message(DIDACTICS_TR_NOOP("Message", "{place}: {what}"))
                    .Part("place", TextPlace(fileName, line, field))
                    .Part("what", std::move(what)));
}

}  // namespace didactics
