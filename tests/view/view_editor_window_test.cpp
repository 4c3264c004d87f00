#include "view/view_editor_window.h"

#include "imageio/caption_strip.h"
#include "view/view_picture.h"
#include "view/view_tables.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <functional>

#include "tests/support/gui_test_support.h"

namespace {

using testing_support::ErrorRecorder;

// The grey the picture must show for a cell, from the model's own result.
QRgb ExpectedPixel(const didactics::TViewCell& cell) {
    // A negative marker means that a surface point was found; other cells are background and stay
    // white whatever their brightness.
    if (cell.Marker >= 0) return qRgb(255, 255, 255);
    // Brings the brightness range 0 .. 32767 down to 0 .. 255: 32767 >> 7 = 255 and 16384 >> 7 =
    // 128. Values up to 127 give grey 0, so a black pixel does not prove a brightness of 0.
    const int grey = (cell.Brightness >> 7) & 0xFF;
    return qRgb(grey, grey, grey);
}

// Returns 0 when the picture is the cells and nothing else. A drawn caption makes it positive, so
// tests that expect 0 uncheck CheckBox1 before rendering. Both the picture and the view must be
// 512 x 512.
int PixelsDifferingFromCells(const TView_Ed& window) {
    int differing = 0;
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) {
            // qRgb sets alpha to 255; forcing the same here leaves the colours alone to decide.
            const QRgb shown = window.Picture.pixel(x, y) | 0xFF000000u;
            if (shown != ExpectedPixel(window.Calc->View->Cells[y * 512 + x])) ++differing;
        }
    }
    return differing;
}

// The key clicks go through the edit's typing path, replacing the selected text. setText then
// fixes the exact content: for an empty text no key is sent, and the old value would otherwise
// remain.
void SetText(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
    edit->setText(text);
}

TEST(ParseNumber, ReadsTypedNumbersAndTakesAnythingElseAsZero) {
    struct Case {
        const char* text;
        double value;
    };
    // Comma and point read alike, and a text that is not a number from end to end gives 0, not the
    // value of its first part.
    const Case cases[] = {{"0,1", 0.1},   {"0.1", 0.1},     {"  -2,5", -2.5}, {"1e2", 100.0},
                          {"+3", 3.0},    {"1,5E-1", 0.15}, {"", 0.0},        {"abc", 0.0},
                          {"1,2,3", 0.0}, {"1e", 0.0},      {"0,1 ", 0.0},    {"-", 0.0},
                          {",5", 0.5}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(TView_Ed, LayoutAndInitialLabels) {
    TView_Ed window;
    EXPECT_EQ(window.windowTitle(), "View Editor");
    EXPECT_EQ(window.centralWidget()->size(), QSize(698, 510));
    // The widget is four rows lower than the 512 x 512 picture checked below.
    EXPECT_EQ(window.Image1->size(), QSize(512, 508));
    EXPECT_EQ(window.StaticText3->text(), "SZA = 45°");
    EXPECT_EQ(window.StaticText4->text(), "SHA = 45°");
    EXPECT_EQ(window.StaticText1->text(), "VZA = 45°");
    EXPECT_EQ(window.StaticText2->text(), "VHA = 45°");
    EXPECT_EQ(window.TrackBar3->minimum(), -90);
    EXPECT_EQ(window.TrackBar4->maximum(), 360);
    EXPECT_TRUE(window.CheckBox1->isChecked());
    EXPECT_EQ(window.Picture.size(), QSize(512, 512));
    EXPECT_EQ(window.Picture.pixel(100, 100), qRgb(255, 255, 255));
}

// Made smaller (Window / Arrange windows on a small screen, down to 60 % of
// its frame), the window shows the picture smaller with its shape kept and
// lets the controls scroll: RENDER, scrolled to, still draws the picture,
// which keeps its 512 x 512 cells. Back at the design size everything stands
// where it did.
TEST(TView_Ed, ASmallerWindowShrinksThePictureAndScrollsTheControls) {
    TView_Ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QSize design = window.size();
    EXPECT_LE(window.minimumSizeHint().width(), design.width() * 60 / 100);
    EXPECT_LE(window.minimumSizeHint().height(), design.height() * 60 / 100);
    window.resize(design * 60 / 100);
    QTest::qWait(50);
    EXPECT_EQ(window.size(), design * 60 / 100);
    const QRect picture = window.Image1->geometry();
    EXPECT_LT(picture.width(), 512);
    EXPECT_NEAR(picture.height(), picture.width() * 508.0 / 512.0, 1.0);
    EXPECT_LE(picture.right(), window.centralWidget()->width());
    EXPECT_LE(picture.bottom(), window.centralWidget()->height());
    // The button lies below the visible part; scrolled to, it renders.
    auto* controls = window.BitBtn1->parentWidget()->parentWidget()->parentWidget();
    auto* area = qobject_cast<QScrollArea*>(controls);
    ASSERT_NE(area, nullptr);
    EXPECT_GT(picture.left(), area->geometry().right());
    ASSERT_TRUE(area->verticalScrollBar()->isVisible());
    area->ensureWidgetVisible(window.BitBtn1);
    QTest::qWait(20);
    EXPECT_TRUE(
        window.BitBtn1->visibleRegion().boundingRect().contains(window.BitBtn1->rect().center()));
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(window.Picture.size(), QSize(512, 512));
    EXPECT_NE(window.Picture.pixel(256, 256), qRgb(255, 255, 255));
    window.resize(design);
    QTest::qWait(50);
    EXPECT_EQ(window.centralWidget()->size(), QSize(698, 510));
    EXPECT_EQ(window.Image1->geometry(), QRect(186, 0, 512, 508));
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
}

// Moving a slider must not touch the picture by itself; the negative positions and 360 check that
// the labels print the plain position, neither wrapped nor without its sign.
TEST(TView_Ed, SlidersUpdateOnlyTheirLabelsWithSignedPositions) {
    TView_Ed window;
    // QImage shares its pixels until one side is written to, so this keeps the picture as it is
    // now.
    const QImage before = window.Picture;
    window.TrackBar3->setValue(-30);
    window.TrackBar2->setValue(-90);
    window.TrackBar4->setValue(360);
    // One arrow key is one single step: VHA goes from 45 to 46.
    QTest::keyClick(window.TrackBar1, Qt::Key_Right);
    EXPECT_EQ(window.StaticText3->text(), "SZA = -30°");
    EXPECT_EQ(window.StaticText1->text(), "VZA = -90°");
    EXPECT_EQ(window.StaticText4->text(), "SHA = 360°");
    EXPECT_EQ(window.StaticText2->text(), "VHA = 46°");
    EXPECT_EQ(window.Picture, before);
}

TEST(TView_Ed, InitialRenderShowsTheLitSurfaceWithoutCastShadows) {
    TView_Ed window;
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    const auto& cells = window.Calc->View->Cells;
    // Sun and viewer share one direction: every found point passes the shadow
    // test, so a point facing the sun is never black.
    int found = 0, facingButDark = 0;
    for (const didactics::TViewCell& cell : cells) {
        if (cell.Marker >= 0) continue;
        ++found;
        const double facing = cell.Normal[2];  // the sun is along the view axis
        // Slopes with a facing of 0.2 or less are left out, since they may be dark without any
        // shadow.
        if (facing > 0.2 && cell.Brightness == 0) ++facingButDark;
    }
    // At least an eighth of the view, 32768 cells, must be surface; with none found the check for
    // dark points would pass without testing a single one.
    EXPECT_GT(found, 512 * 512 / 8);
    EXPECT_EQ(facingButDark, 0);
    // The picture is the cells' grey everywhere except under the three texts.
    EXPECT_GT(PixelsDifferingFromCells(window), 0);
    // The last row and column are never found, so always white.
    for (int i = 0; i < 512; ++i) {
        EXPECT_EQ(window.Picture.pixel(511, i), qRgb(255, 255, 255));
        EXPECT_EQ(window.Picture.pixel(i, 511), qRgb(255, 255, 255));
    }
    // Stops here if a line is missing, because the indexing below needs all three.
    ASSERT_EQ(window.InfoTexts.size(), 3);
    EXPECT_EQ(window.InfoTexts[0], "a = 0.1 b = 0.1 c = 0.1");
    EXPECT_EQ(window.InfoTexts[1], "SZA = 45°, SHA = 45°, VZA = 45°, VHA = 45°");
    EXPECT_EQ(window.InfoTexts[2], "Arrow shows the North direction");
    // The unit does not hold c as typed: 0.1 in the box becomes 0.07 here, while the caption above
    // still says 0.1.
    EXPECT_FLOAT_EQ(window.BaseUnit->ShapeC, 0.07f);
}

TEST(TView_Ed, StrongSideLightCastsShadows) {
    TView_Ed window;
    // A zenith angle of 80 puts the sun 10 degrees above the horizon, so raised parts throw long
    // shadows that a vertical view can see.
    window.TrackBar3->setValue(80);  // sun low over the horizon
    window.TrackBar2->setValue(0);   // view straight down
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    int black = 0;
    for (const didactics::TViewCell& cell : window.Calc->View->Cells) {
        // The marker test keeps background cells out of the count.
        if (cell.Marker < 0 && cell.Brightness == 0) ++black;
    }
    EXPECT_GT(black, 1000);
}

TEST(TView_Ed, LettersInAParameterRenderAsZero) {
    TView_Ed window;
    SetText(window.Edit1, "abc");
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    // The replacement by 0 has to reach the geometry as well as the caption, which shows the value
    // used and not the letters typed.
    EXPECT_EQ(window.BaseUnit->ShapeA, 0.0f);
    ASSERT_FALSE(window.InfoTexts.isEmpty());
    EXPECT_TRUE(window.InfoTexts[0].startsWith("a = 0 b = 0.1"))
        << window.InfoTexts[0].toStdString();
}

TEST(TView_Ed, CaptionUsesThePersonsDecimalSeparator) {
    // Set before the window is built, so that its start texts and its caption are both made under
    // the Polish format.
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    TView_Ed window;
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    // Restored before the first assertion, because a failing ASSERT leaves the test at once and
    // later tests would inherit the comma. The caption is already stored as text by then.
    QLocale::setDefault(QLocale::c());
    ASSERT_FALSE(window.InfoTexts.isEmpty());
    EXPECT_EQ(window.InfoTexts[0], "a = 0,1 b = 0,1 c = 0,1");
}

TEST(TView_Ed, UncheckedInformationLeavesNoTextAndANewRenderRepaintsAll) {
    TView_Ed window;
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_GT(PixelsDifferingFromCells(window), 0);  // texts drawn
    window.CheckBox1->setChecked(false);
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(window.InfoTexts.isEmpty());
    // Comparing all pixels also shows that the first render's texts are gone: any left-over
    // caption pixel would count as differing.
    EXPECT_EQ(PixelsDifferingFromCells(window), 0);
}

TEST(TView_Ed, TwoRendersGiveTheSamePicture) {
    TView_Ed window;
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    // A deep copy, independent of the window's image, so the second render cannot change what it
    // is compared with.
    const QImage first = window.Picture.copy();
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(window.Picture, first);
}

TEST(TView_Ed, SaveWritesAJpegOfThePicture) {
    QTemporaryDir dir;
    TView_Ed window;
    QString askedFilter;
    // The lambda plays the person: it receives the dialog's filter and returns the chosen name.
    // WithFilterExtension completes "picture" to "picture.jpg" from that filter, which is the name
    // read back below.
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        askedFilter = filter;
        return FileChooser::WithFilterExtension(dir.filePath("picture"), filter);
    });
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    ErrorRecorder errors;
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    EXPECT_EQ(askedFilter, "obraz JPG|*.jpg");
    EXPECT_TRUE(errors.messages.empty());
    QImage saved(dir.filePath("picture.jpg"));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(saved.size(), QSize(512, 512));
    // The corner cell is never found, hence white, but JPEG is lossy, so near white has to be
    // enough.
    EXPECT_GT(qGray(saved.pixel(511, 511)), 240);
}

TEST(TView_Ed, UnwritableJpegIsReportedWithItsName) {
    QTemporaryDir dir;
    // The folder is never created, so the write fails whatever rights the test runs with.
    const QString name = dir.filePath("missing/picture.jpg");
    TView_Ed window;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return name; });
    ErrorRecorder errors;
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    ASSERT_EQ(errors.messages.size(), 1u);
    // The full path must be in the message, so that the person can tell which file was not
    // written.
    EXPECT_NE(errors.messages[0].find(name.toStdString()), std::string::npos);
    EXPECT_FALSE(QFile::exists(name));
}

TEST(TView_Ed, CancellingADialogDoesNothing) {
    TView_Ed window;
    window.Chooser =
        std::make_unique<ScriptedFileChooser>([](const QString&) { return QString(); });
    // An empty name is how a chooser reports a cancelled dialog; both save commands must take it
    // as a wish to stop, not as a failed write.
    ErrorRecorder errors;
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    QTest::mouseClick(window.StaticText10, Qt::LeftButton);
    EXPECT_TRUE(errors.messages.empty());
}

TEST(TView_Ed, BasicUnitSavedBeforeTheFirstRenderHoldsTheWholeUnit) {
    QTemporaryDir dir;
    TView_Ed window;
    QString askedFilter;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        askedFilter = filter;
        return FileChooser::WithFilterExtension(dir.filePath("unit"), filter);
    });
    ErrorRecorder errors;
    QTest::mouseClick(window.StaticText10, Qt::LeftButton);
    EXPECT_EQ(askedFilter, "Plik jednostki podstawowej|*.j_p");
    EXPECT_TRUE(errors.messages.empty());
    QFile file(dir.filePath("unit.j_p"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A fixed size: a unit left partly unwritten because no render had run would show as another
    // length.
    EXPECT_EQ(bytes.size(), 1616);
    // The file of the typed parameters equals the one saved after a render.
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    // A second name keeps the first file out of the way, and the answer already carries its
    // extension. Equal bytes then mean that saving early builds the unit from the boxes just as a
    // render does.
    window.Chooser = std::make_unique<ScriptedFileChooser>(
        [&](const QString&) { return dir.filePath("after.j_p"); });
    QTest::mouseClick(window.StaticText10, Qt::LeftButton);
    QFile after(dir.filePath("after.j_p"));
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), bytes);
}

TEST(TView_Ed, UnwritableBasicUnitIsReported) {
    TView_Ed window;
    // The path has no existing folder, so opening the file for writing fails.
    window.Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString("/no/such/folder/unit.j_p"); });
    ErrorRecorder errors;
    QTest::mouseClick(window.StaticText10, Qt::LeftButton);
    ASSERT_EQ(errors.messages.size(), 1u);
    EXPECT_NE(errors.messages[0].find("/no/such/folder/unit.j_p"), std::string::npos);
}

TEST(TView_Ed, RendersThroughTheModelsRenderWithTheControlsSettings) {
    // Every control at a value of its own, so a swapped or dropped setting,
    // or any step the window would do differently from the model, shows.
    TView_Ed window;
    // The three boxes use a comma, a point and an exponent in turn; "1,5E-1" must arrive as 0.15.
    SetText(window.Edit1, "0,45");
    SetText(window.Edit2, "0.8");
    SetText(window.Edit3, "1,5E-1");
    window.TrackBar3->setValue(70);   // SZA
    window.TrackBar4->setValue(200);  // SHA
    window.TrackBar2->setValue(-20);  // VZA
    window.TrackBar1->setValue(310);  // VHA
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);

    didactics::TRenderSettings expected;
    expected.a = 0.45;
    expected.b = 0.8;
    expected.c = 0.15;
    expected.sunZenithDeg = 70;
    expected.sunAzimuthDeg = 200;
    expected.viewZenithDeg = -20;
    expected.viewAzimuthDeg = 310;
    // A second, independent render of the same settings. Prepare has to come before Run, since it
    // hands over the settings that Run works with.
    auto model = std::make_unique<didactics::TViewRender>();
    model->Prepare(expected);
    model->Run();

    EXPECT_EQ(window.Calc->View->Size, didactics::kPictureSize);
    EXPECT_EQ(window.Picture.size(), QSize(didactics::kPictureSize, didactics::kPictureSize));
    const auto& shown = window.Calc->View->Cells;
    const auto& wanted = model->Calc.View->Cells;
    // memcmp below reads shown.size() cells from both arrays, so unequal sizes must end the test
    // first.
    ASSERT_EQ(shown.size(), wanted.size());
    // Compares whole cells byte by byte, with positions, normals and markers, so a difference too
    // small to change a grey still shows.
    EXPECT_EQ(std::memcmp(shown.data(), wanted.data(), shown.size() * sizeof shown[0]), 0);
    // Equal sun maps show that the shadows, too, were worked out from the same sun direction.
    EXPECT_EQ(window.Calc->Suns[0]->Cells, model->Calc.Suns[0]->Cells);
    // value(1) gives an empty string when the line is missing, so a lack of captions fails the
    // comparison without an index error.
    EXPECT_EQ(window.InfoTexts.value(1), "SZA = 70°, SHA = 200°, VZA = -20°, VHA = 310°");
}

TEST(TView_Ed, ExtremeNumbersRenderWithPictureAndCaption) {
    // Each row holds a, b and c. Apart from 0,1 and the tiny 1e-320, these lie outside -10..10 and
    // render as 0; most are also too large for a float, and used as typed they would give infinite
    // heights.
    const char* const texts[][3] = {{"0,1", "0,1", "-1e39"},
                                    {"1e39", "0,1", "0,1"},
                                    {"1e20", "-1e20", "0,1"},
                                    {"1e300", "1e300", "1e300"},
                                    {"-1e308", "1e-320", "5e10"}};
    for (const auto& abc : texts) {
        TView_Ed window;
        SetText(window.Edit1, abc[0]);
        SetText(window.Edit2, abc[1]);
        SetText(window.Edit3, abc[2]);
        window.TrackBar2->setValue(-45);
        ErrorRecorder errors;
        QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        EXPECT_TRUE(errors.messages.empty()) << abc[0] << " " << abc[1] << " " << abc[2];
        ASSERT_EQ(window.InfoTexts.size(), 3);
        EXPECT_TRUE(window.InfoTexts[0].startsWith("a = "));
        // The caption is drawn: some pixel of its box is not white.
        bool drawn = false;
        // Looks along one row through the caption's first columns and stops at the first dark
        // pixel.
        for (int x = 10; x < 200 && !drawn; ++x) {
            drawn = qGray(window.Picture.pixel(x, 500)) < 128;
        }
        EXPECT_TRUE(drawn) << abc[0] << " " << abc[1] << " " << abc[2];
    }
}

TEST(TView_Ed, AFieldThatGivesNoValueShowsItAndRendersAsZero) {
    TView_Ed window;
    window.resize(window.sizeHint());
    // Takes the leftmost pixel at half height, which belongs to the frame and not to the text. The
    // bounds accept a range of reds, so the exact shade is free.
    auto frameIsRed = [](QLineEdit* edit) {
        const QImage shot = edit->grab().toImage();
        const QRgb left = shot.pixel(0, shot.height() / 2);
        return qRed(left) > 200 && qGreen(left) < 80 && qBlue(left) < 80;
    };
    EXPECT_FALSE(frameIsRed(window.Edit1));
    EXPECT_TRUE(window.Edit1->toolTip().isEmpty());
    struct Case {
        const char* text;
        const char* tip;  // empty: the value is taken
    };
    // "10" lies on the limit and is taken, "-10,5" is just past it. "1e-400" is a number that
    // underflows to 0 and gets no mark, unlike the texts that become 0 because they were refused.
    const Case cases[] = {
        {"abc", "not a number: read as 0"},
        {"0,1 ", "not a number: read as 0"},
        {"", "not a number: read as 0"},
        {"1,2,3", "not a number: read as 0"},
        {"1e400", "outside -10..10: read as 0"},
        {"1e39", "outside -10..10: read as 0"},
        {"-10,5", "outside -10..10: read as 0"},
        {"-2,5e0", ""},
        {"10", ""},
        {"1e-400", ""},
    };
    for (const Case& c : cases) {
        SetText(window.Edit2, c.text);
        const bool taken = std::string(c.tip).empty();
        EXPECT_EQ(frameIsRed(window.Edit2), !taken) << c.text;
        EXPECT_EQ(window.Edit2->toolTip().toStdString(), c.tip) << c.text;
        // For a taken value the tip is empty and the search is for "b: " alone, so the status line
        // must not mention b at all.
        EXPECT_EQ(window.statusBar()->currentMessage().contains(QString("b: ") + c.tip), !taken)
            << c.text;
    }
    // Marked texts render as 0: the picture never takes an infinite height.
    SetText(window.Edit1, "abc");
    SetText(window.Edit3, "1e39");
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(window.BaseUnit->ShapeA, 0.0f);
    // The settings carry the replacement 0, not 1e39, which is why the validation below finds
    // nothing to object to.
    EXPECT_EQ(window.Settings().Render.c, 0.0);
    EXPECT_FALSE(didactics::Validate(window.Settings()).has_value());
    for (const QString& line : window.InfoTexts)
        EXPECT_FALSE(line.contains("inf")) << line.toStdString();
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("c: outside -10..10: read as 0"));
    // The note about the field and the brightness of the render share the status line; neither may
    // push the other out.
    EXPECT_TRUE(window.statusBar()->currentMessage().contains("Mean brightness: picture"));
}

// The boxes start in the person's own number format.
TEST(TView_Ed, StartValuesUseThePersonsDecimalSeparator) {
    TView_Ed window;
    // Built from the current default locale, so the test holds under a point and under a comma.
    const QString start = "0" + QLocale().decimalPoint() + "1";
    for (QLineEdit* edit : {window.Edit1, window.Edit2, window.Edit3}) {
        EXPECT_EQ(edit->text(), start);
    }
}

TEST(TView_Ed, EnterInANumberFieldRenders) {
    for (int field = 0; field < 3; ++field) {
        // A new window for each field, so that the render seen can come from this field's Enter
        // key alone.
        TView_Ed window;
        QLineEdit* edits[] = {window.Edit1, window.Edit2, window.Edit3};
        SetText(edits[field], "0,3");
        // Typing has not rendered yet; without this check the captions below could not be credited
        // to the Enter key.
        ASSERT_TRUE(window.InfoTexts.isEmpty());
        QTest::keyClick(edits[field], Qt::Key_Return);
        ASSERT_EQ(window.InfoTexts.size(), 3) << field;
        // The middle cell, row 256 and column 256, must have found the surface: the render really
        // ran.
        EXPECT_LT(window.Calc->View->Cells[256 * 512 + 256].Marker, 0);
    }
}

TEST(TView_Ed, BasicUnitBoxSaysWhatItSaves) {
    TView_Ed window;
    // The box is a label that acts as a button, so its tool tip has to name both what is saved and
    // the file type.
    EXPECT_TRUE(window.StaticText10->toolTip().contains("basic unit"));
    EXPECT_TRUE(window.StaticText10->toolTip().contains(".j_p"));
}

TEST(TView_Ed, SaveDialogsOpenInTheFolderLastUsed) {
    QTemporaryDir dir;
    TView_Ed window;
    QStringList folders;
    // The lambda needs the chooser it is itself a part of, so the pointer is filled in after
    // construction. The window owns the object, and the lambda runs no earlier than the first
    // click.
    FileChooser* chooser = nullptr;
    QString answer;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        // Records the folder the dialog would open in, before the answer can change it.
        folders << chooser->Folder;
        return answer.isEmpty() ? QString() : FileChooser::WithFilterExtension(answer, filter);
    });
    chooser = window.Chooser.get();
    // At first the person's pictures folder (home where there is none).
    QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (pictures.isEmpty() || !QDir(pictures).exists()) pictures = QDir::homePath();
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);  // cancelled
    ASSERT_TRUE(QDir(dir.path()).mkdir("pictures"));
    answer = dir.filePath("pictures/first");
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    // The unit save follows a picture save, so folders[2] shows that both commands share one
    // remembered folder.
    answer = dir.filePath("unit");
    QTest::mouseClick(window.StaticText10, Qt::LeftButton);
    answer.clear();
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    // Four dialogs were opened: cancelled, picture, unit, cancelled. Each entry shows the effect
    // of the answers before it, so the last answer leaves no trace here.
    ASSERT_EQ(folders.size(), 4);
    EXPECT_EQ(folders[0], pictures);
    EXPECT_EQ(folders[1], pictures);  // a cancelled dialog changes nothing
    // Compared as QDir, so two spellings of the same folder count as equal.
    EXPECT_EQ(QDir(folders[2]), QDir(dir.filePath("pictures")));
    EXPECT_EQ(QDir(folders[3]), QDir(dir.path()));
    EXPECT_TRUE(QFile::exists(dir.filePath("pictures/first.jpg")));
    EXPECT_TRUE(QFile::exists(dir.filePath("unit.j_p")));
}

TEST(TView_Ed, ParametersHeadingStaysClearOfTheFirstRow) {
    TView_Ed window;
    window.show();
    // Asks the style where it would draw the title. The option is filled by hand because QGroupBox
    // keeps its own initStyleOption protected; the result is in the box's coordinates, as are its
    // children's geometries.
    QStyleOptionGroupBox option;
    option.initFrom(window.GroupBox1);
    option.text = window.GroupBox1->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = window.GroupBox1->alignment();
    const QRect heading = window.GroupBox1->style()->subControlRect(
        QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, window.GroupBox1);
    // An empty rectangle intersects nothing, and the checks below would then pass without testing
    // anything.
    ASSERT_FALSE(heading.isEmpty());
    for (QWidget* row :
         {static_cast<QWidget*>(window.StaticText5), static_cast<QWidget*>(window.Edit1)}) {
        EXPECT_FALSE(heading.intersects(row->geometry()))
            << "heading " << heading.y() << "+" << heading.height() << ", row at "
            << row->geometry().y();
    }
    // The last row still fits in the box.
    EXPECT_LE(window.Edit3->geometry().bottom(), window.GroupBox1->height());
}

TEST(TView_Ed, SaveBeforeTheFirstRenderSavesTheRenderedPicture) {
    QTemporaryDir dir;
    TView_Ed window;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString& filter) {
        return FileChooser::WithFilterExtension(dir.filePath("first"), filter);
    });
    ErrorRecorder errors;
    // Saving with no render so far must render first, because the start picture is blank.
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    EXPECT_TRUE(errors.messages.empty());
    // The picture was rendered for the save: not blank, and the one RENDER shows.
    EXPECT_TRUE(window.PictureIsCurrent());
    QImage saved(dir.filePath("first.jpg"));
    ASSERT_FALSE(saved.isNull());
    int dark = 0;
    // Every fourth pixel each way gives 128 x 128 = 16384 samples. More than 1000 of them below
    // 200 is far beyond what the caption or JPEG noise on a white picture would leave.
    for (int y = 0; y < 512; y += 4) {
        for (int x = 0; x < 512; x += 4) dark += qGray(saved.pixel(x, y)) < 200;
    }
    EXPECT_GT(dark, 1000);
}

TEST(TView_Ed, APictureWhoseSettingsChangedIsMarkedOutOfDate) {
    TView_Ed window;
    EXPECT_TRUE(window.Image1->OutOfDate);  // nothing rendered yet
    // The wording differs by state: before the first render it starts with "Press RENDER", whereas
    // the note for changed settings is searched for a small "press RENDER".
    EXPECT_EQ(window.Image1->OutOfDateNote, "Press RENDER to draw the picture");
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_FALSE(window.Image1->OutOfDate);
    // Each change comes with the step that takes it back, so all entries can run on one window and
    // start from the rendered settings.
    struct Change {
        const char* name;
        std::function<void()> change, undo;
    };
    // The caption box belongs to the settings too, since the text is painted into the picture.
    // Typing "0.1" back must count as no change, so it is the value that is compared.
    const Change changes[] = {
        {"sun zenith", [&] { window.TrackBar3->setValue(10); },
         [&] { window.TrackBar3->setValue(45); }},
        {"view azimuth", [&] { window.TrackBar1->setValue(200); },
         [&] { window.TrackBar1->setValue(45); }},
        {"typed b", [&] { SetText(window.Edit2, "0,3"); }, [&] { SetText(window.Edit2, "0.1"); }},
        {"caption", [&] { window.CheckBox1->setChecked(false); },
         [&] { window.CheckBox1->setChecked(true); }},
    };
    for (const Change& c : changes) {
        c.change();
        EXPECT_TRUE(window.Image1->OutOfDate) << c.name;
        EXPECT_FALSE(window.PictureIsCurrent()) << c.name;
        EXPECT_NE(window.Image1->OutOfDateNote.indexOf("press RENDER"), -1) << c.name;
        c.undo();  // the same settings again: the picture is theirs
        EXPECT_FALSE(window.Image1->OutOfDate) << c.name;
    }
    // The mark is drawn over the picture on screen, never into it.
    window.TrackBar3->setValue(10);
    // Held from before the grab, so that drawing the mark into the picture itself would show as a
    // difference.
    const QImage picture = window.Picture;
    const QImage shown = window.Image1->grab().toImage();
    EXPECT_EQ(window.Picture, picture);
    // This point lies in the band where the note is drawn, so the screen must differ from the
    // picture there.
    EXPECT_NE(shown.pixel(256, 58) | 0xFF000000u, picture.pixel(256, 58) | 0xFF000000u);
}

TEST(TView_Ed, MeanBrightnessOfTheRenderIsShown) {
    for (const bool polish : {false, true}) {
        if (polish) QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        {
            TView_Ed window;
            QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
            double sum = 0;
            for (const didactics::TViewCell& cell : window.Calc->View->Cells) {
                // qGray of an equal red, green and blue is that same grey. The sum runs over the
                // cells, white background included, so the caption's pixels do not enter the mean
                // although they are in the picture.
                sum += qGray(ExpectedPixel(cell));
            }
            const double mean = sum / (512.0 * 512.0);
            EXPECT_DOUBLE_EQ(window.MeanBrightness, mean);
            EXPECT_GT(mean, 60.0);
            EXPECT_LT(mean, 250.0);
            const QString shown = window.statusBar()->currentMessage();
            // One decimal in the default locale's format: the Polish pass needs a comma here.
            EXPECT_NE(shown.indexOf(QLocale().toString(mean, 'f', 1)), -1) << shown.toStdString();
            // A darker setting: the sun low in the sky.
            window.TrackBar3->setValue(80);
            QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
            EXPECT_LT(window.MeanBrightness, mean);
        }
        // Runs after the inner block has destroyed the window, so the window lives under one
        // locale throughout.
        QLocale::setDefault(QLocale::c());
    }
}

// The picture a full render of the window's present settings gives, one
// pixel per cell, as RENDER paints it before the caption.
QImage PreviewOfSettings(const didactics::TRenderSettings& settings, int sizeExp) {
    // A renderer of its own at the small size, so the expected preview owes nothing to the
    // window's state.
    didactics::TViewRender render(sizeExp);
    render.Prepare(settings);
    render.Run();
    // The size is given as a power of two: 8 means a side of 256, 9 a side of 512.
    const int side = 1 << sizeExp;
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            image.setPixel(x, y, ExpectedPixel(render.Calc.View->Cells[y * side + x]));
        }
    }
    return image;
}

TEST(TView_Ed, AHeldSliderShowsAPreviewAndLettingGoRendersThePicture) {
    TView_Ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CheckBox1->setChecked(false);  // the picture then holds the cells alone
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    const QImage rendered = window.Picture;

    // Stands for the mouse button held on the handle; as long as it is down, moves may make
    // previews but no full picture.
    window.TrackBar3->setSliderDown(true);
    window.TrackBar3->setValue(20);  // the sun lower: the view changes
    window.TrackBar3->setValue(25);  // two moves in one pass make one preview
    // The preview is not made inside setValue but in a later pass of the event loop, which this
    // wait keeps running.
    QTRY_VERIFY(window.Image1->Preview != nullptr);
    EXPECT_EQ(window.Picture, rendered);  // the picture itself waits for the release
    // Converted to one format first, as QImage equality also looks at the format and not at
    // colours alone.
    EXPECT_EQ(window.PreviewPicture.convertToFormat(QImage::Format_RGB32),
              PreviewOfSettings(window.ReadRenderSettings(), TView_Ed::kPreviewSizeExp));
    EXPECT_NE(window.Image1->OutOfDateNote.indexOf("Preview"), -1);
    // The brightness line belongs to the picture the preview stands over.
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith(
        "Mean brightness of the previous picture: "));
    // Held still longer than a pause in typing: still the preview.
    QTest::qWait(TView_Ed::kSettleMs + 100);
    EXPECT_EQ(window.Picture, rendered);

    // The release renders before it returns: the checks that follow run no event loop in between.
    window.TrackBar3->setSliderDown(false);  // let go
    EXPECT_EQ(window.Image1->Preview, nullptr);
    EXPECT_TRUE(window.statusBar()->currentMessage().startsWith("Mean brightness: "));
    EXPECT_TRUE(window.PictureIsCurrent());
    EXPECT_FALSE(window.Image1->OutOfDate);
    EXPECT_EQ(PixelsDifferingFromCells(window), 0);
    // What RENDER gives for the same settings.
    const QImage released = window.Picture;
    // Rendering again with nothing changed must give the same image, so the release leaves out no
    // step that RENDER does.
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(window.Picture, released);
}

TEST(TView_Ed, ATypedValueShowsAPreviewThenThePictureWhenTheTypingPauses) {
    TView_Ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.CheckBox1->setChecked(false);  // the picture then holds the cells alone
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    const QImage before = window.Picture;
    SetText(window.Edit3, "0.4");
    // Typing has no release to wait for. First the preview must appear, then, once no key has come
    // for a while, the full picture takes its place.
    QTRY_VERIFY(window.Image1->Preview != nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(window.PictureIsCurrent(), 5000);
    EXPECT_EQ(window.Image1->Preview, nullptr);
    EXPECT_NE(window.Picture, before);
    EXPECT_EQ(PixelsDifferingFromCells(window), 0);
}

TEST(TView_Ed, APreviewIsShownOnScreenInPlaceOfThePicture) {
    TView_Ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    // Held down until the grab is done, so that no full render can replace the preview meanwhile.
    window.TrackBar4->setSliderDown(true);
    window.TrackBar4->setValue(-60);
    QTRY_VERIFY(window.Image1->Preview != nullptr);
    const QImage shown = window.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // scaled() stretches to the given size without keeping the aspect ratio, so the whole widget
    // area is covered.
    const QImage expected =
        window.PreviewPicture.scaled(window.Image1->size()).convertToFormat(QImage::Format_RGB32);
    // Below the note's band, the screen shows the stretched preview.
    int differing = 0;
    // Starts below the note and takes every seventh pixel: at 512 x 508 that is 62 rows of 74
    // samples, 4588 in all. Fewer than 20 may differ, which allows for rounding in the stretch.
    for (int y = 80; y < shown.height(); y += 7) {
        for (int x = 0; x < shown.width(); x += 7) {
            differing += qGray(shown.pixel(x, y)) != qGray(expected.pixel(x, y));
        }
    }
    EXPECT_LT(differing, 20);
    window.TrackBar4->setSliderDown(false);
}

TEST(TView_Ed, AppliedSettingsAreReadBackAndRendered) {
    TView_Ed window;
    didactics::ViewSettings s;
    s.Render = {0.25, -0.5, 0.3, 60, 90, 30, 200};
    s.Caption = false;
    // Sets the controls and renders in one call; no click follows, yet the picture is current.
    window.Apply(s);
    EXPECT_EQ(window.Settings(), s);
    EXPECT_TRUE(window.PictureIsCurrent());
    EXPECT_TRUE(window.InfoTexts.isEmpty());
    EXPECT_FLOAT_EQ(window.BaseUnit->ShapeA, 0.25f);
    didactics::ViewSettings bad = s;
    // Apply is stricter than the boxes: a number out of range is not turned into 0 but thrown back
    // as a FieldError.
    bad.Render.c = 1e39;
    EXPECT_THROW(window.Apply(bad), didactics::FieldError);
    bad = s;
    bad.Render.sunZenithDeg = 91;
    EXPECT_THROW(window.Apply(bad), didactics::FieldError);
    // Both refusals must leave the earlier settings whole, so nothing may be changed before
    // everything has been checked.
    EXPECT_EQ(window.Settings(), s);
}

// What a person types, slides and ticks is the window's settings at once
// (a text that is no number reads as 0), and RENDER draws the picture the
// figure command draws for those settings.
TEST(TView_Ed, APersonsTypingSlidingAndTickingAreTheSettings) {
    TView_Ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    const auto type = [](QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    };
    type(window.Edit1, "0,25");
    type(window.Edit3, "x");
    const auto slide = [](QSlider* slider, Qt::Key key, int times) {
        slider->setFocus();
        for (int i = 0; i < times; ++i) QTest::keyClick(slider, key);
    };
    slide(window.TrackBar3, Qt::Key_PageUp, 2);    // sun zenith 45 + 20
    slide(window.TrackBar4, Qt::Key_Left, 5);      // sun azimuth 45 - 5
    slide(window.TrackBar1, Qt::Key_PageDown, 1);  // view azimuth 45 - 10
    QTest::mouseClick(window.CheckBox1, Qt::LeftButton, {},
                      QPoint(6, window.CheckBox1->height() / 2));

    didactics::ViewSettings expected;
    expected.Render.a = 0.25;
    expected.Render.c = 0.0;
    expected.Render.sunZenithDeg = 65;
    expected.Render.sunAzimuthDeg = 40;
    expected.Render.viewAzimuthDeg = 35;
    expected.Caption = false;
    EXPECT_EQ(window.Settings(), expected);
    EXPECT_FALSE(window.PictureIsCurrent());
    QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(window.PictureIsCurrent());
    ASSERT_TRUE(window.RenderedSettings());
    EXPECT_EQ(*window.RenderedSettings(), expected);
    didactics::TViewRender renderer;
    EXPECT_EQ(window.Picture, didactics::RenderViewPicture(expected, renderer).Picture);
}

// The previous picture beside the new one while a reference is kept; cleared,
// the window and its picture are as without it.
TEST(TView_Ed, AKeptPictureIsShownBesideTheNextUntilCleared) {
    TView_Ed window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    didactics::ViewSettings first;
    first.Render.sunZenithDeg = 60;
    window.Apply(first);
    const QImage kept = window.Picture;
    ASSERT_NE(window.KeepReferenceItem, nullptr);
    window.KeepReferenceItem->trigger();
    ASSERT_TRUE(window.ReferenceSettings.has_value());
    EXPECT_EQ(*window.ReferenceSettings, first);
    EXPECT_TRUE(window.ReferencePicture->isVisible());
    EXPECT_EQ(window.centralWidget()->width(), TView_Ed::kClientWidth + TView_Ed::kReferenceWidth);
    EXPECT_GE(window.ReferencePicture->x(), window.Image1->geometry().right());
    EXPECT_TRUE(window.ReferencePicture->FootNote.contains(QString::fromUtf8("SZA 60°")));

    didactics::ViewSettings second = first;
    second.Render.sunZenithDeg = -30;
    second.Render.a = 0.3;
    window.Apply(second);
    ASSERT_NE(window.Picture, kept);
    EXPECT_EQ(window.ReferenceImage, kept);
    // On screen: the kept picture beside the new one, above its foot note.
    const QImage beside =
        window.ReferencePicture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected =
        kept.scaled(window.ReferencePicture->size()).convertToFormat(QImage::Format_RGB32);
    int differing = 0;
    for (int y = 80; y < beside.height() - 30; y += 7) {
        for (int x = 0; x < beside.width(); x += 7) {
            differing += qGray(beside.pixel(x, y)) != qGray(expected.pixel(x, y));
        }
    }
    EXPECT_LT(differing, 20);

    const QImage shownBefore = window.Image1->grab().toImage();
    window.ClearReferenceItem->trigger();
    EXPECT_FALSE(window.ReferenceSettings.has_value());
    EXPECT_FALSE(window.ReferencePicture->isVisible());
    QTRY_COMPARE(window.centralWidget()->size(), QSize(698, 510));
    EXPECT_EQ(window.Image1->grab().toImage(), shownBefore);
}

// The caption's notes name the settings the picture was rendered with.
TEST(TView_Ed, CaptionNotesNameTheRenderedSettings) {
    didactics::ViewSettings settings;
    settings.Render.viewZenithDeg = 30;
    didactics::TViewRender renderer;
    // Works without a window. It must run before the notes are made, since they take the mean
    // greys from the renderer's results.
    didactics::RenderViewPicture(settings, renderer);
    const QString text =
        imageio::CaptionItems(didactics::ViewCaptionNotes(settings, renderer)).join("; ");
    // The angle is checked with its value because it was set above; for the means, which depend on
    // the render, the name is enough.
    for (const char* item : {"view-zenith = 30",
                             "mean_grey_picture = ", "mean_grey_surface = ", "unit = grey level"}) {
        EXPECT_TRUE(text.contains(item)) << item << " in " << text.toStdString();
    }
}

}  // namespace
