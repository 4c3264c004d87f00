// What a person can set in the View Editor, as one value.
//
// The window, the figure and data commands, lesson files and help links all
// set and read the tool through ViewSettings; ViewFields() names each field
// once (the names are the command line's options) with the range the model
// takes: the sliders' ranges for the angles, and shape parameters within
// kShapeParameterLimit either way.
#pragma once

#include <optional>
#include <span>

#include "common/settings_fields.h"
#include "view/render.h"

namespace didactics {

inline constexpr double kShapeParameterLimit = 10.0;
inline constexpr int kZenithMinDegrees = -90, kZenithMaxDegrees = 90;
inline constexpr int kAzimuthMinDegrees = 0, kAzimuthMaxDegrees = 360;

struct ViewSettings {
    TRenderSettings Render;  // a, b, c and the four angles
    bool Caption = true;     // the settings written on the picture
    bool operator==(const ViewSettings&) const = default;
};

std::span<const Field<ViewSettings>> ViewFields();

// The first field out of range or not finite.
std::optional<FieldError> Validate(const ViewSettings& settings);

}  // namespace didactics
