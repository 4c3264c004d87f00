/*
 * Builds the text of made-up measurements line by line. Measurement puts one line per sample under
 * the lines of Header, and OneBrightSweep is a Measurement with a constant reading in one sweep.
 * Views and Joined then give the lines the form a loader takes.
 */
#include "tests/plot/measurement_fixtures.h"

#include <algorithm>
#include <cstdio>

namespace plot_test {

std::vector<std::string> Header(const std::string& resolution) {
    return {"Pomiar Polowy", " Z dnia : 2004-03-19", "Rozdzelczosc: " + resolution,
            "Czas; pozycjapionowa; 450nm; 550nm;650nm; 1650nm;"};
}

std::vector<std::string> Measurement(int columns, int rows,
                                     const std::function<double(int, int)>& value) {
    std::vector<std::string> lines = Header(std::to_string(columns) + "x" + std::to_string(rows));
    for (int sweep = 0; sweep < rows; ++sweep) {
        for (int step = 0; step < columns; ++step) {
            // value receives the position, not the step, so callers describe the sky in loaded
            // order: with 30 columns, step 0 of sweep 1 is position 29.
            const int position = sweep % 2 == 0 ? step : columns - 1 - step;
            char number[64];
            // Nine significant digits are enough for a float to read back unchanged.
            std::snprintf(number, sizeof number, "%.9g", value(sweep, position));
            std::string text = number;
            std::replace(text.begin(), text.end(), '.', ',');
            char time[16];
            // Each sweep is one second later than the last; sweep 60 becomes 10:01:00.
            std::snprintf(time, sizeof time, "10:%02d:%02d", sweep / 60, sweep % 60);
            lines.push_back(std::string(time) + ";" + std::to_string(position) + ";" + text + ";" +
                            text + ";" + text + ";" + text);
        }
    }
    return lines;
}

std::vector<std::string> OneBrightSweep(int sweep, double reading) {
    return Measurement(30, 24, [=](int s, int) { return s == sweep ? reading : 0.0; });
}

std::vector<std::string_view> Views(const std::vector<std::string>& lines) {
    // The views point into lines, which must outlive them. A temporary lasts to the end of the
    // full expression, long enough for a Parse call around it.
    return std::vector<std::string_view>(lines.begin(), lines.end());
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace plot_test
