// View / Ring shows: the ring records a standard roughness parameter of
// every cut instead of the legend's f~, the readout names it and gives the
// shown profile's value; the design's ring stays the default.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QTest>

#include "geom/directivity_state.h"
#include "geom/geom_settings.h"
#include "geom/geom_window.h"
#include "gl/ogl_panel.h"
#include "tests/support/gui_test_support.h"

using namespace didactics;

namespace {

TEST(GeomWindowRing, ShowsAnyStandardParameterAndStartsAfresh) {
    TKier_geom w;
    w.NowMs = [] { return 5000u; };
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_TRUE(testing_support::WaitUntil([&] { return !w.OGLPanel1->FirstPaint; }));
    ASSERT_EQ(w.RingItems.size(), static_cast<size_t>(kRingQuantities));
    EXPECT_TRUE(w.RingItems[0]->isChecked());
    EXPECT_EQ(w.Model.Ring, RingQuantity::MeanSquare);
    const auto frame = [&] {
        w.OGLPanel1->makeCurrent();
        w.rysowanie(w.OGLPanel1);
        w.OGLPanel1->doneCurrent();
    };
    frame();
    // The design's ring records f~; the readout's last number is Rq.
    const int slot = w.Model.HistoryIndex;
    EXPECT_EQ(w.Model.History[slot], w.Model.Roughness);
    EXPECT_EQ(w.StandardName->text(), "R<sub>q</sub>");
    EXPECT_EQ(w.StandardText->text(), QLocale().toString(w.Model.ProfileParameters().Rq, 'f', 4));

    struct Case {
        RingQuantity Quantity;
        const char* Name;
        double (*Of)(const ProfileTexture&);
    };
    const Case cases[] = {
        {RingQuantity::Ra, "R<sub>a</sub>", [](const ProfileTexture& t) { return t.Ra; }},
        {RingQuantity::Rz, "R<sub>z</sub>", [](const ProfileTexture& t) { return t.Rz; }},
        {RingQuantity::RDq, "R<sub>Δq</sub>", [](const ProfileTexture& t) { return t.RDq; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        w.Model.History.fill(0.5f);
        w.RingItems[static_cast<int>(c.Quantity)]->trigger();
        EXPECT_EQ(w.Model.Ring, c.Quantity);
        frame();
        const float value = static_cast<float>(c.Of(w.Model.ProfileParameters()));
        EXPECT_EQ(w.Model.History[w.Model.HistoryIndex], value);
        // The ring started afresh: only the current cut's two slots are set.
        int recorded = 0;
        for (const float h : w.Model.History) recorded += h != 0.0f;
        EXPECT_EQ(recorded, 2);
        EXPECT_EQ(w.StandardName->text(), QString::fromUtf8(c.Name));
        EXPECT_EQ(w.StandardText->text(), QLocale().toString(value, 'f', 4));
    }
    w.RingItems[0]->trigger();
    frame();
    EXPECT_EQ(w.Model.History[w.Model.HistoryIndex], w.Model.Roughness);

    // The choice is a setting like any other: links, lessons and the figure
    // command set it by its word.
    EXPECT_EQ(w.Settings().Ring, RingQuantity::MeanSquare);
    GeometricSettings settings = w.Settings();
    const auto* field = FindField(GeometricFields(), "ring");
    ASSERT_NE(field, nullptr);
    SetField(*field, settings, ParseFieldText(*field, "Rz"));
    w.Apply(settings);
    EXPECT_EQ(w.Model.Ring, RingQuantity::Rz);
    EXPECT_TRUE(w.RingItems[static_cast<int>(RingQuantity::Rz)]->isChecked());
    EXPECT_EQ(w.Settings().Ring, RingQuantity::Rz);
    EXPECT_THROW(SetField(*field, settings, ParseFieldText(*field, "Sq")), FieldError);
}

}  // namespace
