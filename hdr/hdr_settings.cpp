/*
 * Binds names to the members of HdrSettings: each table row gives a setting's kind, range or
 * choices and help text, with one function to read it and one to write it as a FieldValue.
 * HdrFields hands out the table and Validate runs the shared check over it, so neither names a
 * setting itself. A member added to the struct stays unknown to both until it has a row here.
 */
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

// The two numbers after the kind are the lowest and highest value, 0 for kinds without a range.
// Numbers travel as double and are stored as float; the setters do not check them, which is left
// to Validate.
const Field<S> kFields[] = {
    {{"folder",
      FieldKind::Text,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "a data-set folder (the program's example folder)")},
     [](const S& s) -> FieldValue { return s.DataFolder; },
     [](S& s, const FieldValue& v) { s.DataFolder = AsText(v); }},
    {{"set", FieldKind::Choice, 0, 0, kSets,
      DIDACTICS_TR_NOOP("didactics::Settings", "which data set, as Space switches them")},
     [](const S& s) -> FieldValue { return std::string(kSets[s.SecondSet ? 1 : 0]); },
     [](S& s, const FieldValue& v) { s.SecondSet = AsText(v) == kSets[1]; }},
    {{"zenith",
      FieldKind::Number,
      HdrState::kZenithMin,
      HdrState::kZenithMax,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the illumination's zenith, degrees")},
     [](const S& s) -> FieldValue { return double{s.IllumZenithDegrees}; },
     [](S& s, const FieldValue& v) { s.IllumZenithDegrees = static_cast<float>(AsNumber(v)); }},
    {{"azimuth",
      FieldKind::Number,
      HdrState::kAzimuthMin,
      HdrState::kAzimuthMax,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the illumination's azimuth, degrees")},
     [](const S& s) -> FieldValue { return double{s.IllumAzimuthDegrees}; },
     [](S& s, const FieldValue& v) { s.IllumAzimuthDegrees = static_cast<float>(AsNumber(v)); }},
    {{"spin",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the view spinning (right button)")},
     [](const S& s) -> FieldValue { return s.Spinning; },
     [](S& s, const FieldValue& v) { s.Spinning = AsSwitch(v); }},
    {{"tilt",
      FieldKind::Number,
      -kTurn,
      kTurn,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "tilt of the view, degrees")},
     [](const S& s) -> FieldValue { return double{s.ViewTiltDegrees}; },
     [](S& s, const FieldValue& v) { s.ViewTiltDegrees = static_cast<float>(AsNumber(v)); }},
    {{"turn",
      FieldKind::Number,
      -kTurn,
      kTurn,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "turn of the view, degrees")},
     [](const S& s) -> FieldValue { return double{s.ViewTurnDegrees}; },
     [](S& s, const FieldValue& v) { s.ViewTurnDegrees = static_cast<float>(AsNumber(v)); }},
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
