#include "plot/measurements.h"

#include "common/translatable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>

#include "common/convert.h"
#include "common/decimal_scan.h"
#include "common/errors.h"
#include "common/text_file.h"

namespace didactics {
namespace {

constexpr std::string_view kMeasurementTag = "Pomiar Polowy";
constexpr std::string_view kResolutionTag = "Rozdzelczosc: ";

// The field before the first ";", which is then cut off the line together
// with its ";". Without a ";" the field is empty and the line stays as it is.
std::string_view TakeField(std::string_view& line) {
    const size_t semicolon = line.find(';');
    if (semicolon == std::string_view::npos) return {};
    std::string_view field = line.substr(0, semicolon);
    line.remove_prefix(semicolon + 1);
    return field;
}

// Index and fraction of a position along the grid, kept inside [0, last] so
// that no input can read outside the samples. Inputs in range are untouched.
void SplitCoordinate(float e, int last, int& index, float& fraction) {
    if (!(e > 0.0f)) {  // also NaN
        index = 0;
        fraction = 0.0f;
        return;
    }
    if (e >= static_cast<float>(last)) {
        index = last;
        fraction = e - static_cast<float>(last);
        if (fraction > 1.0f || !std::isfinite(fraction)) fraction = 0.0f;
        return;
    }
    index = static_cast<int>(e);  // truncation toward zero
    fraction = e - static_cast<float>(index);
}

}  // namespace

float ReadChannelValue(std::string_view text) {
    // The first "," is the point, and with one point in a number that is the
    // same as taking "," and "." alike.
    const DecimalScan scan = ScanDecimal(text, {.Points = ".,", .TrailingBlanks = false});
    // Out of range either way, or beyond what a float holds: no reading.
    if (scan.Status != DecimalStatus::Read || std::fabs(scan.Value) > 3.4e38) return -1.0f;
    return static_cast<float>(scan.Value);
}

std::string GeneralNumberText(double value, int digits, char decimalSeparator) {
    if (value == 0.0) return "0";
    // std::to_chars ignores the C locale, which the toolkit sets from the
    // person's settings.
    char buffer[64];
    auto print = [&](std::chars_format format, int precision) {
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
        return std::string(buffer, result.ptr);
    };
    // Round to the wanted digits first; the exponent is that of the rounded value.
    const std::string scientific = print(std::chars_format::scientific, digits - 1);
    const size_t e = scientific.find('e');
    const int exponent = std::atoi(scientific.c_str() + e + 1);
    auto trimZeros = [](std::string text) {
        if (text.find('.') != std::string::npos) {
            while (text.back() == '0') text.pop_back();
            if (text.back() == '.') text.pop_back();
        }
        return text;
    };
    std::string text;
    if (exponent >= digits || std::fabs(value) < 1e-5) {
        text = trimZeros(scientific.substr(0, e)) + "E" + (exponent < 0 ? "-" : "+") +
               std::to_string(std::abs(exponent));
    } else {
        text = trimZeros(print(std::chars_format::fixed, std::max(0, digits - 1 - exponent)));
    }
    if (text == "-0") text = "0";
    std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

std::string LongTimeText(double timeOfDay) {
    long long seconds = std::llround(timeOfDay * 86400.0);
    if (seconds < 0) seconds = 0;
    seconds %= 86400;
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

TMDatas::TMDatas() : Nodes(std::make_unique<NodeGrid>()) {}

void TMDatas::LoadFromFile(const std::string& fileName) {
    Loaded = false;
    const std::optional<std::string> text = ReadWholeFile(fileName, kMaxFileBytes);
    if (!text) {
        DateText.clear();
        return;  // no measurement is this large: not a measurement
    }
    LoadFromText(*text, fileName);
}

void TMDatas::LoadFromText(std::string_view text, const std::string& fileName) {
    const std::vector<std::string_view> lines = SplitLines(text);
    Parse(lines, fileName);
}

void TMDatas::LoadFromLines(std::span<const std::string_view> lines) {
    Parse(lines.first(std::min<size_t>(lines.size(), kExampleLines)));
}

void TMDatas::Parse(std::span<const std::string_view> lines, const std::string& fileName) {
    Loaded = false;
    DateText.clear();
    if (lines.size() < 4) return;
    if (lines[0].find(kMeasurementTag) == std::string_view::npos) return;
    DateText = std::string(lines[1]);

    // The resolution: the tag's 14 characters are cut off wherever the tag
    // stands; "<Columns>x<Rows>" must follow.
    if (lines[2].find(kResolutionTag) == std::string_view::npos) return;
    const std::string_view resolution = lines[2].substr(kResolutionTag.size());
    const size_t x = resolution.find('x');
    const std::string_view columnsText =
        x == std::string_view::npos ? std::string_view() : resolution.substr(0, x);
    const std::string_view rowsText =
        x == std::string_view::npos ? resolution : resolution.substr(x + 1);
    // Messages count lines from 1, as an editor shows them.
    Columns = ReadField(fileName, 3, DIDACTICS_TR_NOOP("Message", "the positions per sweep"),
                        [&] { return StrToInt(std::string(columnsText)); });
    Rows = ReadField(fileName, 3, DIDACTICS_TR_NOOP("Message", "the sweeps"),
                     [&] { return StrToInt(std::string(rowsText)); });
    // A scan has at least one sweep of one position, and no real one is larger
    // than kMaxSamples: anything else is not a measurement.
    if (Rows <= 0 || Columns <= 0 ||
        static_cast<int64_t>(Rows) * static_cast<int64_t>(Columns) > kMaxSamples) {
        return;
    }

    Samples.assign(lines.size() - 4, FieldSample{});
    for (size_t k = 0; k + 4 < lines.size(); ++k) {
        std::string_view line = lines[k + 4];
        FieldSample& sample = Samples[k];
        const std::string time(TakeField(line));
        sample.TimeOfDay = ReadField(fileName, k + 5, DIDACTICS_TR_NOOP("Message", "the time"),
                                     [&] { return StrToTime(time); });
        const std::string position(TakeField(line));
        sample.VerticalPosition =
            ReadField(fileName, k + 5, DIDACTICS_TR_NOOP("Message", "the position"),
                      [&] { return StrToInt(position); });
        for (int channel = 0; channel < 3; ++channel) {
            sample.ChannelValues[static_cast<size_t>(channel)] = ReadChannelValue(TakeField(line));
        }
        sample.ChannelValues[3] = ReadChannelValue(line);
    }

    // Every lookup reads Rows x Columns samples: fewer is a cut-short file.
    if (static_cast<int64_t>(Samples.size()) < static_cast<int64_t>(Rows) * Columns) return;

    // The serpentine scan: odd sweeps were scanned backwards.
    for (int32_t r = 1; r < Rows; r += 2) {
        const auto first = Samples.begin() + static_cast<ptrdiff_t>(r) * Columns;
        std::reverse(first, first + Columns);
    }
    Loaded = true;
}

TMDatas::Blend TMDatas::BlendAt(int measurement, float u, float v) const {
    if (measurement == 1) v = 1.0f - v;
    Blend blend;
    const float e = static_cast<float>(Rows - 1) * u;
    SplitCoordinate(e, Rows - 1, blend.R0, blend.Fr);
    // 36/41 of the positions' span, from its middle outwards.
    float c = static_cast<float>(Columns - 1) * (36.0f / 41.0f);
    c = c * (v + 1.0f);
    c = c / 2.0f;
    SplitCoordinate(c, Columns - 1, blend.C0, blend.Fc);
    // At the last sweep or position the neighbour beyond carries weight 0 and
    // is not read.
    blend.R1 = std::min(blend.R0 + 1, Rows - 1);
    blend.C1 = std::min(blend.C0 + 1, Columns - 1);
    return blend;
}

float TMDatas::ValueAt(int channel, int measurement, float u, float v) const {
    if (!Loaded || channel < 0 || channel > 3) return -1.0f;
    const Blend k = BlendAt(measurement, u, v);
    const float a =
        (1.0f - k.Fr) * Sample(k.R0, k.C0, channel) + k.Fr * Sample(k.R1, k.C0, channel);
    const float b =
        (1.0f - k.Fr) * Sample(k.R0, k.C1, channel) + k.Fr * Sample(k.R1, k.C1, channel);
    const float w = (1.0f - k.Fc) * a + k.Fc * b;
    const ChannelCalibrationRow& calibration = ChannelCalibration[static_cast<size_t>(channel)];
    return (w * calibration.Scale + calibration.Offset) / 1000.0f;
}

bool TMDatas::SaturatedAt(int channel, int measurement, float u, float v) const {
    if (!Loaded || channel < 0 || channel > 3) return false;
    const Blend k = BlendAt(measurement, u, v);
    const float rowWeight[2] = {1.0f - k.Fr, k.Fr};
    const float columnWeight[2] = {1.0f - k.Fc, k.Fc};
    const int rows[2] = {k.R0, k.R1};
    const int columns[2] = {k.C0, k.C1};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            if (rowWeight[i] > 0.0f && columnWeight[j] > 0.0f &&
                IsSaturated(Sample(rows[i], columns[j], channel))) {
                return true;
            }
        }
    }
    return false;
}

bool TMDatas::SphericalCoordinates(float p, float q, float& u, float& v) {
    const float x = q;
    const float y = 2.0f * p - 1.0f;
    const float r =
        static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
    if (r > 1.0f) return false;
    double a = 0.0;
    if (r != 0.0f) a = std::acos(static_cast<double>(x) / r) / (2.0 * std::numbers::pi);
    if (y < 0.0f) a = 1.0 - a;
    u = static_cast<float>(a);
    v = r;
    return true;
}

float TMDatas::SphericalValueAt(int channel, int measurement, float p, float q) const {
    if (!Loaded) return -1.0f;
    float u = 0.0f, v = 0.0f;
    if (!SphericalCoordinates(p, q, u, v)) return 0.0f;
    return ValueAt(channel, measurement, u, v);
}

bool TMDatas::SphericalSaturatedAt(int channel, int measurement, float p, float q) const {
    float u = 0.0f, v = 0.0f;
    return Loaded && SphericalCoordinates(p, q, u, v) && SaturatedAt(channel, measurement, u, v);
}

bool TMDatas::CellSaturated(int column, int row) const {
    if (!Loaded || column < 2 || column >= kTableColumns || row < 1 || row >= TableRowCount()) {
        return false;
    }
    return IsSaturated(
        Samples[static_cast<size_t>(row - 1)].ChannelValues[static_cast<size_t>(column - 2)]);
}

namespace {
constexpr std::string_view kDateLabel = "Z dnia";

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && (IsBlank(text.back()) || text.back() == '\r')) text.remove_suffix(1);
    return text;
}
}  // namespace

bool TMDatas::DateIsLabelled() const {
    std::string_view text = Trimmed(DateText);
    if (!text.starts_with(kDateLabel)) return false;
    text = Trimmed(text.substr(kDateLabel.size()));
    return !text.empty() && text.front() == ':';
}

std::string TMDatas::Date() const {
    std::string_view text = Trimmed(DateText);
    if (DateIsLabelled()) text = Trimmed(Trimmed(text.substr(kDateLabel.size())).substr(1));
    return std::string(text);
}

std::string TMDatas::CellText(int column, int row, char decimalSeparator) const {
    // The table's headings, translated where the window shows them.
    static constexpr const char* kHeadings[kTableColumns] = {DIDACTICS_TR_NOOP("TPlot_ed", "Czas"),
                                                             DIDACTICS_TR_NOOP("TPlot_ed", "Numer"),
                                                             "450 nm",
                                                             "550 nm",
                                                             "650 nm",
                                                             "1650 nm"};
    if (!Loaded || column < 0 || column >= kTableColumns || row < 0 || row >= TableRowCount()) {
        return {};
    }
    if (row == 0) return kHeadings[column];
    const FieldSample& sample = Samples[static_cast<size_t>(row - 1)];
    switch (column) {
        case 0:
            return LongTimeText(sample.TimeOfDay);
        case 1:
            return std::to_string(sample.VerticalPosition);
        default:
            return GeneralNumberText(sample.ChannelValues[static_cast<size_t>(column - 2)], 6,
                                     decimalSeparator);
    }
}

std::vector<std::string> TMDatas::TableCells(char decimalSeparator) const {
    std::vector<std::string> cells;
    const int rows = TableRowCount();
    cells.reserve(static_cast<size_t>(rows) * kTableColumns);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kTableColumns; ++column) {
            cells.push_back(CellText(column, row, decimalSeparator));
        }
    }
    return cells;
}

}  // namespace didactics
