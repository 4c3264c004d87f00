// The View Editor by keys alone: Tab reaches every control, the small
// basic-unit field among them, and Space on it saves the basic unit as a
// click does; the controls are named for a screen reader (the boxes a, b, c,
// the sliders with their angles) and the picture describes its brightness.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>

#include "shell/accessible.h"
#include "shell/file_chooser.h"
#include "tests/support/file_faults.h"
#include "view/view_accessible.h"
#include "view/view_editor_window.h"

namespace {

TEST(ViewKeyboard, TabReachesTheBasicUnitFieldAndSpaceSavesIt) {
    test_support::ScratchFolder scratch("view-keys");
    ASSERT_FALSE(scratch.Path().empty());
    const QString name = QString::fromStdString((scratch.Path() / "unit.j_p").string());
    TView_Ed window;
    int asked = 0;
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) {
        ++asked;
        return name;
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::setActiveWindow(&window);
    window.Edit1->setFocus();
    QSet<QWidget*> seen;
    for (int i = 0; i < 30 && !window.StaticText10->hasFocus(); ++i) {
        seen.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    ASSERT_TRUE(window.StaticText10->hasFocus());
    for (QWidget* control :
         {static_cast<QWidget*>(window.Edit2), static_cast<QWidget*>(window.TrackBar3),
          static_cast<QWidget*>(window.BitBtn1)}) {
        EXPECT_TRUE(seen.contains(control)) << control->accessibleName().toStdString();
    }
    QTest::keyClick(window.StaticText10, Qt::Key_Space);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(QFile::exists(name));
}

TEST(ViewKeyboard, ControlsAreNamedAndTheSlidersSayTheirAngles) {
    TView_Ed window;
    EXPECT_EQ(window.Edit1->accessibleName(), "a");
    EXPECT_EQ(window.Edit2->accessibleName(), "b");
    EXPECT_EQ(window.Edit3->accessibleName(), "c");
    EXPECT_EQ(window.TrackBar3->accessibleName(), "SZA");
    window.TrackBar3->setValue(30);
    EXPECT_EQ(window.TrackBar3->accessibleDescription(), QString::fromUtf8("30°"));
    EXPECT_EQ(window.StaticText3->buddy(), window.TrackBar3);
    EXPECT_FALSE(window.StaticText10->accessibleName().isEmpty());
    // Before a render the picture says there is none; after, its brightness.
    window.BitBtn1Click();
    shell::RefreshDescriptions(&window);
    const QString described = shell::PictureDescription(window.Image1);
    EXPECT_EQ(described, DescribeViewPicture(window));
    EXPECT_TRUE(described.contains(QLocale().toString(window.MeanBrightness, 'f', 1)))
        << described.toStdString();
}

}  // namespace
