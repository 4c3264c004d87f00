// Feeds arbitrary bytes to the measurement parser as a file's text. A
// conversion error is an ordinary outcome; anything the sanitizers see (a read
// outside the samples, a non-finite value used as an index) is a fault.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/errors.h"
#include "plot/measurements.h"
#include "plot/plot_geometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    using namespace didactics;
    // The first byte picks the plot settings; the rest is the file.
    if (size == 0) return 0;
    const uint8_t settings = bytes[0];
    const std::string_view text(reinterpret_cast<const char*>(bytes + 1), size - 1);
    TMDatas data;
    try {
        data.LoadFromText(text);
    } catch (const Error&) {
        return 0;
    }
    if (!data.Loaded) return 0;
    const int channel = settings & 3;
    const int measurement = (settings >> 2) & 1;
    const int isolines = (settings >> 3) & 7;
    const float points[] = {0.0f, 0.25f, 0.5f, 1.0f, -1.0f, 2.0f};
    float sum = 0.0f;
    for (float u : points) {
        for (float v : points) sum += data.ValueAt(channel, measurement, u, v);
    }
    (void)sum;
    (void)data.TableCells(',');
    // A measurement's values may be anything; the plots must still stay
    // inside their grids.
    data.Minimum = 0.0f;
    data.Maximum = 1.0f;
    PlotCommands list;
    BuildNormalPlot(data, list, channel, isolines, measurement);
    BuildSphericalPlot(data, list, channel, isolines, measurement);
    return 0;
}
