#include "plot/plot_settings.h"

#include <charconv>

#include "common/translatable.h"
#include "plot/examples.h"

namespace didactics {

namespace {

using S = PlotEditorSettings;

// The position of a text is the index stored in the settings, so the order matters: "spherical"
// must stay at 1, the value that selects the spherical plot.
constexpr std::string_view kTypes[] = {"normal", "spherical"};
constexpr std::string_view kChannels[] = {"450", "550", "650", "1650"};
// The texts count from 1 but the stored index from 0, so "2" is kept as Measurement 1.
constexpr std::string_view kMeasurements[] = {"1", "2"};

constexpr Field<S> kFields[] = {
    IntegerField<&S::Example>(
        "example", 1, kExampleCount,
        DIDACTICS_TR_NOOP("didactics::Settings", "example measurement, as listed")),
    TextField<&S::File>("file", DIDACTICS_TR_NOOP("didactics::Settings",
                                                  "a measurement file instead of an example")),
    ChoiceField<kTypes, &S::PlotType>("type",
                                      DIDACTICS_TR_NOOP("didactics::Settings", "plot type")),
    ChoiceField<kChannels, &S::Channel>("channel",
                                        DIDACTICS_TR_NOOP("didactics::Settings", "channel, nm")),
    ChoiceField<kMeasurements, &S::Measurement>(
        "measurement", DIDACTICS_TR_NOOP("didactics::Settings", "first or second measurement")),
    IntegerField<&S::Isolines>("isolines", 0, kMaxIsolines,
                               DIDACTICS_TR_NOOP("didactics::Settings", "number of isolines")),
    NumberField<&S::Maximum>("maximum", -kPlotBoundLimit, kPlotBoundLimit,
                             DIDACTICS_TR_NOOP("didactics::Settings", "the isolines' upper bound")),
    NumberField<&S::Minimum>("minimum", -kPlotBoundLimit, kPlotBoundLimit,
                             DIDACTICS_TR_NOOP("didactics::Settings", "the isolines' lower bound")),
    SwitchField<&S::FitHeight>(
        "fit", DIDACTICS_TR_NOOP("didactics::Settings", "fit the height to the data")),
    IntegerField<&S::TurnDegrees>(
        "turn", -kTurnLimitDegrees, kTurnLimitDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "horizontal rotation, degrees")),
    IntegerField<&S::TiltDegrees>(
        "tilt", -kTiltLimitDegrees, kTiltLimitDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "vertical rotation, degrees")),
};

}  // namespace

std::span<const Field<PlotEditorSettings>> PlotEditorFields() {
    // The span refers to the static table and copies nothing, so callers may keep it.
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
