// Conversions of typed and stored text to numbers, with the messages the
// program shows when the text is not what was expected.
#pragma once

#include <string>

namespace didactics {

// Leading blanks, an optional sign, decimal digits and nothing after.
// Raises Error "'<text>' is not a valid integer value".
int StrToInt(const std::string& text);

// H:MM:SS or H:MM (hours 0..23, minutes and seconds 0..59) as a fraction of a
// day. Raises Error "'<text>' is not a valid time".
double StrToTime(const std::string& text);

// A decimal number written with the given decimal separator: leading and
// trailing blanks, an optional sign, digits with an optional separator and an
// optional exponent. Raises Error "'<text>' is not a valid floating point value".
double StrToFloat(const std::string& text, char decimalSeparator = '.');

}  // namespace didactics
