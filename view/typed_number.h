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

// Why a box's text does not give its value to the picture.
enum class TypedNumberProblem {
    None,
    NotANumber,  // not by the rule
    OutOfRange,  // a number, but beyond what the surface takes (or any double)
};

// A shape parameter as the picture takes it from a box.
struct ShapeParameter {
    double Value = 0.0;
    TypedNumberProblem Problem = TypedNumberProblem::None;
};

// The value of text when it reads by the rule and lies within -limit..limit;
// otherwise 0, as text that is not a number has always been taken, with the
// reason. A value beyond the limit would make the surface's heights overflow
// to infinity, which no picture can show.
ShapeParameter ReadShapeParameter(std::string_view text, double limit);

}  // namespace didactics
