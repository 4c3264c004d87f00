// The worksheet command as a teacher runs it (no display): the PDF it writes
// read back with poppler's tools (pages, paper, the text a student reads),
// and its answers to wrong words.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/file_faults.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int Status = -1;
    std::string Output;  // standard output and error
};

Outcome Shell(const std::string& command) {
    Outcome run;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.Output.append(buffer.data(), read);
    const int status = pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// The program with no display, in the locale given, its settings its own.
Outcome Worksheet(const fs::path& scratch, const std::string& locale, const std::string& words) {
    return Shell("env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME=" + Quoted(scratch / "config") +
                 " LANG=" + locale + " LC_ALL=" + locale +
                 " LANGUAGE=en '" DIDACTICS_PROGRAM "' worksheet " + words);
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The value of one line of pdfinfo ("Pages:", "Page size:").
std::string Info(const fs::path& pdf, const std::string& key) {
    const Outcome info = Shell("pdfinfo " + Quoted(pdf));
    const size_t at = info.Output.find(key);
    if (at == std::string::npos) return "(no " + key + ")";
    const size_t start = info.Output.find_first_not_of(' ', at + key.size());
    return info.Output.substr(start, info.Output.find('\n', start) - start);
}

constexpr char kSteps[] = R"({"version": 1, "title": "Ridges step by step",
  "notes": "<p>Three looks at one surface.</p><ol><li>What do you expect?</li></ol>",
  "open": ["geometric"], "geometric": {"a": 1.25, "c": 0.25},
  "steps": [{"title": "Across", "notes": "<ol><li>How high are the bars?</li></ol>",
             "geometric": {"azimuth": 0}},
            {"title": "Along", "geometric": {"azimuth": 90}},
            {"title": "The blobs", "open": ["view"], "view": {"sun-zenith": 60},
             "notes": "<ol><li>Where do the shadows go?</li><li>Why?</li></ol>"}]})";

TEST(Worksheet, APagePerStepWithTheTitleCaptionsAndQuestionsAsText) {
    test_support::ScratchFolder scratch("worksheet");
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path lesson = scratch.Path() / "steps.didactics";
    Write(lesson, kSteps);
    const fs::path pdf = scratch.Path() / "sheet.pdf";
    const Outcome run =
        Worksheet(scratch.Path(), "pl_PL.UTF-8", Quoted(lesson) + " --output " + Quoted(pdf));
    ASSERT_EQ(run.Status, 0) << run.Output;
    ASSERT_EQ(Shell("pdfinfo -v").Status, 0) << "pdfinfo (poppler-utils) is needed";
    // A page for each of the three steps at least: the first step goes on
    // under the lesson's notes, each later one starts a page.
    EXPECT_GE(std::stoi(Info(pdf, "Pages:")), 3);
    const auto pageText = [&](int page) {
        return Shell("pdftotext -layout -f " + std::to_string(page) + " -l " +
                     std::to_string(page) + " " + Quoted(pdf) + " -")
            .Output;
    };
    const struct {
        int page;
        const char* text;
    } placed[] = {
        {1, "Ridges step by step"}, {1, "1. What do you expect?"}, {1, "Step 1 of 3: Across"},
        {2, "Step 2 of 3: Along"},  {3, "Step 3 of 3: The blobs"},
    };
    for (const auto& p : placed) {
        EXPECT_NE(pageText(p.page).find(p.text), std::string::npos)
            << "page " << p.page << ": " << p.text << "\n"
            << pageText(p.page);
    }
    EXPECT_NE(Info(pdf, "Page size:").find("(A4)"), std::string::npos);
    EXPECT_EQ(Info(pdf, "Title:"), "Ridges step by step");
    const std::string text = Shell("pdftotext -layout " + Quoted(pdf) + " -").Output;
    struct Seen {
        const char* text;
    };
    const Seen seen[] = {
        {"Ridges step by step"},
        {"Three looks at one surface."},
        {"1. What do you expect?"},
        {"Step 1 of 3: Across"},
        {"2. How high are the bars?"},
        {"Step 3 of 3: The blobs"},
        {"4. Why?"},
        // Captions name the quantities with values (a Polish comma) and units.
        {"amplitude A = 1,25"},
        {"azimuth of 90°"},
        {"The sun stands 60° from"},
    };
    for (const Seen& s : seen) {
        EXPECT_NE(text.find(s.text), std::string::npos) << s.text << "\n" << text;
    }
    // Each step's page holds its picture: far from a white page, the first
    // one in its lower half too (the first step's picture under the notes).
    for (int page = 1; page <= 3; ++page) {
        const fs::path stem = scratch.Path() / ("page" + std::to_string(page));
        ASSERT_EQ(Shell("pdftoppm -r 20 -gray -singlefile -f " + std::to_string(page) + " -l " +
                        std::to_string(page) + " " + Quoted(pdf) + " " + Quoted(stem))
                      .Status,
                  0);
        std::ifstream pgm(stem.string() + ".pgm", std::ios::binary);
        std::string magic;
        int width = 0, height = 0, maximum = 0;
        pgm >> magic >> width >> height >> maximum;
        pgm.get();
        ASSERT_EQ(magic, "P5");
        std::string pixels(static_cast<size_t>(width) * height, '\0');
        pgm.read(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        size_t dark = 0;
        for (char pixel : pixels) dark += static_cast<unsigned char>(pixel) < 128 ? 1 : 0;
        EXPECT_GT(dark, pixels.size() / 20) << "page " << page;
        if (page != 1) continue;
        size_t darkBelow = 0;
        for (size_t i = pixels.size() / 2; i < pixels.size(); ++i) {
            darkBelow += static_cast<unsigned char>(pixels[i]) < 128 ? 1 : 0;
        }
        EXPECT_GT(darkBelow, pixels.size() / 40) << "page " << page << ", lower half";
    }
}

// Notes too long to leave room for the first step's heading and picture on
// the first page: the step starts the second page whole, its heading never
// left alone at the foot of the first.
TEST(Worksheet, AFirstStepThatDoesNotFitUnderTheNotesStartsTheNextPage) {
    test_support::ScratchFolder scratch("worksheet-long-notes");
    ASSERT_FALSE(scratch.Path().empty());
    std::string questions;
    for (int i = 1; i <= 7; ++i) questions += "<li>Question number " + std::to_string(i) + "?</li>";
    const fs::path lesson = scratch.Path() / "long.didactics";
    Write(lesson, R"({"version": 1, "title": "Many questions", "notes": "<ol>)" + questions +
                      R"(</ol>", "open": ["geometric"],
        "steps": [{"title": "Only", "geometric": {"azimuth": 30}}]})");
    const fs::path pdf = scratch.Path() / "sheet.pdf";
    const Outcome run =
        Worksheet(scratch.Path(), "C.UTF-8", Quoted(lesson) + " --output " + Quoted(pdf));
    ASSERT_EQ(run.Status, 0) << run.Output;
    const auto pageText = [&](int page) {
        return Shell("pdftotext -layout -f " + std::to_string(page) + " -l " +
                     std::to_string(page) + " " + Quoted(pdf) + " -")
            .Output;
    };
    EXPECT_NE(pageText(1).find("7. Question number 7?"), std::string::npos) << pageText(1);
    EXPECT_EQ(pageText(1).find("Step 1 of 1"), std::string::npos) << pageText(1);
    EXPECT_NE(pageText(2).find("Step 1 of 1: Only"), std::string::npos) << pageText(2);
    EXPECT_NE(pageText(2).find("azimuth of 30"), std::string::npos) << pageText(2);
}

TEST(Worksheet, PaperFollowsTheLocaleOrTheOption) {
    test_support::ScratchFolder scratch("worksheet-paper");
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path lesson = scratch.Path() / "one.didactics";
    Write(lesson, R"({"version": 1, "title": "One picture", "notes": "1. Look.",
        "open": ["view"]})");
    struct Case {
        const char* locale;
        const char* option;
        const char* paper;
    };
    const Case cases[] = {
        {"en_US.UTF-8", "", "(letter)"},       {"en_GB.UTF-8", "", "(A4)"},
        {"pl_PL.UTF-8", "", "(A4)"},           {"C", "", "(A4)"},
        {"en_US.UTF-8", "--paper a4", "(A4)"}, {"pl_PL.UTF-8", "--paper letter", "(letter)"},
    };
    for (const Case& c : cases) {
        const fs::path pdf = scratch.Path() / "sheet.pdf";
        const Outcome run = Worksheet(scratch.Path(), c.locale,
                                      Quoted(lesson) + " " + c.option + " --output " + Quoted(pdf));
        ASSERT_EQ(run.Status, 0) << c.locale << " " << c.option << ": " << run.Output;
        EXPECT_NE(Info(pdf, "Page size:").find(c.paper), std::string::npos)
            << c.locale << " " << c.option << ": " << Info(pdf, "Page size:");
        EXPECT_EQ(Info(pdf, "Pages:"), "1");
    }
}

TEST(Worksheet, WrongWordsAndBadLessonsAreNamed) {
    test_support::ScratchFolder scratch("worksheet-wrong");
    ASSERT_FALSE(scratch.Path().empty());
    const fs::path bad = scratch.Path() / "bad.didactics";
    Write(bad, R"({"version": 1, "title": "t", "steps": [{"geometric": {"a": 7}}]})");
    const fs::path pdf = scratch.Path() / "sheet.pdf";
    struct Case {
        std::string words;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"--output " + Quoted(pdf), 2, "which lesson?"},
        {Quoted(bad), 2, "--output FILE is required"},
        {Quoted(bad) + " --output " + Quoted(scratch.Path() / "sheet.png"), 2,
         "does not end in .pdf"},
        {Quoted(bad) + " --paper a3 --output " + Quoted(pdf), 2, "a3"},
        {Quoted(bad) + " --output " + Quoted(pdf), 1,
         bad.string() + ": step 1: geometric.a: 7 is outside 0..1.5"},
        {Quoted(scratch.Path() / "none.didactics") + " --output " + Quoted(pdf), 1,
         "Cannot read file"},
    };
    for (const Case& c : cases) {
        const Outcome run = Worksheet(scratch.Path(), "C", c.words);
        EXPECT_EQ(run.Status, c.status) << c.words << ": " << run.Output;
        EXPECT_NE(run.Output.find(c.message), std::string::npos) << c.words << ": " << run.Output;
    }
    EXPECT_FALSE(fs::exists(pdf));
}

}  // namespace
