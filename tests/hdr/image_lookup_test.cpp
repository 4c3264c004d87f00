#include "hdr/image_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/errors.h"
#include "tests/support/file_faults.h"

using namespace didactics;
namespace fs = std::filesystem;

namespace {

// A data folder and an example folder of their own for each test.
struct TwoFolders {
    test_support::ScratchFolder scratch{"hdr_image_lookup"};
    fs::path root, data, examples;
    TwoFolders() {
        root = scratch.Path();
        data = root / "own data";
        examples = root / "examples";
        fs::create_directories(data);
        fs::create_directories(examples);
    }
};

void Touch(const fs::path& file) {
    // The temporary stream closes at the end of the statement, so the file is on disk before the
    // lookup runs.
    std::ofstream(file) << "x";
}

TEST(HdrImageLookup, BesideTheDataFirstThenTheExampleFolder) {
    struct Case {
        const char* name;
        bool inData, inExamples;
        bool expectExampleCopy;
    };
    const Case cases[] = {
        {"only beside the data", true, false, false},
        {"in both: the data's own wins", true, true, false},
        {"only in the examples", false, true, true},
    };
    for (const Case& c : cases) {
        // Built anew in each pass, so a file from one case cannot satisfy the next.
        const TwoFolders folders;
        if (c.inData) Touch(folders.data / "cyfry.raw");
        if (c.inExamples) Touch(folders.examples / "cyfry.raw");
        const std::string found =
            FindWindowImage("cyfry.raw", folders.data.string(), folders.examples.string());
        // Beside the data the name is the data folder's, as every file of the
        // data set: nothing depends on the working folder.
        const std::string expected = c.expectExampleCopy ? (folders.examples / "cyfry.raw").string()
                                                         : (folders.data / "cyfry.raw").string();
        EXPECT_EQ(found, expected) << c.name;
    }
}

TEST(HdrImageLookup, AFolderOfThatNameIsNoImage) {
    const TwoFolders folders;
    // The name exists beside the data, but as a directory; a bare existence check would stop here
    // and never reach the example copy.
    fs::create_directory(folders.data / "pasek.raw");
    Touch(folders.examples / "pasek.raw");
    EXPECT_EQ(FindWindowImage("pasek.raw", folders.data.string(), folders.examples.string()),
              (folders.examples / "pasek.raw").string());
}

TEST(HdrImageLookup, MissingInBothNamesTheFileAndBothPlaces) {
    const TwoFolders folders;
    Touch(folders.examples / "cyfry.raw");  // another image does not count
    try {
        FindWindowImage("stopnie.raw", folders.data.string(), folders.examples.string());
        // Reached only if nothing was thrown; without it the test would pass silently.
        ADD_FAILURE() << "a missing image was found";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open file " +
                                             (folders.data / "stopnie.raw").string() + " (nor " +
                                             (folders.examples / "stopnie.raw").string() +
                                             " in the program's example folder)");
    }
    // Without an example folder (none next to the program) only the data counts.
    try {
        // This file does lie in the example folder made above, but the call is not given that
        // folder, so the message must name the data path alone.
        FindWindowImage("cyfry.raw", folders.data.string(), "");
        ADD_FAILURE() << "a missing image was found";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot open file " + (folders.data / "cyfry.raw").string());
    }
}

}  // namespace
