#include "hdr/hdr_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/random.h"

using namespace didactics;

namespace {

// Mixed values that differ between sources and vary with the view.
std::unique_ptr<TDatas> SyntheticData(float scale) {
    // The terms in s make the sources unequal, so blending them with different weights gives
    // different plots. The scale changes how strongly values depend on the zenith angle, which is
    // what tells the two data sets apart.
    auto data = std::make_unique<TDatas>();
    for (int s = 0; s < TDatas::kSources; ++s) {
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            const auto& d = data->Sphere->Directions[v];
            // Values lie source by source: crossing 5 of source 2 is at 2 * kCrossings + 5. The
            // cast makes the product a size_t before the index is added.
            data->Mixed[static_cast<size_t>(s) * TDatas::kCrossings + v] =
                (1.0f + scale * 0.5f * std::cos(d.Zenith) + 0.02f * s +
                 0.2f * std::sin(d.Azimuth + 0.1f * s));
        }
    }
    return data;
}

// The window's state after start-up, with synthetic data sets.
HdrState StartedState() {
    // The order matters: both data sets must be in place before UpdatePlot, since a state without
    // data has no plot to show. The illumination fields are set separately and hold the same 0 and
    // 70 that UpdatePlot receives, so later key presses step from the plotted light.
    HdrState state;
    state.ResetRelief();
    PseudoRandom generator;
    state.Surface.FillBumpTable(generator);
    state.DataSet1 = SyntheticData(1.0f);
    state.DataSet2 = SyntheticData(2.0f);
    state.IllumZenith = 70.0f;
    state.IllumAzimuth = 0.0f;
    state.UpdatePlot(0.0f, 70.0f);
    state.ResetView();
    return state;
}

// Compares the bytes, so it is stricter than comparing floats: 0.0 and -0.0 count as different.
// Tests rely on this to show that a plot was recomputed exactly, not merely closely.
bool SameGrid(const PlotGrid& a, const PlotGrid& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(HdrState, StartUpValues) {
    const HdrState state = StartedState();
    EXPECT_EQ(state.IllumZenith, 70.0f);
    EXPECT_EQ(state.IllumAzimuth, 0.0f);
    EXPECT_EQ(state.Tilt, -70.0f);
    EXPECT_EQ(state.Spin, 0.0f);
    EXPECT_TRUE(state.FirstSet);
    EXPECT_EQ(state.Surface.ReliefCross, 0.0f);
    EXPECT_EQ(state.Surface.ReliefAmplitude, 1.0f);
    EXPECT_EQ(state.Surface.BumpAmplitude, 0.25f);
    // Node [32][32] is the middle of the grid, the zenith direction. Values are relative to it, so
    // it is exactly 1 whatever the data.
    EXPECT_EQ(state.Plot[32][32].Value, 1.0f);
}

TEST(HdrState, ArrowKeysStepWithinTheirLimits) {
    struct Case {
        const char* name;
        HdrKey key;
        float azimuth, zenith;              // before
        float expectAzimuth, expectZenith;  // after
    };
    // Azimuth moves by 3 within 0 to 90 and zenith by 2 within 20 to 70. Up lowers the zenith
    // angle: 22 becomes 20, and a further press stays at 20.
    const Case cases[] = {
        {"left at 0", HdrKey::Left, 0, 40, 0, 40},      {"left", HdrKey::Left, 30, 40, 27, 40},
        {"right at 90", HdrKey::Right, 90, 40, 90, 40}, {"right", HdrKey::Right, 87, 40, 90, 40},
        {"up at 20", HdrKey::Up, 30, 20, 30, 20},       {"up", HdrKey::Up, 30, 22, 30, 20},
        {"down at 70", HdrKey::Down, 30, 70, 30, 70},   {"down", HdrKey::Down, 30, 68, 30, 70},
        {"other key", HdrKey::Other, 30, 40, 30, 40},
    };
    // A fresh state for each case keeps one key's effect out of the next.
    for (const Case& c : cases) {
        HdrState state = StartedState();
        state.IllumAzimuth = c.azimuth;
        state.IllumZenith = c.zenith;
        const HdrKeyResult result = state.PressKey(c.key);
        EXPECT_EQ(state.IllumAzimuth, c.expectAzimuth) << c.name;
        EXPECT_EQ(state.IllumZenith, c.expectZenith) << c.name;
        EXPECT_FALSE(result.RebuildSurface || result.Terminate) << c.name;
    }
}

// Exact comparison is deliberate: small whole numbers are exact in float, so repeated steps must
// not drift. Thirty steps of 3 reach 90 and twenty-five steps of 2 lead from 70 to 20.
TEST(HdrState, AnglesTakeExactlyTheirStepValues) {
    HdrState state = StartedState();
    for (int k = 1; k <= 30; ++k) {
        state.PressKey(HdrKey::Right);
        ASSERT_EQ(state.IllumAzimuth, 3.0f * k);
    }
    state.PressKey(HdrKey::Right);
    EXPECT_EQ(state.IllumAzimuth, 90.0f);
    for (int k = 1; k <= 25; ++k) {
        state.PressKey(HdrKey::Up);
        ASSERT_EQ(state.IllumZenith, 70.0f - 2.0f * k);
    }
    state.PressKey(HdrKey::Up);
    EXPECT_EQ(state.IllumZenith, 20.0f);
    // The same numbers of steps back must land exactly on the start values; the presses that hit a
    // limit above must have left no remainder.
    for (int k = 1; k <= 30; ++k) state.PressKey(HdrKey::Left);
    for (int k = 1; k <= 25; ++k) state.PressKey(HdrKey::Down);
    EXPECT_EQ(state.IllumAzimuth, 0.0f);
    EXPECT_EQ(state.IllumZenith, 70.0f);
}

TEST(HdrState, AzimuthIsAdjustedForThePlotOnly) {
    // The first set plots azimuth 78 as 75 while 78 stays the light's azimuth.
    HdrState state = StartedState();
    // The fields are written without replotting, so the grid compared below comes from the key
    // press alone: 75 + 3 = 78, plotted as 75.
    state.IllumZenith = 60.0f;
    state.IllumAzimuth = 75.0f;
    state.PressKey(HdrKey::Right);
    EXPECT_EQ(state.IllumAzimuth, 78.0f);
    const PlotGrid at78 = state.Plot;
    HdrState reference = StartedState();
    // The reference is handed the adjusted azimuth 75 directly, so equal grids prove what the key
    // press plotted.
    reference.UpdatePlot(75.0f, 60.0f);
    EXPECT_TRUE(SameGrid(at78, reference.Plot));

    // The second set folds about 45: azimuth 60 plots as 30.
    HdrState second = StartedState();
    second.PressKey(HdrKey::Space);
    second.IllumAzimuth = 57.0f;
    second.IllumZenith = 50.0f;
    second.PressKey(HdrKey::Right);
    EXPECT_EQ(second.IllumAzimuth, 60.0f);
    HdrState secondReference = StartedState();
    // Only the flag changes here, not the relief that the Space key also switches. That is enough
    // because just the plot grids are compared.
    secondReference.FirstSet = false;
    secondReference.UpdatePlot(30.0f, 50.0f);
    EXPECT_TRUE(SameGrid(second.Plot, secondReference.Plot));
    // Folding takes 90 - 60 = 30, while 45 is the fold itself and maps to itself. The first set
    // clamps instead, so 90 becomes 75 in the last check.
    EXPECT_EQ(second.PlotAzimuth(60.0f), 30.0f);
    EXPECT_EQ(second.PlotAzimuth(45.0f), 45.0f);
    EXPECT_EQ(state.PlotAzimuth(90.0f), 75.0f);
}

TEST(HdrState, TwoSpacesRestoreEverything) {
    HdrState state = StartedState();
    // The fields and the plot are set to the same light, because a switch replots from the fields.
    // With the fields left at 0 and 70, the grid after two switches could not match the saved one.
    state.IllumAzimuth = 33.0f;
    state.IllumZenith = 44.0f;
    state.UpdatePlot(33.0f, 44.0f);
    const PlotGrid plot = state.Plot, asymmetry = state.Asymmetry;
    const auto bumps = state.Surface.BumpTable;
    // A point off the centre is needed: at the centre the plain and crossed reliefs have the same
    // height, so the switch would not show there.
    const float height = state.Surface.SurfaceHeight(1.1f, -0.7f);

    const HdrKeyResult first = state.PressKey(HdrKey::Space);
    EXPECT_TRUE(first.RebuildSurface);
    EXPECT_FALSE(state.FirstSet);
    EXPECT_EQ(state.Surface.ReliefCross, 1.0f);
    EXPECT_FALSE(SameGrid(plot, state.Plot));
    EXPECT_NE(height, state.Surface.SurfaceHeight(1.1f, -0.7f));

    state.PressKey(HdrKey::Space);
    EXPECT_TRUE(state.FirstSet);
    EXPECT_EQ(state.Surface.ReliefCross, 0.0f);
    EXPECT_EQ(state.IllumAzimuth, 33.0f);
    EXPECT_EQ(state.IllumZenith, 44.0f);
    EXPECT_TRUE(SameGrid(plot, state.Plot));
    EXPECT_TRUE(SameGrid(asymmetry, state.Asymmetry));
    // Switching sets must not draw new random bumps, or the surface would not return to its old
    // shape.
    EXPECT_EQ(0, std::memcmp(&bumps, &state.Surface.BumpTable, sizeof bumps));
    EXPECT_EQ(height, state.Surface.SurfaceHeight(1.1f, -0.7f));
}

TEST(HdrState, EscapeAsksToTerminate) {
    HdrState state = StartedState();
    EXPECT_TRUE(state.PressKey(HdrKey::Escape).Terminate);
}

TEST(HdrState, AsymmetryGridIsTheMirrorDifference) {
    HdrState state = StartedState();
    state.UpdatePlot(21.0f, 36.0f);
    bool someNonZero = false;
    // Column j is paired with 64 - j, so 12 goes with 52 and 32 with itself, which makes the
    // middle column exactly 0.
    for (int i = 0; i < kPlotSide; ++i) {
        EXPECT_EQ(state.Asymmetry[i][32].Value, 0.0f) << i;
        for (int j = 0; j < kPlotSide; ++j) {
            const PlotPoint& a = state.Asymmetry[i][j];
            EXPECT_EQ(a.Value, state.Asymmetry[i][64 - j].Value);
            EXPECT_EQ(a.Value, std::fabs(state.Plot[i][j].Value - state.Plot[i][64 - j].Value));
            EXPECT_EQ(a.X, state.Plot[i][j].X);
            EXPECT_EQ(a.Y, state.Plot[i][j].Y);
            someNonZero = someNonZero || a.Value > 0.0f;
        }
    }
    // Guards against a grid of zeros, which would satisfy the symmetry checks if the plot itself
    // were flat.
    EXPECT_TRUE(someNonZero);
}

TEST(HdrState, SurfaceHeightAtTheCentre) {
    HdrState state = StartedState();
    const float bump = state.Surface.BumpTable[51][51];
    // The centre falls in cell [51][51]. Its bump is scaled by the start-up BumpAmplitude of 0.25
    // and added to the relief's 0.5.
    EXPECT_FLOAT_EQ(state.Surface.SurfaceHeight(0.0f, 0.0f), 0.5f + 0.25f * bump);
    // The table repeats every 10 cells, and 51 and 1 leave the same remainder.
    EXPECT_EQ(state.Surface.BumpTable[51][51], state.Surface.BumpTable[1][1]);
    // Crossed: the same at the centre, lower off the ridge lines in y.
    state.Surface.ReliefCross = 1.0f;
    EXPECT_FLOAT_EQ(state.Surface.SurfaceHeight(0.0f, 0.0f), 0.5f + 0.25f * bump);
    // Far outside the plane the cell index stays within the table.
    EXPECT_TRUE(std::isfinite(state.Surface.SurfaceHeight(1e9f, -1e9f)));
}

TEST(HdrState, BumpTableIsATileOfTheNextHundredDraws) {
    PseudoRandom generator;
    generator.SetSeed(77);
    Relief relief;
    relief.FillBumpTable(generator);
    PseudoRandom again;
    // The same seed replays the same sequence, so the tile must be filled row by row, one draw per
    // cell; another loop order would put the draws in other cells.
    again.SetSeed(77);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            ASSERT_EQ(relief.BumpTable[i][j], static_cast<float>(again.Uniform()));
        }
    }
    // 97 and 43 leave remainders 7 and 3, so this cell repeats [7][3] of the tile.
    EXPECT_EQ(relief.BumpTable[97][43], relief.BumpTable[7][3]);
}

TEST(HdrState, MouseTurnsTheViewAndTogglesTheSpin) {
    HdrState state = StartedState();
    state.MouseMove(50, 50);  // no drag yet
    EXPECT_EQ(state.Spin, 0.0f);
    state.MouseDown(HdrButton::Left, 100, 200);
    EXPECT_TRUE(state.Dragging);
    // Half a degree per pixel: 10 to the right adds 5 to Spin, and 10 upwards takes Tilt from -70
    // to -75.
    state.MouseMove(110, 190);
    EXPECT_EQ(state.Spin, 5.0f);
    EXPECT_EQ(state.Tilt, -75.0f);
    // One more pixel adds only 0.5. Adding the whole distance from the press again would give
    // 10.5, so each movement must count once.
    state.MouseMove(111, 190);
    EXPECT_EQ(state.Spin, 5.5f);
    // Only the left button ends a drag that it began.
    state.MouseUp(HdrButton::Right);
    EXPECT_TRUE(state.Dragging);
    state.MouseUp(HdrButton::Left);
    EXPECT_FALSE(state.Dragging);
    state.MouseDown(HdrButton::Right, 0, 0);
    EXPECT_TRUE(state.AutoSpin);
    state.MouseDown(HdrButton::Right, 0, 0);
    EXPECT_FALSE(state.AutoSpin);
}

// The plotted illumination, stepping the light with the keys from start-up.
TEST(HdrState, PlottedIlluminationFollowsWhatTheDataSetCovers) {
    struct Case {
        const char* name;
        bool firstSet;
        float azimuth, zenith;  // chosen, reached by key presses
        IllumDirection plotted;
    };
    const Case cases[] = {
        {"first set within its range", true, 45, 70, {45, 70}},
        {"first set past 75", true, 90, 70, {75, 70}},
        {"second set below 45", false, 30, 70, {30, 70}},
        {"second set folded about 45", false, 60, 70, {30, 70}},
        {"second set at 90", false, 90, 70, {0, 70}},
        // At zenith 20 the first set cannot blend azimuths from 57 on: the
        // plot keeps the last illumination it could (54, reached on the way).
        {"first set, last blendable kept", true, 60, 20, {54, 20}},
    };
    for (const Case& c : cases) {
        // The set is switched first, then the zenith is stepped, then the azimuth. The last case
        // needs that order, because azimuth 54 must be plotted at zenith 20 before 57 and 60 fail
        // to blend. Targets must lie within the key limits, or the loops would never end.
        HdrState state = StartedState();
        if (!c.firstSet) state.PressKey(HdrKey::Space);
        while (state.IllumZenith > c.zenith) state.PressKey(HdrKey::Up);
        while (state.IllumAzimuth < c.azimuth) state.PressKey(HdrKey::Right);
        ASSERT_TRUE(state.PlottedIllumination().has_value()) << c.name;
        EXPECT_EQ(*state.PlottedIllumination(), c.plotted) << c.name;
        // The chosen direction keeps following the keys even where the plot clamps, folds or stays
        // behind.
        EXPECT_EQ(state.ChosenIllumination(), (IllumDirection{c.azimuth, c.zenith})) << c.name;
    }
    // Without any selection yet there is nothing to show.
    HdrState fresh;
    EXPECT_FALSE(fresh.PlottedIllumination().has_value());
}

// The reading under the cursor, at points whose place on the screen is known
// from the projection the plot is drawn with.
TEST(HdrState, ReadingUnderTheCursor) {
    HdrState state = StartedState();
    // Makes a round trip: a grid node is projected to its place on the panel, and the reading is
    // taken there. The camera is built on each call, so Tilt and Spin must be set beforehand.
    const auto readingOver = [&](int i, int j) {
        const PlotPoint& node = state.Plot[i][j];
        const PlotCamera camera = state.Camera(800, 581);
        const std::optional<PanelPoint> at = ProjectToPanel(camera, {node.X, node.Y, node.Value});
        // An ASSERT cannot be used in a lambda that returns a value, so a failed projection is
        // recorded and a default point keeps the call valid.
        EXPECT_TRUE(at.has_value());
        return state.ReadingAt(camera, at.value_or(PanelPoint{}));
    };
    struct Case {
        const char* name;
        float tilt, spin;
        int i, j;
    };
    const Case cases[] = {
        {"centre, from above", -10.0f, 0.0f, 32, 32},
        {"a node, turned", -35.0f, 25.0f, 40, 20},
        {"a node, start-up view", -70.0f, 0.0f, 44, 12},
        {"near the rim, in front", -40.0f, 0.0f, 32, 3},
    };
    for (const Case& c : cases) {
        state.Tilt = c.tilt;
        state.Spin = c.spin;
        const std::optional<PlotReading> reading = readingOver(c.i, c.j);
        ASSERT_TRUE(reading.has_value()) << c.name;
        const PlotPoint& node = state.Plot[c.i][c.j];
        const double x = node.X, y = node.Y;
        const double r = std::hypot(x, y);
        // The plot radius is the sine of the zenith angle, so radius 0.5 reads as 30 degrees.
        EXPECT_NEAR(reading->ZenithDegrees, std::asin(r) * 180.0 / M_PI, 1e-6) << c.name;
        // The centre has no direction, so its azimuth is not checked.
        if (r > 0.0) {
            // Azimuth grows towards negative y: a node at x = 0, y = -0.5 has azimuth 90, and one
            // at y = 0.5 gives -90, wrapped to 270.
            double azimuth = std::atan2(-y, x) * 180.0 / M_PI;
            if (azimuth < 0.0) azimuth += 360.0;
            EXPECT_NEAR(reading->AzimuthDegrees, azimuth, 1e-6) << c.name;
        }
        EXPECT_NEAR(reading->Relative, node.Value, 1e-6f) << c.name;
    }
    EXPECT_EQ(readingOver(32, 32)->Relative, 1.0f);  // the zenith itself

    // Off the plot: a corner of the panel, and the ring between the last
    // values and the horizon.
    state.Tilt = -40.0f;
    state.Spin = 0.0f;
    const PlotCamera camera = state.Camera(800, 581);
    EXPECT_FALSE(state.ReadingAt(camera, {5.0, 5.0}).has_value());
    // Radius 0.98 lies outside the last values at 0.95 but inside the horizon at 1.
    EXPECT_FALSE(state.ReadingAt(camera, *ProjectToPanel(camera, {0.0, -0.98, 0.0})).has_value());
    // Nothing without data.
    EXPECT_FALSE(HdrState().ReadingAt(camera, {400.0, 300.0}).has_value());
}

}  // namespace

// The section in the plane of incidence is the plot along its X axis: every
// fourth point carries the middle grid row's value bit for bit, the zenith is
// the arcsine of the plot radius, signed by the side, and points beyond the
// plot's rim have no value. It follows the illumination and the data set.
TEST(HdrState, IncidenceSectionIsThePlotAlongItsXAxis) {
    HdrState state = StartedState();
    EXPECT_TRUE(HdrState().IncidenceSection().empty());
    struct Light {
        float azimuth, zenith;
        bool secondSet;
    };
    for (const Light light :
         {Light{0.0f, 70.0f, false}, Light{36.0f, 40.0f, false}, Light{81.0f, 20.0f, true}}) {
        // The two flags are opposites, so equal values mean that the wrong set is active. Of these
        // lights only the third causes a switch.
        if (state.FirstSet == light.secondSet) state.SwitchSet();
        state.MoveIllumination(light.azimuth, light.zenith);
        const std::vector<SectionPoint> section = state.IncidenceSection();
        ASSERT_EQ(section.size(), size_t{HdrState::kSectionSamples});
        for (int i = 0; i < kPlotSide; ++i) {
            // The section is sampled four times as finely as the grid, so node i is sample 4 * i
            // and the middle node 32 is sample 128.
            const SectionPoint& point = section[static_cast<size_t>(4 * i)];
            const PlotPoint& node = state.Plot[i][kPlotSide / 2];
            ASSERT_EQ(node.Y, 0.0f);
            EXPECT_EQ(point.Relative, node.Value) << light.azimuth << " node " << i;
            // A value of 0 in the grid marks a node without data.
            EXPECT_EQ(point.HasValue, node.Value != 0.0f);
            EXPECT_NEAR(std::sin(point.SignedZenithDegrees * M_PI / 180.0), node.X, 1e-6);
        }
        EXPECT_EQ(section.front().SignedZenithDegrees, -90.0f);
        EXPECT_EQ(section[HdrState::kSectionSamples / 2].SignedZenithDegrees, 0.0f);
        EXPECT_EQ(section.back().SignedZenithDegrees, 90.0f);
        // Inside the rim (radius 0.95, about 71.8 degrees) every point has a
        // value, outside none.
        for (const SectionPoint& point : section) {
            // The rim is at asin(0.95), about 71.8 degrees; samples between 71.5 and 71.9 are left
            // unchecked so that rounding at the edge does not matter.
            const float off = std::fabs(point.SignedZenithDegrees);
            if (off < 71.5f) EXPECT_TRUE(point.HasValue) << point.SignedZenithDegrees;
            if (off > 71.9f) EXPECT_FALSE(point.HasValue) << point.SignedZenithDegrees;
        }
    }
    // Another illumination, another section.
    state.MoveIllumination(0.0f, 70.0f);
    const std::vector<SectionPoint> first = state.IncidenceSection();
    state.MoveIllumination(30.0f, 30.0f);
    const std::vector<SectionPoint> second = state.IncidenceSection();
    int differing = 0;
    for (size_t k = 0; k < first.size(); ++k) differing += first[k].Relative != second[k].Relative;
    // Points beyond the rim are 0 in both sections and cannot differ, so the check asks for many
    // differing samples rather than all.
    EXPECT_GT(differing, 100);
}

TEST(HdrState, AKeptReferenceStaysWhileThePlotMovesOn) {
    HdrState state = StartedState();
    EXPECT_FALSE(state.Reference.has_value());
    const std::vector<SectionPoint> section = state.IncidenceSection();
    // Copies taken before the reference is kept, so the later comparison does not depend on the
    // state under test.
    const PlotGrid plot = state.Plot;
    state.KeepReference();
    ASSERT_TRUE(state.Reference.has_value());
    state.PressKey(HdrKey::Up);
    state.PressKey(HdrKey::Space);  // the other set too
    // Confirms that the live plot really changed; otherwise an unchanged reference would prove
    // nothing.
    EXPECT_FALSE(SameGrid(state.Plot, plot));
    const HdrReference& reference = *state.Reference;
    EXPECT_TRUE(SameGrid(reference.Plot, plot));
    EXPECT_TRUE(reference.FirstSet);
    EXPECT_EQ(reference.Illumination, (IllumDirection{0.0f, 70.0f}));
    // Equal sizes are required before the loop indexes both sections.
    ASSERT_EQ(reference.Section.size(), section.size());
    for (size_t k = 0; k < section.size(); ++k) {
        EXPECT_EQ(reference.Section[k].Relative, section[k].Relative);
    }
    state.ClearReference();
    EXPECT_FALSE(state.Reference.has_value());
    // Nothing to keep without data.
    HdrState empty;
    empty.KeepReference();
    EXPECT_FALSE(empty.Reference.has_value());
}

namespace {

// The keys that walk the chosen illumination to (azimuth, zenith) in the
// given order: the zenith first, or the azimuth first.
void WalkWithKeys(HdrState& state, float azimuth, float zenith, bool zenithFirst) {
    const auto zenithKeys = [&] {
        while (state.IllumZenith > zenith) state.PressKey(HdrKey::Up);
        while (state.IllumZenith < zenith) state.PressKey(HdrKey::Down);
    };
    const auto azimuthKeys = [&] {
        while (state.IllumAzimuth < azimuth) state.PressKey(HdrKey::Right);
        while (state.IllumAzimuth > azimuth) state.PressKey(HdrKey::Left);
    };
    if (zenithFirst) {
        zenithKeys();
        azimuthKeys();
    } else {
        azimuthKeys();
        zenithKeys();
    }
}

}  // namespace

// The keys keep the last illumination the set could blend, so two ways to
// the same corner of the first set's range plot different illuminations;
// setting an illumination plots the same one from wherever the keys left the
// state, and the same as a state that was never moved.
TEST(HdrState, SettingAnIlluminationPlotsTheSameFromAnyEarlierState) {
    struct Earlier {
        const char* name;
        float azimuth, zenith;
        bool zenithFirst;
        int spaces;  // Space presses after the walk
    };
    const Earlier walks[] = {
        {"never moved", 0, 70, true, 0},
        {"up, then right past what the set blends", 90, 20, true, 0},
        {"right, then up", 90, 20, false, 0},
        {"elsewhere in the range", 30, 44, false, 0},
        {"through the other set and back", 60, 20, false, 2},
    };
    struct Target {
        float azimuth, zenith;
        bool secondSet;
    };
    const Target targets[] = {{60, 20, false}, {90, 20, false}, {36, 40, false}, {81, 20, true}};

    // The two ways to the corner do plot different illuminations.
    HdrState upFirst = StartedState(), rightFirst = StartedState();
    WalkWithKeys(upFirst, 90, 20, true);
    WalkWithKeys(rightFirst, 90, 20, false);
    ASSERT_NE(upFirst.PlottedIllumination(), rightFirst.PlottedIllumination());
    EXPECT_FALSE(SameGrid(upFirst.Plot, rightFirst.Plot));

    for (const Target& target : targets) {
        HdrState fresh = StartedState();
        if (target.secondSet) fresh.SwitchSet();
        fresh.SetIllumination(target.azimuth, target.zenith);
        EXPECT_EQ(fresh.ChosenIllumination(), (IllumDirection{target.azimuth, target.zenith}));
        ASSERT_TRUE(fresh.PlottedIllumination().has_value());
        for (const Earlier& walk : walks) {
            HdrState state = StartedState();
            WalkWithKeys(state, walk.azimuth, walk.zenith, walk.zenithFirst);
            for (int k = 0; k < walk.spaces; ++k) state.PressKey(HdrKey::Space);
            if (state.FirstSet == target.secondSet) state.SwitchSet();
            state.SetIllumination(target.azimuth, target.zenith);
            SCOPED_TRACE(std::string(walk.name) + " to " + std::to_string(target.azimuth) + "/" +
                         std::to_string(target.zenith));
            EXPECT_EQ(state.ChosenIllumination(), fresh.ChosenIllumination());
            EXPECT_EQ(state.PlottedIllumination(), fresh.PlottedIllumination());
            EXPECT_TRUE(SameGrid(state.Plot, fresh.Plot));
            EXPECT_TRUE(SameGrid(state.Asymmetry, fresh.Asymmetry));
            EXPECT_EQ(
                std::memcmp(state.ActiveData()->Current.data(), fresh.ActiveData()->Current.data(),
                            sizeof(float) * TDatas::kCrossings),
                0);
        }
    }
    // Where the set cannot blend the chosen direction, the plot shows the
    // last one on the way from the start-up illumination, the zenith first:
    // at zenith 20 the first set blends azimuths up to 54.
    rightFirst.SetIllumination(90, 20);
    EXPECT_EQ(*rightFirst.PlottedIllumination(), (IllumDirection{54, 20}));
    EXPECT_EQ(upFirst.PlottedIllumination(), rightFirst.PlottedIllumination());
    // Without data nothing is plotted, and nothing breaks.
    HdrState empty;
    empty.SetIllumination(30, 30);
    EXPECT_FALSE(empty.PlottedIllumination().has_value());
}
