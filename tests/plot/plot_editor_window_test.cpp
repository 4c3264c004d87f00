#include "plot/plot_editor_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <fstream>

#include "gl/gl_util.h"
#include "gl/ogl_panel.h"
#include "plot/examples.h"
#include "plot/isoline_key.h"
#include "plot/label_image.h"
#include "plot/plot_camera.h"
#include "plot/plot_draw.h"
#include "plot/plot_pick.h"
#include "plot/plot_scene.h"
#include "plot/plot_stand.h"
#include "plot/string_grid.h"
#include "tests/plot/measurement_fixtures.h"
#include "tests/support/gui_test_support.h"

namespace {

using testing_support::ErrorRecorder;
using testing_support::WaitUntil;

int CountIsolines(const TPlot_ed& window) {
    int count = 0;
    for (const auto& c : window.Scene.Surface.Commands) count += c.Op == didactics::PlotOp::Lines;
    return count;
}

// Qt does not emit `activated` when code sets the index, as that signal stands for a person's
// choice. It is emitted by hand here, after the index is set, so that a slot reading the box finds
// the new item.
void ChooseExample(TPlot_ed& window, int index) {
    window.ComboBox1->setCurrentIndex(index);
    emit window.ComboBox1->activated(index);
}

// Goes through key events, so the line edit behaves as under a person's hands, `textEdited`
// included, which `setText` would not emit. Selecting everything first makes the typed text
// replace the old one instead of being added to it.
void SetText(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Waits until the panel has drawn `frames` more frames.
void WaitFrames(TPlot_ed& window, int frames) {
    // The count starts here, so frames drawn before the call do not help. A failed ASSERT inside a
    // helper returns from the helper only: the calling test is marked failed but runs on.
    testing_support::FrameCounter counter(window.OGLPanel1);
    ASSERT_TRUE(counter.WaitForMore(frames));
}

// Counts the rebuilds of the plot's list from its creation on.
class RebuildCounter {
public:
    // `context_` is the receiver of the connection, so Qt drops the connection when the counter
    // dies and the lambda cannot reach a dead `this`. Builds made before the counter exists are
    // not seen, which is why tests create it before the first choice.
    explicit RebuildCounter(TPlot_ed& window) {
        QObject::connect(&window, &TPlot_ed::PlotRebuilt, &context_, [this] { ++builds; });
    }
    int builds = 0;

private:
    QObject context_;
};

// Measures how much is drawn on a white ground. The mask removes the alpha byte, so a white pixel
// counts as empty whatever its alpha; an image without pixels gives 0.
int NonWhite(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) count += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    }
    return count;
}

// Every text the controls of a page show (captions, labels, button texts,
// box titles, typed values, the example box's text), sorted.
QStringList TextsOn(QWidget* page) {
    // Walks all descendants of the page, not just its direct children, because the controls may
    // sit inside group boxes. The casts are tried one after the other and a widget of none of
    // these kinds leaves the text empty.
    QStringList texts;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        QString text;
        if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(w)) text = button->text();
        if (auto* box = qobject_cast<QGroupBox*>(w)) text = box->title();
        if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
        if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            // An editable combo box owns a line edit, which `findChildren` returns as well.
            // Skipping it keeps the box's text from being listed twice.
            if (!qobject_cast<QComboBox*>(edit->parentWidget())) text = edit->text();
        }
        // Controls without text add no entry, so an empty caption or edit does not have to be
        // expected. Equal texts are kept as duplicates and have to be expected as often as they
        // appear.
        if (!text.isEmpty()) texts << text;
    }
    texts.sort();
    return texts;
}

// Takes its own copy and sorts it, so the expected texts can be written in reading order and still
// compare equal to the sorted result of `TextsOn`.
QStringList Sorted(QStringList texts) {
    texts.sort();
    return texts;
}

TEST(TPlot_ed, ANewWindowShowsItsPagesControlsAndChoices) {
    TPlot_ed window;
    EXPECT_EQ(window.windowTitle(), "Plot Editor");
    EXPECT_EQ(window.width(), 751);
    // Smaller, down to the least scale of Window / Arrange windows.
    EXPECT_LE(window.minimumWidth(), 751 * 60 / 100);
    EXPECT_EQ(window.PageControl1->tabText(0), "Data");
    EXPECT_EQ(window.PageControl1->tabText(1), "Plots");
    EXPECT_EQ(window.PageControl1->currentIndex(), 0);
    EXPECT_EQ(
        TextsOn(window.TabSheet1),
        Sorted({"-OPEN-", "or load example:", QString::fromUtf8("Clear Sky: SZA=50°"), "No Data"}));
    // clang-format off
    EXPECT_EQ(TextsOn(window.TabSheet2),
              Sorted({"Number of isolines: 0", "Plot type", "Maximum", "1", "APPLY", "Normal",
                      "Spherical", "Channel (nm)", "Minimum", "0", "450", "550", "650", "1650",
                      "Horizontal rotation: -45", "Vertical rotation: -45", "Measurement",
                      "First", "Second", "-SAVE-", "Fit height to data"}));
    // clang-format on
    // The example box offers the four skies and has none chosen.
    QStringList items;
    for (int i = 0; i < window.ComboBox1->count(); ++i) items << window.ComboBox1->itemText(i);
    EXPECT_EQ(items, QStringList({QString::fromUtf8("Clear Sky: SZA=49°"),
                                  QString::fromUtf8("Clear Sky: SZA=50°"),
                                  QString::fromUtf8("Clear Sky: SZA=51°"),
                                  QString::fromUtf8("Cloudy Sky: SZA=54°")}));
    EXPECT_EQ(window.ComboItemIndex(), -1);
    EXPECT_TRUE(window.ComboBox1->isEditable());
    // The first choice of every group is taken.
    for (auto* group : {window.RadioButtons1, window.RadioButtons2, window.RadioButtons3}) {
        EXPECT_EQ(group->checkedId(), 0);
    }
    // The sliders' ends, as their captions say them, and their ticks.
    struct Bar {
        QSlider* bar;
        int tick;
        QLabel* caption;
        const char *atStart, *atEnd;
    };
    for (const Bar& b : {Bar{window.TrackBar1, 10, window.Label2, "Number of isolines: None",
                             "Number of isolines: 100"},
                         Bar{window.TrackBar2, 30, window.Label5, "Horizontal rotation: -360",
                             "Horizontal rotation: 360"},
                         Bar{window.TrackBar3, 10, window.Label6, "Vertical rotation: -90",
                             "Vertical rotation: 90"}}) {
        EXPECT_EQ(b.bar->tickInterval(), b.tick);
        EXPECT_EQ(b.bar->tickPosition(), QSlider::TicksBelow);
        QTest::keyClick(b.bar, Qt::Key_End);
        EXPECT_EQ(b.caption->text(), b.atEnd);
        QTest::keyClick(b.bar, Qt::Key_Home);
        EXPECT_EQ(b.caption->text(), b.atStart);
    }
    EXPECT_EQ(window.OGLPanel1->geometry(), QRect(484, 49, 256, 256));
    EXPECT_EQ(window.HelpPage(), "/Helps/P_ed.htm");
}

// Every column of the Data page's table fits in the grid, the last one
// (1650 nm) too, and is wide enough for its texts.
TEST(TPlot_ed, TheTablesColumnsFitTheGrid) {
    TPlot_ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseExample(window, 3);
    // At its least size, where the grid is narrowest.
    window.resize(1, 1);
    QTest::qWait(20);
    const TStringGrid& grid = *window.StringGrid1;
    const TStringGridModel& cells = *grid.Cells();
    int total = 0;
    const QFontMetrics metrics(grid.font());
    for (int column = 0; column < 6; ++column) {
        total += grid.columnWidth(column);
        for (int row = 0; row < 20; ++row) {
            const QString text = cells.Cell(column, row);
            EXPECT_LE(metrics.horizontalAdvance(text) + 6, grid.columnWidth(column))
                << column << " " << text.toStdString();
        }
    }
    EXPECT_LE(total, grid.viewport()->width()) << total << " in " << grid.viewport()->width();
}

TEST(TPlot_ed, ChoosingAnExampleListsItAndBuildsThePlot) {
    TPlot_ed window;
    RebuildCounter rebuilds(window);
    ChooseExample(window, 3);
    EXPECT_TRUE(window.Data->Loaded);
    EXPECT_EQ(window.Label1->text(), "Date: 2004-03-19");
    ASSERT_EQ(window.StringGrid1->RowCount(), 721);
    const TStringGridModel* cells = window.StringGrid1->Cells();
    EXPECT_EQ(cells->Cell(0, 0), "Czas");
    EXPECT_EQ(cells->Cell(5, 0), "1650 nm");
    EXPECT_EQ(cells->Cell(0, 1), "14:24:01");
    EXPECT_EQ(cells->Cell(2, 1), "0.450061");
    EXPECT_EQ(cells->Cell(0, 31), "14:24:13");
    EXPECT_EQ(cells->Cell(1, 60), "29");
    EXPECT_EQ(cells->rowCount(), 720);  // row 0 is the header
    EXPECT_EQ(rebuilds.builds, 1);
    EXPECT_NE(window.PanelGl.List(plot_draw::kPlotList), 0u);

    // Keyboard choice of another item.
    window.ComboBox1->setFocus();
    QTest::keyClick(window.ComboBox1, Qt::Key_Up);
    EXPECT_EQ(window.ComboBox1->currentIndex(), 2);
    EXPECT_EQ(window.Label1->text(), "Date: 2004-03-31");
    EXPECT_EQ(rebuilds.builds, 2);
}

// Readings at the top of the instrument's range are marked in the table: red
// on pink with a tip, every "1" of a channel and nothing else.
TEST(TPlot_ed, SaturatedReadingsAreMarkedInTheTable) {
    TPlot_ed window;
    ChooseExample(window, TPlot_ed::kFirstExample);  // the clear sky, sun at 50 degrees
    const TStringGridModel* cells = window.StringGrid1->Cells();
    ASSERT_EQ(cells->rowCount(), 720);
    int marked[6] = {};
    for (int row = 0; row < cells->rowCount(); ++row) {
        for (int column = 0; column < TStringGridModel::kColumns; ++column) {
            const QModelIndex index = cells->index(row, column);
            const bool saturated = cells->Saturated(column, row + 1);
            EXPECT_EQ(saturated, column >= 2 && cells->Cell(column, row + 1) == "1")
                << row << " " << column;
            EXPECT_EQ(cells->data(index, Qt::ToolTipRole).toString().contains("Saturated"),
                      saturated);
            EXPECT_EQ(cells->data(index, Qt::ForegroundRole).isValid(), saturated);
            marked[column] += saturated;
        }
    }
    EXPECT_EQ(marked[4], 307);  // 650 nm
    EXPECT_EQ(marked[2], 0);    // 450 nm never
    // The status line says so of a point that blends a saturated reading.
    didactics::PickedPoint point{0, 0, 0, 93.91, 45.0, 0.0615f};
    EXPECT_FALSE(TPlot_ed::PointText(point).contains("saturated"));
    point.Saturated = true;
    EXPECT_TRUE(TPlot_ed::PointText(point).endsWith(", saturated (at the top of the range)"))
        << TPlot_ed::PointText(point).toStdString();
}

TEST(TPlot_ed, FirstOpeningLoadsTheExampleTheBoxNames) {
    TPlot_ed window;
    EXPECT_FALSE(window.Data->Loaded);  // nothing before the window opens
    EXPECT_EQ(window.Label1->text(), "No Data");
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(window.Data->Loaded);
    EXPECT_EQ(window.ComboItemIndex(), TPlot_ed::kFirstExample);
    EXPECT_EQ(window.ComboBox1->currentText(), QString::fromUtf8("Clear Sky: SZA=50°"));
    EXPECT_EQ(window.Label1->text(), "Date: 2004-03-31");
    EXPECT_EQ(window.StringGrid1->Cells()->Cell(0, 1), "12:33:06");  // that example's first sweep
    EXPECT_NE(window.PanelGl.List(plot_draw::kPlotList), 0u);

    // Opening again shows what the person left.
    ChooseExample(window, 3);
    window.hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.ComboItemIndex(), 3);
    EXPECT_EQ(window.Label1->text(), "Date: 2004-03-19");

    // A person's file, a file that is no measurement and one that cannot be
    // read all leave the box without an example's name.
    QTemporaryDir dir;
    const QString good = dir.filePath("good.txt");
    std::ofstream(good.toStdString()) << plot_test::Joined(
        plot_test::Measurement(3, 2, [](int s, int p) { return 0.1 * (s + p); }));
    const QString bad = dir.filePath("notes.txt");
    std::ofstream(bad.toStdString()) << "shopping list\nmilk\nbread\neggs\n";
    ErrorRecorder errors;
    for (const QString& name : {good, bad, dir.filePath("missing.txt")}) {
        ChooseExample(window, 0);
        ASSERT_EQ(window.ComboItemIndex(), 0);
        window.Chooser =
            std::make_unique<ScriptedFileChooser>([&](const QString&) { return name; });
        QTest::mouseClick(window.Button1, Qt::LeftButton);
        EXPECT_EQ(window.ComboItemIndex(), -1) << name.toStdString();
        EXPECT_EQ(window.ComboBox1->currentText(), "") << name.toStdString();
        EXPECT_EQ(window.Data->Loaded, name == good) << name.toStdString();
    }
    // The file that is no measurement is named, as the missing one is.
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(errors.messages[0], "Invalid Data: " + bad.toStdString());
    // Cancelling the dialog keeps the example and its name.
    ChooseExample(window, 2);
    window.Chooser =
        std::make_unique<ScriptedFileChooser>([](const QString&) { return QString(); });
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    EXPECT_EQ(window.ComboItemIndex(), 2);
    EXPECT_TRUE(window.Data->Loaded);
}

// Typing into the editable box refreshes the listing from whatever is loaded and does not search
// for an example. With nothing loaded that gives "Invalid Data" and the header row alone; with an
// example loaded its 721 rows come back.
TEST(TPlot_ed, TypingIntoTheExampleBoxLoadsNothing) {
    TPlot_ed window;
    SetText(window.ComboBox1->lineEdit(), "my sky");
    EXPECT_FALSE(window.Data->Loaded);
    EXPECT_EQ(window.Label1->text(), "Invalid Data");
    EXPECT_EQ(window.StringGrid1->RowCount(), 1);

    ChooseExample(window, 0);
    ASSERT_TRUE(window.Data->Loaded);
    SetText(window.ComboBox1->lineEdit(), "x");
    EXPECT_TRUE(window.Data->Loaded);  // what is loaded is listed again
    EXPECT_EQ(window.StringGrid1->RowCount(), 721);
}

// The slider's value counts intervals: 10 intervals between minimum and maximum have 11 levels,
// both ends included. Zero is a case of its own and gives no line at all, not the single line that
// N + 1 would suggest.
TEST(TPlot_ed, IsolineSliderCaptionsAndIsolines) {
    TPlot_ed window;
    ChooseExample(window, 1);
    window.TrackBar1->setValue(10);
    EXPECT_EQ(window.Label2->text(), "Number of isolines: 10");
    EXPECT_EQ(CountIsolines(window), 11);
    window.TrackBar1->setValue(0);
    EXPECT_EQ(window.Label2->text(), "Number of isolines: None");
    EXPECT_EQ(CountIsolines(window), 0);
}

// Level (the lift before each isoline) and colour of every isoline of the
// window's plot, in drawing order.
struct DrawnIsoline {
    // `level` is the height of the translation in front of the line, and the colours are the
    // floats handed to the colour command, in the range 0 to 1.
    float level, red, green, blue;
};
std::vector<DrawnIsoline> DrawnIsolines(const TPlot_ed& window) {
    std::vector<DrawnIsoline> found;
    const auto& commands = window.Scene.Surface.Commands;
    for (size_t k = 0; k + 2 < commands.size(); ++k) {
        if (commands[k].Op == didactics::PlotOp::Translate &&
            commands[k + 1].Op == didactics::PlotOp::Color &&
            commands[k + 2].Op == didactics::PlotOp::Lines) {
            const float* c = commands[k + 1].Values;
            found.push_back({commands[k].Values[2], c[0], c[1], c[2]});
        }
    }
    return found;
}

TEST(TPlot_ed, IsolineKeyListsWhatThePlotDraws) {
    // A `QLocale` made without arguments takes the default of that moment, so the Polish one is
    // set before the window exists. The inner block destroys the window before the C locale
    // returns.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    {
        TPlot_ed window;
        EXPECT_TRUE(window.UnitCaption->text().contains(QString::fromUtf8("W m⁻² sr⁻¹ nm⁻¹")));
        EXPECT_EQ(window.UnitCaption->text(),
                  "Values in " + QString::fromUtf8(didactics::kCalibratedUnit));
        ChooseExample(window, 1);
        EXPECT_TRUE(window.IsolineKey->LevelTexts().isEmpty());  // no isolines yet
        // `setText` alone applies nothing; the bounds are read when the slider moves two lines
        // further down. With 4 intervals the step is (0.8 - 0.2) / 4 = 0.15, which gives 0.2,
        // 0.35, 0.5, 0.65 and 0.8.
        window.Edit1->setText("0,8");
        window.Edit2->setText("0,2");
        window.TrackBar1->setValue(4);
        const std::vector<DrawnIsoline> drawn = DrawnIsolines(window);
        ASSERT_EQ(drawn.size(), 5u);
        EXPECT_EQ(window.IsolineKey->LevelTexts(),
                  QStringList({"0,2", "0,35", "0,5", "0,65", "0,8"}));
        const std::vector<QColor> colours = window.IsolineKey->Colours();
        // Has to hold before the loop, which indexes both lists with the same `k`.
        ASSERT_EQ(colours.size(), drawn.size());
        for (size_t k = 0; k < drawn.size(); ++k) {
            EXPECT_EQ(window.IsolineKey->LevelTexts()[static_cast<int>(k)],
                      TIsolineKey::LevelText(drawn[k].level));
            // `QColor` keeps a component as a 16-bit integer, so the float read back can differ
            // slightly from the one drawn. The tolerance covers that rounding and is still far
            // finer than one step of an 8-bit colour.
            EXPECT_NEAR(colours[k].redF(), drawn[k].red, 1e-4) << k;
            EXPECT_NEAR(colours[k].greenF(), drawn[k].green, 1e-4) << k;
            EXPECT_NEAR(colours[k].blueF(), drawn[k].blue, 1e-4) << k;
        }
        // It follows the settings: other bounds, another count, none.
        window.Edit1->setText("1");
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        EXPECT_EQ(window.IsolineKey->LevelTexts().last(), "1");
        // The colours run from blue at the lowest level to red at the highest, whatever the bounds
        // are, so raising the maximum to 1 changes the last text but not the end colours.
        EXPECT_EQ(window.IsolineKey->Colours().front(), QColor(Qt::blue));
        EXPECT_EQ(window.IsolineKey->Colours().back(), QColor(Qt::red));
        window.TrackBar1->setValue(10);
        EXPECT_EQ(window.IsolineKey->LevelTexts().size(), 11);
        window.TrackBar1->setValue(0);
        EXPECT_TRUE(window.IsolineKey->LevelTexts().isEmpty());
        // The list is not empty without isolines: it holds one item saying "None". `LevelTexts`
        // leaves that item out, so the number of levels and the number of items differ in this
        // case.
        EXPECT_EQ(window.IsolineKey->item(0)->text(), "None");
    }
    QLocale::setDefault(QLocale::c());
}

TEST(TPlot_ed, IsolineKeyShowsEveryLevelWhole) {
    TPlot_ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseExample(window, 1);
    // Levels of one, three and four decimals side by side.
    window.Edit1->setText("0.25");
    // The bounds 0 and 0.25 with 8 intervals give a step of 0.03125 and so 9 items whose texts
    // differ in length. A column width taken from a short text would cut the longer ones.
    window.Edit2->setText("0");
    window.TrackBar1->setValue(8);
    // Lets pending layout and resize events run first; the item rectangles measured below would
    // otherwise belong to the state before the new levels arrived.
    QCoreApplication::processEvents();
    TIsolineKey& key = *window.IsolineKey;
    ASSERT_EQ(key.count(), 9);
    const QFontMetrics metrics(key.font());
    for (int i = 0; i < key.count(); ++i) {
        const QListWidgetItem* item = key.item(i);
        // Icon width plus text width is the least an item needs, with no spacing counted, so the
        // comparison is "at least" and not "equal".
        const int needed = key.iconSize().width() + metrics.horizontalAdvance(item->text());
        EXPECT_GE(key.visualItemRect(item).width(), needed) << item->text().toStdString();
    }
}

TEST(TPlot_ed, FitHeightToDataScalesThePlot) {
    TPlot_ed window;
    RebuildCounter rebuilds(window);
    EXPECT_FALSE(window.FitHeightToData->isChecked());  // the fixed scale
    ChooseExample(window, 1);
    window.RadioButtons2->button(2)->click();  // 650 nm: a flat plot at the fixed scale
    auto highest = [&] {
        float z = -1e30f;
        for (const auto& c : window.Scene.Surface.Commands) {
            if (c.Op != didactics::PlotOp::TriangleStrip) continue;
            for (uint32_t k = c.First; k < c.First + c.Count; ++k)
                z = std::max(z, window.Scene.Surface.Vertices[k].Z);
        }
        return z;
    };
    const float fixedPeak = highest();
    EXPECT_LT(fixedPeak, 0.2f);
    EXPECT_EQ(window.HeightScale(), 1.0f);
    const int builds = rebuilds.builds;
    QTest::mouseClick(window.FitHeightToData, Qt::LeftButton);
    ASSERT_TRUE(window.FitHeightToData->isChecked());
    EXPECT_EQ(rebuilds.builds, builds + 1);
    EXPECT_NEAR(highest(), 1.0f, 1e-6f);
    // It follows the channel: 1650 nm peaks at 1 too.
    window.RadioButtons2->button(3)->click();
    EXPECT_NEAR(highest(), 1.0f, 1e-6f);
    QTest::mouseClick(window.FitHeightToData, Qt::LeftButton);
    EXPECT_GT(highest(), 1.7f);  // above the panel's box at the fixed scale
    window.RadioButtons2->button(2)->click();
    EXPECT_EQ(highest(), fixedPeak);
}

// The cursor moving over a panel, no button pressed.
void HoverAt(QWidget* panel, QPoint at) {
    // `sendEvent` delivers the event at once and does not touch the real cursor, so the status
    // line can be read straight after the call. The event carries the position twice, in the
    // panel's own and in global coordinates.
    QMouseEvent move(QEvent::MouseMove, QPointF(at), panel->mapToGlobal(QPointF(at)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
}

// The status line as the cursor moves over the panel: the plot's own value
// under it, in the person's number format; nothing off the plot or outside.
TEST(TPlot_ed, StatusLineTellsThePointUnderTheCursor) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    {
        TPlot_ed window;
        ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
        ASSERT_TRUE(window.Data->Loaded);          // the first example
        window.RadioButtons1->button(1)->click();  // spherical
        // The panel's camera: its first view, at the panel's size.
        const double side = window.OGLPanel1->width();
        const didactics::Camera camera = didactics::PlotPanelCamera(-45, -45, side, side);
        EXPECT_EQ(window.Scene.Panel, camera);
        // The centre of the spherical plot, at its own height.
        const float centreValue = window.Data->SphericalValueAt(0, 0, 0.5f, 0.0f);
        const auto centre = didactics::ProjectToPanel(camera, {0, 0, centreValue});
        ASSERT_TRUE(centre);
        const QPoint at(static_cast<int>(centre->X), static_cast<int>(centre->Y));
        HoverAt(window.OGLPanel1, at);
        const auto expected =
            didactics::PickPoint(*window.Data, window.Scene.Plot, camera, at.x(), at.y());
        ASSERT_TRUE(expected);
        EXPECT_NEAR(expected->ZenithDeg, 0.0, 3.0);
        EXPECT_NEAR(expected->Value, centreValue, 0.02f);
        const QString shown = window.statusBar()->currentMessage();
        EXPECT_EQ(shown, TPlot_ed::PointText(*expected));
        EXPECT_TRUE(shown.startsWith("Azimuth ")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(QLocale().toString(expected->Value, 'g', 4)));
        EXPECT_TRUE(shown.contains(',')) << shown.toStdString();  // 0,xxx in Polish
        EXPECT_TRUE(shown.endsWith(QString::fromUtf8(didactics::kCalibratedUnit)));
        // Off the plot, then out of the panel.
        HoverAt(window.OGLPanel1, QPoint(2, 2));
        EXPECT_EQ(window.statusBar()->currentMessage(), "");
        HoverAt(window.OGLPanel1, at);
        EXPECT_FALSE(window.statusBar()->currentMessage().isEmpty());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(window.OGLPanel1, &leave);
        EXPECT_EQ(window.statusBar()->currentMessage(), "");
    }
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(TPlot_ed::PointText({0, 0, 0, 93.91, 45.0, 0.5f}),
              QString::fromUtf8("Azimuth 93.9°, zenith angle 45.0°: 0.5 W m⁻² sr⁻¹ nm⁻¹"));
}

TEST(TPlot_ed, PlotPanelFollowsTheWindowsSize) {
    TPlot_ed window;
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    const QSize design = window.size();
    EXPECT_EQ(window.OGLPanel1->geometry(), QRect(484, 49, 256, 256));
    // Larger: the panel grows, square, with the key below it.
    window.resize(design + QSize(300, 400));
    ASSERT_TRUE(WaitUntil([&] { return window.OGLPanel1->width() > 256; }));
    const QRect grown = window.OGLPanel1->geometry();
    EXPECT_EQ(grown.topLeft(), QPoint(484, 49));
    EXPECT_EQ(grown.width(), grown.height());
    EXPECT_EQ(grown.width(), 256 + 300);
    // Its camera is the grown panel's, for drawing and for the point under
    // the cursor alike.
    EXPECT_EQ(window.Scene.Panel, didactics::PlotPanelCamera(window.Settings().TurnDegrees,
                                                             window.Settings().TiltDegrees,
                                                             grown.width(), grown.height()));
    EXPECT_GT(window.IsolineKey->geometry().top(), grown.bottom());
    EXPECT_LE(window.IsolineKey->geometry().bottom(), window.centralWidget()->height());
    EXPECT_EQ(window.UnitCaption->geometry().bottom(), grown.top() - 3);
    // Its frames are drawn at the new size.
    testing_support::FrameCounter frames(window.OGLPanel1);
    ASSERT_TRUE(frames.WaitForMore(1));
    EXPECT_EQ(testing_support::LastFramePixels(window.OGLPanel1).width(),
              qRound(grown.width() * window.OGLPanel1->devicePixelRatioF()));
    // Smaller than the design (a small screen shared with the other tools):
    // the plot shrinks, square, beside the pages, which scroll, and its
    // frames are drawn at that size; the saved picture keeps its size.
    testing_support::FrameCounter shrunk(window.OGLPanel1);
    window.resize(600, 300);
    QTest::qWait(50);
    EXPECT_EQ(window.width(), 600);
    const QRect small = window.OGLPanel1->geometry();
    EXPECT_EQ(small.width(), small.height());
    EXPECT_LT(small.width(), 256);
    EXPECT_LE(small.right(), window.centralWidget()->width());
    EXPECT_LE(window.IsolineKey->geometry().bottom(), window.centralWidget()->height());
    EXPECT_GT(small.left(), window.Pages->geometry().right());
    EXPECT_EQ(window.PageControl1->width(), 481);
    EXPECT_TRUE(window.Pages->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(shrunk.Frames() > 0 || shrunk.WaitForMore(1));
    EXPECT_EQ(testing_support::LastFramePixels(window.OGLPanel1).width(),
              qRound(small.width() * window.OGLPanel1->devicePixelRatioF()));
    window.RenderPicture();
    EXPECT_EQ(window.ExportBitmap.size(), QSize(1024, 1024));
    window.resize(design);
    QTest::qWait(50);
    EXPECT_EQ(window.OGLPanel1->geometry(), QRect(484, 49, 256, 256));
}

// The bounds are read when a control asks for a new plot, and text that is no number stops that
// request before the rebuild. The test tries it with the apply button and with a plot type button.
TEST(TPlot_ed, BadBoundsAreReportedAndNothingIsRebuilt) {
    TPlot_ed window;
    RebuildCounter rebuilds(window);
    ChooseExample(window, 1);
    const int builds = rebuilds.builds;
    ErrorRecorder errors;
    window.Edit1->setText("abc");
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_EQ(errors.messages[0], "'abc' is not a valid floating point value");
    EXPECT_EQ(window.Data->Maximum, 1.0f);
    EXPECT_EQ(rebuilds.builds, builds);

    window.Edit1->setText("0.75");
    window.Edit2->setText("low");
    window.RadioButtons1->button(1)->click();
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(errors.messages[1], "'low' is not a valid floating point value");
    // The maximum is read first and kept although the minimum then fails, so a refused request can
    // still change one bound. The plot on screen stays the old one, as the rebuild count shows.
    EXPECT_EQ(window.Data->Maximum, 0.75f);
    EXPECT_EQ(window.Data->Minimum, 0.0f);
    EXPECT_EQ(rebuilds.builds, builds);

    window.Edit2->setText("0.25");
    QTest::mouseClick(window.Button2, Qt::LeftButton);
    EXPECT_EQ(window.Data->Minimum, 0.25f);
    // One good apply rebuilds once: the two refused requests are not made up for later.
    EXPECT_EQ(rebuilds.builds, builds + 1);
}

// The separator works in both directions: the grid prints measured values with a comma and the
// edit accepts one. As elsewhere, the locale has to be set before the window and its data exist.
TEST(TPlot_ed, BoundsUseThePersonsDecimalSeparator) {
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    {
        TPlot_ed window;
        ChooseExample(window, 0);
        EXPECT_EQ(window.StringGrid1->Cells()->Cell(2, 1), "0,0405372");
        window.Edit1->setText("0,5");
        QTest::mouseClick(window.Button2, Qt::LeftButton);
        EXPECT_EQ(window.Data->Maximum, 0.5f);
    }
    QLocale::setDefault(QLocale::c());
}

TEST(TPlot_ed, EnterPressesApply) {
    TPlot_ed window;
    RebuildCounter rebuilds(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ChooseExample(window, 1);
    // The edits are on the second page, which has to be the visible one for them to take the
    // keyboard focus.
    window.PageControl1->setCurrentIndex(1);
    const int builds = rebuilds.builds;
    SetText(window.Edit1, "0.5");
    // Return is the key of the main block and Enter, used for the minimum below, that of the
    // keypad; both have to apply. 0.5 and 0.125 are exact in binary, so the floats can be compared
    // with equality.
    QTest::keyClick(window.Edit1, Qt::Key_Return);
    EXPECT_EQ(window.Data->Maximum, 0.5f);
    EXPECT_EQ(rebuilds.builds, builds + 1);
    SetText(window.Edit2, "0.125");
    QTest::keyClick(window.Edit2, Qt::Key_Enter);
    EXPECT_EQ(window.Data->Minimum, 0.125f);
    EXPECT_EQ(rebuilds.builds, builds + 2);
}

// Separates two kinds of change. New data rebuilds the command list, while a turn or tilt just
// draws the existing list from another angle, so the picture differs and the rebuild count does
// not.
TEST(TPlot_ed, PanelShowsThePlotAndRotationNeedsNoRebuild) {
    TPlot_ed window;
    RebuildCounter rebuilds(window);
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    // The window opens on the example its box names.
    EXPECT_GT(NonWhite(testing_support::LastFramePixels(window.OGLPanel1)), 2000);
    // Nothing loaded: an empty panel.
    QTemporaryDir dir;
    const QString bad = dir.filePath("notes.txt");
    std::ofstream(bad.toStdString()) << "shopping list\nmilk\nbread\neggs\n";
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return bad; });
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    ASSERT_FALSE(window.Data->Loaded);
    WaitFrames(window, 1);
    // Exactly 0 is right here: with nothing loaded the panel draws neither plot nor stand, so a
    // single pixel of ink would be a leftover of the example shown before.
    EXPECT_EQ(NonWhite(testing_support::LastFramePixels(window.OGLPanel1)), 0);

    // Each change shows on the next frame, without anything else asking.
    ChooseExample(window, 3);
    WaitFrames(window, 1);
    const QImage before = testing_support::LastFramePixels(window.OGLPanel1);
    EXPECT_GT(NonWhite(before), 2000);
    const int builds = rebuilds.builds;
    // Both sliders are moved before one frame is awaited, which is enough because a frame draws
    // with the values the sliders have at that moment.
    window.TrackBar2->setValue(90);
    EXPECT_EQ(window.Label5->text(), "Horizontal rotation: 90");
    window.TrackBar3->setValue(0);
    EXPECT_EQ(window.Label6->text(), "Vertical rotation: 0");
    WaitFrames(window, 1);
    const QImage after = testing_support::LastFramePixels(window.OGLPanel1);
    EXPECT_NE(before, after);
    EXPECT_EQ(rebuilds.builds, builds);
}

// A readable file that is not a measurement counts as an opening that took place: the old example
// goes, the label says so and the grid keeps its header row alone. The test after this one shows
// how errors differ.
TEST(TPlot_ed, FailedOpenEmptiesThePanelAndSaysInvalidData) {
    QTemporaryDir dir;
    const QString bad = dir.filePath("notes.txt");
    std::ofstream(bad.toStdString()) << "shopping list\nmilk\nbread\neggs\n";
    TPlot_ed window;
    ChooseExample(window, 0);
    QString asked;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        asked = filter;
        return bad;
    });
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    EXPECT_EQ(asked, "Pliki tekstowe|*.txt");
    EXPECT_FALSE(window.Data->Loaded);
    EXPECT_EQ(window.Label1->text(), "Invalid Data");
    EXPECT_EQ(window.StringGrid1->RowCount(), 1);
}

TEST(TPlot_ed, OpenErrorsAreReportedAndLeaveTheListing) {
    QTemporaryDir dir;
    const QString badTime = dir.filePath("bad.txt");
    {
        std::vector<std::string> lines = plot_test::Header("1x1");
        lines.push_back("12:61:00;0;1;1;1;1");
        std::ofstream(badTime.toStdString()) << plot_test::Joined(lines);
    }
    const QString good = dir.filePath("good.txt");
    {
        std::vector<std::string> lines =
            plot_test::Measurement(3, 2, [](int s, int p) { return 0.1 * (s + p); });
        lines[1] = "Z dnia: 2004-04-01 \xa3\xf3\x64\x9f";  // CP1250 "Łódź"
        std::ofstream(good.toStdString()) << plot_test::Joined(lines);
    }
    TPlot_ed window;
    QString answer = good;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return answer; });
    QTest::mouseClick(window.Button1, Qt::LeftButton);
    ASSERT_TRUE(window.Data->Loaded);
    EXPECT_EQ(window.Label1->text(), QString::fromUtf8("Date: 2004-04-01 Łódź"));
    EXPECT_EQ(window.StringGrid1->RowCount(), 7);

    ErrorRecorder errors;
    for (const QString& name : {badTime, dir.filePath("missing.txt")}) {
        answer = name;
        QTest::mouseClick(window.Button1, Qt::LeftButton);
    }
    ASSERT_EQ(errors.messages.size(), 2u);
    EXPECT_EQ(errors.messages[0],
              badTime.toStdString() + ", line 5, the time: '12:61:00' is not a valid time");
    EXPECT_EQ(errors.messages[1], "Cannot open file " + dir.filePath("missing.txt").toStdString());
    EXPECT_FALSE(window.Data->Loaded);
    EXPECT_EQ(window.Label1->text(), QString::fromUtf8("Date: 2004-04-01 Łódź"));
    EXPECT_EQ(window.StringGrid1->RowCount(), 7);
}

TEST(LabelImage, TextsAreOpaqueAndTheRestTransparent) {
    const QImage bitmap = plot_labels::MakeLabelBitmap();
    ASSERT_EQ(bitmap.size(), QSize(256, 256));
    const std::vector<uint32_t> pixels = plot_labels::LabelPixelsOf(bitmap);
    ASSERT_EQ(pixels.size(), 65536u);
    // Counts the inked pixels of a rectangle and checks on the way that a pixel is either fully
    // transparent or opaque black, with no grey edge in between. The array is one row of 256 after
    // another, hence y * 256 + x.
    auto inkIn = [&](int x0, int y0, int w, int h) {
        int ink = 0;
        for (int y = y0; y < y0 + h; ++y) {
            for (int x = x0; x < x0 + w; ++x) {
                const uint32_t p = pixels[static_cast<size_t>(y) * 256 + x];
                EXPECT_TRUE(p == 0u || p == 0xFF000000u);
                ink += p != 0u;
            }
        }
        return ink;
    };
    // The 256 x 256 image is divided into two columns of eight cells, 128 wide and 32 high. More
    // than 20 inked pixels show that a cell holds a text and not a stray dot.
    for (int k = 0; k < 8; ++k) {
        EXPECT_GT(inkIn(0, 32 * k, 128, 32), 20) << "left cell " << k;
        EXPECT_GT(inkIn(128, 32 * k, 128, 32), 20) << "right cell " << k;
    }
    // The edges stay transparent (the frame in the background colour).
    EXPECT_EQ(inkIn(0, 0, 256, 1) + inkIn(0, 255, 256, 1) + inkIn(255, 0, 1, 256), 0);
}

// The scene drawn in one pass at 1024 x 1024: what the 16 tiles must add up to.
QImage OnePassPicture(TPlot_ed& window) {
    TOGLPanel::MakeSharedContextCurrent();
    QOpenGLFramebufferObject target(1024, 1024, QOpenGLFramebufferObject::Depth);
    target.bind();
    glViewport(0, 0, 1024, 1024);
    glClearColor(1.0f, 1.0f, 1.0f, 0.0f);
    glEnable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-2, 2, -2, 2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotatef(window.TrackBar3->value(), 1, 0, 0);
    glRotatef(window.TrackBar2->value(), 0, 0, 1);
    const float s = didactics::PlotPictureScale();
    glScalef(s, s, s);
    plot_draw::DrawPlotScene(window.Scene, window.PanelGl);
    glLineWidth(1.0f);
    // Read back as the export does: the colour bytes, alpha ignored.
    std::vector<uint8_t> rgba(1024u * 1024u * 4u);
    glReadPixels(0, 0, 1024, 1024, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    target.release();
    QImage picture(1024, 1024, QImage::Format_RGB32);
    for (int y = 0; y < 1024; ++y) {
        const uint8_t* p = &rgba[static_cast<size_t>(1023 - y) * 1024 * 4];
        for (int x = 0; x < 1024; ++x, p += 4) picture.setPixel(x, y, qRgb(p[0], p[1], p[2]));
    }
    return picture;
}

// Compares colours without alpha, pixel by pixel. It takes its limits from `a`, so `b` has to be
// at least as large; the caller checks the size of the picture before.
int Differing(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    }
    return count;
}

// The saved picture carries the isolines' key in its top left corner: a
// swatch per level in its colour, red (the upper bound) at the top, blue at
// the bottom; none without isolines, none when switched off.
TEST(TPlot_ed, ThePictureCarriesTheIsolinesKey) {
    TPlot_ed window;
    ChooseExample(window, 3);
    const int corner = TPlot_ed::kPictureKeyMarginPx;
    const QRect keyArea(corner, corner, 300, 400);
    const auto inkIn = [&](const QRect& area, auto test) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                count += test(window.ExportBitmap.pixel(x, y));
        }
        return count;
    };
    const auto red = [](QRgb p) {
        return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60 ? 1 : 0;
    };
    const auto blue = [](QRgb p) {
        return qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60 ? 1 : 0;
    };
    window.TrackBar1->setValue(0);
    window.RenderPicture();
    EXPECT_EQ(inkIn(keyArea, red) + inkIn(keyArea, blue), 0);

    window.TrackBar1->setValue(4);
    window.RenderPicture();
    const std::vector<didactics::IsolineStyle> key =
        didactics::IsolineKey(window.Data->Minimum, window.Data->Maximum, 4);
    ASSERT_EQ(key.size(), 5u);
    const int row = QFontMetrics([] {
                        QFont font(QStringLiteral("DejaVu Sans"));
                        font.setPixelSize(TPlot_ed::kPictureKeyFontPx);
                        return font;
                    }())
                        .height() +
                    4;
    // Below the heading: the first swatch row red, the fifth blue.
    const QRect first(corner, corner + 6 + row, 60, row);
    const QRect fifth(corner, corner + 6 + 5 * row, 60, row);
    EXPECT_GT(inkIn(first, red), 20);
    EXPECT_GT(inkIn(fifth, blue), 20);
    EXPECT_EQ(inkIn(first, blue), 0);

    window.PictureKey = false;
    window.RenderPicture();
    EXPECT_EQ(inkIn(first, red) + inkIn(fifth, blue), 0);
}

TEST(TPlot_ed, PictureTilesJoinWithoutSeams) {
    TPlot_ed window;
    // The plot's tiles alone, without the key or the flat labels drawn over
    // them: the one-pass picture has its labels standing in the scene.
    window.PictureKey = false;
    window.PictureFlatLabels = false;
    ChooseExample(window, 3);
    window.TrackBar1->setValue(10);
    struct View {
        int horizontal, vertical;
    };
    for (int type : {0, 1}) {
        window.RadioButtons1->button(type)->click();
        for (const View v : {View{0, 0}, View{-45, -45}, View{120, -70}}) {
            window.TrackBar2->setValue(v.horizontal);
            window.TrackBar3->setValue(v.vertical);
            window.RenderPicture();
            ASSERT_EQ(window.ExportBitmap.size(), QSize(1024, 1024));
            const QImage reference = OnePassPicture(window);
            EXPECT_GT(NonWhite(reference), 20000);
            // The same picture up to the odd rasterised pixel.
            EXPECT_LT(Differing(window.ExportBitmap, reference), 1024 * 1024 / 500)
                << type << " " << v.horizontal << " " << v.vertical;
            if (qEnvironmentVariableIsSet("PLOT_TEST_PICTURES")) {
                const QString stem = QString("%1/plot-%2-%3-%4")
                                         .arg(qEnvironmentVariable("PLOT_TEST_PICTURES"))
                                         .arg(type)
                                         .arg(v.horizontal)
                                         .arg(v.vertical);
                window.ExportBitmap.save(stem + "-tiles.png");
                reference.save(stem + "-one-pass.png");
            }
        }
    }
    // Seen from straight above, the left frame edge of the normal plot
    // (x = -1 in the plot, crossing three tile rows) is dark in every row it
    // spans.
    window.RadioButtons1->button(0)->click();
    window.TrackBar2->setValue(0);
    window.TrackBar3->setValue(0);
    window.RenderPicture();
    const double scale = didactics::PlotPictureScale();
    const int left = static_cast<int>(std::lround((2.0 - scale) / 4.0 * 1024));
    for (int y = left + 4; y < 1024 - left - 4; ++y) {
        bool dark = false;
        for (int x = left - 3; x <= left + 3; ++x)
            dark |= qGray(window.ExportBitmap.pixel(x, y)) < 200;
        EXPECT_TRUE(dark) << "row " << y;
    }
}

// The exported picture of a sky bright in one sweep only, seen from a slight
// tilt: the black ink of the stand's labels lies at the model's label anchors,
// and the label nearest the raised wedge names the sweep's azimuth.
TEST(TPlot_ed, PictureLabelsStandWhereTheModelPutsThem) {
    TPlot_ed window;
    const int sweep = 6;  // 93.9 degrees: under "90°"
    // A low wedge (0.1 high), so its lift hardly moves it on the picture.
    const auto lines = plot_test::OneBrightSweep(sweep, 0.02);
    window.Data->LoadFromLines(plot_test::Views(lines));
    ASSERT_TRUE(window.Data->Loaded);
    window.RadioButtons2->button(3)->setChecked(true);  // 1650 nm: dark is 0
    window.RadioButtons1->button(1)->click();           // spherical, rebuilt
    // Seen from beyond the wedge, so that it hides no label.
    window.TrackBar2->setValue(180);
    window.TrackBar3->setValue(-30);
    window.RenderPicture();
    const QImage& picture = window.ExportBitmap;
    if (qEnvironmentVariableIsSet("PLOT_TEST_PICTURES"))
        picture.save(qEnvironmentVariable("PLOT_TEST_PICTURES") + "/plot-labels.png");
    const didactics::Camera camera = didactics::PlotPictureCamera(180, -30);
    auto onPicture = [&](float x, float y, float z) {
        return didactics::ProjectToPanel(camera, {x, y, z}).value();
    };
    auto black = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 64; };
    // A label is 0.2 wide and 0.1 high in the plot, about 57 x 28 pixels.
    const int halfW = 40, halfH = 22;
    auto inkAround = [&](const didactics::PanelPosition& p) {
        int ink = 0;
        for (int y = int(p.Y) - halfH; y <= int(p.Y) + halfH; ++y)
            for (int x = int(p.X) - halfW; x <= int(p.X) + halfW; ++x) ink += black(x, y);
        return ink;
    };
    const auto labels = didactics::StandLabels(1);
    std::vector<didactics::PanelPosition> anchors;
    for (const auto& label : labels) {
        anchors.push_back(onPicture(label.X, label.Y, label.Z));
        // The labels that face the viewer (the others are seen nearly
        // edge-on from this view).
        if (std::fabs(std::sin(label.AzimuthDeg * M_PI / 180)) > 0.8) {
            EXPECT_GT(inkAround(anchors.back()), 25) << didactics::LabelCellText(label.Cell);
        }
    }
    // The rest of the black ink is the wedge's wire grid: its middle.
    double sumX = 0, sumY = 0;
    int wire = 0;
    for (int y = 0; y < 1024; ++y) {
        for (int x = 0; x < 1024; ++x) {
            if (!black(x, y)) continue;
            bool inLabel = false;
            for (const auto& a : anchors)
                inLabel |= std::abs(x - a.X) <= halfW + 8 && std::abs(y - a.Y) <= halfH + 8;
            if (inLabel) continue;
            sumX += x, sumY += y, ++wire;
        }
    }
    ASSERT_GT(wire, 200);
    const auto centre = onPicture(0, 0, 0);
    const double wedgeAngle = std::atan2(centre.Y - sumY / wire, sumX / wire - centre.X);
    size_t nearest = 0;
    double nearestTurn = 10.0;
    for (size_t i = 0; i < anchors.size(); ++i) {
        const double angle = std::atan2(centre.Y - anchors[i].Y, anchors[i].X - centre.X);
        double turn = std::fabs(std::remainder(angle - wedgeAngle, 2 * M_PI));
        if (turn < nearestTurn) nearest = i, nearestTurn = turn;
    }
    EXPECT_EQ(didactics::LabelCellText(labels[nearest].Cell), "90°");
}

// Seen from straight above, the labels standing in the scene are edge-on and
// unreadable; the saved picture draws them flat and upright instead, each
// text at least 16 pixels high around its anchor, from any view, both plot
// types. The stand alone (nothing loaded), so the only black ink is text.
TEST(TPlot_ed, PictureLabelsReadUprightFromAnyView) {
    TPlot_ed window;
    struct View {
        int horizontal, vertical;
    };
    const auto textHeightAt = [&](const didactics::Camera& view, const didactics::StandLabel& l) {
        const didactics::PanelPosition at =
            didactics::ProjectToPanel(view, {l.X, l.Y, l.Z}).value();
        int top = 1024, bottom = -1;
        for (int y = int(at.Y) - 24; y <= int(at.Y) + 24; ++y) {
            for (int x = int(at.X) - 45; x <= int(at.X) + 45; ++x) {
                if (!window.ExportBitmap.rect().contains(x, y) ||
                    qGray(window.ExportBitmap.pixel(x, y)) >= 64)
                    continue;
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return bottom < 0 ? 0 : bottom - top + 1;
    };
    for (int type : {0, 1}) {
        window.RadioButtons1->button(type)->click();
        for (const View v : {View{0, 0}, View{135, -20}, View{-45, -70}}) {
            window.TrackBar2->setValue(v.horizontal);
            window.TrackBar3->setValue(v.vertical);
            const didactics::Camera view = didactics::PlotPictureCamera(v.horizontal, v.vertical);
            window.PictureFlatLabels = true;
            window.RenderPicture();
            for (const didactics::StandLabel& label : didactics::StandLabels(type)) {
                EXPECT_GE(textHeightAt(view, label), 16)
                    << type << " " << v.horizontal << " " << v.vertical << " " << label.AzimuthDeg;
            }
            if (v.vertical != 0) continue;
            window.PictureFlatLabels = false;
            window.RenderPicture();
            for (const didactics::StandLabel& label : didactics::StandLabels(type))
                EXPECT_LT(textHeightAt(view, label), 8) << type << " " << label.AzimuthDeg;
        }
    }
}

// Ink within `band` pixels of the picture's border.
int InkNearBorder(const QImage& image, int band) {
    // Counts coloured pixels in a frame `band` pixels wide along all four sides; a corner pixel
    // meets two of the conditions but is counted once.
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool nearBorder =
                x < band || y < band || x >= image.width() - band || y >= image.height() - band;
            count += nearBorder && (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        }
    }
    return count;
}

// The exported picture holds the whole plot and every label with a white
// margin around them, whichever way the plot is turned: a plot fitted to
// height 1 turned so that a top corner points out of the picture, the stand's
// far labels ("360°") seen flat, and both plot types.
TEST(TPlot_ed, PictureKeepsTheWholePlotWithAMargin) {
    TPlot_ed window;
    ChooseExample(window, 1);
    window.TrackBar1->setValue(10);
    struct View {
        int horizontal, vertical;
    };
    for (int type : {0, 1}) {
        window.RadioButtons1->button(type)->click();
        for (const View v : {View{-45, -45}, View{45, -90}, View{0, 0}, View{135, -20},
                             View{-90, -60}, View{225, -35}}) {
            window.TrackBar2->setValue(v.horizontal);
            window.TrackBar3->setValue(v.vertical);
            window.RenderPicture();
            EXPECT_EQ(InkNearBorder(window.ExportBitmap, 8), 0)
                << type << " " << v.horizontal << " " << v.vertical;
            // An empty picture would have a perfect margin, so each view also has to show a real
            // amount of ink.
            EXPECT_GT(NonWhite(window.ExportBitmap), 5000);
        }
    }
}

TEST(TPlot_ed, PictureIsTheSameHiddenShownOrCovered) {
    TPlot_ed window;
    ChooseExample(window, 0);
    window.RenderPicture();
    // A copy is kept because the next `RenderPicture` writes a new result into `ExportBitmap`, and
    // the comparison needs the one made while the window was hidden.
    const QImage hidden = window.ExportBitmap.copy();
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    window.RenderPicture();
    EXPECT_EQ(window.ExportBitmap, hidden);
    QWidget cover;
    // Puts another window over the same place on the screen. A picture read from the visible
    // window could then contain the cover; the off-screen one has to stay equal pixel for pixel.
    cover.setGeometry(window.geometry());
    cover.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    window.RenderPicture();
    EXPECT_EQ(window.ExportBitmap, hidden);
    // Nothing loaded: the stand alone.
    TPlot_ed empty;
    empty.RenderPicture();
    EXPECT_GT(NonWhite(empty.ExportBitmap), 100);
    // Fewer pixels than with an example loaded, but more than none: the export still draws the
    // stand, unlike the panel, which stays blank without data.
    EXPECT_LT(NonWhite(empty.ExportBitmap), NonWhite(hidden));
}

TEST(TPlot_ed, SaveWritesJpegOrPng) {
    QTemporaryDir dir;
    TPlot_ed window;
    ChooseExample(window, 1);
    QString asked;
    QString answer;
    // Both variables are held by reference: `asked` takes out the filter the window passed, and
    // changing `answer` later sets the next reply without a new chooser.
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        asked = filter;
        return answer;
    });
    ErrorRecorder errors;
    answer = dir.filePath("plot");  // no extension: a JPEG
    // Read before the click, because a successful save moves `SaveFolder` to the folder of the
    // saved file.
    const QString pictures = window.SaveFolder;
    QTest::mouseClick(window.Button3, Qt::LeftButton);
    EXPECT_EQ(asked, "obraz JPG|*.jpg|obraz PNG|*.png");
    const QImage jpeg(dir.filePath("plot.jpg"), "JPG");
    EXPECT_EQ(jpeg.size(), QSize(1024, 1024));
    // The one save path of the tools: the dialog opened in the pictures
    // folder (or home), never the program's own, and the next one opens
    // where this was saved.
    EXPECT_EQ(window.Chooser->Folder, pictures);
    EXPECT_FALSE(pictures.startsWith(QCoreApplication::applicationDirPath()));
    EXPECT_EQ(window.SaveFolder, dir.path());
    EXPECT_FALSE(QFile::exists(dir.filePath("plot.jpg.jpg")));

    answer = dir.filePath("plot.png");
    QTest::mouseClick(window.Button3, Qt::LeftButton);
    const QImage png(answer, "PNG");
    ASSERT_EQ(png.size(), QSize(1024, 1024));
    // PNG loses nothing, so the file has to equal the picture in memory once both have the same
    // pixel format. JPEG changes pixels, which is why only its size is checked above.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), window.ExportBitmap);
    EXPECT_TRUE(errors.messages.empty());

    // Cancelling writes nothing and says nothing.
    answer.clear();
    // An empty answer means the dialog was cancelled. It must not be taken for a file that could
    // not be written, so no message may appear.
    QTest::mouseClick(window.Button3, Qt::LeftButton);
    EXPECT_TRUE(errors.messages.empty());
}

TEST(TPlot_ed, UnwritablePictureIsReportedWithItsName) {
    QTemporaryDir dir;
    TPlot_ed window;
    ChooseExample(window, 1);
    // The folder "missing" does not exist, so writing fails for both formats. The message has to
    // contain the full name, because the person needs to know which file was not saved.
    for (const QString& name :
         {dir.filePath("missing/plot.jpg"), dir.filePath("missing/plot.png")}) {
        window.Chooser =
            std::make_unique<ScriptedFileChooser>([&](const QString&) { return name; });
        ErrorRecorder errors;
        QTest::mouseClick(window.Button3, Qt::LeftButton);
        ASSERT_EQ(errors.messages.size(), 1u) << name.toStdString();
        EXPECT_NE(errors.messages[0].find(name.toStdString()), std::string::npos);
        EXPECT_FALSE(QFile::exists(name));
    }
}

// Bytes that form valid UTF-8 are taken as such, others are read as CP1250. The last sample starts
// with A3, which cannot begin a UTF-8 character, so the four bytes become the same word as the
// seven UTF-8 bytes above it.
TEST(MeasurementText, Utf8OrCentralEuropeanBytes) {
    EXPECT_EQ(MeasurementText(" Z dnia : 2004-03-19"), " Z dnia : 2004-03-19");
    EXPECT_EQ(MeasurementText("\xc5\x81\xc3\xb3\x64\xc5\xba"), QString::fromUtf8("Łódź"));
    EXPECT_EQ(MeasurementText("\xa3\xf3\x64\x9f"), QString::fromUtf8("Łódź"));
}

}  // namespace

namespace {

using PlotInput = testing_support::InputCase<TPlot_ed>;

// The parameter is a short name and an action on a window. The test body is the same for all
// inputs, so a new control needs just another entry in the table below.
class PlotWindowInput : public ::testing::TestWithParam<PlotInput> {};

// Every control shows on the next frame with nothing else asking for one; a
// still window draws nothing.
TEST_P(PlotWindowInput, ShowsOnTheNextFrame) {
    TPlot_ed window;
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    window.TrackBar1->setValue(5);  // isolines, so their bounds show
    // Most of the controls are on the second page, so it is opened before the still phase begins.
    // The two inputs of the first page switch back to it themselves.
    window.PageControl1->setCurrentIndex(1);
    // The action is passed as a function because it may run only after the panel has been seen to
    // stand still; acting earlier would mix the two phases.
    testing_support::ExpectStillThenNextFrameShows(window.OGLPanel1,
                                                   [&] { GetParam().act(window); });
}

// Moves the slider by its page step through real key presses, so the value changes the way a
// person would change it and signals follow without being emitted by hand.
void Slide(QSlider* slider, int steps) {
    slider->setFocus();
    for (int i = 0; i < steps; ++i) QTest::keyClick(slider, Qt::Key_PageUp);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, PlotWindowInput,
    ::testing::Values(
        PlotInput{
            "plot_type",
            [](TPlot_ed& w) { QTest::mouseClick(w.RadioButtons1->button(1), Qt::LeftButton); }},
        PlotInput{
            "channel",
            [](TPlot_ed& w) { QTest::mouseClick(w.RadioButtons2->button(3), Qt::LeftButton); }},
        PlotInput{
            "measurement",
            [](TPlot_ed& w) { QTest::mouseClick(w.RadioButtons3->button(1), Qt::LeftButton); }},
        PlotInput{"isolines", [](TPlot_ed& w) { Slide(w.TrackBar1, 1); }},
        PlotInput{"horizontal_rotation", [](TPlot_ed& w) { Slide(w.TrackBar2, 1); }},
        PlotInput{"vertical_rotation", [](TPlot_ed& w) { Slide(w.TrackBar3, 1); }},
        PlotInput{"apply",
                  [](TPlot_ed& w) {
                      w.Edit1->setText("0.3");
                      QTest::mouseClick(w.Button2, Qt::LeftButton);
                  }},
        PlotInput{"enter",
                  [](TPlot_ed& w) {
                      SetText(w.Edit2, "0.1");
                      QTest::keyClick(w.Edit2, Qt::Key_Return);
                  }},
        PlotInput{"fit_height",
                  [](TPlot_ed& w) { QTest::mouseClick(w.FitHeightToData, Qt::LeftButton); }},
        PlotInput{"example",
                  [](TPlot_ed& w) {
                      w.PageControl1->setCurrentIndex(0);
                      w.ComboBox1->setFocus();
                      QTest::keyClick(w.ComboBox1, Qt::Key_Down);
                  }},
        PlotInput{"open_file",
                  [](TPlot_ed& w) {
                      static QTemporaryDir dir;
                      const QString name = dir.filePath("sky.txt");
                      std::ofstream(name.toStdString())
                          << plot_test::Joined(plot_test::OneBrightSweep(6));
                      w.Chooser = std::make_unique<ScriptedFileChooser>(
                          [name](const QString&) { return name; });
                      w.PageControl1->setCurrentIndex(0);
                      QTest::mouseClick(w.Button1, Qt::LeftButton);
                  }}),
    testing_support::CaseName());

TEST(TPlot_ed, AppliedSettingsAreReadBackAndARefusedOneChangesNothing) {
    TPlot_ed window;
    didactics::PlotEditorSettings s;
    s.Example = 4;
    s.PlotType = 1;
    s.Channel = 3;
    s.Measurement = 1;
    s.Isolines = 7;
    s.Maximum = 2.5f;
    s.Minimum = 0.25f;
    s.FitHeight = true;
    s.TurnDegrees = 30;
    s.TiltDegrees = -60;
    window.Apply(s);
    EXPECT_EQ(window.Settings(), s);
    EXPECT_TRUE(window.Data->Loaded);
    EXPECT_EQ(window.ComboBox1->currentIndex(), 3);
    EXPECT_EQ(window.Scene.Plot.Channel, 3);
    didactics::PlotEditorSettings bad = s;
    bad.Isolines = 101;
    EXPECT_THROW(window.Apply(bad), didactics::FieldError);
    QTemporaryDir dir;
    const QString notAMeasurement = dir.filePath("x.txt");
    std::ofstream(notAMeasurement.toStdString()) << "not a measurement\n";
    bad = s;
    bad.File = notAMeasurement.toStdString();
    EXPECT_THROW(window.Apply(bad), didactics::Error);
    EXPECT_EQ(window.Settings(), s);
}

}  // namespace

namespace {

int ReferenceBluePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // The reference's light sky blue (#77BBFF).
            count += qBlue(c) > 220 && qGreen(c) > 150 && qGreen(c) < 225 && qRed(c) > 70 &&
                     qRed(c) < 170;
        }
    }
    return count;
}

}  // namespace

TEST(TPlot_ed, AKeptChannelIsADashedLightBlueWireUntilCleared) {
    TPlot_ed window;
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    const auto frame = [&] {
        return testing_support::FramePixels(
            window.OGLPanel1, [&] { window.OGLPanel1->Odrysowanie(window.OGLPanel1); });
    };
    window.RadioButtons2->button(3)->click();  // 1650 nm, the dimmest
    const QImage plain = frame();
    EXPECT_EQ(ReferenceBluePixels(plain), 0);
    window.RadioButtons2->button(1)->click();  // 550 nm
    ASSERT_NE(window.KeepReferenceItem, nullptr);
    window.KeepReferenceItem->trigger();
    ASSERT_TRUE(window.Reference.has_value());
    EXPECT_EQ(*window.Reference, (didactics::PlotReference{1, 0}));
    EXPECT_EQ(window.statusBar()->currentMessage(),
              "Reference (dashed light blue wire): channel 550 nm, first measurement");
    window.RadioButtons2->button(3)->click();
    EXPECT_GT(ReferenceBluePixels(frame()), 300);
    // The saved picture carries it too.
    window.RenderPicture();
    EXPECT_GT(ReferenceBluePixels(window.ExportBitmap), 1000);

    window.ClearReferenceItem->trigger();
    EXPECT_FALSE(window.Reference.has_value());
    EXPECT_EQ(frame(), plain);
    // Another measurement: a reference kept of the old one goes.
    window.KeepReferenceItem->trigger();
    ChooseExample(window, 2);
    EXPECT_FALSE(window.Reference.has_value());
}

// At the window's design size the panel's direction labels are drawn flat
// with text at least 11 pixels high (standing in the scene they were about 5).
TEST(TPlot_ed, PanelLabelsAreReadableAtTheDesignSize) {
    TPlot_ed window;
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    ASSERT_EQ(window.OGLPanel1->width(), 256);
    for (const int type : {0, 1}) {
        window.RadioButtons1->button(type)->click();
        const int every = TPlot_ed::kPanelLabelEveryDeg[type];
        // The labels alone, as the panel draws them over the plot.
        const QImage labels = testing_support::FramePixels(window.OGLPanel1, [&] {
            glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            plot_draw::DrawFlatLabels(
                window.Scene.Labels, window.PanelGl.Texture(plot_draw::kLabelTexture),
                window.Scene.Panel, TPlot_ed::kPanelLabelPx * window.devicePixelRatioF(), every);
        });
        const double ratio = labels.width() / 256.0;
        // The panel's camera over the frame's device pixels.
        didactics::Camera view = window.Scene.Panel;
        view.WidthPx = labels.width();
        view.HeightPx = labels.height();
        int measured = 0;
        for (const didactics::StandLabel& label : didactics::StandLabels(type)) {
            if (label.AzimuthDeg % every != 0) continue;
            const didactics::PanelPosition at =
                didactics::ProjectToPanel(view, {label.X, label.Y, label.Z}).value();
            int top = labels.height(), bottom = -1;
            for (int y = int(at.Y - 12 * ratio); y <= int(at.Y + 12 * ratio); ++y) {
                for (int x = int(at.X - 45 * ratio); x <= int(at.X + 30 * ratio); ++x) {
                    if (!labels.rect().contains(x, y) || qGray(labels.pixel(x, y)) > 128) continue;
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
            ASSERT_GE(bottom, 0) << type << " " << label.AzimuthDeg;
            EXPECT_GE((bottom - top + 1) / ratio, 11.0) << type << " " << label.AzimuthDeg;
            ++measured;
        }
        EXPECT_GE(measured, 4);  // every 120 degrees along the normal plot, 60 around
        // Switched off, the panel is the scene with its labels standing in it.
        const auto frame = [&] {
            return testing_support::FramePixels(
                window.OGLPanel1, [&] { window.OGLPanel1->Odrysowanie(window.OGLPanel1); });
        };
        const QImage flat = frame();
        window.FlatPanelLabels = false;
        EXPECT_NE(frame(), flat);
        window.FlatPanelLabels = true;
    }
}
