// What a person can set in the HDR Directivity window, as one value.
//
// The window, the figure and data commands, lesson files and help links all
// set and read the tool through HdrSettings; HdrFields() names each field once
// (the names are the command line's options). Any illumination inside the
// range the arrow keys span can be chosen, not only the keys' steps: the data
// set blends the three source directions around it.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "common/settings_fields.h"
#include "hdr/hdr_state.h"

namespace didactics {

struct HdrSettings {
    // The data-set folder (the one holding "Inter_dat.ttxt.txt"); empty for
    // the program's example folder.
    std::string DataFolder;
    bool SecondSet = false;  // Space switches between the sets
    float IllumZenithDegrees = HdrState::kZenithMax;
    float IllumAzimuthDegrees = HdrState::kAzimuthMin;
    bool Spinning = false;  // the right button's spin
    float ViewTiltDegrees = HdrState::kStartTiltDegrees;
    float ViewTurnDegrees = 0.0f;
    bool operator==(const HdrSettings&) const = default;
};

inline constexpr float kHdrViewAngleLimitDegrees = 360.0f;

std::span<const Field<HdrSettings>> HdrFields();

// The first field out of range or not finite.
std::optional<FieldError> Validate(const HdrSettings& settings);

}  // namespace didactics
