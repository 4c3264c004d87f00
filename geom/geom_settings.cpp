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

const Field<S> kFields[] = {
    {{"a",
      FieldKind::Number,
      0.0,
      RoughSurface::kParamAMax,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "ridges, amplitude A")},
     [](const S& s) -> FieldValue { return double{s.A}; },
     [](S& s, const FieldValue& v) { s.A = static_cast<float>(AsNumber(v)); }},
    {{"b",
      FieldKind::Number,
      0.0,
      RoughSurface::kParamBMax,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "ridges broken into mounds, B")},
     [](const S& s) -> FieldValue { return double{s.B}; },
     [](S& s, const FieldValue& v) { s.B = static_cast<float>(AsNumber(v)); }},
    {{"c",
      FieldKind::Number,
      RoughSurface::kParamCMin,
      RoughSurface::kParamCMax,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "bumps, amplitude C")},
     [](const S& s) -> FieldValue { return double{s.C}; },
     [](S& s, const FieldValue& v) { s.C = static_cast<float>(AsNumber(v)); }},
    {{"azimuth",
      FieldKind::Number,
      -kTurn,
      kTurn,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "azimuth of the cut, degrees")},
     [](const S& s) -> FieldValue { return double{s.CutAzimuthDegrees}; },
     [](S& s, const FieldValue& v) { s.CutAzimuthDegrees = static_cast<float>(AsNumber(v)); }},
    {{"split",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the surface opened along the cut (Space)")},
     [](const S& s) -> FieldValue { return s.Split; },
     [](S& s, const FieldValue& v) { s.Split = AsSwitch(v); }},
    {{"turning",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the cut turning by itself (right button)")},
     [](const S& s) -> FieldValue { return s.Turning; },
     [](S& s, const FieldValue& v) { s.Turning = AsSwitch(v); }},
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
      DIDACTICS_TR_NOOP("didactics::Settings", "turn of the view about the vertical, degrees")},
     [](const S& s) -> FieldValue { return double{s.ViewTurnDegrees}; },
     [](S& s, const FieldValue& v) { s.ViewTurnDegrees = static_cast<float>(AsNumber(v)); }},
    {{"distance",
      FieldKind::Number,
      kDistanceNear,
      kDistanceFar,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "camera distance (the wheel)")},
     [](const S& s) -> FieldValue { return double{s.CameraDistance}; },
     [](S& s, const FieldValue& v) { s.CameraDistance = static_cast<float>(AsNumber(v)); }},
    {{"cut-plane",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the cut plane shown (key 1)")},
     [](const S& s) -> FieldValue { return s.ShowCutPlane; },
     [](S& s, const FieldValue& v) { s.ShowCutPlane = AsSwitch(v); }},
    {{"range",
      FieldKind::Switch,
      0,
      0,
      {},
      DIDACTICS_TR_NOOP("didactics::Settings", "the band of recorded roughness (key D)")},
     [](const S& s) -> FieldValue { return s.ShowRange; },
     [](S& s, const FieldValue& v) { s.ShowRange = AsSwitch(v); }},
    {{"ring", FieldKind::Choice, 0, 0, kRingNames,
      DIDACTICS_TR_NOOP("didactics::Settings",
                        "what the ring records: the mean square f, or Ra, Rq, Rz, RDq")},
     [](const S& s) -> FieldValue { return std::string(kRingNames[static_cast<int>(s.Ring)]); },
     [](S& s, const FieldValue& v) {
         for (size_t q = 0; q < std::size(kRingNames); ++q) {
             if (AsText(v) == kRingNames[q]) s.Ring = static_cast<RingQuantity>(q);
         }
     }},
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

int HistorySlotOf(float azimuthDegrees) {
    const float shown = ShownAzimuth(azimuthDegrees);
    const long slot = std::lround(static_cast<double>(shown) / kAzimuthStepDegrees);
    return static_cast<int>(slot % (RoughSurface::kHistorySlots - 1));
}

float WithinOneTurn(float degrees) {
    return std::isfinite(degrees) ? std::fmod(degrees, kTurn) : 0.0f;
}

}  // namespace didactics
