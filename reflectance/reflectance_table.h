// A table of measured reflectance, as a goniometer gives it.
//
// One measurement per line: illumination zenith, illumination azimuth,
// viewing zenith, viewing azimuth (degrees), then one to three values (the
// BRDF in 1/sr in one to three wavebands, every line with the same number),
// separated by commas and/or blanks. "#" starts a comment that runs to the
// end of its line; empty lines are skipped; lines end with LF or CR LF.
// Numbers are read with a point as the decimal separator whatever the
// locale. Zenith angles lie in 0..90, azimuths in -360..360; values are
// finite.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace didactics {

struct ReflectanceRow {
    double IllumZenith = 0.0, IllumAzimuth = 0.0;  // degrees
    double ViewZenith = 0.0, ViewAzimuth = 0.0;    // degrees
    std::array<double, 3> Values{};                // the first Bands are read
};

struct ReflectanceTable {
    static constexpr size_t kMaxBytes = size_t{256} << 20;
    static constexpr size_t kMaxRows = 2'000'000;

    int Bands = 0;  // 1..3
    std::vector<ReflectanceRow> Rows;

    // Raises didactics::Error naming the file (and the line, by number from
    // 1) on a line that cannot be read, an angle out of range, a value that
    // is not finite, a line with another number of values than the first, no
    // measurement at all, or more than kMaxRows of them.
    static ReflectanceTable Parse(std::string_view text, const std::string& fileName);
    // The file read whole (refused above kMaxBytes before it is read).
    static ReflectanceTable ReadFile(const std::string& fileName);
};

}  // namespace didactics
