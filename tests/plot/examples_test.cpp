/*
 * Checks the built-in example measurements, both as text and after TMDatas has loaded them. The
 * text lists odd sweeps backwards while loaded samples run forwards in every sweep, so line k + 4
 * and sample k agree only in even sweeps. Further tests hold the values to whole steps of 1/8190,
 * and hold the compiled lines and the generator's output to the files on disk byte for byte. The
 * last test loads the sample printed in the help page.
 */
#include "plot/examples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "plot/measurements.h"
#include "tools/plot_examples/sky_model.h"

namespace didactics {
namespace {

std::string FileText(const std::string& name) {
    // Binary mode keeps the line ends as they are for the exact comparison. A file that cannot be
    // opened gives an empty text, which the caller rejects first.
    std::ifstream file(std::string(PLOT_EXAMPLES_DIR) + "/" + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

int Seconds(double timeOfDay) {
    // TimeOfDay is a fraction of a day: noon, 0.5, gives 43200. Most seconds have no exact binary
    // fraction, so truncating instead of rounding could lose one.
    return static_cast<int>(std::lround(timeOfDay * 86400.0));
}

struct ExampleFacts {
    const char* item;
    const char* date;
    const char* firstTime;
    const char* lastTime;
    // Seconds between neighbouring sweeps; a gap may be this or one more. The first example takes
    // 261 s for 23 gaps, 11.35 on average, which whole seconds show as 11 or 12.
    int shortestGap;
};
const ExampleFacts kFacts[kExampleCount] = {
    {"Clear Sky: SZA=49°", " Z dnia : 2004-03-31", "12:26:39", "12:31:00", 11},
    {"Clear Sky: SZA=50°", " Z dnia : 2004-03-31", "12:33:06", "12:37:26", 11},
    {"Clear Sky: SZA=51°", " Z dnia : 2004-03-31", "12:47:01", "12:51:22", 11},
    {"Cloudy Sky: SZA=54°", " Z dnia : 2004-03-19", "14:24:01", "14:28:45", 12},
};

TEST(Examples, EachLoadsWithItsHeaderAndSweepTimes) {
    for (int i = 0; i < kExampleCount; ++i) {
        const ExampleFacts& facts = kFacts[i];
        EXPECT_EQ(ExampleItemText(i), facts.item);
        const auto lines = ExampleMeasurement(i);
        // Four header lines and 24 * 30 samples.
        ASSERT_EQ(lines.size(), 724u);
        EXPECT_EQ(lines[0], "Pomiar Polowy");
        EXPECT_EQ(lines[2], "Rozdzelczosc: 30x24");
        EXPECT_EQ(lines[3], "Czas; pozycjapionowa; 450nm; 550nm;650nm; 1650nm;");
        TMDatas data;
        data.LoadFromLines(lines);
        ASSERT_TRUE(data.Loaded) << facts.item;
        EXPECT_EQ(data.Rows, 24);
        EXPECT_EQ(data.Columns, 30);
        EXPECT_EQ(data.Samples.size(), 720u);
        EXPECT_EQ(data.DateText, facts.date);
        EXPECT_EQ(LongTimeText(data.Samples[0].TimeOfDay), facts.firstTime);
        EXPECT_EQ(LongTimeText(data.Samples[719].TimeOfDay), facts.lastTime);
        for (int sweep = 0; sweep < 24; ++sweep) {
            // The samples of a sweep share one time, so the first stands for them all.
            const int time = Seconds(data.Samples[sweep * 30].TimeOfDay);
            for (int p = 0; p < 30; ++p) {
                const FieldSample& s = data.Samples[sweep * 30 + p];
                EXPECT_EQ(Seconds(s.TimeOfDay), time) << facts.item << " sweep " << sweep;
                EXPECT_EQ(s.VerticalPosition, p);
                for (float v : s.ChannelValues) EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << v;
            }
            if (sweep > 0) {
                const int gap = time - Seconds(data.Samples[(sweep - 1) * 30].TimeOfDay);
                EXPECT_GE(gap, facts.shortestGap) << facts.item << " sweep " << sweep;
                EXPECT_LE(gap, facts.shortestGap + 1) << facts.item << " sweep " << sweep;
            }
        }
        // In the text, even sweeps run 0..29 and odd ones 29..0.
        for (int k = 0; k < 720; ++k) {
            const int sweep = k / 30, step = k % 30;
            const int position = sweep % 2 == 0 ? step : 29 - step;
            const std::string_view line = lines[static_cast<size_t>(k) + 4];
            const std::string_view field = line.substr(9, line.find(';', 9) - 9);
            EXPECT_EQ(field, std::to_string(position)) << facts.item << " line " << k + 4;
        }
    }
}

TEST(Examples, RecordedRowsStandAsGiven) {
    EXPECT_EQ(ExampleMeasurement(0)[4],
              "12:26:39;0;0,040537242;0,10598291;0,45531136;0,0098901102");
    const auto cloudy = ExampleMeasurement(3);
    EXPECT_EQ(cloudy[4], "14:24:01;0;0,45006105;0,075457878;0,26068377;0,020757021");
    EXPECT_EQ(cloudy[5], "14:24:01;1;0,55628818;0,1034188;0,31941393;0,021611722");
    EXPECT_EQ(cloudy[34], "14:24:13;29;0,36996338;0,03858364;0,13504274;0,022466423");

    TMDatas data;
    data.LoadFromLines(cloudy);
    ASSERT_TRUE(data.Loaded);
    EXPECT_EQ(data.Samples[30].VerticalPosition, 0);
    EXPECT_EQ(LongTimeText(data.Samples[30].TimeOfDay), "14:24:13");
    EXPECT_EQ(data.Samples[59].VerticalPosition, 29);
    EXPECT_EQ(LongTimeText(data.Samples[59].TimeOfDay), "14:24:13");
    // Sweep 0 of the overcast sky saturates 450 nm from position 5 to 20.
    for (int p = 0; p < 30; ++p) {
        EXPECT_EQ(data.Samples[p].ChannelValues[0] == 1.0f, p >= 5 && p <= 20) << p;
    }
}

TEST(Examples, ClearSkiesSaturateAsTheInstrumentDid) {
    for (int i = 0; i < 3; ++i) {
        TMDatas data;
        data.LoadFromLines(ExampleMeasurement(i));
        int saturated[4] = {};
        for (const FieldSample& s : data.Samples) {
            for (int c = 0; c < 4; ++c) saturated[c] += s.ChannelValues[c] == 1.0f;
        }
        // Channels follow the columns 450, 550, 650 and 1650 nm, and a reading of 1.0 counts as
        // saturated. Of the 720 samples, fewer than 50 saturate at 550 nm but 290 to 330 at 650
        // nm.
        EXPECT_EQ(saturated[0], 0) << i;
        EXPECT_GT(saturated[1], 0) << i;
        EXPECT_LT(saturated[1], 50) << i;
        EXPECT_GE(saturated[2], 290) << i;
        EXPECT_LE(saturated[2], 330) << i;
        EXPECT_EQ(saturated[3], 0) << i;
    }
}

TEST(Examples, ValuesAreWholeConverterStepsPrintedAsFloats) {
    for (int i = 0; i < kExampleCount; ++i) {
        const auto lines = ExampleMeasurement(i);
        for (size_t k = 4; k < lines.size(); ++k) {
            std::string_view rest = lines[k];
            rest.remove_prefix(rest.find(';') + 1);
            rest.remove_prefix(rest.find(';') + 1);
            for (int c = 0; c < 4; ++c) {
                const size_t end = rest.find(';');
                const std::string field(rest.substr(0, end));
                // The last field has no semicolon after it; npos + 1 would wrap to 0 and remove
                // nothing.
                rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
                const float value = ReadChannelValue(field);
                const long steps = std::lround(value * 8190.0);
                // The trip through float shows in the eighth digit: 0,040537242 is step 332, while
                // 332 / 8190 kept as a double would print as 0,040537241.
                const float stored = static_cast<float>(steps / 8190.0);
                char printed[32];
                const auto printedEnd =
                    std::to_chars(printed, printed + sizeof printed, static_cast<double>(stored),
                                  std::chars_format::general, 8);
                // to_chars writes no terminating zero, so the end pointer has to give the length.
                std::string expected(printed, printedEnd.ptr);
                std::replace(expected.begin(), expected.end(), '.', ',');
                EXPECT_EQ(field, expected) << "item " << i << " line " << k;
            }
        }
    }
}

TEST(Examples, CompiledTextsAreTheCommittedFilesAndRegenerateExactly) {
    for (int i = 0; i < kExampleCount; ++i) {
        const std::string file = FileText(sky_examples::ExampleFileName(i));
        ASSERT_FALSE(file.empty()) << sky_examples::ExampleFileName(i);
        // The generator's text, the compiled lines and the file must all agree, so changing one
        // means renewing the others. EXPECT_TRUE keeps a mismatch from printing two whole texts.
        EXPECT_TRUE(sky_examples::ExampleText(i) == file) << sky_examples::ExampleFileName(i);
        std::string compiled;
        for (std::string_view line : ExampleMeasurement(i)) compiled += std::string(line) + "\n";
        EXPECT_TRUE(compiled == file) << sky_examples::ExampleFileName(i);
    }
}

TEST(Examples, HelpPagesExampleFileLoads) {
    std::ifstream page(std::string(DIDACTICS_HELP_DIR) + "/P_ed.htm", std::ios::binary);
    std::ostringstream html;
    html << page.rdbuf();
    const std::string text = html.str();
    const size_t begin = text.find("<pre>\n");
    const size_t end = text.find("</pre>");
    ASSERT_NE(begin, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    TMDatas data;
    // The 6 skips the opening tag and its newline, so the loader meets the title on its first
    // line, as in a file.
    data.LoadFromText(std::string_view(text).substr(begin + 6, end - begin - 6));
    ASSERT_TRUE(data.Loaded);
    EXPECT_EQ(data.Columns, 3);
    EXPECT_EQ(data.Rows, 2);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(data.Samples[k].VerticalPosition, k % 3);
}

}  // namespace
}  // namespace didactics
