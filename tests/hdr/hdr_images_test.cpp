// The words of the HDR window's digit image in another language: drawn in the
// look the image was made with, in their own cells, the rest of the image -
// digits, comma, degree sign - untouched; the English words drawn again give
// the image as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "hdr/glyph_atlas.h"
#include "hdr/hdr_images.h"
#include "hdr/raw_image.h"

namespace {

namespace atlas = didactics::glyph_atlas;

std::vector<uint8_t> ExampleDigits() {
    std::ifstream file(HDR_EXAMPLE_DIR "/cyfry.raw", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool Inside(const atlas::TexelRect& r, int x, int y) {
    return x >= r.X0 && x <= r.X1 && y >= r.Y0 && y <= r.Y1;
}

TEST(HdrImages, WordsInAnotherLanguageKeepTheImagesLook) {
    const std::vector<uint8_t> english = ExampleDigits();
    ASSERT_EQ(english.size(), didactics::kGlyphImageBytes);

    std::vector<uint8_t> again = english;
    didactics::examples::RedrawGlyphWords(again, {});
    EXPECT_EQ(again, english) << "the English words drawn again differ from the image";

    std::vector<uint8_t> polish = english;
    const didactics::examples::GlyphWords words{QString::fromUtf8("Relief z grzbietami"),
                                                QString::fromUtf8("Relief skrzyżowany"), "Zenit",
                                                "Azymut"};
    didactics::examples::RedrawGlyphWords(polish, words);
    const atlas::Glyph* cells[] = {&atlas::kFirstTitle, &atlas::kSecondTitle,
                                   &atlas::kZenithCaption, &atlas::kAzimuthCaption};
    int changedOutside = 0;
    std::vector<int> changedIn(std::size(cells), 0), inkIn(std::size(cells), 0);
    for (int y = 0; y < atlas::kImageSide; ++y) {
        for (int x = 0; x < atlas::kImageSide; ++x) {
            const size_t at = (static_cast<size_t>(y) * atlas::kImageSide + x) * 3;
            const bool changed = !std::equal(&polish[at], &polish[at] + 3, &english[at]);
            bool inCell = false;
            for (size_t c = 0; c < std::size(cells); ++c) {
                if (!Inside(cells[c]->Cell, x, y)) continue;
                inCell = true;
                changedIn[c] += changed;
                inkIn[c] += polish[at] > 128;
            }
            changedOutside += changed && !inCell;
        }
    }
    EXPECT_EQ(changedOutside, 0);
    for (size_t c = 0; c < std::size(cells); ++c) {
        EXPECT_GT(changedIn[c], 0) << "cell " << c;
        // White ink on black, as the English words are.
        EXPECT_GT(inkIn[c], 20) << "cell " << c;
        // The word ends before its ink rectangle does (a title before both
        // of its ends): nothing is cut off.
        const atlas::TexelRect& r = cells[c]->Ink;
        const bool centred = c < 2;
        for (int y = r.Y0; y <= r.Y1; ++y) {
            for (int x : centred ? std::vector<int>{r.X0, r.X1} : std::vector<int>{r.X1}) {
                EXPECT_LT(polish[(static_cast<size_t>(y) * atlas::kImageSide + x) * 3], 128)
                    << "cell " << c << " at " << x << "," << y;
            }
        }
    }
}

}  // namespace
