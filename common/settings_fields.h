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

#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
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

// Accessors for the common cases.
inline double AsNumber(const FieldValue& value) {
    return std::get<double>(value);
}
inline bool AsSwitch(const FieldValue& value) {
    return std::get<bool>(value);
}
inline const std::string& AsText(const FieldValue& value) {
    return std::get<std::string>(value);
}

// Table entries of one call each: the field reads and writes the member that
// the member pointers reach (&S::A, or &S::Render, &TRenderSettings::a for a
// member of a member), so a table says only the name, the range and the help:
//
//   NumberField<&S::A>("a", 0.0, 2.0, "ridges, amplitude A"),
//   ChoiceField<kRingNames, &S::Ring>("ring", "what the ring records"),
namespace field_detail {

template <class>
struct MemberOwner;
template <class Owner, class Member>
struct MemberOwner<Member Owner::*> {
    using Type = Owner;
};

// The settings type a path of member pointers starts from.
template <auto First, auto...>
struct PathStart {
    using Type = typename MemberOwner<decltype(First)>::Type;
};
template <auto... Path>
using PathOwner = typename PathStart<Path...>::Type;

template <auto First, auto... Rest, class Owner>
constexpr auto& Reach(Owner& owner) {
    if constexpr (sizeof...(Rest) == 0) {
        return owner.*First;
    } else {
        return Reach<Rest...>(owner.*First);
    }
}

template <auto... Path>
using PathMember =
    std::remove_cvref_t<decltype(Reach<Path...>(std::declval<PathOwner<Path...>&>()))>;

template <auto... Path>
constexpr Field<PathOwner<Path...>> MakeField(std::string_view name, FieldKind kind, double min,
                                              double max, std::span<const std::string_view> choices,
                                              std::string_view help) {
    Field<PathOwner<Path...>> field;
    field.Name = name;
    field.Kind = kind;
    field.Min = min;
    field.Max = max;
    field.Choices = choices;
    field.Help = help;
    return field;
}

}  // namespace field_detail

namespace field_detail {

// A number kept in the member's own type (float, double or int).
template <FieldKind Kind, auto... Path>
constexpr Field<PathOwner<Path...>> NumberIn(std::string_view name, double min, double max,
                                             std::string_view help) {
    using S = PathOwner<Path...>;
    auto field = MakeField<Path...>(name, Kind, min, max, {}, help);
    field.Get = [](const S& s) -> FieldValue { return static_cast<double>(Reach<Path...>(s)); };
    field.Set = [](S& s, const FieldValue& v) {
        Reach<Path...>(s) = static_cast<PathMember<Path...>>(AsNumber(v));
    };
    return field;
}

// A value kept as it is read: Value is the member's type and the variant's.
template <class Value, FieldKind Kind, auto... Path>
constexpr Field<PathOwner<Path...>> ValueIn(std::string_view name, std::string_view help) {
    using S = PathOwner<Path...>;
    static_assert(std::is_same_v<PathMember<Path...>, Value>, "the member keeps the value's type");
    auto field = MakeField<Path...>(name, Kind, 0, 0, {}, help);
    field.Get = [](const S& s) -> FieldValue { return Reach<Path...>(s); };
    field.Set = [](S& s, const FieldValue& v) { Reach<Path...>(s) = std::get<Value>(v); };
    return field;
}

}  // namespace field_detail

// A finite number in [min, max], kept as the member's float or double.
template <auto... Path>
constexpr auto NumberField(std::string_view name, double min, double max, std::string_view help) {
    static_assert(std::is_floating_point_v<field_detail::PathMember<Path...>>,
                  "a number field keeps a float or a double");
    return field_detail::NumberIn<FieldKind::Number, Path...>(name, min, max, help);
}

// A whole number in [min, max], kept as the member's int.
template <auto... Path>
constexpr auto IntegerField(std::string_view name, int min, int max, std::string_view help) {
    static_assert(std::is_same_v<field_detail::PathMember<Path...>, int>,
                  "an integer field keeps an int");
    return field_detail::NumberIn<FieldKind::Integer, Path...>(name, min, max, help);
}

// On or off, kept as the member's bool.
template <auto... Path>
constexpr auto SwitchField(std::string_view name, std::string_view help) {
    return field_detail::ValueIn<bool, FieldKind::Switch, Path...>(name, help);
}

// Any text (a file or folder name), kept as the member's string.
template <auto... Path>
constexpr auto TextField(std::string_view name, std::string_view help) {
    return field_detail::ValueIn<std::string, FieldKind::Text, Path...>(name, help);
}

// One of Choices, kept as its index: an int (a radio group's), an enum in the
// choices' order, or a bool (the first choice false, the second true). An index
// outside the choices reads as no choice, which the field's check refuses.
template <const auto& Choices, auto... Path>
constexpr Field<field_detail::PathOwner<Path...>> ChoiceField(std::string_view name,
                                                              std::string_view help) {
    using S = field_detail::PathOwner<Path...>;
    using M = field_detail::PathMember<Path...>;
    static_assert(std::is_integral_v<M> || std::is_enum_v<M>, "a choice keeps its index");
    auto field = field_detail::MakeField<Path...>(name, FieldKind::Choice, 0, 0, Choices, help);
    field.Get = [](const S& s) -> FieldValue {
        const auto index = static_cast<long long>(field_detail::Reach<Path...>(s));
        if (index < 0 || static_cast<size_t>(index) >= std::size(Choices)) return std::string();
        return std::string(Choices[static_cast<size_t>(index)]);
    };
    field.Set = [](S& s, const FieldValue& v) {
        for (size_t i = 0; i < std::size(Choices); ++i) {
            if (Choices[i] == AsText(v)) field_detail::Reach<Path...>(s) = static_cast<M>(i);
        }
    };
    return field;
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
