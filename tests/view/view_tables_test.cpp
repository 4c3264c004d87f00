// The View Editor's table read back from its CSV text: the histogram accounts
// for every pixel of the render and gives back the model's mean grey levels.
#include "view/view_tables.h"

#include <gtest/gtest.h>

#include "tests/support/csv_read.h"

namespace didactics {
namespace {

// The same settings go to the table and to a renderer run here, so numbers read back from text are
// checked against the cells themselves.
TEST(ViewTables, HistogramGivesTheRendersMeans) {
    ViewSettings settings;
    settings.Render.c = 0.4;
    settings.Render.sunZenithDeg = 60;
    const auto csv = testing::ParseCsv(CsvText(RenderViewTable(settings)));
    EXPECT_EQ(csv.Note("c"), "0.4");
    EXPECT_EQ(csv.Note("sun-zenith"), "60");

    TViewRender renderer;
    renderer.Prepare(settings.Render);
    renderer.Run();
    const TFast_depth_2& view = *renderer.Calc.View;
    int64_t found = 0;
    // A negative Marker counts as a surface pixel, to match the table's third column.
    for (const TViewCell& cell : view.Cells) found += cell.Marker < 0 ? 1 : 0;

    // ASSERT ends the test on a wrong row count, because the loop below indexes rows 0 to 255.
    ASSERT_EQ(csv.Rows.size(), 256u);
    double pixels = 0, surface = 0, greys = 0, surfaceGreys = 0;
    for (size_t grey = 0; grey < 256; ++grey) {
        const auto& row = csv.Rows[grey];
        EXPECT_EQ(row[0], static_cast<double>(grey));
        EXPECT_LE(row[2], row[1]);
        pixels += row[1];
        surface += row[2];
        greys += grey * row[1];
        surfaceGreys += grey * row[2];
    }
    EXPECT_EQ(pixels, static_cast<double>(view.Cells.size()));
    EXPECT_EQ(surface, static_cast<double>(found));
    EXPECT_GT(found, 0);
    EXPECT_EQ(testing::CellNumber(csv.Note("mean_grey_picture")), MeanGrey(view));
    EXPECT_EQ(testing::CellNumber(csv.Note("mean_grey_surface")), MeanSurfaceGrey(view));
    // The ratio is rebuilt from the histogram's sums, so a few units in the last place are
    // allowed, while the notes above must match exactly.
    EXPECT_DOUBLE_EQ(greys / pixels, MeanGrey(view));
    EXPECT_DOUBLE_EQ(surfaceGreys / surface, MeanSurfaceGrey(view));
}

}  // namespace
}  // namespace didactics
