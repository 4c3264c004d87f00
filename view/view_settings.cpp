#include "view/view_settings.h"

#include "common/translatable.h"

namespace didactics {

namespace {

using S = ViewSettings;

// Serves as both limits, negated for the lower one, so a, b and c run from -10 to 10.
constexpr double kShape = kShapeParameterLimit;

// The shape's numbers and the sliders' angles (whole degrees) are the
// renderer's own settings.
constexpr Field<S> kFields[] = {
    NumberField<&S::Render, &TRenderSettings::a>(
        "a", -kShape, kShape, DIDACTICS_TR_NOOP("didactics::Settings", "the hump's height, a")),
    NumberField<&S::Render, &TRenderSettings::b>(
        "b", -kShape, kShape,
        DIDACTICS_TR_NOOP("didactics::Settings", "how far the hump falls off across, b")),
    NumberField<&S::Render, &TRenderSettings::c>(
        "c", -kShape, kShape, DIDACTICS_TR_NOOP("didactics::Settings", "roughness, c")),
    IntegerField<&S::Render, &TRenderSettings::sunZenithDeg>(
        "sun-zenith", kZenithMinDegrees, kZenithMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the sun's zenith angle, degrees")),
    IntegerField<&S::Render, &TRenderSettings::sunAzimuthDeg>(
        "sun-azimuth", kAzimuthMinDegrees, kAzimuthMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the sun's horizontal angle, degrees")),
    IntegerField<&S::Render, &TRenderSettings::viewZenithDeg>(
        "view-zenith", kZenithMinDegrees, kZenithMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the viewer's zenith angle, degrees")),
    IntegerField<&S::Render, &TRenderSettings::viewAzimuthDeg>(
        "view-azimuth", kAzimuthMinDegrees, kAzimuthMaxDegrees,
        DIDACTICS_TR_NOOP("didactics::Settings", "the viewer's horizontal angle, degrees")),
    SwitchField<&S::Caption>(
        "caption", DIDACTICS_TR_NOOP("didactics::Settings", "the settings written on the picture")),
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
