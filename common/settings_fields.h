// One vocabulary for a tool's settings.
//
// Every tool keeps what a person can set in one plain settings value. Its
// fields are listed once, in a table of Field<Settings>: the name (the same
// in the command line's options, lesson files and help-page links), the kind
// of value, the range the model takes, a line of help, and how to read and
// write the field. Every reader of settings - the figure and data commands,
// lessons, links - parses through that table, so a name or a range is written
// once and an error always names the field.
//
// Values are plain: numbers as double (whole numbers too), switches as bool,
// choices and texts as strings. Numbers are read with std::from_chars, so a
// point is the decimal separator whatever the locale.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/errors.h"

namespace didactics {

using FieldValue = std::variant<double, bool, std::string>;

enum class FieldKind {
    Number,   // a finite number in [Min, Max]
    Integer,  // a whole number in [Min, Max]
    Switch,   // on or off
    Choice,   // one of Choices
    Text,     // any text (a file or folder name)
};

// The part of a field that needs no knowledge of the settings type.
struct FieldSpec {
    std::string_view Name;
    FieldKind Kind = FieldKind::Number;
    double Min = 0.0, Max = 0.0;
    std::span<const std::string_view> Choices;
    std::string_view Help;  // what the value means, with its unit
};

template <class Settings>
struct Field : FieldSpec {
    FieldValue (*Get)(const Settings&) = nullptr;
    void (*Set)(Settings&, const FieldValue&) = nullptr;
};

// A value that a field does not take. Field() is the field's name, the
// message is "NAME: WHAT IS WRONG" ("a: 7 is outside 0..1.5").
class FieldError : public Error {
public:
    FieldError(std::string field, Message problem)
        : Error(Message(DIDACTICS_TR_NOOP("Message", "{field}: {problem}"))
                    .Text("field", field)
                    .Part("problem", problem)),
          field_(std::move(field)),
          problem_(std::move(problem)) {}
    FieldError(std::string field, const char* problem) : FieldError(field, Message(problem)) {}
    const std::string& Field() const { return field_; }
    // What is wrong, without the name ("7 is outside 0..1.5").
    const Message& Problem() const { return problem_; }

private:
    std::string field_;
    Message problem_;
};

// A number as messages and files show it: the shortest text that reads back
// as the same double, with a point.
std::string ShortestText(double value);

// The text of a value as the command line and links write it (switches as
// "true" / "false").
std::string FieldText(const FieldValue& value);

// Reads a field's value from text (an option's or a link's). Switches take
// true/false, on/off, yes/no, 1/0. Raises FieldError.
FieldValue ParseFieldText(const FieldSpec& field, std::string_view text);

// Checks a value against its field: the right kind, finite, within the range,
// whole for an Integer, one of the choices. Raises FieldError.
void CheckFieldValue(const FieldSpec& field, const FieldValue& value);

// The field of that name, or nullptr.
template <class Settings>
const Field<Settings>* FindField(std::span<const Field<Settings>> fields, std::string_view name) {
    for (const Field<Settings>& field : fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

// Every field's current value checked; the first one that does not fit.
template <class Settings>
std::optional<FieldError> CheckFields(std::span<const Field<Settings>> fields,
                                      const Settings& settings) {
    for (const Field<Settings>& field : fields) {
        try {
            CheckFieldValue(field, field.Get(settings));
        } catch (const FieldError& error) {
            return error;
        }
    }
    return std::nullopt;
}

// Sets one field from a value after checking it.
template <class Settings>
void SetField(const Field<Settings>& field, Settings& settings, const FieldValue& value) {
    CheckFieldValue(field, value);
    field.Set(settings, value);
}

// Accessors for the common cases, so a table entry stays one line.
inline double AsNumber(const FieldValue& value) {
    return std::get<double>(value);
}
inline bool AsSwitch(const FieldValue& value) {
    return std::get<bool>(value);
}
inline const std::string& AsText(const FieldValue& value) {
    return std::get<std::string>(value);
}
// The index of a Choice value among the field's choices (it was checked).
size_t ChoiceIndex(const FieldSpec& field, const FieldValue& value);

// A field's line in a command's --help: "  --name VALUE   help (range)".
// The help texts are the catalogue's (DIDACTICS_TR_NOOP, context
// "didactics::Settings"); translate, when given, puts one in the language the
// command speaks.
using HelpTranslator = std::string (*)(std::string_view text);
std::string FieldHelpLine(const FieldSpec& field, HelpTranslator translate = nullptr);
template <class Settings>
std::string FieldHelpLines(std::span<const Field<Settings>> fields,
                           HelpTranslator translate = nullptr) {
    std::string lines;
    for (const Field<Settings>& field : fields) lines += FieldHelpLine(field, translate);
    return lines;
}

}  // namespace didactics
