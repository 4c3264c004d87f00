#include "hdr/hdr_settings.h"

#include <string_view>

#include "common/translatable.h"

namespace didactics {

namespace {

using S = HdrSettings;

constexpr float kTurn = kHdrViewAngleLimitDegrees;
// The order matters: index 0 stands for SecondSet false, index 1 for true. The setter compares
// with the second name alone, so other text selects the first set.
constexpr std::string_view kSets[] = {"first", "second"};

constexpr Field<S> kFields[] = {
    TextField<&S::DataFolder>(
        "folder", DIDACTICS_TR_NOOP("didactics::Settings",
                                    "a data-set folder (the program's example folder)")),
    ChoiceField<kSets, &S::SecondSet>(
        "set", DIDACTICS_TR_NOOP("didactics::Settings", "which data set, as Space switches them")),
    NumberField<&S::IllumZenithDegrees>(
        "zenith", HdrState::kZenithMin, HdrState::kZenithMax,
        DIDACTICS_TR_NOOP("didactics::Settings", "the illumination's zenith, degrees")),
    NumberField<&S::IllumAzimuthDegrees>(
        "azimuth", HdrState::kAzimuthMin, HdrState::kAzimuthMax,
        DIDACTICS_TR_NOOP("didactics::Settings", "the illumination's azimuth, degrees")),
    SwitchField<&S::Spinning>(
        "spin", DIDACTICS_TR_NOOP("didactics::Settings", "the view spinning (right button)")),
    NumberField<&S::ViewTiltDegrees>(
        "tilt", -kTurn, kTurn,
        DIDACTICS_TR_NOOP("didactics::Settings", "tilt of the view, degrees")),
    NumberField<&S::ViewTurnDegrees>(
        "turn", -kTurn, kTurn,
        DIDACTICS_TR_NOOP("didactics::Settings", "turn of the view, degrees")),
};

}  // namespace

// The span points at a constant array with static storage, so callers may keep it.
std::span<const Field<HdrSettings>> HdrFields() {
    return kFields;
}

std::optional<FieldError> Validate(const HdrSettings& settings) {
    return CheckFields(HdrFields(), settings);
}

}  // namespace didactics
