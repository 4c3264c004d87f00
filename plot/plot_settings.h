// What a person can set in the Plot Editor, as one value.
//
// The window, the figure and data commands, lesson files and help links all
// set and read the tool through PlotEditorSettings; PlotEditorFields() names
// each field once (the names are the command line's options), with the range
// the window's controls take.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/settings_fields.h"
#include "plot/plot_geometry.h"

namespace didactics {

inline constexpr int kTurnLimitDegrees = 360;  // horizontal rotation, either way
inline constexpr int kTiltLimitDegrees = 90;   // vertical rotation, either way
inline constexpr double kPlotBoundLimit = 1e30;

struct PlotEditorSettings {
    // The example measurement as the box lists it, 1..kExampleCount; the
    // window opens with the second, "Clear Sky: SZA=50°".
    int Example = 2;
    std::string File;     // a measurement file, shown instead of the example
    int PlotType = 0;     // 0 normal, 1 spherical
    int Channel = 0;      // 0..3: 450, 550, 650, 1650 nm
    int Measurement = 0;  // 0 first, 1 second
    int Isolines = 0;
    float Maximum = 1.0f;  // the isolines' bounds
    float Minimum = 0.0f;
    bool FitHeight = false;  // the highest point at height 1
    int TurnDegrees = -45;
    int TiltDegrees = -45;
    bool operator==(const PlotEditorSettings&) const = default;
};

std::span<const Field<PlotEditorSettings>> PlotEditorFields();

// The first field out of range or not finite.
std::optional<FieldError> Validate(const PlotEditorSettings& settings);

}  // namespace didactics
