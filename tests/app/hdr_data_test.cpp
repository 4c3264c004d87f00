// The folder the hdr-data command writes opens in the HDR Directivity tool:
// the program is run as a person runs it (no display), then its output is
// loaded the way the window's start-up loads a chosen folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "hdr/directivity_data.h"
#include "hdr/hdr_state.h"
#include "hdr/measured_brdf.h"
#include "hdr/measured_import.h"
#include "hdr/raw_image.h"
#include "tests/hdr/analytic_merl.h"

namespace fs = std::filesystem;
using namespace didactics;

namespace {

struct Folder {
    fs::path Path = fs::temp_directory_path() / "app_hdr_data_test";
    Folder() { fs::remove_all(Path); }
    ~Folder() { fs::remove_all(Path); }
};

int RunProgram(const std::string& arguments) {
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") +
                                DIDACTICS_PROGRAM + "' " + arguments + " 2>&1";
    return std::system(command.c_str());
}

TEST(HdrDataCommand, ItsFolderLoadsAsTheWindowsStartUpLoadsIt) {
    const Folder output;
    ASSERT_EQ(RunProgram("hdr-data --relief 0.5,1.5 --bumps 0.3 --shininess 10,100 --samples 3 "
                         "--threads 1 --quiet --output '" +
                         output.Path.string() + "'"),
              0);
    ASSERT_TRUE(fs::is_regular_file(output.Path / "HDR.Example"));

    HdrState state;
    ASSERT_NO_THROW(state.LoadDataSets(output.Path.string()));
    struct Expected {
        const TDatas* Data;
        const char* Title;
        const char* FirstFolder;
        const char* LastFolder;
    };
    const Expected sets[] = {
        {state.DataSet1.get(), "Ridged relief", "ridged_relief050_bumps030_shine010",
         "ridged_relief150_bumps030_shine100"},
        {state.DataSet2.get(), "Crossed relief", "crossed_relief050_bumps030_shine010",
         "crossed_relief150_bumps030_shine100"},
    };
    for (const Expected& set : sets) {
        SCOPED_TRACE(set.Title);
        ASSERT_NE(set.Data, nullptr);
        EXPECT_EQ(set.Data->Count1, 2);  // relief amplitudes
        EXPECT_EQ(set.Data->Count2, 1);  // bump amplitudes
        EXPECT_EQ(set.Data->Count3, 2);  // shininess values
        EXPECT_TRUE(set.Data->Title.starts_with(set.Title)) << set.Data->Title;
        ASSERT_EQ(set.Data->Folders.size(), 4u);
        EXPECT_EQ(set.Data->Folder(0, 0, 0), set.FirstFolder);
        EXPECT_EQ(set.Data->Folder(1, 0, 1), set.LastFolder);
        // The window's first picture: light from 70 degrees zenith, azimuth 0.
        TDatas& data = const_cast<TDatas&>(*set.Data);
        ASSERT_TRUE(data.SelectSource(0.0f, 70.0f));
        EXPECT_GT(data.ValueAt(0.0f, 0.0f), 0.0f);
    }

    // The three images the window reads beside the data, the same as the
    // example folder's (drawn by the same code).
    const std::pair<const char*, size_t> images[] = {{"cyfry.raw", kGlyphImageBytes},
                                                     {"stopnie.raw", kGlyphImageBytes},
                                                     {"pasek.raw", kBarImageBytes}};
    for (const auto& [name, bytes] : images) {
        SCOPED_TRACE(name);
        const std::string beside = (output.Path / name).string();
        EXPECT_EQ(fs::file_size(beside), bytes);
        EXPECT_EQ(ReadRawImage(beside, bytes),
                  ReadRawImage((fs::path(HDR_EXAMPLE_DIR) / name).string(), bytes));
    }
}

TEST(HdrDataCommand, ImportsAMeasuredBrdfThatOpensAsTheWindowOpensIt) {
    const Folder folder;
    fs::create_directories(folder.Path);
    const fs::path file = folder.Path / "grey.binary";
    // A grey Lambertian surface.
    analytic_merl::Write(
        [](const UnitVector&, const UnitVector&) {
            return analytic_merl::Rgb{0.4 / 3.141592653589793, 0.4 / 3.141592653589793,
                                      0.4 / 3.141592653589793};
        },
        file);
    const fs::path output = folder.Path / "grey set";
    ASSERT_EQ(RunProgram("hdr-data --quiet --from '" + file.string() + "' --output '" +
                         output.string() + "'"),
              0);
    ASSERT_TRUE(fs::is_regular_file(output / kMeasuredMarker));
    HdrState state;
    ASSERT_NO_THROW(state.LoadDataSets(output.string()));
    EXPECT_TRUE(state.DataSet1->Title.starts_with("Measured: grey.binary"))
        << state.DataSet1->Title;
    state.UpdatePlot(0.0f, 70.0f);
    EXPECT_NEAR(state.DataSet1->ValueAt(0.0f, 0.0f), 0.4f, 1e-6f);
}

TEST(HdrDataCommand, ABadMeasuredFileIsNamedAndNothingIsWritten) {
    const Folder folder;
    fs::create_directories(folder.Path);
    const fs::path file = folder.Path / "cut.binary";
    std::ofstream(file, std::ios::binary) << std::string("\x5a\0\0\0\x5a\0\0\0\xb4\0\0\0", 12);
    const fs::path output = folder.Path / "out";
    EXPECT_NE(RunProgram("hdr-data --from '" + file.string() + "' --output '" + output.string() +
                         "' > '" + (folder.Path / "said").string() + "'"),
              0);
    EXPECT_FALSE(fs::exists(output));
    std::ifstream said(folder.Path / "said");
    const std::string text((std::istreambuf_iterator<char>(said)),
                           std::istreambuf_iterator<char>());
    EXPECT_NE(text.find(file.string() + ": 12 bytes where a MERL BRDF"), std::string::npos) << text;
    // Options of the relief computation do not go with an import.
    EXPECT_NE(RunProgram("hdr-data --from x --samples 3 --output y > /dev/null"), 0);
}

}  // namespace
