#include "common/errors.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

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
    // The relative "./a/../pasek.raw" loses its dots once the folder is put in front, while the
    // absolute "/data/../sky.txt" keeps them. The length 8 keeps the NUL inside the name, and an
    // empty name stays empty instead of becoming the folder.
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

// A message is one sentence whose holes a translation may move: the sentence
// is looked up whole, the numbers take the style's separator, a list of
// numbers its item separator, and a message within is translated as well.
// Typed text and file names stay as they were given.
TEST(Messages, RenderedWholeInAStyle) {
    const std::map<std::string, std::string> catalogue = {
        {"{field}: {problem}", "{field}: {problem}"},
        {"{value} is outside {range}", "{value} leży poza zakresem {range}"},
        {"'{text}' is not a number", "'{text}' nie jest liczbą"},
        {"{file}, line {line}", "{file}, wiersz {line}"},
        {"{place}: {what}", "{place}: {what}"},
        {"at most {most} values, not {count}", "najwyżej {most} wartości, a nie {count}"},
        {"{count} of {pairs}", "{pairs} par, z nich {count}"},
        {"values {list}", "wartości {list}"},
    };
    MessageStyle polish;
    polish.Translate = [&](const std::string& sentence) {
        const auto found = catalogue.find(sentence);
        return found == catalogue.end() ? sentence : found->second;
    };
    polish.Decimal = ',';
    polish.ListSeparator = "; ";
    struct Case {
        Message message;
        std::string english;
        std::string polish;
    };
    const Case cases[] = {
        {Message("{field}: {problem}")
             .Text("field", "a")
             .Part("problem",
                   Message("{value} is outside {range}").Number("value", 7).Range("range", 0, 1.5)),
         "a: 7 is outside 0..1.5", "a: 7 leży poza zakresem 0..1,5"},
        // What was typed is quoted as typed, whatever the separator.
        {Message("'{text}' is not a number").Text("text", "1.5x"), "'1.5x' is not a number",
         "'1.5x' nie jest liczbą"},
        {Message("{place}: {what}")
             .Part("place",
                   Message("{file}, line {line}").Text("file", "/d/i.txt").Whole("line", 2))
             .Part("what", Message("'{text}' is not a number").Text("text", "hello")),
         "/d/i.txt, line 2: 'hello' is not a number",
         "/d/i.txt, wiersz 2: 'hello' nie jest liczbą"},
        // Holes in another order; whole numbers written out in full.
        {Message("{count} of {pairs}").Whole("count", 3).Whole("pairs", 100000), "3 of 100000",
         "100000 par, z nich 3"},
        {Message("{value} is outside {range}").Number("value", 250000).Range("range", -0.25, 1e5),
         "250000 is outside -0.25..100000", "250000 leży poza zakresem -0,25..100000"},
        {Message("values {list}").Numbers("list", {0.1, 0.25, 2}), "values 0.1, 0.25, 2",
         "wartości 0,1; 0,25; 2"},
        // A value that looks like a hole is not filled in again; a hole
        // without a value stays as written; a verbatim text is not looked up.
        {Message("'{text}' is not a number").Text("text", "{range}"), "'{range}' is not a number",
         "'{range}' nie jest liczbą"},
        {Message("{value} is outside {range}").Number("value", 3), "3 is outside {range}",
         "3 leży poza zakresem {range}"},
        {Message::Verbatim("{field}: {problem}"), "{field}: {problem}", "{field}: {problem}"},
        {Message("at most {most} values, not {count}").Whole("most", 8).Whole("count", 9),
         "at most 8 values, not 9", "najwyżej 8 wartości, a nie 9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EnglishText(c.message), c.english);
        EXPECT_EQ(RenderMessage(c.message, polish), c.polish) << c.english;
        // The error's what() is the English text; the message goes with it.
        const Error error(c.message);
        EXPECT_EQ(error.what(), c.english);
        EXPECT_EQ(RenderMessage(error.What(), polish), c.polish);
    }
}

// The reporter receives what a handler raised in the style installed, and a
// place in a file passes the reason it wraps through whole.
TEST(Messages, ReportedInTheInstalledStyle) {
    MessageStyle comma;
    comma.Decimal = ',';
    const MessageStyle previous = SetMessageStyle(comma);
    std::vector<std::string> seen;
    const ErrorReporter reporter =
        SetErrorReporter([&](const std::string& m) { seen.push_back(m); });
    Guarded([] {
        ReadField("/d/i.txt", 4, "the time", [] {
            throw Error(
                Message("{value} is outside {range}").Number("value", 2.5).Range("range", 0, 1.5));
            return 0;
        });
    });
    Guarded([] { throw std::runtime_error("a library's own words"); });
    SetErrorReporter(reporter);
    SetMessageStyle(previous);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "/d/i.txt, line 4, the time: 2,5 is outside 0..1,5");
    EXPECT_EQ(seen[1], "a library's own words");
}

}  // namespace
}  // namespace didactics
