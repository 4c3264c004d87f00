// StrToFloat against strtod in the C locale (a fuzzer never changes the
// locale). The first byte picks the decimal separator (',' for a comma, any
// other byte for a point); the rest is the text. Every text the rule takes
// must read to strtod's bits, and no text the rule refuses may read.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/convert.h"
#include "common/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const char separator = data[0] == ',' ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    // What the rule takes, judged with the C library: blanks around, then
    // only sign, digit, separator and exponent characters, all of them read
    // by strtod once the separator is a point, to a finite value (a value too
    // small reads as zero).
    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    std::string plain = text.substr(begin, end - begin);
    const std::string allowed = std::string("+-0123456789eE") + separator;
    bool expected = !plain.empty() && plain.find_first_not_of(allowed) == std::string::npos;
    double oracle = 0;
    if (expected) {
        for (char& c : plain) {
            if (c == separator) c = '.';
        }
        char* last = nullptr;
        oracle = std::strtod(plain.c_str(), &last);
        expected = last == plain.c_str() + plain.size() && std::isfinite(oracle);
    }

    try {
        const double value = didactics::StrToFloat(text, separator);
        if (!expected) std::abort();
        if (std::memcmp(&value, &oracle, sizeof value) != 0) std::abort();
    } catch (const didactics::Error& e) {
        if (expected) std::abort();
        if (std::string(e.what()) !=
            "'" + didactics::Printable(text) + "' is not a valid floating point value") {
            std::abort();
        }
    }
    return 0;
}
