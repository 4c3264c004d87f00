/*
 * Turns typed text into numbers through ScanDecimal and maps its four statuses to each caller's
 * answer: an optional, a plain double or a value with a reason. ReadShapeParameter scans by itself
 * instead of calling ReadTypedNumber, because the optional would no longer tell malformed text
 * from a number that is too large.
 */
#include "view/typed_number.h"

#include "common/decimal_scan.h"

namespace didactics {

std::optional<double> ReadTypedNumber(std::string_view text) {
    // "," and "." are both the point; blanks only before the number.
    const DecimalScan scan = ScanDecimal(text, {.Points = ".,", .TrailingBlanks = false});
    // Too small reads as zero; too large is no number.
    if (scan.Status == DecimalStatus::Read || scan.Status == DecimalStatus::TooSmall) {
        return scan.Value;
    }
    return std::nullopt;
}

double TypedNumberOrZero(std::string_view text) {
    return ReadTypedNumber(text).value_or(0.0);
}

ShapeParameter ReadShapeParameter(std::string_view text, double limit) {
    const DecimalScan scan = ScanDecimal(text, {.Points = ".,", .TrailingBlanks = false});
    switch (scan.Status) {
        case DecimalStatus::Malformed:
            return {0.0, TypedNumberProblem::NotANumber};
        case DecimalStatus::TooLarge:
            return {0.0, TypedNumberProblem::OutOfRange};
        case DecimalStatus::Read:
        case DecimalStatus::TooSmall:
            break;
    }
    // The negated form also turns away a NaN, which fails both comparisons.
    if (!(scan.Value >= -limit && scan.Value <= limit))
        return {0.0, TypedNumberProblem::OutOfRange};
    return {scan.Value, TypedNumberProblem::None};
}

}  // namespace didactics
