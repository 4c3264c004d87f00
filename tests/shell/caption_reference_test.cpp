// The caption strip of saved pictures and the Reference menu, as every tool
// window has them from the shared base.
#include <gtest/gtest.h>

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>

#include "common/errors.h"
#include "imageio/caption_strip.h"
#include "shell/tool_window.h"
#include "tests/support/gui_test_support.h"

namespace {

// Shared by the tests below, which rely on the order: items are checked by index, and the one at
// index 5 holds a line break.
const imageio::CaptionNotes kNotes = {{"A", "1"},
                                      {"B", "0"},
                                      {"C", "0.25"},
                                      {"azimuth", "30"},
                                      {"directivity_factor_D_R", "0.61803"},
                                      {"date", "two\nlines"},
                                      {"unit", "scene units"}};

TEST(CaptionStrip, ItemsNameEverySettingAndLinesKeepThemWhole) {
    const QStringList items = imageio::CaptionItems(kNotes);
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0], "A = 1");
    EXPECT_EQ(items[4], "directivity_factor_D_R = 0.61803");
    EXPECT_EQ(items[5], "date = two lines");  // one item, one line
    // Narrow, the items go to several lines, none broken, all in order.
    for (const int width : {200, 800, 2000}) {
        const QStringList lines = imageio::CaptionLines(kNotes, width);
        // Joining the lines with the separator used between items must give back the full list, so
        // a break can fall only between two items and nothing is lost or reordered.
        EXPECT_EQ(lines.join("; "), items.join("; ")) << width;
        if (width == 200) EXPECT_GT(lines.size(), 2);
        if (width == 2000) EXPECT_EQ(lines.size(), 1);
    }
    // Without notes there are no lines and the strip has no height, so such a picture would not
    // grow.
    EXPECT_TRUE(imageio::CaptionLines({}, 800).isEmpty());
    EXPECT_EQ(imageio::CaptionStripHeight({}, 800), 0);
}

// An item wider than the picture (a long folder name) goes on over lines of
// its own, broken at its spaces or, in a word too wide, anywhere: every line
// fits, and nothing of it is lost.
TEST(CaptionStrip, AnItemWiderThanThePictureIsNeverCutOff) {
    const std::string folder = "/home/teacher/" + std::string(120, 'x') + "/HDR data sets";
    const imageio::CaptionNotes notes = {{"A", "1"}, {"folder", folder}, {"unit", "scene units"}};
    for (const int width : {200, 800}) {
        const QStringList lines = imageio::CaptionLines(notes, width);
        QFont font("Liberation Sans");
        font.setPixelSize(std::max(11, width / 60));
        const QFontMetrics metrics(font);
        for (const QString& line : lines) {
            EXPECT_LE(metrics.horizontalAdvance(line), width - 16)
                << width << " " << line.toStdString();
        }
        QString all = lines.join("");
        all.remove(' ');
        EXPECT_TRUE(all.contains(QString::fromStdString(folder).remove(' '))) << width;
        EXPECT_EQ(lines.first(), "A = 1");
        EXPECT_EQ(lines.last(), "unit = scene units");
    }
}

TEST(CaptionStrip, ThePictureGrowsByTheStripAndKeepsItsPixels) {
    QImage picture(320, 120, QImage::Format_RGB32);
    picture.fill(QColor(20, 160, 90));
    const QImage captioned = imageio::WithCaptionStrip(picture, kNotes);
    const int strip = imageio::CaptionStripHeight(kNotes, 320);
    EXPECT_GT(strip, 20);
    // Checked with ASSERT because the pixel reads below depend on this size. The strip goes
    // underneath, so the picture keeps rows 0 to 119.
    ASSERT_EQ(captioned.size(), QSize(320, 120 + strip));
    EXPECT_EQ(captioned.copy(0, 0, 320, 120), picture);
    // The strip is white with dark text on it.
    int dark = 0;
    for (int y = 121; y < captioned.height(); ++y) {
        // The limit of 96 lies below the picture's own grey, (20 * 11 + 160 * 16 + 90 * 5) / 32 =
        // 100, so picture pixels would not pass for text.
        for (int x = 0; x < 320; ++x) dark += qGray(captioned.pixel(x, y)) < 96;
    }
    EXPECT_GT(dark, 100);
    EXPECT_EQ(captioned.pixel(319, captioned.height() - 1), qRgb(255, 255, 255));
}

TEST(ToolWindowItems, CaptionOnlyWhenAskedAndReferenceItemsRunTheirHandlers) {
    QTemporaryDir dir;
    TToolWindow window("About", "/Helps/none.htm");
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    window.AddSavePictureItem([&] { return picture; });
    int notesAsked = 0;
    window.AddCaptionItem([&] {
        ++notesAsked;
        return kNotes;
    });
    const QString name = dir.filePath("picture.png");
    // Answers the save question without a dialog. Both saves go to this one path, so the first
    // picture must be read back before the second overwrites it.
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return name; });
    testing_support::ErrorRecorder errors;
    ASSERT_NE(window.CaptionItem, nullptr);
    EXPECT_FALSE(window.CaptionItem->isChecked());
    window.SavePictureItem->trigger();
    // The loaded image may have another pixel format, so it is converted before comparing. PNG
    // loses nothing, which allows an exact match.
    EXPECT_EQ(QImage(name).convertToFormat(QImage::Format_RGB32), picture);
    EXPECT_EQ(notesAsked, 0);
    // Triggering a checkable item toggles it. The count of 1 at the end shows that the notes are
    // asked for when saving, not when the item is checked.
    window.CaptionItem->trigger();  // checks it
    ASSERT_TRUE(window.CaptionItem->isChecked());
    window.SavePictureItem->trigger();
    const QImage saved = QImage(name).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(saved.height(), 100 + imageio::CaptionStripHeight(kNotes, 200));
    EXPECT_EQ(saved.copy(0, 0, 200, 100), picture);
    EXPECT_EQ(notesAsked, 1);
    EXPECT_TRUE(errors.messages.empty());

    int kept = 0, cleared = 0;
    // One handler succeeds and the other throws, so the two items show both outcomes with the same
    // error recorder.
    window.AddReferenceItems([&] { ++kept; }, [&] { throw didactics::Error("nothing kept"); });
    ASSERT_NE(window.KeepReferenceItem, nullptr);
    EXPECT_EQ(window.KeepReferenceItem->shortcut(), TToolWindow::kKeepReferenceKey);
    EXPECT_EQ(window.ClearReferenceItem->shortcut(), TToolWindow::kClearReferenceKey);
    window.KeepReferenceItem->trigger();
    EXPECT_EQ(kept, 1);
    // A handler's error is reported, not thrown through the menu.
    window.ClearReferenceItem->trigger();
    EXPECT_EQ(cleared, 0);
    // The list was empty after the saves, so this single message comes from the clear handler.
    ASSERT_EQ(errors.messages.size(), 1u);
}

}  // namespace
