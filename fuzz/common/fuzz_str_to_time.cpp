// StrToTime: whatever it takes is a whole number of seconds within one day,
// and writing that time back as H:MM:SS reads to the same value.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/convert.h"
#include "common/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    try {
        value = didactics::StrToTime(text);
    } catch (const didactics::Error& e) {
        if (std::string(e.what()) != "'" + didactics::Printable(text) + "' is not a valid time") {
            std::abort();
        }
        return 0;
    }
    if (!(value >= 0 && value < 1)) std::abort();
    const double seconds = value * 86400.0;
    const long whole = std::lround(seconds);
    if (std::fabs(seconds - whole) > 1e-6) std::abort();
    char again[32];
    std::snprintf(again, sizeof again, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60,
                  whole % 60);
    if (didactics::StrToTime(again) != value) std::abort();
    // The text needs a colon between hours and minutes and nothing but
    // blanks, digits and colons.
    if (text.find(':') == std::string::npos) std::abort();
    if (text.find_first_not_of(" \t0123456789:") != std::string::npos) std::abort();
    return 0;
}
