#include "tools/plot_examples/sky_model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>

#include "common/angles.h"

namespace sky_examples {
namespace {

constexpr int kSweeps = 24;
constexpr int kPositions = 30;
constexpr int kFullScale = 8190;  // converter steps of a saturated reading
constexpr double kZenithPosition = 29.0 * 18.0 / 41.0;

struct Example {
    const char* fileName;
    const char* dateLine;
    int firstSweepSeconds;  // time of day of sweep 0
    int lastSweepSeconds;   // time of day of sweep 23
    bool overcast;
    double sunZenithDeg;
    double sunAzimuthDeg;  // from the first sweep's direction, counter-clockwise
    double gains[4];       // 450, 550, 650, 1650 nm
    double groundLevel[4];
};

constexpr int Hms(int h, int m, int s) {
    return (h * 60 + m) * 60 + s;
}

const Example kExamples[kExampleCount] = {
    {"clear_sky_sza49.txt",
     " Z dnia : 2004-03-31",
     Hms(12, 26, 39),
     Hms(12, 31, 0),
     false,
     49.0,
     150.0,
     {0.150, 0.38, 1.70, 0.100},
     {0.040, 0.105, 0.455, 0.010}},
    {"clear_sky_sza50.txt",
     " Z dnia : 2004-03-31",
     Hms(12, 33, 6),
     Hms(12, 37, 26),
     false,
     50.0,
     152.0,
     {0.150, 0.38, 1.70, 0.100},
     {0.040, 0.105, 0.455, 0.010}},
    {"clear_sky_sza51.txt",
     " Z dnia : 2004-03-31",
     Hms(12, 47, 1),
     Hms(12, 51, 22),
     false,
     51.0,
     156.0,
     {0.150, 0.38, 1.70, 0.100},
     {0.040, 0.105, 0.455, 0.010}},
    {"cloudy_sky_sza54.txt",
     " Z dnia : 2004-03-19",
     Hms(14, 24, 1),
     Hms(14, 28, 45),
     true,
     54.0,
     200.0,
     {1.42, 0.170, 0.460, 0.0310},
     {0.450, 0.075, 0.260, 0.021}},
};

// Rows recorded by the instrument, written as they are: item, sweep, the
// position of the row, and the line.
struct RecordedRow {
    int item, sweep, position;
    const char* line;
};
const RecordedRow kRecordedRows[] = {
    {0, 0, 0, "12:26:39;0;0,040537242;0,10598291;0,45531136;0,0098901102"},
    {3, 0, 0, "14:24:01;0;0,45006105;0,075457878;0,26068377;0,020757021"},
    {3, 0, 1, "14:24:01;1;0,55628818;0,1034188;0,31941393;0,021611722"},
    {3, 1, 29, "14:24:13;29;0,36996338;0,03858364;0,13504274;0,022466423"},
};

// A small integer hash (no shared state), mapped to [-1, 1].
double Noise(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t h = 2166136261u;
    for (uint32_t v : {a, b, c, d}) {
        h ^= v;
        h *= 16777619u;
        h ^= h >> 15;
        h *= 2246822519u;
        h ^= h >> 13;
    }
    return static_cast<double>(h & 0xFFFFu) / 32767.5 - 1.0;
}

// Luminance of the clear sky (CIE standard type 12) relative to its zenith.
double ClearSky(double zenith, double gammaAngle) {
    const double gradation = 1.0 - std::exp(-0.32 / std::cos(zenith));
    const double indicatrix =
        1.0 + 10.0 * (std::exp(-3.0 * gammaAngle) - std::exp(-3.0 * std::numbers::pi / 2)) +
        0.45 * std::cos(gammaAngle) * std::cos(gammaAngle);
    return gradation * indicatrix;
}

// The overcast sky, three times brighter at the zenith than at the horizon,
// with a smooth cloud texture along the azimuth.
double OvercastSky(double zenith, double azimuth) {
    const double texture = 1.0 + 0.004 * std::sin(3.0 * azimuth) * std::sin(zenith);
    return (1.0 + 2.0 * std::cos(zenith)) / 3.0 * texture;
}

// The sky reading of one channel, before quantisation.
double Reading(const Example& e, int item, int sweep, int position, int channel) {
    const double azimuth = 2.0 * std::numbers::pi * sweep / (kSweeps - 1);
    const double signedZenith =
        didactics::Radians(90.0 * (position - kZenithPosition) / kZenithPosition);
    const double noise =
        1.0 + 0.004 * Noise(static_cast<uint32_t>(item), static_cast<uint32_t>(sweep),
                            static_cast<uint32_t>(position), static_cast<uint32_t>(channel));
    if (std::fabs(signedZenith) >= didactics::Radians(89.5)) {
        return e.groundLevel[channel] * noise;  // the horizon band and the ground
    }
    // A negative zenith angle looks across the zenith, to the opposite azimuth.
    const double zenith = std::fabs(signedZenith);
    const double lookAzimuth = signedZenith < 0.0 ? azimuth + std::numbers::pi : azimuth;
    double luminance;
    if (e.overcast) {
        luminance = OvercastSky(zenith, lookAzimuth);
    } else {
        const double sz = didactics::Radians(e.sunZenithDeg);
        const double sa = didactics::Radians(e.sunAzimuthDeg);
        const double cosGamma = std::cos(zenith) * std::cos(sz) +
                                std::sin(zenith) * std::sin(sz) * std::cos(lookAzimuth - sa);
        luminance = ClearSky(zenith, std::acos(std::clamp(cosGamma, -1.0, 1.0)));
    }
    return e.gains[channel] * luminance * noise;
}

// The converter's reading as text: "1" when saturated, else the 32-bit float
// k / 8190 with 8 significant digits and a decimal comma.
std::string QuantisedText(double value) {
    const long k = std::lround(std::max(0.0, value) * kFullScale);
    if (k >= kFullScale) return "1";
    char buffer[32];
    const float stored = static_cast<float>(static_cast<double>(k) / kFullScale);
    const auto printed = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(stored),
                                       std::chars_format::general, 8);
    std::string text(buffer, printed.ptr);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string TimeText(int seconds) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return buffer;
}

// Sweeps follow each other a whole number of seconds apart, the longer
// intervals spread evenly over the scan.
int SweepSeconds(const Example& e, int sweep) {
    const int span = e.lastSweepSeconds - e.firstSweepSeconds;
    const int intervals = kSweeps - 1;
    const int base = span / intervals;
    const int extra = span % intervals;
    return e.firstSweepSeconds + base * sweep + extra * sweep / intervals;
}

}  // namespace

std::string ExampleFileName(int index) {
    return kExamples[index].fileName;
}

std::string ExampleText(int index) {
    const Example& e = kExamples[index];
    std::string text;
    text += "Pomiar Polowy\n";
    text += std::string(e.dateLine) + "\n";
    text += "Rozdzelczosc: 30x24\n";
    text += "Czas; pozycjapionowa; 450nm; 550nm;650nm; 1650nm;\n";
    for (int sweep = 0; sweep < kSweeps; ++sweep) {
        const std::string time = TimeText(SweepSeconds(e, sweep));
        for (int step = 0; step < kPositions; ++step) {
            // The serpentine scan: odd sweeps run backwards.
            const int position = sweep % 2 == 0 ? step : kPositions - 1 - step;
            const RecordedRow* recorded = nullptr;
            for (const RecordedRow& row : kRecordedRows) {
                if (row.item == index && row.sweep == sweep && row.position == position) {
                    recorded = &row;
                }
            }
            if (recorded) {
                text += std::string(recorded->line) + "\n";
                continue;
            }
            text += time + ";" + std::to_string(position);
            for (int channel = 0; channel < 4; ++channel) {
                text += ";" + QuantisedText(Reading(e, index, sweep, position, channel));
            }
            text += "\n";
        }
    }
    return text;
}

}  // namespace sky_examples
