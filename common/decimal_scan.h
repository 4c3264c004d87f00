// The one reader of decimal numbers behind every number the program takes
// from text: typed conversions (convert.h), the View Editor's typed a, b, c
// (view/typed_number.h) and the Plot Editor's channel values
// (plot/measurements.h). Each of those is a policy on top of ScanDecimal:
// which characters stand for the decimal point, whether blanks may follow,
// and what a number out of range gives.
//
// The shape, in this order:
//   blanks     spaces and tabs before the number (and after it, when the
//              rules allow), never inside it;
//   sign       an optional '+' or '-';
//   mantissa   decimal digits with at most one point (any one of the rules'
//              point characters), at least one digit before or after it;
//   exponent   optional: 'e' or 'E', an optional sign, at least one digit.
// Nothing else may stand in the text: no "inf", "nan", hexadecimal, digit
// grouping or any other character.
//
// The value is the nearest double, read by std::from_chars, which never
// consults the C library's locale: the same text gives the same bits under
// C, pl_PL.UTF-8 or any other locale.
#pragma once

#include <string_view>

namespace didactics {

enum class DecimalStatus {
    Read,       // of the shape and in range: Value is the nearest double
    TooSmall,   // of the shape, not zero, but nearer to zero than to any
                // double: Value is zero with the number's sign
    TooLarge,   // of the shape, beyond the largest double: Value is 0
    Malformed,  // not of the shape: Value is 0
};

struct DecimalRules {
    std::string_view Points = ".";  // the characters that may stand as the point
    bool TrailingBlanks = false;    // blanks may also follow the number
};

struct DecimalScan {
    DecimalStatus Status = DecimalStatus::Malformed;
    double Value = 0.0;
};

// The characters of the shape, which the other readers of typed text (whole
// numbers, times) share: blanks are a space or a tab, and digits are the
// ASCII ones only, whatever the locale calls a digit.
inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

DecimalScan ScanDecimal(std::string_view text, const DecimalRules& rules);

}  // namespace didactics
