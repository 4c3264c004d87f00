// Reference and live lines in the pictures the tools save, seen with every
// kind of colour vision: the Machado simulations of protanopia, deuteranopia
// and tritanopia keep each pair at least kLeastReferenceDifference (CIE76)
// apart. The colours are measured in the saved pictures themselves: the mean
// of the pixels drawn in each line's colour.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QImage>
#include <QSlider>
#include <QTest>
#include <iostream>
#include <string>

#include "geom/geom_scene_draw.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "hdr/hdr_draw.h"
#include "hdr/hdr_window.h"
#include "hdr/incidence_chart.h"
#include "imageio/colour_vision.h"
#include "plot/plot_editor_window.h"
#include "plot/plot_geometry.h"
#include "shell/file_chooser.h"
#include "tests/support/gui_test_support.h"

namespace {

using imageio::Rgb8;
using imageio::Vision;

Rgb8 FromFloats(const float rgb[3]) {
    return {static_cast<uint8_t>(rgb[0] * 255.0f + 0.5f),
            static_cast<uint8_t>(rgb[1] * 255.0f + 0.5f),
            static_cast<uint8_t>(rgb[2] * 255.0f + 0.5f)};
}

// The mean colour of the picture's pixels within a small difference of the
// nominal colour (lines are shaded a little where they are blended or
// smoothed), and how many there are.
struct Measured {
    Rgb8 Mean;
    int Count = 0;
};
Measured Measure(const QImage& picture, Rgb8 nominal) {
    double sum[3] = {};
    int count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            const Rgb8 pixel{static_cast<uint8_t>(qRed(c)), static_cast<uint8_t>(qGreen(c)),
                             static_cast<uint8_t>(qBlue(c))};
            if (imageio::DeltaE76(pixel, nominal, Vision::Normal) > 8.0) continue;
            sum[0] += pixel.R;
            sum[1] += pixel.G;
            sum[2] += pixel.B;
            ++count;
        }
    }
    if (count == 0) return {};
    return {{static_cast<uint8_t>(sum[0] / count + 0.5), static_cast<uint8_t>(sum[1] / count + 0.5),
             static_cast<uint8_t>(sum[2] / count + 0.5)},
            count};
}

// Both colours are in the picture, and apart for every kind of vision.
void ExpectApart(const char* pair, const QImage& picture, Rgb8 reference, Rgb8 live,
                 int leastPixels) {
    const Measured r = Measure(picture, reference), l = Measure(picture, live);
    ASSERT_GE(r.Count, leastPixels) << pair << ": the reference's colour";
    ASSERT_GE(l.Count, leastPixels) << pair << ": the live colour";
    std::cout << pair << ":";
    for (const Vision vision : imageio::kVisions) {
        const double difference = imageio::DeltaE76(r.Mean, l.Mean, vision);
        std::cout << " " << difference;
        EXPECT_GE(difference, imageio::kLeastReferenceDifference)
            << pair << " vision " << static_cast<int>(vision);
    }
    std::cout << "\n";
}

TEST(ColourCheck, GeometricReferenceAndLiveProfileAndRing) {
    TKier_geom w;
    w.Terminate = [] {};
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    didactics::GeometricSettings s;
    s.Turning = true;
    w.Apply(s);
    for (int frame = 0; frame < 120; ++frame) w.AdvanceFrame();
    s.Turning = false;
    w.Apply(s);
    w.KeepReferenceItem->trigger();
    s.A = 0.25f;
    s.C = 0.75f;
    s.Turning = true;
    w.Apply(s);
    for (int frame = 0; frame < 120; ++frame) w.AdvanceFrame();
    const QImage saved = w.PictureToSave(w.RenderPicture());
    const Rgb8 reference{static_cast<uint8_t>(didactics::kReferenceColour.R * 255.0f + 0.5f),
                         static_cast<uint8_t>(didactics::kReferenceColour.G * 255.0f + 0.5f),
                         static_cast<uint8_t>(didactics::kReferenceColour.B * 255.0f + 0.5f)};
    ExpectApart("Geometric profile", saved, reference, {255, 0, 0}, 100);
    ExpectApart("Geometric ring", saved, reference, {0, 0, 255}, 100);
}

TEST(ColourCheck, HdrReferenceWireAndSection) {
    Tform_hdr w;
    w.Chooser = std::make_unique<ScriptedFileChooser>(
        [](const QString&) { return QString(HDR_EXAMPLE_DIR "/HDR.Example"); });
    w.Terminate = [] {};
    ASSERT_TRUE(w.PrepareToShow());
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    w.KeepReferenceItem->trigger();
    for (int k = 0; k < 6; ++k) w.nacisnieto_p(Qt::Key_Up);
    const QImage saved = w.PictureToSave(w.RenderPicture());
    ExpectApart("HDR wire", saved, FromFloats(didactics::kHdrReferenceColour), {102, 102, 102},
                200);
    w.ShowSectionItem->trigger();
    const QImage chart = w.SectionChart->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ExpectApart("HDR section", chart, FromFloats(didactics::kHdrReferenceColour), {0, 60, 200},
                100);
}

TEST(ColourCheck, PlotReferenceWireAndIsolines) {
    TPlot_ed w;
    ASSERT_TRUE(testing_support::ShowAndWaitForPainting(w, w.OGLPanel1));
    w.TrackBar1->setValue(6);  // isolines from blue to red
    w.RadioButtons2->button(1)->click();
    w.KeepReferenceItem->trigger();
    w.RadioButtons2->button(3)->click();
    w.RenderPicture();
    const QImage saved = w.PictureToSave(w.ExportBitmap);
    const Rgb8 reference = FromFloats(didactics::kPlotReferenceColour);
    ExpectApart("Plot wire and the live wire", saved, reference, {128, 128, 128}, 200);
    // The isolines from blue to red: those the picture shows, measured there;
    // every colour of the key by its value.
    int shown = 0;
    for (int k = 0; k <= 6; ++k) {
        const auto style = didactics::IsolineStyleOf(0.0f, 1.0f, k, 6);
        const float rgb[3] = {style.Red, style.Green, style.Blue};
        const Rgb8 isoline = FromFloats(rgb);
        EXPECT_GE(imageio::LeastDeltaE76(reference, isoline), imageio::kLeastReferenceDifference)
            << k;
        if (Measure(saved, isoline).Count < 30) continue;
        ++shown;
        ExpectApart(("Plot wire and isoline " + std::to_string(k)).c_str(), saved, reference,
                    isoline, 30);
    }
    EXPECT_GE(shown, 3);
}

}  // namespace
