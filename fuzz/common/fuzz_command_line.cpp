// The command-line parser and its number readers on arbitrary words: the
// input is split at NUL bytes into words. Whatever the words, parsing either
// gives options of the table and other words that account for every input
// word, or raises a UsageError; the readers give values within their bounds
// or raise a UsageError. Nothing else may happen.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/command_line.h"

namespace cli = didactics::cli;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> words(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            words.emplace_back();
        } else {
            words.back() += static_cast<char>(data[i]);
        }
    }
    static constexpr cli::KnownOption kKnownOptions[] = {
        {"output"}, {"zenith"}, {"example"}, {"relief"}, {"shininess"}, {"quiet", false}};
    try {
        const cli::Words parsed = cli::Parse(words, kKnownOptions);
        if (parsed.Others.size() + parsed.Options.size() > words.size()) std::abort();
        for (const cli::Option& option : parsed.Options) {
            try {
                if (option.Name == "zenith") {
                    const double z = cli::Number("--zenith", option.Value, 0.0, 90.0);
                    if (!(z >= 0.0 && z <= 90.0)) std::abort();
                } else if (option.Name == "example") {
                    const int n = cli::Integer("--example", option.Value, 1, 4);
                    if (n < 1 || n > 4) std::abort();
                } else if (option.Name == "relief") {
                    for (double v : cli::NumberList("--relief", option.Value, 0.0, 2.0, 8)) {
                        if (!(v >= 0.0 && v <= 2.0)) std::abort();
                    }
                } else if (option.Name == "shininess") {
                    const auto values = cli::IntegerList("--shininess", option.Value, 1, 1000, 8);
                    if (values.empty() || values.size() > 8) std::abort();
                }
            } catch (const cli::UsageError&) {
            }
        }
    } catch (const cli::UsageError&) {
    }
    return 0;
}
