// StrToInt against strtoll: both must agree on every text made of blanks,
// signs and digits, and StrToInt must refuse everything else.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/convert.h"
#include "common/errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    // What the rule takes, judged with the C library: leading blanks, then
    // only signs and digits, all of them read by strtoll, within int.
    size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    const std::string rest = text.substr(start);
    bool expected = !rest.empty() && rest.find_first_not_of("+-0123456789") == std::string::npos;
    long long oracle = 0;
    if (expected) {
        char* end = nullptr;
        errno = 0;
        oracle = std::strtoll(rest.c_str(), &end, 10);
        expected = end == rest.c_str() + rest.size() && errno == 0 && oracle >= INT_MIN &&
                   oracle <= INT_MAX;
    }

    try {
        const int value = didactics::StrToInt(text);
        if (!expected || value != oracle) std::abort();
    } catch (const didactics::Error& e) {
        if (expected) std::abort();
        if (std::string(e.what()) !=
            "'" + didactics::Printable(text) + "' is not a valid integer value") {
            std::abort();
        }
    }
    return 0;
}
