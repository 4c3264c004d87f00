/*
 * Ties each setting's name to a member of ViewSettings in one constant table, so code that walks
 * the table can read, write or check a setting without knowing the struct. Each entry joins a
 * range to a getter and a setter that convert between the member and a FieldValue. Validate checks
 * against this same table, so changing a limit here changes which settings pass.
 */
#include "view/view_settings.h"

#include "common/translatable.h"

namespace didactics {

namespace {

using S = ViewSettings;

// Serves as both limits, negated for the lower one, so a, b and c run from -10 to 10.
constexpr double kShape = kShapeParameterLimit;

// A slider's angle, whole degrees.
template <int TRenderSettings::*Member>
Field<S> AngleField(std::string_view name, int low, int high, std::string_view help) {
    Field<S> field;
    field.Name = name;
    field.Kind = FieldKind::Integer;
    field.Min = low;
    field.Max = high;
    field.Help = help;
    // The member pointer is a template argument rather than a function parameter, so both lambdas
    // can use it without capturing anything.
    field.Get = [](const S& s) -> FieldValue { return double(s.Render.*Member); };
    // The cast cuts any fraction toward zero: 45.9 is stored as 45 and -45.9 as -45. No limit is
    // applied here; Min and Max are only recorded in the field.
    field.Set = [](S& s, const FieldValue& v) { s.Render.*Member = static_cast<int>(AsNumber(v)); };
    return field;
}

const Field<S> kFields[] = {
    {{"a",
      FieldKind::Number,
      -kShape,
      kShape,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the hump's height, a")},
     [](const S& s) -> FieldValue { return s.Render.a; },
     [](S& s, const FieldValue& v) { s.Render.a = AsNumber(v); }},
    {{"b",
      FieldKind::Number,
      -kShape,
      kShape,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "how far the hump falls off across, b")},
     [](const S& s) -> FieldValue { return s.Render.b; },
     [](S& s, const FieldValue& v) { s.Render.b = AsNumber(v); }},
    {{"c",
      FieldKind::Number,
      -kShape,
      kShape,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "roughness, c")},
     [](const S& s) -> FieldValue { return s.Render.c; },
     [](S& s, const FieldValue& v) { s.Render.c = AsNumber(v); }},
    AngleField<&TRenderSettings::sunZenithDeg>(
        "sun-zenith", kZenithMinDegrees, kZenithMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the sun's zenith angle, degrees")),
    AngleField<&TRenderSettings::sunAzimuthDeg>(
        "sun-azimuth", kAzimuthMinDegrees, kAzimuthMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the sun's horizontal angle, degrees")),
    AngleField<&TRenderSettings::viewZenithDeg>(
        "view-zenith", kZenithMinDegrees, kZenithMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the viewer's zenith angle, degrees")),
    AngleField<&TRenderSettings::viewAzimuthDeg>(
        "view-azimuth", kAzimuthMinDegrees, kAzimuthMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the viewer's horizontal angle, degrees")),
    {{"caption",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the settings written on the picture")},
     [](const S& s) -> FieldValue { return s.Caption; },
     [](S& s, const FieldValue& v) { s.Caption = AsSwitch(v); }},
};

}  // namespace

// The span refers to the static table itself, so it stays valid after the call and callers need
// not copy it.
std::span<const Field<ViewSettings>> ViewFields() {
    return kFields;
}

std::optional<FieldError> Validate(const ViewSettings& settings) {
    return CheckFields(ViewFields(), settings);
}

}  // namespace didactics
