#include "reflectance/analytic_models.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/angles.h"
#include "common/random.h"

namespace didactics::reflectance {
namespace {

Direction At(double azimuthDegrees, double zenithDegrees) {
    return DirectionOf(Radians(azimuthDegrees), Radians(zenithDegrees));
}

AnalyticModel Model(std::string_view text) {
    return ParseModelText(text);
}

// Oren and Nayar's A and B, and the qualitative form at 60/60 degrees towards
// the light and away from it, as R / rho.
TEST(OrenNayar, QualitativeFormMatchesPublishedValues) {
    struct Case {
        double Sigma, A, B, Back, Forward;
    };
    for (const Case& c :
         {Case{20, 0.8652, 0.2588, 1.2534, 0.8652}, Case{30, 0.7731, 0.3388, 1.2813, 0.7731}}) {
        SCOPED_TRACE(c.Sigma);
        EXPECT_NEAR(OrenNayarA(Radians(c.Sigma)), c.A, 5e-5);
        EXPECT_NEAR(OrenNayarB(Radians(c.Sigma)), c.B, 5e-5);
        const AnalyticModel model(ModelKind::OrenNayarQualitative, std::vector{0.5, c.Sigma});
        EXPECT_NEAR(model.Reflectance(At(0, 60), At(0, 60)) / 0.5, c.Back, 1e-4);
        EXPECT_NEAR(model.Reflectance(At(0, 60), At(180, 60)) / 0.5, c.Forward, 1e-4);
    }
}

TEST(OrenNayar, QualitativeAlbedoMatchesPublishedValues) {
    struct Case {
        double Sigma, Zenith, Albedo;
    };
    const Case cases[] = {{20, 0, 0.865}, {20, 30, 0.897}, {20, 60, 0.942}, {20, 80, 0.979},
                          {30, 0, 0.773}, {30, 30, 0.814}, {30, 60, 0.874}, {30, 80, 0.922}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Sigma << " " << c.Zenith);
        const AnalyticModel model(ModelKind::OrenNayarQualitative, std::vector{1.0, c.Sigma});
        EXPECT_NEAR(DirectionalAlbedo(model, At(0, c.Zenith), 400), c.Albedo, 1.5e-3);
    }
}

// The full form: sigma 0 is Lambert; rough facets send more back towards the
// light than forward, and the interreflection term adds light that grows
// with the albedo squared.
TEST(OrenNayar, FullFormReducesToLambertAndBrightensTowardsTheLight) {
    const AnalyticModel smooth(ModelKind::OrenNayar, std::vector{0.7, 0.0});
    EXPECT_DOUBLE_EQ(smooth.Reflectance(At(10, 50), At(200, 30)), 0.7);
    const AnalyticModel rough(ModelKind::OrenNayar, std::vector{0.7, 30.0});
    EXPECT_GT(rough.Reflectance(At(0, 60), At(0, 60)), rough.Reflectance(At(0, 60), At(180, 60)));
    // At the zenith view only C1 and the interreflection term are left.
    const double s2 = Radians(30.0) * Radians(30.0);
    const double expected = 0.7 * (OrenNayarA(Radians(30.0)) + 0.17 * 0.7 * s2 / (s2 + 0.13));
    EXPECT_NEAR(rough.Reflectance(At(0, 40), At(0, 0)), expected, 1e-12);
}

// A normalised lobe reflects its weight ks for light along the normal.
TEST(NormalisedLobes, AlbedoAtNormalIncidenceIsTheLobeWeight) {
    for (const char* name : {"phong", "blinn-phong"}) {
        for (double exponent : {1.0, 10.0, 100.0, 400.0}) {
            SCOPED_TRACE(testing::Message() << name << " " << exponent);
            const AnalyticModel model(FindModel(name)->Kind, std::vector{0.0, 0.6, exponent});
            EXPECT_NEAR(DirectionalAlbedo(model, At(0, 0), 800), 0.6, 6e-4);
        }
    }
    // The factor grows as the common approximation (m + 8) / 8 does.
    EXPECT_DOUBLE_EQ(BlinnPhongNormalisation(0.0), 1.0);
    EXPECT_NEAR(BlinnPhongNormalisation(1000.0) / (1008.0 / 8.0), 1.0, 0.01);
}

// Values in closed form where every term is known: light and view along the
// normal (the half vector is the normal, G = 1, F = F0).
TEST(Models, ClosedFormsAlongTheNormal) {
    const Direction n = At(0, 0);
    struct Case {
        const char* Text;
        double Expected;
    };
    const Case cases[] = {
        {"lambert albedo=0.3", 0.3},
        {"minnaert albedo=0.6 k=0.7", 0.6},
        {"ward diffuse=0.1 specular=0.2 alpha=0.25", 0.1 + 0.2 / (4 * 0.0625)},
        {"cook-torrance-ggx diffuse=0.1 fresnel=0.5 alpha=0.2", 0.1 + 0.5 / (4 * 0.04)},
        {"cook-torrance-beckmann diffuse=0 fresnel=0.04 m=0.3", 0.04 / (4 * 0.09)},
        {"phong diffuse=0.2 specular=0.4 exponent=30", 0.2 + 0.4 * 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_NEAR(Model(c.Text).Reflectance(n, n), c.Expected, 1e-12);
    }
    // Minnaert away from the normal: rho (cos i cos r)^(k - 1).
    EXPECT_NEAR(Model("minnaert albedo=0.6 k=0.7").Reflectance(At(0, 60), At(90, 60)),
                0.6 * std::pow(0.25, -0.3), 1e-12);
}

// Helmholtz reciprocity R(l, v) = R(v, l) for every model; nothing below
// the horizon.
TEST(Models, AreReciprocalAndDarkBelowTheHorizon) {
    PseudoRandom random;
    random.SetSeed(7);
    for (const ModelInfo& info : Models()) {
        SCOPED_TRACE(info.Name);
        const AnalyticModel model(info.Kind);
        for (int k = 0; k < 200; ++k) {
            const Direction l = At(360 * random.Uniform(), 89 * random.Uniform());
            const Direction v = At(360 * random.Uniform(), 89 * random.Uniform());
            const double a = model.Reflectance(l, v), b = model.Reflectance(v, l);
            ASSERT_TRUE(std::isfinite(a));
            ASSERT_GE(a, 0.0);
            ASSERT_NEAR(a, b, 1e-12 * std::max(1.0, a));
        }
        EXPECT_EQ(model.Reflectance(At(0, 30), At(0, 91)), 0.0);
        EXPECT_EQ(model.Reflectance(At(0, 90.5), At(0, 30)), 0.0);
    }
}

// Energy: Lambert is the white furnace; microfacets that reflect all light
// at every facet lose some to shadowing and to facets that send it below the
// horizon (half of it for GGX at alpha 0.9), and never create any.
TEST(Models, ConserveEnergy) {
    const AnalyticModel white(ModelKind::Lambert, std::vector{1.0});
    EXPECT_NEAR(DirectionalAlbedo(white, At(0, 40)), 1.0, 1e-4);
    for (const char* name : {"cook-torrance-ggx", "cook-torrance-beckmann"}) {
        for (double roughness : {0.1, 0.4, 0.9}) {
            const AnalyticModel mirror(FindModel(name)->Kind, std::vector{0.0, 1.0, roughness});
            for (double zenith : {0.0, 45.0, 75.0}) {
                SCOPED_TRACE(testing::Message() << name << " " << roughness << " " << zenith);
                const double albedo = DirectionalAlbedo(mirror, At(0, zenith), 600);
                EXPECT_LE(albedo, 1.005);
                EXPECT_GT(albedo, 0.3);
            }
        }
    }
}

TEST(ModelText, ReadsBackWhatItWrites) {
    for (const ModelInfo& info : Models()) {
        const AnalyticModel model(info.Kind);
        const AnalyticModel read = ParseModelText(model.Text());
        EXPECT_EQ(read.Kind(), info.Kind);
        EXPECT_THAT(read.Values(), testing::ElementsAreArray(model.Values()));
    }
    const AnalyticModel some = ParseModelText("  oren-nayar\tsigma=12.5  ");
    EXPECT_EQ(some.Value(0), 0.8);  // the default albedo
    EXPECT_EQ(some.Value(1), 12.5);
    EXPECT_EQ(some.Description(), "Oren-Nayar (1994): albedo 0.8, sigma 12.5 degrees");
    const AnalyticModel fitted(ModelKind::CookTorranceGgx,
                               std::vector{0.2000004, 1e-13, 0.99999997});
    EXPECT_EQ(Rounded(fitted, 4).Text(), "cook-torrance-ggx diffuse=0.2 fresnel=1e-13 alpha=1");
    // A value a hair beyond a bound is taken as the bound, never kept outside it.
    const AnalyticModel edge = ParseModelText("cook-torrance-ggx diffuse=1.00000003618810");
    EXPECT_EQ(edge.Value(0), 1.0);
    EXPECT_EQ(edge.Text(), ParseModelText(edge.Text()).Text());
}

// A bad value names its parameter and the range it must lie in.
TEST(ModelText, RefusesBadParametersNamingThem) {
    struct Case {
        const char* Text;
        const char* Message;
    };
    const Case cases[] = {
        {"oren-nayar sigma=95", "sigma: 95 is outside 0..90"},
        {"cook-torrance-ggx alpha=0", "alpha: 0 is outside 0.01..2"},
        {"ward alpha=1.5", "alpha: 1.5 is outside 0.01..1"},
        {"lambert albedo=x", "albedo: 'x' is not a number"},
        {"lambert albedo=1e999", "albedo: '1e999' is not a finite number"},
        {"lambert albedo=0.2 albedo=0.3", "albedo: given twice"},
        {"lambert sigma=3", "sigma: no parameter of lambert (it has albedo)"},
        {"lambert sigma", "model: 'sigma' is not PARAMETER=VALUE"},
        {"phong =0.5", "model: '=0.5' is not PARAMETER=VALUE"},
        {"velvet",
         "model: 'velvet' is none of lambert, oren-nayar, oren-nayar-qualitative, "
         "phong, blinn-phong, ward, cook-torrance-beckmann, cook-torrance-ggx, minnaert"},
        {"   ", "model: no model named"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        try {
            ParseModelText(c.Text);
            ADD_FAILURE() << "accepted";
        } catch (const FieldError& error) {
            EXPECT_STREQ(error.what(), c.Message);
        }
    }
    AnalyticModel model(ModelKind::Ward);
    EXPECT_THROW(model.SetValue(2, 2.0), FieldError);
    EXPECT_EQ(model.Value(2), 0.2);
}

}  // namespace
}  // namespace didactics::reflectance
