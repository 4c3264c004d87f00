// The figure command's picture of the Plot Editor (PlotPicture, drawn from a
// settings value without any window) against the window a person brought to
// those settings with clicks and keys: the saved picture is the same pixels,
// and the panel shows what the scene of the settings draws.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "gl/gl_owner.h"
#include "gl/offscreen.h"
#include "gl/ogl_panel.h"
#include "plot/plot_draw.h"
#include "plot/plot_editor_window.h"
#include "plot/plot_scene.h"
#include "plot/plot_tables.h"
#include "tests/support/file_faults.h"
#include "tests/support/gui_test_support.h"

namespace {

void Keys(QWidget* control, Qt::Key key, int times) {
    control->setFocus();
    for (int i = 0; i < times; ++i) QTest::keyClick(control, key);
}

// A click on a choice's round button (a radio button takes clicks on its
// button and its text only).
void Choose(QButtonGroup* group, int id) {
    QAbstractButton* button = group->button(id);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

void Type(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

int Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int column = 0; column < x.width(); ++column)
            count += (x.pixel(column, row) & 0xFFFFFF) != (y.pixel(column, row) & 0xFFFFFF);
    }
    return count;
}

TEST(PlotPicture, EqualsTheWindowAPersonSetUp) {
    const test_support::ScratchFolder scratch("plot_picture_test");
    ASSERT_FALSE(scratch.Path().empty());
    TPlot_ed window;
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(window, window.OGLPanel1));
    QApplication::setActiveWindow(&window);
    // The Data page: from the second example two down the box, to the fourth.
    Keys(window.ComboBox1, Qt::Key_Down, 2);
    // The Plots page by its tab, then the choices and values.
    QTabBar* tabs = window.PageControl1->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    ASSERT_EQ(window.PageControl1->currentIndex(), 1);
    Choose(window.RadioButtons1, 1);              // spherical
    Choose(window.RadioButtons2, 2);              // 650 nm
    Choose(window.RadioButtons3, 1);              // the second measurement
    Keys(window.TrackBar1, Qt::Key_Right, 6);     // six isolines
    Keys(window.TrackBar2, Qt::Key_PageUp, 3);    // -45 + 30
    Keys(window.TrackBar3, Qt::Key_PageDown, 1);  // -45 - 10
    Type(window.Edit1, "0.6");
    Type(window.Edit2, "0.1");
    QTest::mouseClick(window.FitHeightToData, Qt::LeftButton);

    didactics::PlotEditorSettings settings;
    settings.Example = 4;
    settings.PlotType = 1;
    settings.Channel = 2;
    settings.Measurement = 1;
    settings.Isolines = 6;
    settings.Maximum = 0.6f;
    settings.Minimum = 0.1f;
    settings.FitHeight = true;
    settings.TurnDegrees = -15;
    settings.TiltDegrees = -55;
    EXPECT_EQ(window.Settings(), settings);

    const QString saved = QString::fromStdString((scratch.Path() / "window.png").string());
    window.Chooser = std::make_unique<ScriptedFileChooser>([&](const QString&) { return saved; });
    QTest::mouseClick(window.Button3, Qt::LeftButton);
    const QImage figure = PlotPicture(settings);
    ASSERT_EQ(figure.size(), QSize(1024, 1024));
    EXPECT_EQ(Differing(QImage(saved), figure), 0);

    // The panel's frame is the scene of the settings drawn at its size.
    didactics::TMDatas data;
    didactics::LoadPlotMeasurement(data, settings);
    TOGLPanel* panel = window.OGLPanel1;
    const didactics::PlotScene scene =
        didactics::MakePlotScene(settings, data, std::nullopt, panel->width(), panel->height());
    gl::GlOwner owner;
    ASSERT_TRUE(plot_draw::CompilePlotScene(scene, owner));
    const float labelPx = static_cast<float>(TPlot_ed::kPanelLabelPx * panel->devicePixelRatioF());
    const QImage drawn = gl::RenderPanelPicture(
        *panel, [&] { panel->UstawienieRC(panel); },
        [&] { plot_draw::DrawPlotPanel(scene, owner, labelPx, TPlot_ed::kPanelLabelEveryDeg[1]); });
    owner.FreeAll();
    const QImage shown = testing_support::FramePixels(panel, [&] { panel->Odrysowanie(panel); });
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(Differing(shown, drawn), 0);
}

}  // namespace
