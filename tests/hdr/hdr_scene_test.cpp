// What the HDR picture holds for a state: the scene made from it, without
// any window or GL.
#include "hdr/hdr_scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/random.h"

using namespace didactics;

namespace {

std::unique_ptr<TDatas> SyntheticData(float scale, const char* title) {
    auto data = std::make_unique<TDatas>();
    for (int s = 0; s < TDatas::kSources; ++s) {
        for (int v = 0; v < TDatas::kCrossings; ++v) {
            const auto& d = data->Sphere->Directions[v];
            data->Mixed[static_cast<size_t>(s) * TDatas::kCrossings + v] =
                1.0f + scale * 0.5f * std::cos(d.Zenith) + 0.02f * s +
                0.2f * std::sin(d.Azimuth + 0.1f * s);
        }
    }
    data->Title = title;
    return data;
}

HdrState StartedState() {
    HdrState state;
    state.ResetRelief();
    state.DataSet1 = SyntheticData(1.0f, "Ridged relief: synthetic");
    state.DataSet2 = SyntheticData(2.0f, "Crossed relief: synthetic");
    state.ResetView();
    state.SetIllumination(HdrState::kAzimuthMin, HdrState::kZenithMax);
    return state;
}

bool Same(const PlotGrid& a, const PlotGrid& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(HdrScene, HoldsThePlotTheCamerasAndTheLightOfTheState) {
    HdrState state = StartedState();
    state.SetIllumination(36.0f, 40.0f);
    state.Tilt = -45.0f;
    state.Spin = 33.3f;
    HdrView view;
    view.WidthPx = 640;
    view.HeightPx = 480;
    view.DecimalSeparator = ',';
    const HdrScene scene = MakeHdrScene(state, view);
    ASSERT_TRUE(scene.HasData);
    EXPECT_TRUE(Same(scene.Plot, state.Plot));
    EXPECT_TRUE(Same(scene.Asymmetry, state.Asymmetry));
    EXPECT_FALSE(scene.Reference.has_value());
    EXPECT_EQ(scene.Chosen, (IllumDirection{36.0f, 40.0f}));
    EXPECT_FALSE(scene.PlottedZenith || scene.PlottedAzimuth);  // the set blends it
    EXPECT_EQ(scene.DecimalSeparator, ',');
    EXPECT_EQ(scene.PlotCamera, HdrPlotCamera(640, 480, -45.0f, 33.3f));
    EXPECT_EQ(scene.OverlayCamera, HdrOverlayCamera(640, 480));
    EXPECT_EQ(scene.ReliefCamera, HdrReliefCamera(640, 480, -45.0f, 33.3f, 36.0f));
    EXPECT_EQ(scene.ReliefAngles.SpinDegrees, 33.3f);
    EXPECT_EQ(scene.ReliefAngles.AzimuthDegrees, 36.0f);
    EXPECT_EQ(scene.PixelCamera, PanelPixelCamera(640, 480));
    EXPECT_EQ(scene.LightPosition, state.LightPosition());
    EXPECT_EQ(scene.LightAzimuthDegrees, 36.0f);
    // The height scale stands where the picking arithmetic puts it.
    const auto scale = LayOutHeightScale(state.Camera(640, 480), state.Plot);
    ASSERT_TRUE(scene.HeightScale && scale);
    EXPECT_EQ(scene.HeightScale->Top, scale->Top);
    EXPECT_EQ(scene.HeightScale->Ticks.size(), scale->Ticks.size());
    EXPECT_FALSE(scene.PhotometerReading);

    // The plot camera puts the plot's middle where the picking arithmetic does.
    const auto middle = ProjectToPanel(scene.PlotCamera, ScenePoint{0.0, 0.0, 0.0});
    const auto picked = ProjectToPanel(state.Camera(640, 480), PlotFramePoint{0.0, 0.0, 0.0});
    ASSERT_TRUE(middle && picked);
    EXPECT_NEAR(middle->X, picked->X, 1e-3);
    EXPECT_NEAR(middle->Y, picked->Y, 1e-3);
}

// The additions beyond the design's picture, each switched by the view: the
// plotted angles where they differ from the chosen ones, the height scale.
TEST(HdrScene, TheAdditionsFollowTheViewAndThePlottedIllumination) {
    struct Case {
        const char* name;
        float azimuth, zenith;
        bool secondSet, angles, scale;
        std::optional<float> plottedZenith, plottedAzimuth;
    };
    const Case cases[] = {
        {"blended", 45, 70, false, true, true, std::nullopt, std::nullopt},
        {"first set past 75", 90, 70, false, true, true, std::nullopt, 75.0f},
        {"second set folded", 60, 36, true, true, true, std::nullopt, 30.0f},
        {"first set's corner", 90, 20, false, true, true, std::nullopt, 54.0f},
        {"angles off", 90, 20, false, false, true, std::nullopt, std::nullopt},
        {"scale off", 90, 20, false, true, false, std::nullopt, 54.0f},
    };
    for (const Case& c : cases) {
        HdrState state = StartedState();
        if (c.secondSet) state.SwitchSet();
        state.SetIllumination(c.azimuth, c.zenith);
        HdrView view;
        view.ShowPlottedAngles = c.angles;
        view.ShowHeightScale = c.scale;
        const HdrScene scene = MakeHdrScene(state, view);
        EXPECT_EQ(scene.PlottedZenith, c.plottedZenith) << c.name;
        EXPECT_EQ(scene.PlottedAzimuth, c.plottedAzimuth) << c.name;
        EXPECT_EQ(scene.HeightScale.has_value(), c.scale) << c.name;
        EXPECT_EQ(scene.Chosen, (IllumDirection{c.azimuth, c.zenith})) << c.name;
    }
}

TEST(HdrScene, TheHeadingNamesTheReliefOrTheSetsOwnTitle) {
    HdrState state = StartedState();
    EXPECT_EQ(MakeHdrScene(state, {}).Heading, HdrHeading::RidgedRelief);
    EXPECT_TRUE(MakeHdrScene(state, {}).ShowsRelief());
    EXPECT_EQ(MakeHdrScene(state, {}).LitRelief.ReliefCross, 0.0f);
    state.SwitchSet();
    state.SetIllumination(0, 70);
    EXPECT_EQ(MakeHdrScene(state, {}).Heading, HdrHeading::CrossedRelief);
    // The lit relief beside it is the crossed one.
    EXPECT_EQ(MakeHdrScene(state, {}).LitRelief.ReliefCross, 1.0f);
    // A set of another kind: its title up to the bracket, and no relief.
    state.DataSet2->Title = "Measured: glossy.binary (MERL, reflectance factor)";
    const HdrScene own = MakeHdrScene(state, {});
    EXPECT_EQ(own.Heading, HdrHeading::OwnTitle);
    EXPECT_EQ(own.OwnTitle, "Measured: glossy.binary");
    EXPECT_FALSE(own.ShowsRelief());
    state.DataSet2->Title = "A title without a bracket";
    EXPECT_EQ(MakeHdrScene(state, {}).OwnTitle, "A title without a bracket");
}

TEST(HdrScene, AKeptReferenceAndThePhotometerReadingAreDrawn) {
    HdrState state = StartedState();
    state.KeepReference();
    state.SetIllumination(30, 30);
    state.PhotometerReading = true;
    state.UpdatePlot(30, 30);
    const HdrScene scene = MakeHdrScene(state, {});
    ASSERT_TRUE(scene.Reference.has_value());
    EXPECT_TRUE(Same(*scene.Reference, state.Reference->Plot));
    EXPECT_FALSE(Same(*scene.Reference, scene.Plot));
    EXPECT_TRUE(scene.PhotometerReading);
}

TEST(HdrScene, WithoutDataThePictureIsBlank) {
    const HdrScene scene = MakeHdrScene(HdrState(), {});
    EXPECT_FALSE(scene.HasData);
    EXPECT_FALSE(scene.HeightScale.has_value());
}

}  // namespace
