#include "plot/measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/errors.h"
#include "plot/examples.h"
#include "tests/plot/measurement_fixtures.h"
#include "tests/support/file_faults.h"

namespace didactics {
namespace {

using plot_test::Header;
using plot_test::Measurement;
using plot_test::Views;

constexpr char kGoodLine[] = "14:24:01;0;0,45006105;0,075457878;0,26068377;0,020757021";

// Parses lines and returns the message of the error the parse raised, or "".
std::string ParseMessage(TMDatas& data, const std::vector<std::string>& lines) {
    try {
        data.Parse(Views(lines));
    } catch (const Error& e) {
        return e.what();
    }
    // Text that is refused without an error also gives "", so the tests check Loaded as well.
    return {};
}

std::vector<std::string> OneSample(const std::string& dataLine, const std::string& res = "1x1") {
    std::vector<std::string> lines = Header(res);
    lines.push_back(dataLine);
    return lines;
}

TEST(TMDatas, StartsEmptyWithItsBounds) {
    TMDatas data;
    EXPECT_FALSE(data.Loaded);
    EXPECT_TRUE(data.Samples.empty());
    EXPECT_EQ(data.Maximum, 1.0f);
    EXPECT_EQ(data.Minimum, 0.0f);
    ASSERT_NE(data.Nodes, nullptr);
    // Both lookups answer -1 while nothing is loaded.
    EXPECT_EQ(data.ValueAt(0, 0, 0.5f, 0.5f), -1.0f);
    EXPECT_EQ(data.SphericalValueAt(0, 0, 0.5f, 0.0f), -1.0f);
    EXPECT_EQ(data.TableRowCount(), 0);
}

TEST(TMDatas, ExampleLoadsInGridOrder) {
    TMDatas data;
    data.LoadFromLines(ExampleMeasurement(1));
    ASSERT_TRUE(data.Loaded);
    EXPECT_EQ(data.Rows, 24);
    EXPECT_EQ(data.Columns, 30);
    ASSERT_EQ(data.Samples.size(), 720u);
    for (size_t k = 0; k < data.Samples.size(); ++k) {
        EXPECT_EQ(data.Samples[k].VerticalPosition, static_cast<int>(k % 30)) << "sample " << k;
    }
    // The 720 samples and a heading row; with nothing loaded the count is 0, without even the
    // heading.
    EXPECT_EQ(data.TableRowCount(), 721);
    EXPECT_EQ(data.DateText, " Z dnia : 2004-03-31");
}

TEST(TMDatas, OddSweepsAreReversedWhateverThePositionColumnSays) {
    // Positions written as 7 everywhere: the order comes from the scan alone.
    std::vector<std::string> lines = Header("3x3");
    const char* values[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (const char* v : values) lines.push_back(std::string("10:00:00;7;") + v + ";0;0;0");
    TMDatas data;
    data.Parse(Views(lines));
    ASSERT_TRUE(data.Loaded);
    // Sweep 1 is written 4, 5, 6 and stored as 6, 5, 4; sweeps 0 and 2 stay as written.
    const float expected[] = {1, 2, 3, 6, 5, 4, 7, 8, 9};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(data.Samples[k].ChannelValues[0], expected[k]) << k;
}

TEST(ReadChannelValue, ReadsNumbersAndTakesEverythingElseAsMinusOne) {
    struct Case {
        const char* text;
        float value;
    };
    // Comma and point both serve as the decimal sign, and a leading blank or plus passes. The
    // whole text must be a finite number: a trailing blank, a second comma, hex, inf, nan or an
    // overflow such as 1e999 gives -1.
    const Case cases[] = {
        {"1", 1.0f},
        {"0,5", 0.5f},
        {"0.5", 0.5f},
        {" -0,25", -0.25f},
        {"+2", 2.0f},
        {"1,5e-2", 0.015f},
        {"0,45006105", 0.45006105f},
        {",5", 0.5f},
        {"5,", 5.0f},
        {"abc", -1.0f},
        {"", -1.0f},
        {"0,5,1", -1.0f},
        {"0,5 ", -1.0f},
        {"1e", -1.0f},
        {"inf", -1.0f},
        {"nan", -1.0f},
        {"0x10", -1.0f},
        {"1e999", -1.0f},
        {"-", -1.0f},
        {"0,02;", -1.0f},
        {"\xb0\xe9", -1.0f},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadChannelValue(c.text), c.value) << c.text;
}

TEST(TMDatas, DataLineFieldsAsTheySplit) {
    struct Case {
        const char* line;
        std::array<float, 4> values;
    };
    const Case cases[] = {
        {kGoodLine, {0.45006105f, 0.075457878f, 0.26068377f, 0.020757021f}},
        {"10:00:00;0;1;0,5;word;1", {1.0f, 0.5f, -1.0f, 1.0f}},
        // A trailing ";" leaves "value;" as the last field.
        {"10:00:00;0;1;1;1;1;", {1.0f, 1.0f, 1.0f, -1.0f}},
        // One value after the position is read as the 1650 nm value.
        {"10:00:00;3;0,5", {-1.0f, -1.0f, -1.0f, 0.5f}},
        {"10:00:00;3;;;;", {-1.0f, -1.0f, -1.0f, -1.0f}},
    };
    for (const Case& c : cases) {
        TMDatas data;
        // A bad channel value is no error: its field becomes -1 and the load goes on, unlike a bad
        // time or position.
        EXPECT_EQ(ParseMessage(data, OneSample(c.line)), "") << c.line;
        ASSERT_TRUE(data.Loaded) << c.line;
        EXPECT_EQ(data.Samples[0].ChannelValues, c.values) << c.line;
    }
}

TEST(TMDatas, FailuresWithTheConversionMessages) {
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    // The blank line follows the only sample that 1x1 asks for, and it is still read as a sample
    // line.
    std::vector<std::string> blankLast = OneSample(kGoodLine);
    blankLast.push_back("");
    // A line without a semicolon counts as having an empty time, and a size without an x as having
    // an empty first number, so those messages quote ''. A blank after a number is refused.
    const Case cases[] = {
        {OneSample("1:2:3:4;0;1;1;1;1"), "line 5, the time: '1:2:3:4' is not a valid time"},
        {OneSample("25:00:00;0;1;1;1;1"), "line 5, the time: '25:00:00' is not a valid time"},
        {OneSample(""), "line 5, the time: '' is not a valid time"},
        {blankLast, "line 6, the time: '' is not a valid time"},
        {OneSample("10:00:00;x1;1;1;1;1"),
         "line 5, the position: 'x1' is not a valid integer value"},
        {OneSample("10:00:00"), "line 5, the time: '' is not a valid time"},
        {OneSample("10:00:00;"), "line 5, the position: '' is not a valid integer value"},
        {OneSample(kGoodLine, "30 x24"),
         "line 3, the positions per sweep: '30 ' is not a valid integer value"},
        {OneSample(kGoodLine, "30x"), "line 3, the sweeps: '' is not a valid integer value"},
        {OneSample(kGoodLine, "thirty"),
         "line 3, the positions per sweep: '' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        TMDatas data;
        EXPECT_EQ(ParseMessage(data, c.lines), c.message);
        EXPECT_FALSE(data.Loaded) << c.message;
    }
}

TEST(TMDatas, ResolutionTagPlaces) {
    // The tag's 14 characters are cut off from the start of the line.
    std::vector<std::string> twoExtra = OneSample(kGoodLine);
    // Cutting 14 characters here leaves ": 1x1", and the part before the x is ": 1".
    twoExtra[2] = "abRozdzelczosc: 1x1";
    TMDatas data;
    EXPECT_EQ(ParseMessage(data, twoExtra),
              "line 3, the positions per sweep: ': 1' is not a valid integer value");
    EXPECT_FALSE(data.Loaded);

    std::vector<std::string> oneBlank = OneSample(kGoodLine);
    // Here the cut leaves " 1x1", and a blank before the number is accepted.
    oneBlank[2] = " Rozdzelczosc: 1x1";
    EXPECT_EQ(ParseMessage(data, oneBlank), "");
    EXPECT_TRUE(data.Loaded);

    std::vector<std::string> tagInside = OneSample(kGoodLine);
    tagInside[0] = "== Pomiar Polowy nr 7 ==";
    EXPECT_EQ(ParseMessage(data, tagInside), "");
    EXPECT_TRUE(data.Loaded);
}

TEST(TMDatas, TextThatIsNoMeasurementFailsQuietly) {
    const std::vector<std::string> good = Measurement(3, 2, [](int, int) { return 0.5; });
    auto with = [&](int line, const std::string& text) {
        std::vector<std::string> lines = good;
        lines[static_cast<size_t>(line)] = text;
        return lines;
    };
    std::vector<std::string> shortFile = good;
    shortFile.pop_back();  // 5 samples for 3 x 2
    // The product of -3 and -2 is 6, just the number of samples written, so checking the product
    // alone would let that size pass. 2147483647 times itself does not fit in 32 bits and must not
    // wrap into an acceptable count.
    const std::vector<std::string> cases[] = {
        {},
        {"Pomiar Polowy", "x", "Rozdzelczosc: 1x1"},
        with(0, "Pomiar polowy"),
        with(2, "Rozdzelczosc:3x2"),
        with(2, "Rozdzelczosc: 0x2"),
        with(2, "Rozdzelczosc: 3x0"),
        with(2, "Rozdzelczosc: -3x-2"),
        with(2, "Rozdzelczosc: 1000x1000"),
        with(2, "Rozdzelczosc: 2147483647x2147483647"),
        with(2, "Rozdzelczosc: 4x2"),  // 8 samples wanted, 6 written
        shortFile,
    };
    for (const auto& lines : cases) {
        TMDatas data;
        EXPECT_EQ(ParseMessage(data, lines), "") << (lines.size() > 2 ? lines[2] : "");
        EXPECT_FALSE(data.Loaded) << (lines.size() > 2 ? lines[2] : "");
    }
}

TEST(TMDatas, FailedLoadDiscardsThePreviousMeasurement) {
    TMDatas data;
    data.LoadFromLines(ExampleMeasurement(0));
    ASSERT_TRUE(data.Loaded);
    // The data line has no valid time, so the parse fails after the old samples were already
    // loaded.
    EXPECT_NE(ParseMessage(data, OneSample("bad")), "");
    EXPECT_FALSE(data.Loaded);
    EXPECT_EQ(data.ValueAt(0, 0, 0.5f, 0.5f), -1.0f);
    EXPECT_EQ(data.TableRowCount(), 0);
}

TEST(TMDatas, ValueAtAppliesEachChannelsCalibration) {
    TMDatas data;
    // The same reading everywhere makes the place of the lookup irrelevant, so only the channel's
    // formula is tested.
    data.Parse(Views(Measurement(30, 24, [](int, int) { return 0.5; })));
    ASSERT_TRUE(data.Loaded);
    // A reading of 0.5 gives 0.48833 at 450 nm, 0.11684 at 550 nm and 0.03099 at 650 nm; 1650 nm
    // has no offset, only a factor of 5.
    const float expected[] = {(0.5f * 986.0f - 4.67f) / 1000.0f, (0.5f * 235.0f - 0.66f) / 1000.0f,
                              (0.5f * 61.0f + 0.49f) / 1000.0f, 2.5f};
    for (int channel = 0; channel < 4; ++channel) {
        EXPECT_NEAR(data.ValueAt(channel, 0, 0.3f, 0.7f), expected[channel], 1e-6f) << channel;
    }
}

TEST(TMDatas, ValueAtReadsTheMiddleOfTheScan) {
    // 1650 nm is the value times 5. Linear in the position: the result tells
    // where along the sweep the lookup landed.
    TMDatas data;
    data.Parse(Views(Measurement(30, 24, [](int, int p) { return p / 100.0; })));
    ASSERT_TRUE(data.Loaded);
    // For the first measurement the last coordinate leads from position 12.73 at 0 to twice that,
    // 25.46, at 1; for the second the ends are swapped. Position 12.73 reads 0.1273, which comes
    // back as 0.637.
    const double c0 = 29.0 * 36.0 / 41.0 / 2.0;  // 12.73
    EXPECT_NEAR(data.ValueAt(3, 0, 0.0f, 0.0f), 5.0 * c0 / 100.0, 1e-5);
    EXPECT_NEAR(data.ValueAt(3, 1, 0.0f, 0.0f), 5.0 * 2.0 * c0 / 100.0, 1e-5);
    EXPECT_NEAR(data.ValueAt(3, 0, 0.0f, 1.0f), 5.0 * 2.0 * c0 / 100.0, 1e-5);
    EXPECT_NEAR(data.ValueAt(3, 1, 0.0f, 1.0f), 5.0 * c0 / 100.0, 1e-5);

    // Only positions 12 and 13 (25 and 26 for the second measurement) count.
    TMDatas spikes;
    spikes.Parse(Views(Measurement(
        30, 24, [](int, int p) { return p == 12 || p == 13 || p == 25 || p == 26 ? 0.0 : 1.0; })));
    // Exactly 0 shows that no other position has weight: 12.73 lies between 12 and 13, and 25.46
    // between 25 and 26.
    EXPECT_EQ(spikes.ValueAt(3, 0, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(spikes.ValueAt(3, 1, 0.0f, 0.0f), 0.0f);
}

TEST(TMDatas, ValueAtAlongTheSweepsEndsAtTheLastOne) {
    TMDatas data;
    data.Parse(Views(Measurement(30, 24, [](int s, int) { return s / 100.0; })));
    ASSERT_TRUE(data.Loaded);
    // The 24 sweeps have indexes 0 to 23, so 1.0 lands on sweep 23 and 0.5 on 11.5, halfway
    // between sweeps 11 and 12: 5 * 0.115 = 0.575.
    EXPECT_NEAR(data.ValueAt(3, 0, 1.0f, 0.5f), 5.0 * 23 / 100.0, 1e-5);
    EXPECT_NEAR(data.ValueAt(3, 0, 0.5f, 0.5f), 5.0 * 11.5 / 100.0, 1e-5);
    EXPECT_NEAR(data.ValueAt(3, 0, 0.0f, 0.5f), 0.0, 1e-6);
    // Out of range and NaN coordinates stay inside the samples.
    for (float u : {-1.0f, 2.0f, NAN, INFINITY}) {
        // NaN fails every less-than and greater-than test, so plain range checks may miss it. The
        // largest value these samples can give is 5 * 0.23 = 1.15.
        const float value = data.ValueAt(3, 0, u, u);
        EXPECT_TRUE(value >= 0.0f && value <= 5.0f * 0.23f + 1e-5f) << u;
    }
}

TEST(TMDatas, TinyScansReadOnlyTheirOwnSamples) {
    for (const char* resolution : {"1x1", "1x2", "2x1"}) {
        std::vector<std::string> lines = Header(resolution);
        const int count = resolution[0] == '2' || resolution[2] == '2' ? 2 : 1;
        for (int k = 0; k < count; ++k) lines.push_back("10:00:00;0;1;1;1;1");
        TMDatas data;
        data.Parse(Views(lines));
        ASSERT_TRUE(data.Loaded) << resolution;
        // A single sweep or position has no neighbour to interpolate with, and coordinate 1.0 must
        // still stay on the last sample. Readings of 1 give 5 however the samples are weighted.
        EXPECT_FLOAT_EQ(data.ValueAt(3, 0, 1.0f, 1.0f), 5.0f) << resolution;
        EXPECT_FLOAT_EQ(data.ValueAt(3, 1, 1.0f, 0.0f), 5.0f) << resolution;
    }
}

TEST(TMDatas, LoadFromFileReadsEveryLineEnd) {
    const test_support::ScratchFolder scratch("plot_measurement_test");
    const auto dir = scratch.Path();
    std::vector<std::string> lines = Measurement(2, 2, [](int s, int p) { return s + p / 10.0; });
    lines[1] = " Z dnia : 2004-03-19 \xb3\xf3\xbf";  // CP1250 bytes are kept as they are
    struct Case {
        const char* name;
        std::string separator;
        bool finalEnd;
    };
    const Case cases[] = {{"lf.txt", "\n", true},
                          {"crlf.txt", "\r\n", true},
                          {"cr.txt", "\r", false},
                          {"noend.txt", "\n", false}};
    for (const Case& c : cases) {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i) {
            text += lines[i];
            if (i + 1 < lines.size() || c.finalEnd) text += c.separator;
        }
        const std::string path = (dir / c.name).string();
        std::ofstream(path, std::ios::binary) << text;
        TMDatas data;
        data.LoadFromFile(path);
        ASSERT_TRUE(data.Loaded) << c.name;
        EXPECT_EQ(data.DateText, lines[1]) << c.name;
        EXPECT_EQ(data.Samples.size(), 4u) << c.name;
        EXPECT_FLOAT_EQ(data.Samples[3].ChannelValues[2], 1.1f) << c.name;
    }
    // A blank line after the last sample is an empty time.
    const std::string blank = (dir / "blank.txt").string();
    std::ofstream(blank, std::ios::binary) << plot_test::Joined(lines) << "\n";
    TMDatas data;
    try {
        data.LoadFromFile(blank);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.what(), blank + ", line 9, the time: '' is not a valid time");
    }
    EXPECT_FALSE(data.Loaded);
}

// Opened by a name relative to the current folder, a file is still named
// with its folder, and a bad field with its line.
TEST(TMDatas, ErrorsNameTheFileWithItsFolderAndTheLine) {
    const test_support::ScratchFolder scratch("plot_measurement_place_test");
    const auto dir = scratch.Path();
    std::vector<std::string> lines = Measurement(2, 2, [](int, int) { return 1.0; });
    lines[6] = "10:00:00;two;1;1;1;1";
    std::ofstream(dir / "sky.txt", std::ios::binary) << plot_test::Joined(lines);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    std::string messages[2];
    int n = 0;
    for (const char* name : {"sky.txt", "missing.txt"}) {
        TMDatas data;
        try {
            data.LoadFromFile(name);
        } catch (const Error& e) {
            messages[n] = e.what();
        }
        ++n;
    }
    std::filesystem::current_path(before);
    EXPECT_EQ(messages[0], (dir / "sky.txt").string() +
                               ", line 7, the position: 'two' is not a valid integer value");
    EXPECT_EQ(messages[1], "Cannot open file " + (dir / "missing.txt").string());
}

TEST(TMDatas, MissingFileRaisesTheOpenMessage) {
    TMDatas data;
    // Loading an example first lets the last check show that a failed opening drops the old
    // samples too.
    data.LoadFromLines(ExampleMeasurement(0));
    try {
        data.LoadFromFile("/no/such/folder/sky.txt");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "Cannot open file /no/such/folder/sky.txt");
    }
    EXPECT_FALSE(data.Loaded);
}

TEST(TMDatas, TableCellsListTheSamples) {
    TMDatas data;
    std::vector<std::string> lines = OneSample(kGoodLine, "1x2");
    lines.push_back("09:05:07;12;1;word;-0,5;0,0000005");
    data.Parse(Views(lines));
    ASSERT_TRUE(data.Loaded);
    ASSERT_EQ(data.TableRowCount(), 3);
    const std::vector<std::string> comma = data.TableCells(',');
    const std::vector<std::string> expected = {
        "Czas",     "Numer", "450 nm",   "550 nm",    "650 nm",   "1650 nm",
        "14:24:01", "0",     "0,450061", "0,0754579", "0,260684", "0,020757",
        "09:05:07", "12",    "1",        "-1",        "-0,5",     "5E-7",
    };
    EXPECT_EQ(comma, expected);
    EXPECT_EQ(data.CellText(2, 1, '.'), "0.450061");
    EXPECT_EQ(data.CellText(6, 1, '.'), "");
    EXPECT_EQ(data.CellText(0, 3, '.'), "");
}

TEST(GeneralNumberText, SixSignificantDigits) {
    struct Case {
        double value;
        const char* text;
    };
    // 1234567 has more than six digits before the point and so takes the exponent form, whose
    // exponent is not padded with zeros as printf would do. 0.0001 is still written plainly but
    // 0.000001 is not, and 0.99999951 rounds up to 1 and loses its trailing zeros.
    const Case cases[] = {
        {0.0, "0"},
        {1.0, "1"},
        {-1.0, "-1"},
        {0.45006105, "0.450061"},
        {0.1, "0.1"},
        {123456.0, "123456"},
        {1234567.0, "1.23457E+6"},
        {0.0001, "0.0001"},
        {0.000001, "1E-6"},
        {0.99999951, "1"},
        {1e20, "1E+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(GeneralNumberText(c.value, 6, '.'), c.text) << c.value;
}

}  // namespace
}  // namespace didactics
