// ScanDecimal against strtod in the C locale (a fuzzer never changes the
// locale). The first byte picks the rules: bit 0 the point characters ("."
// or ".,"), bit 1 whether blanks may follow. What the shape takes, judged
// with the C library: blanks, then only sign, digit, point and exponent
// characters, all of them read by strtod once every point is a '.'. Such a
// text is Read to strtod's bits, TooSmall where strtod rounds a non-zero
// number to (signed) zero and TooLarge where it overflows; any other text is
// Malformed.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/decimal_scan.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using didactics::DecimalStatus;
    if (size == 0) return 0;
    const didactics::DecimalRules rules{.Points = (data[0] & 1) != 0 ? ".," : ".",
                                        .TrailingBlanks = (data[0] & 2) != 0};
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    size_t begin = 0, end = text.size();
    while (begin < end && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    if (rules.TrailingBlanks) {
        while (end > begin && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    }
    std::string plain = text.substr(begin, end - begin);
    const std::string allowed = "+-0123456789eE" + std::string(rules.Points);
    DecimalStatus expected = DecimalStatus::Malformed;
    double oracle = 0.0;
    if (!plain.empty() && plain.find_first_not_of(allowed) == std::string::npos) {
        for (char& c : plain) {
            if (rules.Points.find(c) != std::string::npos) c = '.';
        }
        char* last = nullptr;
        oracle = std::strtod(plain.c_str(), &last);
        if (last == plain.c_str() + plain.size()) {
            const size_t exponent = plain.find_first_of("eE");
            const bool nonZero =
                plain.substr(0, exponent).find_first_of("123456789") != std::string::npos;
            if (std::isinf(oracle)) {
                expected = DecimalStatus::TooLarge;
                oracle = 0.0;
            } else if (oracle == 0.0 && nonZero) {
                expected = DecimalStatus::TooSmall;
            } else {
                expected = DecimalStatus::Read;
            }
        } else {
            oracle = 0.0;
        }
    }

    const didactics::DecimalScan scan = didactics::ScanDecimal(text, rules);
    if (scan.Status != expected) std::abort();
    if (std::memcmp(&scan.Value, &oracle, sizeof oracle) != 0) std::abort();
    return 0;
}
