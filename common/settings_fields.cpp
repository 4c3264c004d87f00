#include "common/settings_fields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace didactics {

namespace {

// "a, b or c": the choices are the words typed in options and lessons, the
// joining words belong to the language.
Message ChoicesText(const FieldSpec& field) {
    const auto& choices = field.Choices;
    if (choices.size() < 2)
        return Message::Verbatim(choices.empty() ? "" : std::string(choices[0]));
    std::string some;
    for (size_t i = 0; i + 1 < choices.size(); ++i)
        some += (i ? ", " : "") + std::string(choices[i]);
    return Message(DIDACTICS_TR_NOOP("Message", "{some} or {last}"))
        .Text("some", some)
        .Text("last", std::string(choices.back()));
}

// Whether two numbers are one float. Most settings keep floats, and a limit
// read back from one is the limit rounded to float (1e30 as
// 1.0000000150474662e+30): taken as the limit, so a limit is accepted as
// written wherever it was stored. Beyond the float range only equal numbers
// are (a cast there would be undefined).
bool SameFloat(double a, double b) {
    constexpr double kFloatMax = std::numeric_limits<float>::max();
    if (std::fabs(a) > kFloatMax || std::fabs(b) > kFloatMax) return a == b;
    return static_cast<float>(a) == static_cast<float>(b);
}

}  // namespace

std::string ShortestText(double value) {
    // The shortest form of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so the call cannot run out of room. to_chars writes no closing NUL; the length comes from
    // result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FieldText(const FieldValue& value) {
    if (const double* number = std::get_if<double>(&value)) return ShortestText(*number);
    if (const bool* on = std::get_if<bool>(&value)) return *on ? "true" : "false";
    return std::get<std::string>(value);
}

FieldValue ParseFieldText(const FieldSpec& field, std::string_view text) {
    const std::string name(field.Name);
    switch (field.Kind) {
        case FieldKind::Number:
        case FieldKind::Integer: {
            double number = 0.0;
            const char* end = text.data() + text.size();
            // from_chars takes no leading '+'; a person may type one.
            const char* begin =
                !text.empty() && text.front() == '+' ? text.data() + 1 : text.data();
            const auto result = std::from_chars(begin, end, number);
            if (text.empty() || result.ec == std::errc::invalid_argument || result.ptr != end) {
                throw FieldError(name,
                                 Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a number"))
                                     .Text("text", std::string(text)));
            }
            if (result.ec == std::errc::result_out_of_range || !std::isfinite(number)) {
                throw FieldError(
                    name, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a finite number"))
                              .Text("text", std::string(text)));
            }
            return number;
        }
        case FieldKind::Switch: {
            static constexpr std::string_view kOn[] = {"true", "on", "yes", "1"};
            static constexpr std::string_view kOff[] = {"false", "off", "no", "0"};
            if (std::find(std::begin(kOn), std::end(kOn), text) != std::end(kOn)) return true;
            if (std::find(std::begin(kOff), std::end(kOff), text) != std::end(kOff)) return false;
            throw FieldError(
                name, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is neither true nor false"))
                          .Text("text", std::string(text)));
        }
        case FieldKind::Choice:
        case FieldKind::Text:
            return std::string(text);
    }
    return std::string(text);
}

void CheckFieldValue(const FieldSpec& field, const FieldValue& value) {
    const std::string name(field.Name);
    switch (field.Kind) {
        case FieldKind::Number:
        case FieldKind::Integer: {
            const double* number = std::get_if<double>(&value);
            if (!number)
                throw FieldError(name, DIDACTICS_TR_NOOP("Message", "a number is expected"));
            if (!std::isfinite(*number))
                throw FieldError(name, DIDACTICS_TR_NOOP("Message", "the number is not finite"));
            if (field.Kind == FieldKind::Integer && std::trunc(*number) != *number) {
                throw FieldError(
                    name, Message(DIDACTICS_TR_NOOP("Message", "{value} is not a whole number"))
                              .Number("value", *number));
            }
            if ((*number < field.Min && !SameFloat(*number, field.Min)) ||
                (*number > field.Max && !SameFloat(*number, field.Max))) {
                throw FieldError(name,
                                 Message(DIDACTICS_TR_NOOP("Message", "{value} is outside {range}"))
                                     .Number("value", *number)
                                     .Range("range", field.Min, field.Max));
            }
            return;
        }
        case FieldKind::Switch:
            if (!std::holds_alternative<bool>(value))
                throw FieldError(name, DIDACTICS_TR_NOOP("Message", "true or false is expected"));
            return;
        case FieldKind::Choice: {
            const std::string* text = std::get_if<std::string>(&value);
            if (!text) {
                throw FieldError(
                    name, Message(DIDACTICS_TR_NOOP("Message", "one of {choices} is expected"))
                              .Part("choices", ChoicesText(field)));
            }
            if (std::find(field.Choices.begin(), field.Choices.end(), *text) ==
                field.Choices.end()) {
                throw FieldError(
                    name, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not one of {choices}"))
                              .Text("text", *text)
                              .Part("choices", ChoicesText(field)));
            }
            return;
        }
        case FieldKind::Text:
            if (!std::holds_alternative<std::string>(value))
                throw FieldError(name, DIDACTICS_TR_NOOP("Message", "a text is expected"));
            return;
    }
}

// Expects a value that CheckFieldValue has passed. A string that is not among the choices gives
// Choices.size(), one past the last valid index, and a value holding no string makes std::get
// throw.
size_t ChoiceIndex(const FieldSpec& field, const FieldValue& value) {
    const std::string& text = std::get<std::string>(value);
    return static_cast<size_t>(std::find(field.Choices.begin(), field.Choices.end(), text) -
                               field.Choices.begin());
}

std::string FieldHelpLine(const FieldSpec& field, HelpTranslator translate) {
    std::string left = "  --" + std::string(field.Name);
    switch (field.Kind) {
        case FieldKind::Number:
            left += " X";
            break;
        case FieldKind::Integer:
            left += " N";
            break;
        case FieldKind::Switch:
            left = "  --" + std::string(field.Name) + ", --no-" + std::string(field.Name);
            break;
        case FieldKind::Choice:
            left += " " + ShownText(ChoicesText(field));
            break;
        case FieldKind::Text:
            left += " " + ShownText(Message(DIDACTICS_TR_NOOP("Message", "NAME")));
            break;
    }
    std::string right = translate ? translate(field.Help) : std::string(field.Help);
    if (field.Kind == FieldKind::Number || field.Kind == FieldKind::Integer) {
        // The range with the person's decimal separator; nothing to translate.
        right += " (" + ShownText(Message("{range}").Range("range", field.Min, field.Max)) + ")";
    }
    // Columns by characters, not bytes: a translated placeholder may hold
    // letters of two bytes.
    size_t width = 0;
    for (const unsigned char c : left) width += (c & 0xC0) != 0x80;
    if (width < 26)
        left.append(26 - width, ' ');
    else
        left += "  ";
    return left + right + "\n";
}

}  // namespace didactics
