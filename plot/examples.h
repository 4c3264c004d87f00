// The four example measurements the Plot Editor carries, so that it can be
// used without a data file. Their texts live in plot/examples/*.txt (written
// by tools/plot_examples from a documented sky model) and are compiled into
// the program; they are read only.
#pragma once

#include <span>
#include <string_view>

namespace didactics {

inline constexpr int kExampleCount = 4;

// The item texts of the example list, index 0 to 3.
std::string_view ExampleItemText(int index);

// The 724 lines of example `index` (0..3), for TMDatas::LoadFromLines.
std::span<const std::string_view> ExampleMeasurement(int index);

}  // namespace didactics
