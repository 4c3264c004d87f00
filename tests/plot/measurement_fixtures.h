// Small measurements for the Plot Editor's tests, built as lines of text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plot_test {

// The four header lines of a measurement of `columns` x `rows`.
std::vector<std::string> Header(const std::string& resolution = "30x24");

// A whole measurement in file order (odd sweeps listed backwards), every
// channel of sample (sweep, position) set by value(sweep, position), printed
// with a decimal comma.
std::vector<std::string> Measurement(int columns, int rows,
                                     const std::function<double(int, int)>& value);

// A sky of 30 positions by 24 sweeps, dark (0) everywhere but in one sweep,
// where every channel reads `reading`: on the 1650 nm channel (offset 0) the
// plots rise only over that sweep.
std::vector<std::string> OneBrightSweep(int sweep, double reading = 0.16);

// Views of the lines, for TMDatas::Parse and LoadFromLines.
std::vector<std::string_view> Views(const std::vector<std::string>& lines);

// The lines joined with "\n" after every line.
std::string Joined(const std::vector<std::string>& lines);

}  // namespace plot_test
