/*
 * Serves the built-in examples as item names and as arrays of line views. The texts are split
 * together on the first request and kept until the program ends; the views point into the embedded
 * texts rather than copying them.
 */
#include "plot/examples.h"

#include "common/translatable.h"

#include <algorithm>
#include <array>

#include "plot/measurements.h"

namespace didactics {

// The whole texts, in item order (generated source).
extern const std::string_view kExampleTexts[];

namespace {

using ExampleLines = std::array<std::string_view, TMDatas::kExampleLines>;

// The result has a fixed length: a shorter text leaves the remaining lines empty, and lines beyond
// the array are dropped.
ExampleLines SplitExample(std::string_view text) {
    ExampleLines lines{};
    size_t start = 0;
    for (std::string_view& line : lines) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            line = text.substr(std::min(start, text.size()));
            // From here each later search finds no line break and yields an empty view.
            start = text.size();
            continue;
        }
        line = text.substr(start, end - start);
        start = end + 1;
    }
    return lines;
}

}  // namespace

std::string_view ExampleItemText(int index) {
    static constexpr std::string_view kItems[kExampleCount] = {
        DIDACTICS_TR_NOOP("TPlot_ed", "Clear Sky: SZA=49°"),
        DIDACTICS_TR_NOOP("TPlot_ed", "Clear Sky: SZA=50°"),
        DIDACTICS_TR_NOOP("TPlot_ed", "Clear Sky: SZA=51°"),
        DIDACTICS_TR_NOOP("TPlot_ed", "Cloudy Sky: SZA=54°")};
    return kItems[index];
}

std::span<const std::string_view> ExampleMeasurement(int index) {
    static const std::array<ExampleLines, kExampleCount> kLines = [] {
        std::array<ExampleLines, kExampleCount> all;
        for (int i = 0; i < kExampleCount; ++i) all[i] = SplitExample(kExampleTexts[i]);
        return all;
    }();
    // The index is not checked, so callers must keep it from 0 to kExampleCount - 1.
    return kLines[static_cast<size_t>(index)];
}

}  // namespace didactics
