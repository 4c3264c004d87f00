/*
 * Checks the legend picture and the texture bytes derived from it. InkPerRow boils a picture down
 * to one count of bright pixels per row, which the first test holds against kLegendBands; the
 * other two tests read the pixels directly. Each test makes its own picture, so they share no
 * state and can run in any order.
 */
#include "geom/legend_image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace didactics {
namespace {

// How many bright (text) pixels each row of the picture has.
std::vector<int> InkPerRow(const QImage& picture) {
    std::vector<int> ink(kLegendSize, 0);
    for (int row = 0; row < kLegendSize; ++row) {
        for (int column = 0; column < kLegendSize; ++column) {
            // The comparison adds 0 or 1. A grey of exactly 128 is not counted, so the fainter
            // half of the anti-aliased edges drops out.
            ink[row] += qGray(picture.pixel(column, row)) > 128;
        }
    }
    return ink;
}

TEST(LegendImage, EachBandHoldsTextAndTheRestIsBlack) {
    const QImage picture = MakeLegendPicture();
    // Must stop the test on failure, because InkPerRow reads kLegendSize pixels both ways without
    // checking the picture's size.
    ASSERT_EQ(picture.size(), QSize(kLegendSize, kLegendSize));
    const std::vector<int> ink = InkPerRow(picture);
    for (const LegendBand& band : kLegendBands) {
        int inBand = 0, rowsWithInk = 0;
        for (int row = band.FirstRow; row <= band.LastRow; ++row) {
            inBand += ink[row];
            rowsWithInk += ink[row] > 0;
        }
        EXPECT_GT(inBand, 150) << "band from row " << band.FirstRow;
        // The letters fill most of the band's height.
        EXPECT_GT(rowsWithInk, (band.LastRow - band.FirstRow) * 6 / 10) << band.FirstRow;
    }
    // Nothing outside the bands but an anti-aliased fringe of a few rows.
    for (int row = 0; row < kLegendSize; ++row) {
        // A band on rows 10 to 20, for example, would excuse rows 7 to 24.
        const bool nearBand = std::any_of(
            std::begin(kLegendBands), std::end(kLegendBands),
            [&](const LegendBand& b) { return row >= b.FirstRow - 3 && row <= b.LastRow + 4; });
        if (!nearBand) {
            EXPECT_EQ(ink[row], 0) << "row " << row;
        }
    }
}

TEST(LegendImage, TextIsLeftAlignedAndFitsTheWidth) {
    const QImage picture = MakeLegendPicture();
    for (const LegendBand& band : kLegendBands) {
        // A band without ink keeps these values: last = -1 would pass its check, so it is first,
        // still at kLegendSize, that exposes the empty band.
        int first = kLegendSize, last = -1;
        for (int row = band.FirstRow; row <= band.LastRow; ++row) {
            for (int column = 0; column < kLegendSize; ++column) {
                if (qGray(picture.pixel(column, row)) > 128) {
                    first = std::min(first, column);
                    last = std::max(last, column);
                }
            }
        }
        EXPECT_LT(first, 12) << band.FirstRow;
        EXPECT_LT(last, kLegendSize - 1) << band.FirstRow;
    }
}

TEST(LegendImage, TextureBytesAreGreyRgbRowsFromTheTop) {
    const QImage picture = MakeLegendPicture();
    const std::vector<uint8_t> bytes = MakeLegendImage();
    ASSERT_EQ(bytes.size(), size_t{kLegendSize} * kLegendSize * 3);
    int grey = 0;
    for (int row = 0; row < kLegendSize; ++row) {
        for (int column = 0; column < kLegendSize; ++column) {
            // Rows follow each other without padding, three bytes per pixel: row 1, column 2
            // starts at (kLegendSize + 2) * 3.
            const size_t at = (size_t{static_cast<size_t>(row)} * kLegendSize + column) * 3;
            ASSERT_EQ(bytes[at], bytes[at + 1]);
            ASSERT_EQ(bytes[at], bytes[at + 2]);
            ASSERT_EQ(bytes[at], qGray(picture.pixel(column, row)));
            grey += bytes[at] > 0 && bytes[at] < 255;
        }
    }
    EXPECT_GT(grey, 100);  // anti-aliased edges, not just black and white
}

}  // namespace
}  // namespace didactics
