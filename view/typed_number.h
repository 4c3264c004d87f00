// The numbers a person types for a, b and c, read the same in every locale.
//
// Rule: every "," reads as "."; blanks (space, tab) may stand before the
// number, then an optional sign, digits with an optional decimal point (at
// least one digit), and an optional exponent (E or e, an optional sign,
// digits). Nothing may follow. A number too large for a double does not read.
#pragma once

#include <optional>
#include <string_view>

namespace didactics {

// The value of text by the rule, or nothing when text does not follow it.
std::optional<double> ReadTypedNumber(std::string_view text);

// The value of text by the rule, 0 when it does not follow it.
double TypedNumberOrZero(std::string_view text);

}  // namespace didactics
