#include "geom/geom_accessible.h"

#include <QCoreApplication>
#include <QLocale>

#include "geom/directivity_state.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "shell/accessible.h"
#include "shell/keyboard.h"

QString DescribeGeometricScene(const didactics::GeometricScene& scene) {
    using didactics::RoughSurface;
    const QLocale locale;
    const auto number = [&](double value, int decimals) {
        return locale.toString(value, 'f', decimals);
    };
    const auto& ring = scene.Ring;
    QString text =
        QCoreApplication::translate(
            "GeometricAccessible",
            "Rough surface cut at azimuth %1°. Profile along the cut: mean value dR %2, mean "
            "square %3; directivity factor DR %4.")
            .arg(number(scene.CutAzimuthDegrees, 2), number(scene.ProfileMean, 4),
                 number(scene.Roughness, 4), number(didactics::DirectivityFactor(ring), 4));
    // Slot k of the ring stands for k/4 degrees; 0 is a direction not measured yet.
    int smoothest = -1, roughest = -1, measured = 0;
    for (int k = 0; k < RoughSurface::kHistorySlots - 1; ++k) {
        const float value = ring[static_cast<size_t>(k)];
        if (value <= 0.0f) continue;
        ++measured;
        if (smoothest < 0 || value < ring[static_cast<size_t>(smoothest)]) smoothest = k;
        if (roughest < 0 || value > ring[static_cast<size_t>(roughest)]) roughest = k;
    }
    if (measured == 0) {
        text += ' ' + QCoreApplication::translate("GeometricAccessible",
                                                  "Ring: no direction measured yet.");
    } else {
        const double slotDegrees = 360.0 / (RoughSurface::kHistorySlots - 1);
        text +=
            ' ' + QCoreApplication::translate(
                      "GeometricAccessible",
                      "Ring: %1 of 360 degrees measured; smoothest towards %2° (%3), roughest "
                      "towards %4° (%5).")
                      .arg(number(measured * slotDegrees, 0), number(smoothest * slotDegrees, 2),
                           number(ring[static_cast<size_t>(smoothest)], 4),
                           number(roughest * slotDegrees, 2),
                           number(ring[static_cast<size_t>(roughest)], 4));
    }
    const auto& [a, b, c] = scene.PlaneParameters;
    text += ' ' + QCoreApplication::translate("GeometricAccessible",
                                              "Surface: ridges A %1, mounds B %2, bumps C %3.")
                      .arg(number(a, 4), number(b, 4), number(c, 4));
    if (scene.Reference)
        text += ' ' + QCoreApplication::translate("GeometricAccessible", "A reference is kept.");
    return text;
}

void SetUpGeometricAccessibility(TKier_geom& window) {
    shell::DescribePicture(
        window.OGLPanel1,
        QCoreApplication::translate("GeometricAccessible", "Rough surface and its cut"), [&window] {
            // Without the legend's values: D_R of the whole ring is not
            // measured for a description.
            return DescribeGeometricScene(didactics::MakeGeometricScene(
                window.Settings(), window.Model, window.OGLPanel1->width(),
                window.OGLPanel1->height(), false));
        });
    // The panel takes the focus, so its keys reach it from a screen reader's
    // focus as from a click.
    window.OGLPanel1->setFocusPolicy(Qt::StrongFocus);
    shell::AddFocusFrame(window.OGLPanel1);
}
