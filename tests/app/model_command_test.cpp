// The analytic models on the command line, run as a person runs them: a
// model's data set written by hdr-data, opened as the window opens it, and
// fitted back by the fit command; the words they refuse.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "hdr/hdr_state.h"
#include "hdr/measured_import.h"
#include "hdr/model_data_set.h"
#include "tests/support/file_faults.h"

using namespace didactics;

namespace {

// The exit status of the program run with these words, and what it printed.
int RunProgram(const std::string& arguments, std::string& output) {
    // Messages in English whatever the locale, so the words checked are the
    // program's own.
    const std::string command = std::string("env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE=en '") +
                                DIDACTICS_PROGRAM + "' " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    char buffer[256];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ModelCommands, ModelDataSetOpensAndFitsBackFromThirtyPercentOff) {
    const test_support::ScratchFolder scratch("app_model_command_test");
    ASSERT_FALSE(scratch.Path().empty());
    const std::string folder = (scratch.Path() / "ggx").string();
    std::string said;
    ASSERT_EQ(
        RunProgram("hdr-data --model cook-torrance-ggx --alpha 0.25 --fresnel 0.5 --diffuse 0.2 "
                   "--output '" +
                       folder + "'",
                   said),
        0)
        << said;
    HdrState state;
    state.LoadDataSets(folder);
    EXPECT_EQ(state.DataSet1->Title,
              "Model: Cook-Torrance, GGX facets: diffuse 0.2, fresnel 0.5, alpha 0.25, reflectance "
              "factor pi x BRDF");

    std::string fitted;
    ASSERT_EQ(
        RunProgram("fit '" + folder +
                       "' --model cook-torrance-ggx --alpha 0.325 --fresnel 0.35 --diffuse 0.26",
                   fitted),
        0)
        << fitted;
    EXPECT_NE(fitted.find("\n--model cook-torrance-ggx diffuse=0.2 fresnel=0.5 alpha=0.25\n"),
              std::string::npos)
        << fitted;
    EXPECT_NE(fitted.find("weighted RMS residual"), std::string::npos);
}

// Any data set out as a MERL BRDF: a model's, and the example folder's as
// the window shows it; the file imports back.
TEST(ModelCommands, DataSetsGoOutAsMerlFiles) {
    const test_support::ScratchFolder scratch("app_model_command_test");
    ASSERT_FALSE(scratch.Path().empty());
    const std::string lambert = (scratch.Path() / "lambert.binary").string();
    std::string said;
    ASSERT_EQ(
        RunProgram("hdr-data --model lambert --albedo 0.5 --output-merl '" + lambert + "'", said),
        0)
        << said;
    EXPECT_EQ(std::filesystem::file_size(lambert), 34992012u);
    const MeasuredDataSet back = ImportMeasuredFile(lambert);
    for (const float value : back.Block) ASSERT_NEAR(value, 0.5f, 1e-6f);

    const std::string relief = (scratch.Path() / "relief.binary").string();
    ASSERT_EQ(RunProgram("hdr-data --data-set '" + std::string(HDR_EXAMPLE_DIR) +
                             "' --set second --output-merl '" + relief + "'",
                         said),
              0)
        << said;
    EXPECT_NE(said.find("cells with a value"), std::string::npos) << said;
    EXPECT_NO_THROW(ImportMeasuredFile(relief));
}

TEST(ModelCommands, RefuseWrongWordsNamingThem) {
    const test_support::ScratchFolder scratch("app_model_command_test");
    const std::string out = " --output '" + (scratch.Path() / "out").string() + "'";
    struct Case {
        std::string Words;
        int Status;
        const char* Said;
    };
    const Case cases[] = {
        {"hdr-data --model oren-nayar --sigma 95" + out, 2, "sigma: 95 is outside 0..90"},
        {"hdr-data --model lambert --sigma 9" + out, 2,
         "sigma: no parameter of lambert (it has albedo)"},
        {"hdr-data --sigma 9" + out, 2, "--sigma needs --model"},
        {"hdr-data --model velvet" + out, 2, "model: 'velvet' is none of lambert,"},
        {"hdr-data --model lambert --relief 0.5" + out, 2, "--relief does not go with --model"},
        {"hdr-data --output-merl x.binary", 2, "--output-merl needs --model, --from or --data-set"},
        {"hdr-data --model lambert --set second --output-merl x.binary", 2,
         "--set goes with --data-set"},
        {"fit --model lambert", 2, "one data folder is needed"},
        {"fit '" + scratch.Path().string() + "'", 2, "--model NAME is required"},
        {"fit '" + (scratch.Path() / "none").string() + "' --model lambert", 1, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Words);
        std::string said;
        EXPECT_EQ(RunProgram(c.Words, said), c.Status);
        EXPECT_NE(said.find(c.Said), std::string::npos) << said;
    }
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "out"));
}

}  // namespace
