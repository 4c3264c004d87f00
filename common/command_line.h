// A small parser of command-line words for the program's commands: long
// options ("--name VALUE" or "--name=VALUE", switches without a value), words
// that are not options, and "--" after which every word is one. Numbers are
// read with the decimal scanner (locale-independent) and checked against
// their bounds. Every problem is a UsageError whose message names the option
// and what is wrong with it; the program prints it and ends with status 2.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/errors.h"

namespace didactics::cli {

class UsageError : public Error {
public:
    using Error::Error;
};

struct KnownOption {
    std::string_view Name;  // without the leading "--"
    bool TakesValue = true;
};

struct Option {
    std::string Name;
    std::string Value;  // empty for a switch
};

struct Words {
    std::vector<Option> Options;      // in the order given
    std::vector<std::string> Others;  // words that are not options

    bool Has(std::string_view name) const;
    // The value given for the option, if any.
    std::optional<std::string> Value(std::string_view name) const;
};

// Sorts the words into options and others. An option not in known, a
// missing value, a value given to a switch, or an option given more than
// once (a switch and its "no-" form count as one) raises UsageError.
Words Parse(std::span<const std::string> args, std::span<const KnownOption> known);

// A whole number in [low, high]; "what" names it in the message ("--example").
int Integer(std::string_view what, std::string_view text, int low, int high);
// A decimal number in [low, high]; points are the characters that may stand
// as the decimal separator (a point on the command line; a dialog may take
// the person's comma as well).
double Number(std::string_view what, std::string_view text, double low, double high,
              std::string_view points = ".");
// Numbers separated by commas (or by the given separator: a semicolon where
// the comma is the decimal separator), 1..maxCount of them, each in
// [low, high].
std::vector<double> NumberList(std::string_view what, std::string_view text, double low,
                               double high, size_t maxCount, char separator = ',',
                               std::string_view points = ".");
std::vector<int> IntegerList(std::string_view what, std::string_view text, int low, int high,
                             size_t maxCount, char separator = ',');
// One of the given words; the message lists them.
size_t Choice(std::string_view what, std::string_view text,
              std::span<const std::string_view> choices);

}  // namespace didactics::cli
