#include "geom/geom_settings.h"

#include <cmath>
#include <iterator>
#include <string>

#include "common/translatable.h"

namespace didactics {

namespace {

using S = GeometricSettings;

constexpr float kTurn = kGeometricAngleLimitDegrees;
constexpr std::string_view kRingNames[] = {"f", "Ra", "Rq", "Rz", "RDq"};
static_assert(std::size(kRingNames) == kRingQuantities);

constexpr Field<S> kFields[] = {
    NumberField<&S::A>("a", 0.0, RoughSurface::kParamAMax,
                       DIDACTICS_TR_NOOP("didactics::Settings", "ridges, amplitude A")),
    NumberField<&S::B>("b", 0.0, RoughSurface::kParamBMax,
                       DIDACTICS_TR_NOOP("didactics::Settings", "ridges broken into mounds, B")),
    NumberField<&S::C>("c", RoughSurface::kParamCMin, RoughSurface::kParamCMax,
                       DIDACTICS_TR_NOOP("didactics::Settings", "bumps, amplitude C")),
    NumberField<&S::CutAzimuthDegrees>(
        "azimuth", -kTurn, kTurn,
        DIDACTICS_TR_NOOP("didactics::Settings", "azimuth of the cut, degrees")),
    SwitchField<&S::Split>("split", DIDACTICS_TR_NOOP("didactics::Settings",
                                                      "the surface opened along the cut (Space)")),
    SwitchField<&S::Turning>(
        "turning",
        DIDACTICS_TR_NOOP("didactics::Settings", "the cut turning by itself (right button)")),
    NumberField<&S::ViewTiltDegrees>(
        "tilt", -kTurn, kTurn,
        DIDACTICS_TR_NOOP("didactics::Settings", "tilt of the view, degrees")),
    NumberField<&S::ViewTurnDegrees>(
        "turn", -kTurn, kTurn,
        DIDACTICS_TR_NOOP("didactics::Settings", "turn of the view about the vertical, degrees")),
    NumberField<&S::CameraDistance>(
        "distance", kDistanceNear, kDistanceFar,
        DIDACTICS_TR_NOOP("didactics::Settings", "camera distance (the wheel)")),
    SwitchField<&S::ShowCutPlane>(
        "cut-plane", DIDACTICS_TR_NOOP("didactics::Settings", "the cut plane shown (key 1)")),
    SwitchField<&S::ShowRange>(
        "range",
        DIDACTICS_TR_NOOP("didactics::Settings", "the band of recorded roughness (key D)")),
    ChoiceField<kRingNames, &S::Ring>(
        "ring", DIDACTICS_TR_NOOP("didactics::Settings",
                                  "what the ring records: the mean square f, or Ra, Rq, Rz, RDq")),
};

}  // namespace

std::span<const Field<GeometricSettings>> GeometricFields() {
    return kFields;
}

std::span<const std::string_view> RingQuantityNames() {
    return kRingNames;
}

std::optional<FieldError> Validate(const GeometricSettings& settings) {
    if (auto error = CheckFields(GeometricFields(), settings)) return error;
    if (settings.Split && settings.Turning) {
        return FieldError(
            "turning",
            DIDACTICS_TR_NOOP("Message", "the cut cannot turn while the surface is split"));
    }
    return std::nullopt;
}

// Lends the values to a temporary RoughSurface, so the step and the limits come from the overload
// that works on the model and are not repeated here.
void StepParameter(GeometricSettings& settings, SurfaceParameter parameter, bool down) {
    RoughSurface surface;
    surface.ParamA = settings.A;
    surface.ParamB = settings.B;
    surface.ParamC = settings.C;
    StepParameter(surface, parameter, down);
    settings.A = surface.ParamA;
    settings.B = surface.ParamB;
    settings.C = surface.ParamC;
}

// Rounds to the nearest quarter degree: 90.1 degrees gives 360.4 and so slot 360. The remainder
// folds the top end back, as 359.9 degrees gives 1439.6, which rounds to 1440 and becomes slot 0.
// The % operator keeps the sign, so the index relies on ShownAzimuth giving no negative angle.
int HistorySlotOf(float azimuthDegrees) {
    const float shown = ShownAzimuth(azimuthDegrees);
    const long slot = std::lround(static_cast<double>(shown) / kAzimuthStepDegrees);
    return static_cast<int>(slot % (RoughSurface::kHistorySlots - 1));
}

// fmod keeps the sign, so 725 becomes 5 and -725 becomes -5, while exactly 360 becomes 0. An
// infinite or NaN angle becomes 0, because fmod would return NaN for it.
float WithinOneTurn(float degrees) {
    return std::isfinite(degrees) ? std::fmod(degrees, kTurn) : 0.0f;
}

}  // namespace didactics
