#include "plot/plot_settings.h"

#include <charconv>

#include "common/translatable.h"
#include "plot/examples.h"

namespace didactics {

namespace {

using S = PlotEditorSettings;

constexpr std::string_view kTypes[] = {"normal", "spherical"};
constexpr std::string_view kChannels[] = {"450", "550", "650", "1650"};
constexpr std::string_view kMeasurements[] = {"1", "2"};

// A radio group's choice, kept as its index.
template <int S::*Member, const auto& Choices>
Field<S> ChoiceField(std::string_view name, std::string_view help) {
    Field<S> field;
    field.Name = name;
    field.Kind = FieldKind::Choice;
    field.Choices = Choices;
    field.Help = help;
    field.Get = [](const S& s) -> FieldValue {
        const int index = s.*Member;
        // An index outside the group reads as no choice, which the check refuses.
        if (index < 0 || static_cast<size_t>(index) >= std::size(Choices)) return std::string();
        return std::string(Choices[index]);
    };
    field.Set = [](S& s, const FieldValue& v) {
        for (size_t i = 0; i < std::size(Choices); ++i) {
            if (Choices[i] == AsText(v)) s.*Member = static_cast<int>(i);
        }
    };
    return field;
}

template <int S::*Member>
Field<S> IntegerField(std::string_view name, int low, int high, std::string_view help) {
    Field<S> field;
    field.Name = name;
    field.Kind = FieldKind::Integer;
    field.Min = low;
    field.Max = high;
    field.Help = help;
    field.Get = [](const S& s) -> FieldValue { return double(s.*Member); };
    field.Set = [](S& s, const FieldValue& v) { s.*Member = static_cast<int>(AsNumber(v)); };
    return field;
}

const Field<S> kFields[] = {
    IntegerField<&S::Example>(
        "example", 1, kExampleCount,
        DIDACTICS_TR_NOOP("didactics::Settings", "example measurement, as listed")),
    {{"file",
      FieldKind::Text,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "a measurement file instead of an example")},
     [](const S& s) -> FieldValue { return s.File; },
     [](S& s, const FieldValue& v) { s.File = AsText(v); }},
    ChoiceField<&S::PlotType, kTypes>("type",
                                      DIDACTICS_TR_NOOP("didactics::Settings", "plot type")),
    ChoiceField<&S::Channel, kChannels>("channel",
                                        DIDACTICS_TR_NOOP("didactics::Settings", "channel, nm")),
    ChoiceField<&S::Measurement, kMeasurements>(
        "measurement", DIDACTICS_TR_NOOP("didactics::Settings", "first or second measurement")),
    IntegerField<&S::Isolines>("isolines", 0, kMaxIsolines,
                               DIDACTICS_TR_NOOP("didactics::Settings", "number of isolines")),
    {{"maximum",
      FieldKind::Number,
      -kPlotBoundLimit,
      kPlotBoundLimit,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the isolines' upper bound")},
     [](const S& s) -> FieldValue { return double{s.Maximum}; },
     [](S& s, const FieldValue& v) { s.Maximum = static_cast<float>(AsNumber(v)); }},
    {{"minimum",
      FieldKind::Number,
      -kPlotBoundLimit,
      kPlotBoundLimit,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the isolines' lower bound")},
     [](const S& s) -> FieldValue { return double{s.Minimum}; },
     [](S& s, const FieldValue& v) { s.Minimum = static_cast<float>(AsNumber(v)); }},
    {{"fit",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "fit the height to the data")},
     [](const S& s) -> FieldValue { return s.FitHeight; },
     [](S& s, const FieldValue& v) { s.FitHeight = AsSwitch(v); }},
    IntegerField<&S::TurnDegrees>(
        "turn", -kTurnLimitDegrees, kTurnLimitDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "horizontal rotation, degrees")),
    IntegerField<&S::TiltDegrees>(
        "tilt", -kTiltLimitDegrees, kTiltLimitDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "vertical rotation, degrees")),
};

}  // namespace

std::span<const Field<PlotEditorSettings>> PlotEditorFields() {
    return kFields;
}

std::optional<FieldError> Validate(const PlotEditorSettings& settings) {
    if (auto error = CheckFields(PlotEditorFields(), settings)) return error;
    // The isolines run from the lower bound up to the upper one.
    if (settings.Maximum < settings.Minimum) {
        // The floats' own shortest texts, so 0.1 reads as 0.1.
        return FieldError(
            "maximum",
            Message(DIDACTICS_TR_NOOP("Message", "{maximum} is below the minimum {minimum}"))
                .Single("maximum", settings.Maximum)
                .Single("minimum", settings.Minimum));
    }
    return std::nullopt;
}

}  // namespace didactics
