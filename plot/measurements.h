// TMDatas: one field measurement of the sky, as the scanning instrument wrote
// it, and the calibrated values the plots read from it.
//
// A measurement is Rows sweeps of Columns positions; every sample carries four
// spectral channels (450, 550, 650 and 1650 nm). The instrument scans
// alternate sweeps in opposite directions; after a load the samples are in grid
// order: sample k is position k % Columns of sweep k / Columns, positions
// ascending in every sweep.
//
// Text format (8-bit lines; the tags are ASCII, other bytes are kept as they
// are):
//   line 0  anything containing "Pomiar Polowy"
//   line 1  free text, the date, kept whole in DateText
//   line 2  "Rozdzelczosc: <Columns>x<Rows>"
//   line 3  column header, not read
//   line 4… "hh:mm:ss;position;v450;v550;v650;v1650", values with a decimal comma
//
// Errors: a time or integer that cannot be read raises didactics::Error with
// the conversion's message after its place ("<file>, line 5, the time: '25:00'
// is not a valid time", lines counted from 1), a file that cannot be opened
// "Cannot open file <name>"; files are named with their folder. Both leave
// Loaded false. Text that is merely not a measurement
// (missing tags, a resolution that no scan can have, fewer data lines than
// Rows x Columns) leaves Loaded false quietly; the window says "Invalid Data".
// A value that is not a number reads as -1.
//
// No toolkit and no OpenGL here; the same inputs give the same bits.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace didactics {

struct FieldSample {
    double TimeOfDay = 0.0;  // fraction of a day
    int32_t VerticalPosition = 0;
    std::array<float, 4> ChannelValues{};  // 450, 550, 650, 1650 nm; -1 when unreadable
};

struct PlotNode {
    float X = 0.0f, Y = 0.0f, Z = 0.0f;
};

// Channel calibration: a calibrated value is (v * Scale + Offset) / 1000.
struct ChannelCalibrationRow {
    float Offset;
    float Scale;
};
inline constexpr std::array<ChannelCalibrationRow, 4> ChannelCalibration = {{
    {-4.67f, 986.0f},  // 450 nm
    {-0.66f, 235.0f},  // 550 nm
    {0.49f, 61.0f},    // 650 nm
    {0.0f, 5000.0f},   // 1650 nm
}};

// A reading of 1 is the top of the instrument's range: the channel is
// saturated there, and the true brightness may be anything above it.
inline constexpr float kSaturatedReading = 1.0f;
inline bool IsSaturated(float reading) {
    return reading >= kSaturatedReading;
}

// The unit of a calibrated value (spectral radiance), as the window shows it.
inline constexpr char kCalibratedUnit[] = "W m⁻² sr⁻¹ nm⁻¹";

class TMDatas {
public:
    static constexpr int kNodeSide = 38;                // plot grid nodes per side (37 cells)
    static constexpr int kExampleLines = 724;           // lines of a built-in measurement
    static constexpr int kTableColumns = 6;             // time, position, four channels
    static constexpr int64_t kMaxSamples = 100000;      // larger is no real scan
    static constexpr int64_t kMaxFileBytes = 64 << 20;  // far beyond any real scan
    using NodeGrid = std::array<std::array<PlotNode, kNodeSide>, kNodeSide>;

    TMDatas();

    std::vector<FieldSample> Samples;
    bool Loaded = false;
    int32_t Rows = 0;     // sweeps
    int32_t Columns = 0;  // positions per sweep
    std::string DateText;
    // The date of DateText: what follows "Z dnia" and its colon, the blanks
    // round it dropped ("2004-03-31"); a line of another form, trimmed.
    std::string Date() const;
    // Whether DateText is of the form " Z dnia : <date>".
    bool DateIsLabelled() const;
    float Maximum = 1.0f;             // upper bound of the isoline levels
    float Minimum = 0.0f;             // lower bound of the isoline levels
    std::unique_ptr<NodeGrid> Nodes;  // [i][j] = (X_i, Y_j, height); filled by the plots

    // Reads the file's lines (CR LF, LF or CR ends; a final line end does not
    // start another line) and parses them.
    void LoadFromFile(const std::string& fileName);
    // The same for the whole text of a file already in memory; fileName, when
    // given, only names it in errors.
    void LoadFromText(std::string_view text, const std::string& fileName = {});
    // Parses exactly kExampleLines lines (a built-in measurement); fewer lines
    // are taken as they are.
    void LoadFromLines(std::span<const std::string_view> lines);
    // The one parse behind both loads; fileName as for LoadFromText.
    void Parse(std::span<const std::string_view> lines, const std::string& fileName = {});

    // Calibrated value of a channel (0..3) of measurement 0 or 1 at u along the
    // sweeps and v along the positions, both in [0, 1]; -1 unless Loaded.
    float ValueAt(int channel, int measurement, float u, float v) const;
    // Height of the spherical plot at X = q, Y = 2p - 1: 0 outside the unit
    // disc, else ValueAt at u = angle / full turn from +X, v = radius.
    float SphericalValueAt(int channel, int measurement, float p, float q) const;
    // Whether a reading that ValueAt (SphericalValueAt) blends at that place,
    // with a weight above 0, is saturated: the value there is then at most a
    // lower bound of the sky's.
    bool SaturatedAt(int channel, int measurement, float u, float v) const;
    bool SphericalSaturatedAt(int channel, int measurement, float p, float q) const;
    // Whether the table's cell holds a saturated reading (a channel's column).
    bool CellSaturated(int column, int row) const;

    // The table listing: row 0 the headings, row k + 1 sample k. Texts are
    // empty unless Loaded. decimalSeparator is the person's.
    int TableRowCount() const { return Loaded ? static_cast<int>(Samples.size()) + 1 : 0; }
    std::string CellText(int column, int row, char decimalSeparator) const;
    // All cells row by row (TableRowCount() x kTableColumns), for the window's grid.
    std::vector<std::string> TableCells(char decimalSeparator) const;

private:
    // The four readings ValueAt blends and their weights along the sweeps
    // (fr) and the positions (fc).
    struct Blend {
        int R0 = 0, R1 = 0, C0 = 0, C1 = 0;
        float Fr = 0.0f, Fc = 0.0f;
    };
    Blend BlendAt(int measurement, float u, float v) const;
    // The spherical plot's (u, v) at (p, q); nothing outside the unit disc.
    static bool SphericalCoordinates(float p, float q, float& u, float& v);
    float Sample(int sweep, int position, int channel) const {
        return Samples[static_cast<size_t>(sweep) * static_cast<size_t>(Columns) +
                       static_cast<size_t>(position)]
            .ChannelValues[static_cast<size_t>(channel)];
    }
};

// Number texts of the table and of the example files.
// General format with at most `digits` significant digits, no trailing zeros,
// the exponent written as E-7 or E+20 only when the value is below 1e-5 or has
// more than `digits` digits before the point.
std::string GeneralNumberText(double value, int digits, char decimalSeparator);
// hh:mm:ss of a fraction of a day.
std::string LongTimeText(double timeOfDay);
// Reads a channel value: the first "," counts as the decimal point; blanks
// before it, a sign, digits with an optional point and exponent, nothing after.
// -1 when the text is not such a number (or out of float range).
float ReadChannelValue(std::string_view text);

}  // namespace didactics
