// Conversions of typed and stored text to numbers, with the messages the
// program shows when the text is not what was expected. They read the same
// whatever the C library's locale is; the caller says which decimal separator
// the text uses.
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
// optional exponent ('e' or 'E', optional sign, digits). At least one digit
// before or after the separator. A value too small for a double reads as zero
// (with its sign); one too large, like any other text, raises Error
// "'<text>' is not a valid floating point value".
double StrToFloat(const std::string& text, char decimalSeparator = '.');

}  // namespace didactics
