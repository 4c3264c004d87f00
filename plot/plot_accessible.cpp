#include "plot/plot_accessible.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <array>
#include <optional>

#include "gl/ogl_panel.h"
#include "plot/isoline_key.h"
#include "plot/plot_editor_window.h"
#include "plot/plot_pick.h"
#include "plot/string_grid.h"
#include "shell/accessible.h"
#include "shell/keyboard.h"

namespace {

// Points per side of the plot's square read for its highest and lowest
// values: the plot's own nodes are 38 a side, so this finds them to within
// a fraction of a cell.
constexpr int kSamplesPerSide = 73;
constexpr std::array<const char*, 4> kChannels = {"450", "550", "650", "1650"};

QString PointText(const QLocale& locale, const didactics::PickedPoint& point) {
    return QCoreApplication::translate("PlotAccessible", "%1 %2 at azimuth %3°, zenith angle %4°")
        .arg(locale.toString(static_cast<double>(point.Value), 'g', 4),
             QString::fromUtf8(didactics::kCalibratedUnit),
             locale.toString(point.AzimuthDeg, 'f', 0), locale.toString(point.ZenithDeg, 'f', 0));
}

}  // namespace

QString DescribePlot(const TPlot_ed& window) {
    if (!window.Data || !window.Data->Loaded)
        return QCoreApplication::translate("PlotAccessible", "No measurement is loaded.");
    const didactics::PlotShape& plot = window.Scene.Plot;
    const QLocale locale;
    QString text = (plot.PlotType == 1
                        ? QCoreApplication::translate(
                              "PlotAccessible", "Spherical plot of channel %1 nm, measurement %2.")
                        : QCoreApplication::translate("PlotAccessible",
                                                      "Plot of channel %1 nm, measurement %2."))
                       .arg(kChannels[static_cast<size_t>(plot.Channel) % kChannels.size()])
                       .arg(plot.Measurement + 1);
    std::optional<didactics::PickedPoint> highest, lowest;
    for (int i = 0; i < kSamplesPerSide; ++i) {
        for (int j = 0; j < kSamplesPerSide; ++j) {
            const float x = -1.0f + 2.0f * static_cast<float>(i) / (kSamplesPerSide - 1);
            const float y = -1.0f + 2.0f * static_cast<float>(j) / (kSamplesPerSide - 1);
            const auto point = didactics::PlotPointAt(*window.Data, plot, x, y);
            if (!point || !(point->Value >= 0.0f)) continue;
            if (!highest || point->Value > highest->Value) highest = point;
            if (!lowest || point->Value < lowest->Value) lowest = point;
        }
    }
    if (!highest) return text;
    text += ' ' + QCoreApplication::translate("PlotAccessible", "Highest: %1. Lowest: %2.")
                      .arg(PointText(locale, *highest), PointText(locale, *lowest));
    if (window.Scene.Reference)
        text += ' ' + QCoreApplication::translate("PlotAccessible", "A reference is kept.");
    return text;
}

void SetUpPlotAccessibility(TPlot_ed& window) {
    // A label "Number of isolines: 4" names its slider by its first part;
    // the value follows as the description.
    const auto firstPart = [](const QLabel* label) {
        QString text = label->text();
        const qsizetype colon = text.indexOf(':');
        if (colon > 0) text.truncate(colon);
        return text.trimmed();
    };
    const auto number = [](int value) { return QLocale().toString(value); };
    const auto degrees = [](int value) {
        return QLocale().toString(value) + QString::fromUtf8("°");
    };
    window.Label2->setBuddy(window.TrackBar1);
    shell::NameSlider(window.TrackBar1, firstPart(window.Label2), number);
    window.Label5->setBuddy(window.TrackBar2);
    shell::NameSlider(window.TrackBar2, firstPart(window.Label5), degrees);
    window.Label6->setBuddy(window.TrackBar3);
    shell::NameSlider(window.TrackBar3, firstPart(window.Label6), degrees);
    shell::NameFromLabel(window.Edit1, window.Label3);
    shell::NameFromLabel(window.Edit2, window.Label4);
    shell::NameFromLabel(window.ComboBox1, window.Label7);
    shell::NameFromLabel(window.IsolineKey, window.KeyCaption);
    // The table is the Data page's own: named as the page.
    window.StringGrid1->setAccessibleName(window.PageControl1->tabText(0));
    shell::DescribePicture(window.OGLPanel1, QCoreApplication::translate("PlotAccessible", "Plot"),
                           [&window] { return DescribePlot(window); });
    // The plot takes the focus (Tab reaches it) and shows it by a frame; the
    // table lets Tab go on to the next control instead of its next cell.
    window.OGLPanel1->setFocusPolicy(Qt::StrongFocus);
    shell::AddFocusFrame(window.OGLPanel1);
    window.StringGrid1->setTabKeyNavigation(false);
    for (QWidget* button : {window.Button1, window.Button2, window.Button3}) {
        shell::ShowFocusClearly(button);
    }
}
