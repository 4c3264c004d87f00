// The text of a reflectance table: it either reads into one to three bands
// of measurements with angles in range and finite values, or is refused with
// a message naming the file. Small tables that read are also resampled onto
// the data set's directions, which either fills every value with a finite
// number or refuses too few measurements.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/errors.h"
#include "hdr/directivity_data.h"
#include "hdr/measured_import.h"
#include "reflectance/reflectance_table.h"

using namespace didactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReflectanceTable table;
    try {
        table = ReflectanceTable::Parse(text, "fuzz.csv");
    } catch (const Error& e) {
        if (std::string(e.what()).rfind("fuzz.csv", 0) != 0) std::abort();
        return 0;
    }
    if (table.Bands < 1 || table.Bands > 3 || table.Rows.empty()) std::abort();
    for (const ReflectanceRow& row : table.Rows) {
        if (!(row.IllumZenith >= 0 && row.IllumZenith <= 90 && row.ViewZenith >= 0 &&
              row.ViewZenith <= 90 && std::fabs(row.IllumAzimuth) <= 360 &&
              std::fabs(row.ViewAzimuth) <= 360))
            std::abort();
        for (int b = 0; b < table.Bands; ++b) {
            if (!std::isfinite(row.Values[b])) std::abort();
        }
    }
    if (table.Rows.size() > 16) return 0;
    try {
        const MeasuredDataSet set = ResampleTable(table, "fuzz.csv");
        if (set.Block.size() != TDatas::kBlockValues) std::abort();
        if (set.Filled < 0 || set.Filled > MeasuredDataSet::kPairs) std::abort();
    } catch (const Error& e) {
        if (std::string(e.what()).rfind("fuzz.csv: too few", 0) != 0) std::abort();
    }
    return 0;
}
