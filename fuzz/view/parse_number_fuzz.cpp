// Any text typed into a number field: it reads or it does not, without
// undefined behaviour, and "," and "." read alike.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "view/typed_number.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> read = didactics::ReadTypedNumber(text);
    const double value = didactics::TypedNumberOrZero(text);
    if (value != read.value_or(0.0)) __builtin_trap();  // also: the rule has no NaN
    std::string swapped = text;
    for (char& c : swapped) {
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    const std::optional<double> other = didactics::ReadTypedNumber(swapped);
    if (other.has_value() != read.has_value()) __builtin_trap();
    if (other && *other != *read) __builtin_trap();
    return 0;
}
