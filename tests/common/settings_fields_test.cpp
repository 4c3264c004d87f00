// The settings vocabulary: values read from text and checked against their
// field, and command-line options turned into settings through a table.
#include "common/settings_fields.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "common/settings_options.h"

namespace didactics {
namespace {

// The defaults lie within the bounds and choices of kSampleFields, so an untouched Sample passes
// CheckFields.
struct Sample {
    double Height = 1.0;
    int Count = 3;
    bool Shown = true;
    std::string Shape = "round";
};

// The refusal text lists these in this order, as "round or square".
constexpr std::string_view kShapes[] = {"round", "square"};

// A row ties a spec to a getter and a setter. Numbers travel in a FieldValue as double, so Count
// is widened on the way out and cast back on the way in. The cast would turn 2.5 into 2, which is
// why a fraction must be refused before the setter runs.
const Field<Sample> kSampleFields[] = {
    {{"height", FieldKind::Number, 0.0, 2.0, {}, "a height"},
     [](const Sample& s) -> FieldValue { return s.Height; },
     [](Sample& s, const FieldValue& v) { s.Height = AsNumber(v); }},
    {{"count", FieldKind::Integer, 0, 10, {}, "a count"},
     [](const Sample& s) -> FieldValue { return double(s.Count); },
     [](Sample& s, const FieldValue& v) { s.Count = static_cast<int>(AsNumber(v)); }},
    {{"shown", FieldKind::Switch, 0, 0, {}, "shown or not"},
     [](const Sample& s) -> FieldValue { return s.Shown; },
     [](Sample& s, const FieldValue& v) { s.Shown = AsSwitch(v); }},
    {{"shape", FieldKind::Choice, 0, 0, kShapes, "a shape"},
     [](const Sample& s) -> FieldValue { return s.Shape; },
     [](Sample& s, const FieldValue& v) { s.Shape = AsText(v); }},
};

// The name must be one of kSampleFields, since the result is dereferenced at once.
const FieldSpec& FieldNamed(std::string_view name) {
    return *FindField(std::span<const Field<Sample>>(kSampleFields), name);
}

TEST(SettingsFields, TextReadsOrIsRefusedWithTheFieldsName) {
    struct Case {
        std::string_view field, text;
        const char* error;  // nullptr: accepted
    } cases[] = {
        {"height", "1.25", nullptr},
        {"height", "+0.5", nullptr},
        {"height", "1,25", "height: '1,25' is not a number"},
        {"height", "", "height: '' is not a number"},
        {"height", "nan", "height: 'nan' is not a finite number"},
        {"height", "1e999", "height: '1e999' is not a finite number"},
        {"height", "7", "height: 7 is outside 0..2"},
        {"height", "-0.001", "height: -0.001 is outside 0..2"},
        {"count", "4", nullptr},
        {"count", "2.5", "count: 2.5 is not a whole number"},
        {"count", "11", "count: 11 is outside 0..10"},
        {"shown", "off", nullptr},
        {"shown", "maybe", "shown: 'maybe' is neither true nor false"},
        {"shape", "square", nullptr},
        {"shape", "oval", "shape: 'oval' is not one of round or square"},
    };
    for (const Case& c : cases) {
        const FieldSpec& field = FieldNamed(c.field);
        try {
            // Either step may throw: the first turns the text into a value, the second holds that
            // value against the field. The table does not say which of them refuses.
            CheckFieldValue(field, ParseFieldText(field, c.text));
            EXPECT_EQ(c.error, nullptr) << c.field << " " << c.text << " was taken";
        } catch (const FieldError& e) {
            // Fatal, because the next line compares c.error as a string and it must not be null
            // there.
            ASSERT_NE(c.error, nullptr) << e.what();
            EXPECT_EQ(std::string(e.what()), c.error);
            EXPECT_EQ(e.Field(), c.field);
        }
    }
}

// A limit is accepted as written also where the value is kept as a float,
// which reads back as the limit's float rounding (1e30 as
// 1.0000000150474662e+30); a number past the limit by more stays refused.
TEST(SettingsFields, ALimitIsAcceptedAsWrittenWhereAFloatKeepsIt) {
    struct Stored {
        float Level = 0.0f;
    };
    const Field<Stored> fields[] = {
        {{"level", FieldKind::Number, -1e30, 1e30, {}, "a level"},
         [](const Stored& s) -> FieldValue { return double{s.Level}; },
         [](Stored& s, const FieldValue& v) { s.Level = static_cast<float>(AsNumber(v)); }},
    };
    struct Case {
        const char* text;
        const char* error;  // nullptr: accepted, also when read back
    } cases[] = {
        {"1e30", nullptr},
        {"-1e30", nullptr},
        {"1.0000000150474662e+30", nullptr},  // the same float
        {"0.5", nullptr},
        {"1.1e30", "level: 1.1e+30 is outside -1e+30..1e+30"},
        {"-2e30", "level: -2e+30 is outside -1e+30..1e+30"},
        {"1e300", "level: 1e+300 is outside -1e+30..1e+30"},
    };
    for (const Case& c : cases) {
        Stored stored;
        try {
            SetField(fields[0], stored, ParseFieldText(fields[0], c.text));
            EXPECT_EQ(c.error, nullptr) << c.text << " was taken";
            const auto error = CheckFields(std::span<const Field<Stored>>(fields), stored);
            EXPECT_FALSE(error) << c.text << " read back: " << error->what();
        } catch (const FieldError& e) {
            ASSERT_NE(c.error, nullptr) << c.text << ": " << e.what();
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(SettingsFields, NumbersReadWithAPointWhateverTheLocale) {
    // A later setlocale call may overwrite the text it returned, so the name is copied before the
    // locale changes.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    // Polish uses a decimal comma, so a reader that followed the locale would stop at the point in
    // "1.5" and give 1.
    if (!std::setlocale(LC_ALL, "pl_PL.UTF-8")) GTEST_SKIP() << "no pl_PL.UTF-8 locale";
    EXPECT_EQ(AsNumber(ParseFieldText(FieldNamed("height"), "1.5")), 1.5);
    EXPECT_EQ(ShortestText(0.1), "0.1");
    // The locale belongs to the whole process, so it is put back for the tests that follow.
    std::setlocale(LC_ALL, before.c_str());
}

// A FieldValue can be built without any text, so its kind must match the field: true is refused
// for a number although it would convert to 1.
TEST(SettingsFields, ValuesOfTheWrongKindAreRefused) {
    EXPECT_THROW(CheckFieldValue(FieldNamed("height"), FieldValue(true)), FieldError);
    EXPECT_THROW(CheckFieldValue(FieldNamed("shown"), FieldValue(1.0)), FieldError);
    EXPECT_THROW(CheckFieldValue(FieldNamed("shape"), FieldValue(2.0)), FieldError);
}

TEST(SettingsFields, CheckFieldsNamesTheFirstBadField) {
    Sample sample;
    EXPECT_FALSE(CheckFields(std::span<const Field<Sample>>(kSampleFields), sample));
    // Both values are bad, 12 being above 10 and "oval" not a choice. The row of "count" stands
    // before that of "shape", so it is the one reported.
    sample.Count = 12;
    sample.Shape = "oval";
    const auto error = CheckFields(std::span<const Field<Sample>>(kSampleFields), sample);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Field(), "count");
}

// The one-line table entries: each reaches its member (a member of a member
// too), keeps the member's own type, and reads an index outside the choices
// as a value the check refuses.
enum class Corner { Left, Right };
struct Inner {
    double Depth = 0.5;
    int Steps = 2;
};
struct Compact {
    Inner Part;
    float Width = 0.25f;
    bool Open = false;
    std::string Name = "n";
    int Group = 0;
    Corner Side = Corner::Left;
    bool Second = false;
};
constexpr std::string_view kGroups[] = {"one", "two", "three"};
constexpr std::string_view kSides[] = {"left", "right"};
constexpr std::string_view kSets[] = {"first", "second"};
constexpr Field<Compact> kCompactFields[] = {
    NumberField<&Compact::Part, &Inner::Depth>("depth", 0.0, 1.0, "a depth"),
    IntegerField<&Compact::Part, &Inner::Steps>("steps", 0, 9, "steps"),
    NumberField<&Compact::Width>("width", 0.0, 1.0, "a width"),
    SwitchField<&Compact::Open>("open", "open or not"),
    TextField<&Compact::Name>("name", "a name"),
    ChoiceField<kGroups, &Compact::Group>("group", "a group"),
    ChoiceField<kSides, &Compact::Side>("side", "a side"),
    ChoiceField<kSets, &Compact::Second>("set", "a set"),
};

TEST(SettingsFields, OneLineEntriesReadAndWriteTheirMembers) {
    const std::span<const Field<Compact>> fields(kCompactFields);
    Compact settings;
    const struct {
        std::string_view name, text;
        FieldValue before;
    } cases[] = {
        {"depth", "0.75", 0.5},
        {"steps", "7", 2.0},
        {"width", "0.125", 0.25},
        {"open", "on", false},
        {"name", "m", std::string("n")},
        {"group", "three", std::string("one")},
        {"side", "right", std::string("left")},
        {"set", "second", std::string("first")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name));
        const Field<Compact>& field = *FindField(fields, c.name);
        EXPECT_EQ(field.Get(settings), c.before);
        SetField(field, settings, ParseFieldText(field, c.text));
        EXPECT_EQ(FieldText(field.Get(settings)),
                  field.Kind == FieldKind::Switch ? "true" : c.text);
    }
    EXPECT_EQ(settings.Part.Depth, 0.75);
    EXPECT_EQ(settings.Part.Steps, 7);
    EXPECT_EQ(settings.Width, 0.125f);
    EXPECT_TRUE(settings.Open);
    EXPECT_EQ(settings.Group, 2);
    EXPECT_EQ(settings.Side, Corner::Right);
    EXPECT_TRUE(settings.Second);
    EXPECT_FALSE(CheckFields(fields, settings));

    settings.Group = 3;
    const auto error = CheckFields(fields, settings);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Field(), "group");
}

TEST(SettingsOptions, OptionsSetTheirFieldsAndSwitchesTakeANoForm) {
    // The list starts empty, so the known options are just those made from the fields. It must be
    // filled before Parse, which reads the words against it.
    cli::KnownOptions known(std::span<const cli::KnownOption>{});
    known.AddFields(std::span<const Field<Sample>>(kSampleFields));
    // A value may be the next word or follow an equals sign. "--no-shown" takes no value, so the
    // word after it is read as a new option.
    const std::string words[] = {"--height", "0.5", "--no-shown", "--shape=square", "--count", "7"};
    const cli::Words parsed = cli::Parse(words, known.List());
    Sample sample;
    cli::ApplyOptions(parsed, std::span<const Field<Sample>>(kSampleFields), {}, "sample", sample);
    EXPECT_EQ(sample.Height, 0.5);
    EXPECT_FALSE(sample.Shown);
    EXPECT_EQ(sample.Shape, "square");
    EXPECT_EQ(sample.Count, 7);
}

// Parse stands outside the try block, so it has to accept 99 as a word; the bound 0..10 is applied
// in ApplyOptions, whose error names the option as it was typed, with its dashes.
TEST(SettingsOptions, ABadOptionIsAUsageErrorNamingIt) {
    cli::KnownOptions known(std::span<const cli::KnownOption>{});
    known.AddFields(std::span<const Field<Sample>>(kSampleFields));
    const std::string words[] = {"--count", "99"};
    const cli::Words parsed = cli::Parse(words, known.List());
    Sample sample;
    try {
        cli::ApplyOptions(parsed, std::span<const Field<Sample>>(kSampleFields), {}, "sample",
                          sample);
        ADD_FAILURE() << "99 was taken";
    } catch (const cli::UsageError& e) {
        EXPECT_EQ(std::string(e.what()), "--count: 99 is outside 0..10");
    }
    // The refused value did not reach the sample, which keeps its default.
    EXPECT_EQ(sample.Count, 3);
    // "no-" only turns a switch off.
    const std::string noHeight[] = {"--no-height"};
    cli::KnownOptions all(std::span<const cli::KnownOption>{});
    all.AddFields(std::span<const Field<Sample>>(kSampleFields));
    // The refusal comes from Parse itself, before there is a value to check, because height is a
    // number.
    EXPECT_THROW(cli::Parse(noHeight, all.List()), cli::UsageError);
}

}  // namespace
}  // namespace didactics
