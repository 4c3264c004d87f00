#include "common/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/convert.h"

namespace didactics {
namespace {

namespace fs = std::filesystem;

// A relative name is shown from the current folder (where it was opened), so
// the person can find the file; what was given whole stays as it was.
TEST(FileMessages, NamesCarryTheirFolder) {
    const std::string here = fs::current_path().string();
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"Inter_dat.ttxt.txt", here + "/Inter_dat.ttxt.txt"},
        {"blk/wyk_0_152.ext", here + "/blk/wyk_0_152.ext"},
        {"./a/../pasek.raw", here + "/pasek.raw"},
        {"/data/sky.txt", "/data/sky.txt"},
        {"/data/../sky.txt", "/data/../sky.txt"},
        {std::string("/a\0b.txt", 8), "/a\\0b.txt"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FileNameWithFolder(c.name), c.shown) << c.name;
}

TEST(FileMessages, TheFileRoutinesMessages) {
    const std::string here = fs::current_path().string();
    struct Case {
        void (*raise)();
        std::string message;
    };
    const Case cases[] = {
        {[] { ThrowCannotOpen("sky.txt"); }, "Cannot open file " + here + "/sky.txt"},
        {[] { ThrowReadBeyondEnd("/d/pasek.raw"); }, "Read beyond end of file /d/pasek.raw"},
        {[] { ThrowReadBeyondEnd("pasek.raw", Message("it holds 3 bytes, the image 49152")); },
         "Read beyond end of file " + here + "/pasek.raw: it holds 3 bytes, the image 49152"},
        {[] { ThrowWriteFailed("/d/x.png"); }, "Cannot write file /d/x.png"},
        {[] { ThrowInText("/d/i.txt", 2, "", Message("the third count is missing")); },
         "/d/i.txt, line 2: the third count is missing"},
        {[] { ThrowInText("", 7, "the time", Message("'x' is not a valid time")); },
         "line 7, the time: 'x' is not a valid time"},
        {[] { ReadField("/d/i.txt", 2, "the first count", [] { return StrToInt("x"); }); },
         "/d/i.txt, line 2, the first count: 'x' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(e.what(), c.message);
        }
    }
    // A field that reads passes its value through.
    EXPECT_EQ(ReadField("/d/i.txt", 2, "the first count", [] { return StrToInt(" 12"); }), 12);
}

}  // namespace
}  // namespace didactics
