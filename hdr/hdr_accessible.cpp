#include "hdr/hdr_accessible.h"

#include <cmath>

#include <QCoreApplication>
#include <QLocale>
#include <vector>

#include "gl/ogl_panel.h"
#include "hdr/hdr_window.h"
#include "hdr/incidence_chart.h"
#include "hdr/plot_pick.h"
#include "shell/accessible.h"
#include "shell/keyboard.h"

namespace {

QString Degrees(const QLocale& locale, double degrees) {
    return locale.toString(degrees, 'f', 0) + QString::fromUtf8("°");
}

}  // namespace

QString DescribeHdrPlot(const Tform_hdr& window) {
    const didactics::HdrState& state = window.State;
    const didactics::TDatas* data = state.ActiveData();
    if (!window.DataReady || !data)
        return QCoreApplication::translate("HdrAccessible", "No data set is loaded.");
    const QLocale locale;
    QString text = QCoreApplication::translate(
                       "HdrAccessible",
                       "Directional reflectance of %1. Illumination from zenith %2, azimuth %3.")
                       .arg(QString::fromStdString(data->Title), Degrees(locale, state.IllumZenith),
                            Degrees(locale, state.IllumAzimuth));
    const auto plotted = state.PlottedIllumination();
    if (plotted && !(*plotted == state.ChosenIllumination())) {
        text +=
            ' ' + QCoreApplication::translate(
                      "HdrAccessible",
                      "The data set shows the nearest illumination it has: zenith %1, azimuth %2.")
                      .arg(Degrees(locale, plotted->Zenith), Degrees(locale, plotted->Azimuth));
    }
    // The highest node of the plot; a value of 0 marks a node without one.
    const didactics::PlotPoint* top = nullptr;
    for (const auto& row : state.Plot) {
        for (const didactics::PlotPoint& point : row) {
            if (point.Value > 0.0f && (!top || point.Value > top->Value)) top = &point;
        }
    }
    if (!top)
        return text + ' ' +
               QCoreApplication::translate("HdrAccessible",
                                           "The plot has no values for this illumination.");
    const didactics::PlotDirection direction = didactics::DirectionOfPlotPoint(top->X, top->Y);
    text += ' ' +
            QCoreApplication::translate(
                "HdrAccessible", "The plot of the %1 is highest towards zenith %2, azimuth %3: %4.")
                .arg(window.QuantityText(), Degrees(locale, direction.ZenithDegrees),
                     Degrees(locale, direction.AzimuthDegrees),
                     locale.toString(static_cast<double>(top->Value), 'f', 2));
    // The directional albedo: how much of the light the data set sends back.
    text += ' ' + QCoreApplication::translate("HdrAccessible", "It sends back %1 % of the light.")
                      .arg(locale.toString(std::lround(100.0 * data->CurrentAlbedo())));
    if (state.Reference)
        text += ' ' + QCoreApplication::translate("HdrAccessible", "A reference is kept: %1.")
                          .arg(window.ReferenceText());
    return text;
}

QString DescribeHdrSection(const Tform_hdr& window) {
    if (!window.DataReady)
        return QCoreApplication::translate("HdrAccessible", "No data set is loaded.");
    const QLocale locale;
    // From the state, not the chart: the chart is filled only while shown.
    const std::vector<didactics::SectionPoint> section = window.State.IncidenceSection();
    const didactics::SectionPoint* top = nullptr;
    for (const didactics::SectionPoint& point : section) {
        if (point.HasValue && (!top || point.Relative > top->Relative)) top = &point;
    }
    if (!top)
        return QCoreApplication::translate("HdrAccessible",
                                           "Section in the plane of incidence: no values.");
    QString text = QCoreApplication::translate(
                       "HdrAccessible",
                       "Section in the plane of incidence: the %1 is highest at viewing zenith %2 "
                       "(positive on the illumination's side): %3.")
                       .arg(window.QuantityText(), Degrees(locale, top->SignedZenithDegrees),
                            locale.toString(static_cast<double>(top->Relative), 'f', 2));
    if (const auto plotted = window.State.PlottedIllumination()) {
        text += ' ' + QCoreApplication::translate("HdrAccessible", "Illumination zenith %1.")
                          .arg(Degrees(locale, plotted->Zenith));
    }
    return text;
}

void SetUpHdrAccessibility(Tform_hdr& window) {
    shell::DescribePicture(window.OGLPanel1,
                           QCoreApplication::translate("HdrAccessible", "Reflectance plot"),
                           [&window] { return DescribeHdrPlot(window); });
    shell::DescribePicture(window.SectionChart,
                           QCoreApplication::translate("HdrAccessible", "Section chart"),
                           [&window] { return DescribeHdrSection(window); });
    // The panel takes the focus, so the arrow keys reach the plot from a
    // screen reader's focus as from a click.
    window.OGLPanel1->setFocusPolicy(Qt::StrongFocus);
    shell::AddFocusFrame(window.OGLPanel1);
}
