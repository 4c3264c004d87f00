#include "common/command_line.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/decimal_scan.h"

namespace didactics::cli {

namespace {

// "<what>: <problem>", what naming the option ("--example").
[[noreturn]] void Refuse(std::string_view what, Message problem) {
    throw UsageError(Message(DIDACTICS_TR_NOOP("Message", "{option}: {problem}"))
                         .Text("option", std::string(what))
                         .Part("problem", std::move(problem)));
}

[[noreturn]] void TooMany(std::string_view what, size_t maxCount, size_t count) {
    Refuse(what, Message(DIDACTICS_TR_NOOP("Message", "at most {most} values, not {count}"))
                     .Whole("most", static_cast<long long>(maxCount))
                     .Whole("count", static_cast<long long>(count)));
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(separator, start);
        parts.push_back(
            text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return parts;
}

}  // namespace

bool Words::Has(std::string_view name) const {
    return std::any_of(Options.begin(), Options.end(),
                       [&](const Option& option) { return option.Name == name; });
}

// A switch that was given yields an empty string, not nullopt, so the two cases stay apart.
std::optional<std::string> Words::Value(std::string_view name) const {
    for (auto it = Options.rbegin(); it != Options.rend(); ++it) {
        if (it->Name == name) return it->Value;
    }
    return std::nullopt;
}

Words Parse(std::span<const std::string> args, std::span<const KnownOption> known) {
    Words words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--") {
            words.Others.insert(words.Others.end(), args.begin() + i + 1, args.end());
            break;
        }
        if (word.size() < 2 || word[0] != '-') {
            words.Others.push_back(word);
            continue;
        }
        if (word[1] != '-') {
            throw UsageError(Message(DIDACTICS_TR_NOOP("Message", "unknown option '{option}'"))
                                 .Text("option", word));
        }
        const size_t equals = word.find('=');
        const std::string name = word.substr(2, equals == std::string::npos ? equals : equals - 2);
        const auto found = std::find_if(known.begin(), known.end(),
                                        [&](const KnownOption& s) { return s.Name == name; });
        if (found == known.end()) {
            throw UsageError(Message(DIDACTICS_TR_NOOP("Message", "unknown option '{option}'"))
                                 .Text("option", "--" + name));
        }
        Option option{name, {}};
        if (found->TakesValue) {
            if (equals != std::string::npos) {
                option.Value = word.substr(equals + 1);
            } else if (i + 1 < args.size()) {
                option.Value = args[++i];
            } else {
                throw UsageError(
                    Message(DIDACTICS_TR_NOOP("Message", "option --{option} needs a value"))
                        .Text("option", name));
            }
        } else if (equals != std::string::npos) {
            throw UsageError(
                Message(DIDACTICS_TR_NOOP("Message", "option --{option} takes no value"))
                    .Text("option", name));
        }
        // An option given twice would leave one of its values unused without
        // a word, so it is refused; so are a switch and its "no-" form.
        if (words.Has(name)) {
            throw UsageError(
                Message(DIDACTICS_TR_NOOP("Message", "option --{option} is given more than once"))
                    .Text("option", name));
        }
        if (!found->TakesValue) {
            const bool negative = name.starts_with("no-");
            const std::string other = negative ? name.substr(3) : "no-" + name;
            const auto counterpart = std::find_if(known.begin(), known.end(), [&](const auto& s) {
                return s.Name == other && !s.TakesValue;
            });
            if (counterpart != known.end() && words.Has(other)) {
                throw UsageError(Message(DIDACTICS_TR_NOOP(
                                             "Message",
                                             "options --{other} and --{option} are both given; one "
                                             "of them is meant"))
                                     .Text("other", other)
                                     .Text("option", name));
            }
        }
        words.Options.push_back(std::move(option));
    }
    return words;
}

int Integer(std::string_view what, std::string_view text, int low, int high) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec == std::errc::invalid_argument || result.ptr != end) {
        Refuse(what, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a whole number"))
                         .Text("text", std::string(text)));
    }
    if (result.ec == std::errc::result_out_of_range || value < low || value > high) {
        Refuse(what, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is outside {range}"))
                         .Text("text", std::string(text))
                         .Range("range", low, high));
    }
    return value;
}

double Number(std::string_view what, std::string_view text, double low, double high,
              std::string_view points) {
    const DecimalScan scan = ScanDecimal(text, DecimalRules{.Points = points});
    if (scan.Status == DecimalStatus::Malformed || scan.Status == DecimalStatus::TooLarge) {
        Refuse(what, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not a number"))
                         .Text("text", std::string(text)));
    }
    if (!(scan.Value >= low && scan.Value <= high)) {
        Refuse(what, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is outside {range}"))
                         .Text("text", std::string(text))
                         .Range("range", low, high));
    }
    return scan.Value;
}

std::vector<double> NumberList(std::string_view what, std::string_view text, double low,
                               double high, size_t maxCount, char separator,
                               std::string_view points) {
    const std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() > maxCount) TooMany(what, maxCount, parts.size());
    std::vector<double> values;
    for (std::string_view part : parts) values.push_back(Number(what, part, low, high, points));
    return values;
}

std::vector<int> IntegerList(std::string_view what, std::string_view text, int low, int high,
                             size_t maxCount, char separator) {
    const std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() > maxCount) TooMany(what, maxCount, parts.size());
    std::vector<int> values;
    for (std::string_view part : parts) values.push_back(Integer(what, part, low, high));
    return values;
}

size_t Choice(std::string_view what, std::string_view text,
              std::span<const std::string_view> choices) {
    std::string listed;
    for (size_t i = 0; i < choices.size(); ++i) {
        if (choices[i] == text) return i;
        listed += (i ? ", " : "") + std::string(choices[i]);
    }
    Refuse(what, Message(DIDACTICS_TR_NOOP("Message", "'{text}' is not one of {choices}"))
                     .Text("text", std::string(text))
                     .Text("choices", listed));
}

}  // namespace didactics::cli
